// The look of a calendar day.
#include "screens/calendar/daily_reward_online_item.h"
#include "screens/shared/frames.h"
#include "ui/item_icon.h"
#include "ui/rays.h"
#include "ui/skin.h"

namespace {

// Also the reward stage's distance from the top, so the reward is centred in the space below the
// tag.
constexpr float kDayTagHeight = 58;
// In a wide cell the reward stands this far left of the middle, and its caption as far right.
constexpr float kWideOffset = 200;

// A hidden tag across the cell's bottom edge; returns its label.
Text* Tag(Node* cell, Color color, std::string term) {
  // Centred 6 above the cell's edge and 64 high, the tag reaches 38 into the cell and hangs 26
  // below it.
  Node* tag = Skin::Picture(cell, "ui/pill")->node->PlaceCenter(Anchor::Bottom, {0, 6}, {236, 64});
  Skin::Ground(tag, "ui/pill", color)->node->Stretch(5, 5, 5, 5);
  // Grow switches the tag on when its state first comes.
  tag->SetActive(false);
  Text* label = Skin::Term(tag, std::move(term), 32);
  label->color = kWhite;
  label->style.wrap = false;
  label->node->Stretch(18, 4, 18, 4);
  return label;
}

}  // namespace

// Builds from back to front: the glow frame, the window with its grounds and reward, the day tag,
// and last the two tags that cross the edge. These hang on the cell itself and not on the window.
void DailyRewardOnlineItem::Awake() {
  // The action is looked up at each tap, so the calendar can replace or clear it without touching
  // this handler.
  Skin::MakeTappable(node)->onClick.Set([this] { Run(onClickAction); });

  highlighterImg = Skin::Ground(node, "ui/glow_frame", Palette::kGold);
  // Negative insets let the frame stand out around the window, which covers its middle.
  highlighterImg->node->Stretch(-26, -28, -26, -22);
  highlighterImg->SetEnabled(false);

  Node* window = MenuLayout::FramedWindow(node);
  window->AddChild("ground")->Stretch()->Add<Image>(nullptr, Color::Hex(0xf7bfdd));
  colouredBg = window->AddChild("colouredBg")->Stretch()->Add<Image>();
  BuildReward(window);

  dayTagImg = window->AddChild("dayTagImg")->StretchTop(0, kDayTagHeight)->Add<Image>(nullptr, unclaimedDayTagColor);
  dayTagText = Skin::Label(dayTagImg->node, {}, 36);
  dayTagText->color = kWhite;

  todayTagGO = Tag(node, Palette::kPink, "DailyReward_Today")->node->Parent();
  // The label starts at 70 to clear the icon, which is 42 wide and centred at 44, and so ends at
  // 65. Tag returns the label, hence the step up to its parent.
  watchAdTagGO = Tag(node, Palette::kBlue, "DailyReward_Missed")->node->Stretch(70, 4, 16, 4)->Parent();
  Skin::Icon(watchAdTagGO, "video", 42)->node->PlaceCenter(Anchor::Left, {44, 0}, {42, 42});
}

void DailyRewardOnlineItem::BuildReward(Node* window) {
  Node* stage = window->AddChild("stage")->Stretch(0, kDayTagHeight);
  const Vec2 centre{wide_ ? -kWideOffset : 0, 0};
  // At scale 0 the rays stay unseen until AnimateRays grows them.
  rays = MakeRays(stage, centre, wide_ ? 900 : 420)->SetScale(0);
  Skin::Picture(stage, "ui/glow")->node->Place(Anchor::Center, centre, Vec2{300, 300} * (wide_ ? 1.7f : 1));

  // Coins, gems and the item icon stand around the same centre, and SetReward shows one of them.
  coinsRewardImage =
      Skin::Picture(stage, "ui/coin_pack_2")->node->Place(Anchor::Center, centre + Vec2{0, 30}, {180, 180});
  gemsRewardImage = Skin::Picture(stage, "ui/gem_pack")->node->Place(Anchor::Center, centre + Vec2{0, 30}, {180, 180});
  coinsGemsRewardValue = Skin::Label(stage, {}, 52, Skin::Ink::Light);
  coinsGemsRewardValue->node->Place(Anchor::Center, centre + Vec2{0, -66}, {240, 70});
  boxRewardImage = stage->AddChild("boxRewardImage")->Place(Anchor::Center, centre, {})->Add<ItemIcon>();
  boxRewardImage->iconMaxSize = wide_ ? Vec2{260, 216} : Vec2{210, 196};

  quantityBg = Skin::Picture(stage, "ui/pill", Palette::kPink)->node;
  quantityBg->Place(Anchor::Center, centre + Vec2{128, -72}, {108, 62});
  quantityText = Skin::Label(quantityBg, {}, 38);
  quantityText->color = kWhite;

  // Only a wide cell has itemName_. In the others it stays null, which is why ShowItem tests it.
  if (wide_) {
    MenuLayout::AddSparkles(stage, {{{-376, 60}, 64}, {{-350, -66}, 38}, {{-40, 74}, 50}, {{396, 84}, 40}});
    Text* caption = Skin::Term(stage, "DailyReward_GrandPrize", 62, Skin::Ink::Light);
    caption->color = Color::Hex(0xfff0b8);
    caption->node->Place(Anchor::Center, {kWideOffset, 36}, {400, 110});
    itemName_ = Skin::Label(stage, {}, 40);
    itemName_->node->Place(Anchor::Center, {kWideOffset, -50}, {400, 70});
  }

  // Made after the reward and before the check, the veil pales the reward of a claimed day and
  // leaves the check clear above it.
  claimedVeil_ = stage->AddChild("veil")->Stretch()->Add<Image>(nullptr, kWhite.WithAlpha(0));
  claimedCheck = Skin::Picture(stage, "ui/circle")->node->Place(Anchor::Center, centre + Vec2{0, 20}, {120, 120});
  Skin::Ground(claimedCheck, "ui/circle", Palette::kGreen)->node->Stretch(8, 8, 8, 8);
  Skin::Icon(claimedCheck, "check", 76);
  claimedCheck->SetActive(false);
}
