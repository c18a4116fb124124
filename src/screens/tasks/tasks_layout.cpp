// The look of the tasks tab.
#include "engine/core/log.h"
#include "engine/ui/scroll_view.h"
#include "screens/shared/top_tab.h"
#include "screens/tasks/countdown_pill.h"
#include "screens/tasks/daily_tasks_entry.h"
#include "screens/tasks/daily_tasks_screen.h"
#include "ui/notif_icon_animation.h"
#include "ui/rays.h"
#include "ui/skin.h"
#include "ui/state_button.h"

namespace {

constexpr float kWidth = DailyTasksEntry::kSize.x, kRowStep = 175;
constexpr float kTabsTop = 168, kTabsHeight = 160, kListTop = kTabsTop + kTabsHeight;
// The live list's height on the shortest screen.
constexpr float kLiveHeight = 1380;

// A band of the live list, measured on the shortest screen. On a taller one it grows with the list.
Node* Band(Node* list, std::string name, float fromTop, float height) {
  // Both anchors are fractions of the list's height, counted from its bottom. A band at 4 with
  // height 92 gets 1 - 96/1380 = 0.930 and 1 - 4/1380 = 0.997: 92 units on a list of 1380, about
  // 110 on one of 1656. Only the width is set as a size, since the anchors already give the
  // height.
  Node* band = list->AddChild(std::move(name));
  band->anchorMin = {0.5f, 1 - (fromTop + height) / kLiveHeight};
  band->anchorMax = {0.5f, 1 - fromTop / kLiveHeight};
  band->size.x = kWidth;
  return band;
}

// Returns its countdown.
Text* Heading(Node* band, const char* term) {
  Skin::Term(band, term, 50, Skin::Ink::Light)->SetAlign(Align::Left)->node->Place(Anchor::Left, {20, 0}, {680, 80});
  return MakeCountdownPill(band, Anchor::Right, {-10, 0});
}

}  // namespace

void DailyTasksScreen::BuildTabs() {
  // The list begins at 292, which is 36 units above the lower edge of the header card at 328, so
  // rows scroll out of sight under the card and not at a visible edge.
  basicTaskGO = node->AddChild("basicTaskGO")->Stretch(0, kListTop - 36, 0, 0);
  dailyTaskScrollView = ScrollView::Build(basicTaskGO);

  Image* card = Skin::Picture(node, "ui/card");
  // The card takes the touches that land on it, so that they do not reach a row scrolled beneath
  // it.
  card->raycastTarget = true;
  Node* header = card->node->Place(Anchor::Top, {0, -kTabsTop}, {kWidth, kTabsHeight});
  constexpr Vec2 kTabSize{486, 110};
  liveTaskTabBtn = MakeTopTab(header, "liveTaskTabBtn", kTabSize, "clock", "Tasks_Live");
  liveTaskTabBtn->node->Place(Anchor::TopLeft, {22, -22}, kTabSize);
  basicTaskTabBtn = MakeTopTab(header, "basicTaskTabBtn", kTabSize, "tasks", "Tasks_Basic");
  basicTaskTabBtn->node->Place(Anchor::TopRight, {-22, -22}, kTabSize);
  newTag_Basic = MakeNotifBadge(basicTaskTabBtn->node, Anchor::TopRight, {-16, -12});
  newTag_Basic->SetActive(false);
}

void DailyTasksScreen::BuildLiveList() {
  liveTaskGO = node->AddChild("liveTaskGO")->Stretch(0, kListTop, 0, kMenuTabBarHeight + 32);
  tasksTimer = Heading(Band(liveTaskGO, "dailyHeading", 4, 92), "Tasks_Daily");
  taskSingleTimer = Heading(Band(liveTaskGO, "singleHeading", 624, 92), "Tasks_Single");
  // The order matters to whoever indexes dailyTaskEntry: the first three rows, at 98, 273 and 448,
  // belong to the daily heading, and the last, at 718, to the single one, whose heading ends at
  // 716.
  for (const float top : {98.0f, 98 + kRowStep, 98 + 2 * kRowStep, 718.0f})
    dailyTaskEntry.push_back(Band(liveTaskGO, "dailyTaskEntry", top, DailyTasksEntry::kSize.y)->Add<DailyTasksEntry>());
  BuildRewardsBanner(Band(liveTaskGO, "rewardsBanner", 912, kLiveHeight - 912));
}

void DailyTasksScreen::BuildRewardsBanner(Node* banner) {
  Skin::Ground(banner, "ui/card");
  Node* window = banner->AddChild("window")->Stretch(12, 10, 12, 16);
  // The mask cuts off what reaches past the window. The shadow, 440 high and centred 150 below the
  // middle, goes down to 370, while the window ends at 221 on the shortest screen.
  window->Add<Mask>(28);
  window->AddChild("ground")->Stretch()->Add<Image>(nullptr, Color::Hex(0x7b45b8));
  Skin::Ground(window, "ui/fade_down", Color::Hex(0xe878c4));

  // This node has no size of its own: it is the point from which every prize picture is measured,
  // so moving it moves the whole group.
  Node* prizes = window->AddChild("prizes")->Place(Anchor::Center, {-262, 0}, {});
  TurnRays(MakeRays(prizes, {0, 10}, 600, kWhite.WithAlpha(0.4f)), 0.6f);
  const auto prize = [prizes](const char* picture, Vec2 position, float size) {
    Skin::Picture(prizes, picture)->node->Place(Anchor::Center, position, {size, size});
  };
  prize("ui/shadow", {0, -150}, 440);
  prize("boxes/legendary_closed", {0, 26}, 330);
  prize("ui/coin_pack_3", {-128, -100}, 200);
  prize("ui/gem_pack", {132, -104}, 184);
  prize("ui/sparkle", {-170, 130}, 64);
  prize("ui/sparkle", {176, 96}, 46);

  Node* column = window->AddChild("column")->Place(Anchor::Right, {-30, 0}, {470, 390});
  Skin::Term(column, "Tasks_YourPoints", 46, Skin::Ink::Light)->node->StretchTop(0, 70);
  Node* balance = Skin::Picture(column, "ui/pill_dark")->node->Place(Anchor::Top, {16, -104}, {260, 96});
  Skin::Picture(balance, "ui/points")->node->PlaceCenter(Anchor::Left, {10, 2}, {132, 132});
  pointsBalanceVal = Skin::Label(balance, {}, 66, Skin::Ink::Light);
  // The left inset clears the points picture, which is centred 10 from the pill's edge and 132
  // wide, and so reaches 10 + 66 = 76.
  pointsBalanceVal->node->Stretch(76, 0, 24, 0);

  rewardsStoreBtn = Skin::TextButton(column, "rewardsStoreBtn", Skin::Hue::Gold, "Tasks_Rewards", 52).button;
  rewardsStoreBtn->node->Place(Anchor::Bottom, {0, 6}, {440, 136});
  newTag_Rewards = MakeNotifBadge(rewardsStoreBtn->node, Anchor::TopRight, {-14, -12});
  newTag_Rewards->SetActive(false);
}

// Needs the scroll view from BuildTabs, and the definition count must be known by now, as it is
// read just once. Rows are appended, so a second call would lay a new set over the first.
void DailyTasksScreen::BasicTasksScrollInit() {
  Node* content = dailyTaskScrollView->content;
  const int count = static_cast<int>(PlayerManager::basicRewardsDefinitionCount);
  for (int i = 0; i < count; ++i) {
    Node* row = content->AddChild("basicTaskEntry");
    // PlaceCenter wants the middle of the row, hence the half height. The top edge of row i is at
    // 56 + 175 * i, so row 2 starts at 406.
    row->PlaceCenter(Anchor::Top, {0, -56 - kRowStep * i - DailyTasksEntry::kSize.y / 2}, DailyTasksEntry::kSize);
    basicTaskEntry.push_back(row->Add<DailyTasksEntry>());
  }
  // Ten rows give 2106. Their steps end at 56 + 1750 = 1806, which leaves 300 free below, because
  // this list runs down to the screen's lower edge while the live list stops above the menu bar.
  content->size.y = count * kRowStep + 356;
  Log::Debug("basicTaskEntry.size: {}", count);
}
