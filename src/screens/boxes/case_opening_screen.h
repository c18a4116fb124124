// The overlay in which a box falls, bounces until it is tapped, bursts open and fans out four cards. The reward is
// granted and saved before any of that, and whichever card the player picks shows it.
#pragma once

#include <array>

#include "data/items.h"
#include "engine/core/action.h"
#include "engine/physics/physics.h"
#include "engine/scene/task.h"
#include "rules/tutorial_progress.h"
#include "screens/shared/menu_tabs.h"
#include "screens/shared/navigation.h"
#include "screens/shared/tutorial_guide.h"

class Canvas;
class Image;
class InventoryItemButton;
class Particles;

class CaseOpeningScreen : public Component, public CollisionHandler {
 public:
  CaseOpeningScreen(Navigation& navigation, MenuTabs& tabs, TutorialGuide& guide, const TutorialProgress& progress)
      : navigation_(navigation), tabs_(tabs), guide_(guide), progress_(progress) {}

  static constexpr int kCards = 4;

  static inline bool visible = false;
  // Set it before Show. It runs once, when the overlay closes.
  Action onComplete;

  // The box's body.
  Node* closedCaseRT = nullptr;
  Image *closedCase = nullptr, *openCase = nullptr;
  std::array<InventoryItemButton*, kCards> wearableItem{};
  // Bounces so far.
  int countHit = 0;

  // Takes one copy of the box out of the inventory, unless `dontRemove`. Ignored while the overlay shows.
  void Show(const WearableItemCase* box, bool dontRemove);
  void Hide();

  void OnCollisionEnter2D(Body2D* other) override;

 private:
  Navigation& navigation_;
  MenuTabs& tabs_;
  TutorialGuide& guide_;
  const TutorialProgress& progress_;

  // From the screen's centre: where the box stands, and what the cards' positions are measured from.
  static constexpr Vec2 kFloor{0, -690}, kCardsOrigin{0, 250};

  void Awake() override;
  void Update() override;
  void BuildLight(Node* stage);
  void BuildBox(Node* stage);
  void BuildCards(Node* stage);
  void BuildPrompts(Node* stage);

  bool GrantReward(const WearableItemCase& box, bool dontRemove);
  void ResetStage(const WearableItemCase& box);
  Task Land();
  void Bounce();
  void HideTapPrompt();
  Task Open();
  void Reveal();

  void ResetCards();
  void FanOutCards();
  void Pick(int picked);
  Task PresentReward(int picked);
  Task ExplainReward();
  void ShowOtherCards(int picked);

  Canvas* canvas = nullptr;
  // `casePictures` stands on the body's bottom edge, and squashes without the body knowing.
  Node *caseParentRT = nullptr, *casePictures = nullptr, *caseShadow = nullptr;
  Body2D* body = nullptr;
  Node *sunshineRt = nullptr, *rewardRays = nullptr;
  Image *sunshineGlowImg = nullptr, *flash = nullptr;
  Particles *sunshineParticles = nullptr, *backParticles = nullptr, *hitParticles = nullptr;
  Particles *burstParticles = nullptr, *rewardParticles = nullptr;
  Node* cardsRT = nullptr;
  std::array<Node*, kCards> iibHolders{};
  std::array<Image*, kCards> iibHolderSelector{};
  Node *tapToOpen_RT = nullptr, *pickOneItemText_RT = nullptr;

  ItemList alternativeItems;
  // The player has pressed the screen since the drop began; a landing is being handled.
  bool tap = false, hit = false;
};
