/*
 * Builds the collection popup once: a titled panel, a hint, a grid of nine cards and a tray with
 * the reward. Awake keeps pointers to the parts that change later and leaves the title, count and
 * amounts empty for others to fill.
 */
#include "screens/menu/collections_popup.h"
#include "ui/inventory_item_button.h"
#include "ui/popup.h"
#include "ui/skin.h"

namespace {

constexpr int kColumns = 3;
constexpr Vec2 kCardStep{268, 350};

// The picture is centred on x and the amount starts 46 to the right of that. With x at 70 the text
// runs from 116 to 248, short of the second picture, whose left edge is at 306 - 40 = 266.
Text* RewardAmount(Node* tray, const std::string& picture, float x) {
  Skin::Picture(tray, picture)->node->PlaceCenter(Anchor::BottomLeft, {x, 62}, {80, 80});
  Text* amount = Skin::Label(tray, {}, 40)->SetAlign(Align::Left);
  amount->style.wrap = false;
  amount->node->Place(Anchor::BottomLeft, {x + 46, 32}, {132, 60});
  return amount;
}

}  // namespace

void CollectionsPopup::Awake() {
  popup_ = Popup::Build(node, "popup", Sort::kTabPopup, {960, 1500});
  popup_->OnBackdropTap([this] { Hide(); });
  Node* content = popup_->content;
  content->position.y = -30;
  titleText = Skin::TitledPanel(content);
  closePopup = Skin::CloseButton(content, "closePopup");
  closePopup->onClick.Set([this] { Hide(); });

  ownedText = Skin::Label(content, {}, 40);
  ownedText->node->StretchTop(96, 54, 80);
  Text* hint = Skin::Term(content, "Collection_Hint", 30);
  hint->color = Palette::kSoftInk;
  hint->node->StretchTop(148, 46, 70);

  for (int i = 0; i < std::ssize(collectionItems); ++i) {
    collectionItems[i] = InventoryItemButton::Create(content, "collectionItems[" + std::to_string(i) + "]");
    // Three columns centred on the panel: the remainder less 1 gives -1, 0 or 1 steps of 268, and
    // the whole-number division gives the row. Item 5 lands at x 268 and y -378 - 350 = -728.
    collectionItems[i]->node->PlaceCenter(
        Anchor::Top, {(i % kColumns - 1) * kCardStep.x, -378 - i / kColumns * kCardStep.y}, InventoryItemButton::kSize);
  }

  Node* tray = Skin::Picture(content, "ui/inset")->node->StretchBottom(66, 168, 70);
  Skin::Term(tray, "Collection_Reward", 32)->node->Place(Anchor::TopLeft, {24, -12}, {440, 48});
  rewardsCoins = RewardAmount(tray, "ui/coin", 70);
  rewardsDiamonds = RewardAmount(tray, "ui/gem", 306);
  getReward = Skin::TextButton(tray, "getReward", Skin::Hue::Green, "Claim").button;
  getReward->node->PlaceCenter(Anchor::Right, {-170, -2}, {296, 124});

  claimedNote_ = tray->AddChild("claimedNote")->PlaceCenter(Anchor::Right, {-170, 0}, {296, 140});
  Skin::Icon(claimedNote_, "check", 76, Palette::kGreen)->node->position.y = 26;
  Skin::Term(claimedNote_, "Claimed", 36)->node->StretchBottom(4, 52);
}
