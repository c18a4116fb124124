// The look of the login calendar: two rows of three days, and the seventh across the panel.
#include "screens/calendar/daily_reward_online.h"
#include "screens/calendar/daily_reward_online_item.h"
#include "screens/shared/frames.h"
#include "ui/skin.h"

namespace {

// The steps leave 14 between columns and 24 between rows. Three columns take 2 * 298 + 284 = 880
// of the panel's 1000.
constexpr Vec2 kPanelSize{1000, 1530}, kCellSize{284, 322}, kCellStep{298, 346};
constexpr float kFirstRowTop = 186;
constexpr int kColumns = 3;

// From the panel's centre, along its rim.
constexpr MenuLayout::Sparkle kStars[] = {{{-470, 740}, 96},  {{-410, 800}, 50}, {{-500, 640}, 46},  {{496, 600}, 60},
                                          {{-496, -330}, 64}, {{494, -250}, 80}, {{-380, -540}, 58}, {{384, -580}, 66}};

DailyRewardOnlineItem* DayCell(Node* panel, int day) {
  const bool last = day == LoginCalendar::kDays - 1;
  // The last day's cell is 284 + 2 * 298 = 880 wide, flush with the rows above it.
  const Vec2 size{last ? kCellSize.x + 2 * kCellStep.x : kCellSize.x, kCellSize.y};
  // Day 4 falls in column 1 and row 1, so its centre is at x = 0 and y = -186 - 161 - 346 = -693.
  // The division must stay a whole-number one, or the cells of a row would step downwards.
  const Vec2 position{last ? 0 : (day % kColumns - 1) * kCellStep.x,
                      -kFirstRowTop - kCellSize.y / 2 - day / kColumns * kCellStep.y};
  return panel->AddChild("rewardItems[" + std::to_string(day) + "]")
      ->PlaceCenter(Anchor::Top, position, size)
      ->Add<DailyRewardOnlineItem>(last);
}

// The claim button, the video button and the farewell share this one place; ReloadItems keeps
// exactly one of them active.
Node* InButtonRow(Node* node, float width) { return node->PlaceCenter(Anchor::Bottom, {0, 220}, {width, 136}); }

}  // namespace

// The page is built in the menu's popup slot, not under its own node. Only the look is made here:
// Init sets the close button's handler, and ReloadItems those of the claim buttons.
void DailyRewardOnline::Awake() {
  Node* panel = popups_.MenuSlotNode(MenuSlot::CALENDAR_POPUP)->Place(Anchor::Center, {0, -50}, kPanelSize);
  Skin::TitledPanel(panel, "DailyReward_Title");
  Text* hint = Skin::Term(panel, "DailyReward_Hint", 38);
  hint->color = Palette::kSoftInk;
  hint->node->StretchTop(96, 80, 70);
  // The index is the day counted from 0, as ReloadItems and the calendar's own lists use it.
  for (int day = 0; day < LoginCalendar::kDays; ++day) rewardItems[day] = DayCell(panel, day);

  claimBtn = Skin::TextButton(panel, "claimBtn", Skin::Hue::Green, "Claim", 54).button;
  InButtonRow(claimBtn->node, 520);

  const auto [videoButton, videoLabel] =
      Skin::TextButton(panel, "claimWatchAdBtn", Skin::Hue::Blue, "DailyReward_ClaimMissed", 42);
  claimWatchAdBtn = videoButton;
  InButtonRow(videoButton->node, 660);
  Skin::Icon(videoButton->node, "video", 80)->node->PlaceCenter(Anchor::Left, {80, 5}, {80, 80});
  // The icon covers 40 to 120 from the left, so the label starts at 130.
  videoLabel->node->Stretch(130, 8, 30, 18);

  Text* farewell = Skin::Term(panel, "DailyReward_SeeYou", 58);
  farewell->color = Palette::kPink;
  farewell_ = InButtonRow(farewell->node, 680);

  Node* pill =
      Skin::Picture(panel, "ui/pill", Palette::kPurple)->node->PlaceCenter(Anchor::Bottom, {0, 100}, {700, 70});
  dailyRewardOnlinePopupTimer = Skin::Label(pill, {}, 34);
  dailyRewardOnlinePopupTimer->style.evenDigits = true;
  dailyRewardOnlinePopupTimer->color = Color::Hex(0xffe08a);
  dailyRewardOnlinePopupTimer->node->Stretch(24, 4, 24, 4);

  for (const auto& [position, size] : kStars) {
    Node* star = Skin::Picture(panel, "ui/sparkle", Color::Hex(0xffcf5c))->node;
    // Kept for AnimateStars, which scales the nodes and leaves their places alone.
    smallStars.push_back(star->Place(Anchor::Center, position, {size, size}));
  }
  closeBtn_ = Skin::CloseButton(panel, "dailyRewardsPopup_CloseBtn");
}
