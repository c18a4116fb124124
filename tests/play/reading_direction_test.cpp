// How a language's script reaches the screens: Arabic mirrors each screen of English as a whole, and the rows that are
// built as they are needed take their language's font.
#include "avatar/character_body.h"
#include "dressing/game_screen.h"
#include "engine/ui/text.h"
#include "game/tutorial/tutorial.h"
#include "game/tutorial/tutorial_ui.h"
#include "play/moves.h"
#include "play/play_test.h"
#include "screens/menu/menu_screen.h"
#include "screens/tasks/daily_tasks_entry.h"

namespace {

using ReadingDirection = PlayTest;

// Pixels of the driver's screen, and how far a tap's point may round.
constexpr float kScreenWidth = 540, kRounding = 2;

// Each screen's targets, as `[name, x, y]`, after the steps that open it.
Json TargetsOf(Harness& game) {
  game.Step(1.5f);
  Json targets = Json::array();
  for (const Target& target : game.Look().targets)
    targets.push_back(Json::array({target.name, target.position.x, target.position.y}));
  return targets;
}

Json TourOfScreens(Harness& game) {
  Json screens = Json::object();
  game.Step(3);
  game.Press("homeButton");
  game.WaitFor("playBtn");
  screens["home"] = TargetsOf(game);
  game.Press("playBtn");
  game.WaitFor("backToMapBtn");
  screens["city"] = TargetsOf(game);
  game.Press("backToMapBtn");
  game.Press("dailyTasksBtn");
  screens["tasks"] = TargetsOf(game);
  game.Press("rewardsStoreBtn");
  screens["rewardShop"] = TargetsOf(game);
  game.Back();
  game.Press("shopBtn");
  screens["shop"] = TargetsOf(game);
  game.Press("closetButton");
  screens["closet"] = TargetsOf(game);
  game.Press("settingsBtn");
  screens["settings"] = TargetsOf(game);
  game.Back();
  game.Press("homeButton");
  Moves::OpenEvent(game, 0);
  screens["dressing"] = TargetsOf(game);
  screens["heroineX"] = Harness::Controller().gameScreen->characterBody->skinParent->WorldPosition().x;
  return screens;
}

// The names of the targets that have no mirror image of the same name among `mirrors`.
std::vector<std::string> Unmirrored(const Json& targets, const Json& mirrors) {
  std::vector<std::string> alone;
  for (const Json& target : targets) {
    const bool found = std::ranges::any_of(mirrors, [&](const Json& mirror) {
      return mirror[0] == target[0] &&
             std::abs(mirror[1].get<float>() - (kScreenWidth - target[1].get<float>())) <= kRounding &&
             std::abs(mirror[2].get<float>() - target[2].get<float>()) <= kRounding;
    });
    if (!found) alone.push_back(target[0].get<std::string>() + " at " + target[1].dump() + ", " + target[2].dump());
  }
  return alone;
}

TEST_F(ReadingDirection, ArabicShowsEachScreenAsTheMirrorImageOfEnglish) {
  options.language = "English";
  Play([this](Harness& game) { kept["English"] = TourOfScreens(game); });
  options.language = "Arabic";
  Play([this](Harness& game) { kept["Arabic"] = TourOfScreens(game); });

  const Json& english = kept["English"];
  const Json& arabic = kept["Arabic"];
  for (const auto& [screen, targets] : english.items()) {
    if (screen == "heroineX") continue;
    SCOPED_TRACE(screen);
    EXPECT_GT(targets.size(), 3u);
    EXPECT_THAT(Unmirrored(targets, arabic[screen]), testing::IsEmpty()) << "English targets";
    EXPECT_THAT(Unmirrored(arabic[screen], targets), testing::IsEmpty()) << "Arabic targets";
  }
  // She stands beside the panel, wherever it is.
  EXPECT_LT(english["heroineX"].get<float>(), -1);
  EXPECT_NEAR(arabic["heroineX"].get<float>(), -english["heroineX"].get<float>(), 0.01f);
}

// Where the arrow stands beside the tutorial's first target, as a share of the screen's width.
TEST_F(ReadingDirection, TheTutorialsArrowStandsOnTheMirroredSideOfItsTarget) {
  options.skipTutorial = false;
  for (const char* language : {"English", "Arabic"}) {
    options.language = language;
    Launch([this, language](Harness& game) {
      ASSERT_TRUE(game.StepUntil([&] { return game.Look().pointedAt.has_value(); }));
      game.Step(1);
      const TutorialUI* overlay = Harness::Controller().tutorial->ui;
      kept[language] = overlay->arrow->WorldPosition().x - overlay->PointedAt()->WorldPosition().x;
    });
  }
  EXPECT_GT(std::abs(kept["English"].get<float>()), 0.5f);
  EXPECT_NEAR(kept["Arabic"].get<float>(), -kept["English"].get<float>(), 0.05f);
}

TEST_F(ReadingDirection, TheTaskRowsAndTheCityButtonsTakeTheirLanguagesFont) {
  options.language = "Russian";
  Play([](Harness& game) {
    game.WaitFor("playBtn");
    game.Press("dailyTasksBtn");
    game.Step(1);
    const MenuScreen* menu = Harness::Controller().menuScreen;
    std::vector<const Node*> rows;
    for (const GameCityButton* city : menu->ui.gameEventButtons) rows.push_back(city->node);
    for (const DailyTasksEntry* task : menu->node->GetAllWithin<DailyTasksEntry>()) rows.push_back(task->node);
    ASSERT_GT(rows.size(), 5u);
    for (const Node* row : rows) {
      for (const Text* text : row->GetAllWithin<Text>())
        EXPECT_EQ(text->style.font, Font::Russian) << row->name << ": " << text->GetText();
    }
  });
}

}  // namespace
