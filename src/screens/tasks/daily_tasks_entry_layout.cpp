// The look of a task's row. It may be made taller; what is on it stays centred.
#include "data/data_manager.h"
#include "screens/tasks/daily_tasks_entry.h"
#include "ui/font_swapper.h"
#include "ui/skin.h"

namespace {

// In a row 1030 wide the bar ends at 144 + 690 = 834 and the reward starts at 1030 - 18 - 164 =
// 848, which leaves 14 between them.
constexpr Vec2 kBarSize{690, 38}, kRewardSize{164, 116}, kRewardPosition{-18, 3};
constexpr float kBarLeft = 144, kPlateHeight = 32;
constexpr Color kPurpleBar = Color::Hex(0xc3a4f2), kGreenBar = Color::Hex(0x86e0a2);

// By DailyRewardType.
constexpr std::array kPictures{"ui/coin",        "ui/gem",        "ui/gift",       "ui/star",
                               "ui/icon_closet", "ui/icon_video", "ui/gift",       "ui/gift",
                               "ui/icon_video",  "ui/icon_dress", "ui/icon_dress", "ui/trophy",
                               "ui/star",        "ui/gift",       "ui/gift",       "boxes/bonus_closed",
                               "ui/coin_pack_3", "ui/gem_pack"};
// The table is indexed by the enumerator's value. This catches a missing or surplus entry but not
// a wrong order, so a new type needs its picture at the matching place.
static_assert(kPictures.size() == EnumeratorNames(DailyRewardType{}).size());

Image* Bar(Node* parent, Color tint) {
  Image* bar = Skin::Picture(parent, "ui/pill", tint);
  bar->borderScale = kBarSize.y / 64;
  return bar;
}

}  // namespace

void DailyTasksEntry::Awake() {
  entryBG = Skin::Ground(node, "ui/card");
  Node* disc = Skin::Picture(node, "ui/circle", Color::Hex(0xf6e6fa))->node->Place(Anchor::Left, {20, 3}, {112, 112});
  picture = Skin::EmptyPicture(disc, "picture");
  doneMark = Skin::Picture(disc, "ui/circle", Palette::kGreen)->node->Place(Anchor::BottomRight, {4, -4}, {50, 50});
  Skin::Icon(doneMark, "check", 34);

  taskTitle = Skin::Label(node, {}, 36)->SetAlign(Align::Left);
  taskTitle->style.lineSpacing = 0.88f;
  taskTitle->node->Place(Anchor::Left, {kBarLeft + 4, 29}, {kBarSize.x - 8, 80});

  Node* track = Bar(node, Color::Hex(0xebe1f0))->node->Place(Anchor::Left, {kBarLeft, -35}, kBarSize);
  // The fill is a mask with a bar of full width inside. SetProgress narrows the mask alone, so the
  // bar is cut off at the right rather than squeezed.
  Node* filled = track->AddChild("progressBarRT")->Place(Anchor::Left, {}, kBarSize);
  filled->Add<Mask>();
  progressBar = Bar(filled, kPurpleBar);
  progressBar->node->Place(Anchor::Left, {}, kBarSize);
  // The plate behind the numbers has no width yet; SetProgress fits it to the text.
  Image* plate = Bar(track, kWhite);
  plate->borderScale = kPlateHeight / 64;
  progressText = Skin::Label(plate->node, {}, 30);
  progressText->node->Stretch(0, -8, 0, -8);
  BuildReward();
  // Collects the texts that exist by now, so it has to come after BuildReward, which adds three
  // labels.
  FontSwapper::RegisterNew(node->GetAllWithin<Text>());
}

// The reward, the collect button and the completed text share one place and size. SetTask shows
// exactly one of them at a time.
void DailyTasksEntry::BuildReward() {
  rewardInfoGO = Skin::Picture(node, "ui/inset")->node->Place(Anchor::Right, kRewardPosition, kRewardSize);
  pointsIcon = Skin::Picture(rewardInfoGO, "ui/points")->node->Place(Anchor::Left, {14, 0}, {80, 80});
  rewardValText = Skin::Label(rewardInfoGO, {}, 44);

  const auto collect = Skin::TextButton(node, "collectBtn", Skin::Hue::Green, {}, 40);
  collectBtn = collect.button;
  collectBtn->node->Place(Anchor::Right, kRewardPosition, kRewardSize);
  collectBtnValText = collect.label;
  collectBtnValText->node->Stretch(10, 6, 10, 16);
  rewardValText->style.wrap = collectBtnValText->style.wrap = false;

  completedRewardValTxt = Skin::Label(node, {}, 32);
  completedRewardValTxt->style.lineSpacing = 0.85f;
  // The node of the text itself, so hiding it hides the text.
  completedGO = completedRewardValTxt->node->Place(Anchor::Right, kRewardPosition, kRewardSize);
}

void DailyTasksEntry::ShowPicture() {
  using enum DailyRewardType;
  // A type outside the table makes `at` throw instead of reading past the end.
  std::string path = kPictures.at(static_cast<size_t>(task_.rewardType));
  const DailyRewardType type = task_.rewardType;
  if (type == LIVE_OPEN_X_NAME_BOX || type == LIVE_GET_X_ITEM_FROM_Y_BOX || type == LIVE_GET_X_RARITY_FROM_Y_BOX) {
    // For box tasks the first special number is the item id of the box, whose own sprite replaces
    // the table's picture. With no such item, or one without sprites, the table's picture stays.
    const WearableItem* box = DataManager::FindItem(task_.SpecialNumber(0).value_or(0));
    if (box && !box->sprites.empty()) path = box->sprites.front().spritePath;
  }
  // Decided on the final path, after a box may have replaced it. Glyphs are tinted pink and drawn
  // smaller; other pictures keep their own colours under white.
  const bool glyph = path.starts_with("ui/icon_");
  picture->sprite = ContentStore::Get(path);
  picture->color = glyph ? Palette::kPink : kWhite;
  picture->node->size = glyph ? Vec2{76, 76} : Vec2{94, 94};
  // A live task's number starts at 90 to leave the left side to the points icon, which only live
  // tasks show; other rewards use the full width less 8 on each side.
  rewardValText->node->Stretch(task_.IsLive() ? 90 : 8, 0, task_.IsLive() ? 16 : 8, 0);
}

void DailyTasksEntry::SetProgress(float share, bool special) {
  progressBar->color = special ? kGreenBar : kPurpleBar;
  // The parent is the mask, not the bar: 2 of 5 gives 0.4 * 690 = 276.
  progressBar->node->Parent()->size.x = share * kBarSize.x;
  progressText->node->Parent()->size = {progressText->PreferredWidth() + 40, kPlateHeight};
}
