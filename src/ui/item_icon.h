// The picture in an item tile: loads the item's layers, and fits them into a box once all have arrived. What means
// little by itself, such as make-up, hair or shoes, is shown on a model, close up.
#pragma once

#include <vector>

#include "data/items.h"
#include "engine/core/action.h"
#include "engine/render/content_store.h"
#include "engine/scene/component.h"

class Image;

class ItemIcon : public Component {
 public:
  // The box that an item is fitted into, around the node's centre. The model reaches beyond it, so mask the node.
  Vec2 iconMaxSize{222, 239};
  Action onLoaded;
  // Thumbnails are too coarse for a large tile.
  ContentStore::Detail detail = ContentStore::Detail::Thumbnail;

  // Hides the picture until Load has run and ended. A load that is still on its way is ignored from now on.
  void Bind(const WearableItem& item);
  void Load();
  void CancelLoad() { ++requester_; }
  bool Fitted() const;

  // Of the item's layers, not the model's.
  void SetTint(Color color);
  // For the preview of a whole outfit.
  void SetOutfitColors(Color skin, Color hair);

  // The item's layers, nearest first.
  std::vector<Image*> Slots() const;
  // A layer of the item or of the model; null when there is none.
  Image* ImageOf(const std::string& spritePath) const;

 private:
  struct Layer {
    ItemSprite sprite;  // placed from the body anchor
    bool model = false;
    Image* image = nullptr;
  };

  void Awake() override;
  void AddModel(bool eyes, bool hair, bool covers, bool body);
  void OnCompleteSprite();
  void SpriteFitter();

  Node* layersParent_ = nullptr;
  std::vector<Layer> layers_;
  std::vector<Image*> images_;  // back to front; added on demand and never removed
  std::optional<WearableSubType> subType_;
  float lift_ = 0;
  int requester_ = 0, pending_ = 0;
};
