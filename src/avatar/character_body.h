// The rig that draws the heroine from layered sprites. It wears at most one item in each slot, keeps her covered,
// remembers the player's default parts, keeps a history for undo and redo, and moves between framings.
// Add it to a node at the world's origin: `scene->AddChild("heroine")->Add<CharacterBody>()`.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/items.h"
#include "engine/render/sprite_renderer.h"
#include "player/outfit_save.h"

// The states of CharacterBody::AnimatePosition.
namespace Framing {
constexpr int kHome = 0, kMenuZoomed = 1, kCentred = 2, kHeadCloseUp = 3, kPanelFolded = 4, kRating = 5;
}

class CharacterBody : public Component {
 public:
  explicit CharacterBody(bool withBackdrops = true) : withBackdrops_(withBackdrops) {}

  // The framings move and scale this one.
  Node* skinParent = nullptr;
  Node *headParent = nullptr, *bodyParent = nullptr;
  SpriteRenderer *baseSkin = nullptr, *baseHair = nullptr, *baseEyes = nullptr;
  SpriteRenderer *topBaseItem = nullptr, *bottomBaseItem = nullptr;
  // Null on a rig without backdrops.
  Node *normalBG = nullptr, *screenshotBG = nullptr;

  // In the order they were put on; never a skin. For reading only, like the two lists after it.
  ItemList itemsOnBody;
  // The layers of each worn item.
  std::vector<std::vector<SpriteRenderer*>> itemsOnBodyGO;
  std::vector<OutfitSave> history;
  int historyPointer = -1;
  // Since the last whole outfit was loaded or saved.
  bool anyChange = false;
  int previousState = -1, currentState = -1;

  // Puts the item on, or takes it off when it is worn. With `ignoreDefaultItems` nothing is remembered or saved.
  void AddItemToBody(const WearableItem* item, std::optional<Color> color = {}, bool skipHistory = false,
                     bool ignoreDefaultItems = false);
  // False when it was not worn.
  bool RemoveItem(const WearableItem* item);
  // Strips her, empties the history and, unless told not to, puts the default parts back on.
  void ResetCharacter(bool animateCharacter, bool ignoreDefaultItems);

  // Whole outfits: after a reset; over the default parts; or in place of what is worn, keeping skin and history.
  void AddOutfitToBody(const OutfitSave& outfit, bool ignoreDefaultItems);
  void AddOutfitToBody_AutoDress(const OutfitSave& outfit);
  void AddOutfitToBody_ResetClothesOnly(const OutfitSave& outfit, bool ignoreDefaultItems);
  OutfitSave GetOutfitObject() const;

  bool CanUndo() const { return historyPointer > 0; }
  bool CanRedo() const { return historyPointer < std::ssize(history) - 1; }
  void Undo();
  void Redo();

  void ColorHair(Color color);
  // Also stores the tint in the inventory.
  void ColorSkin(std::optional<Color> color);

  bool Wears(WearableSubType slot) const { return IndexOfSlot(slot) >= 0; }
  // Whether nothing worn covers that half, so that it needs its cover garment.
  bool TopCensored() const;
  bool BottomCensored() const;

  bool SaveCheck() const { return anyChange && !itemsOnBody.empty(); }
  bool ReviewCheck() const { return true; }
  bool ReviewCheck_Tutorial() const;

  // The index of the worn hat that hair must fit under.
  std::optional<int> HasHatWithMask() const;

  void AnimatePosition(int state, float animTime);
  void AnimateToPreviousState();

  void SetNormalBG();
  void SetScreenshotBG();

 private:
  void Awake() override;
  void LateUpdate() override;

  int IndexOfSlot(WearableSubType slot) const;
  int IndexOfID(std::int64_t id) const;
  // Neither of these two saves.
  void PutOn(const WearableItem& item, Color color, bool rememberDefault);
  void TakeOff(int index, bool forgetDefault);
  void TakeOffAll();
  void PutOnDefaultParts();
  void PutOnOutfit(const OutfitSave& outfit, bool ignoreDefaultItems);
  void RecordSnapshot();

  SpriteRenderer* AddLayer(Node* parent, std::string name, Vec2 position, float depth);
  std::vector<SpriteRenderer*> AddLayers(const WearableItem& item, Color color);
  // Worn, and its pictures have arrived.
  bool Shows(WearableSubType slot) const;
  void RefreshBasePieces();
  void ApplyHairMask();

  bool withBackdrops_;
  MaterialPtr hairMagnetMaterial_;
  // The pictures of the outfit just taken off, so that what stays on through an undo does not blink.
  std::map<std::string, SpritePtr> lastWorn_;
};
