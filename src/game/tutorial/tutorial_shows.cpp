#include "data/data_manager.h"
#include "dressing/game_screen.h"
#include "engine/scene/node.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "game/game_controller.h"
#include "game/tutorial/tutorial.h"
#include "game/tutorial/tutorial_stages.h"
#include "game/tutorial/tutorial_steps.h"
#include "screens/menu/game_city_button.h"
#include "screens/menu/menu_event_list_entry.h"
#include "screens/menu/menu_screen.h"
#include "services/analytics_events.h"
#include "ui/inventory_item_button.h"
#include "ui/state_button.h"
#include "ui/tween_animator.h"

using namespace TutorialSteps;

namespace {

GameScreen& Dressing() { return *GameController::game->gameScreen; }

void NextStage() { Tutorial::SetTutorialStage(Tutorial::kNextStage); }

Node* FirstTile(int position) { return Dressing().scrollRecyclersCache.at(position)->scrollBtns.at(0)->node; }

Task OfferFirstItem(int position, std::string term = {}) {
  co_await Slide(position);
  co_await Offer(FirstTile(position), Side::LEFT, term);
}

Task CloseCategory(int position) {
  RemoveSpotlights();
  co_await Slide(position);
}

}  // namespace

Task TutorialStages::FirstShow(int stage) {
  GameController& game = *GameController::game;
  const GameScreenUI& ui = Dressing().ui;
  // The box opening takes the player's taps during these two.
  if (stage != 6 && stage != 7) Block();

  switch (stage) {
    case 0:
      game.currentCampaign = DataManager::loadedCampaignItems.at(0);
      game.selectedEventID = game.currentCampaign->events.at(0).ID;
      game.ShowGameScreenTutorial();
      co_await WaitForSeconds(0.3f);
      co_return NextStage();
    case 1:
      Run(ui.btn_Body->OnClick());
      ui.inventory->Show();
      co_await Hide();
      co_await OfferFirstItem(Category::kDress, "TUTORIAL_PICK_CLOTHING");
      break;
    case 2:
      co_await CloseCategory(Category::kDress);
      co_await WaitForSeconds(0.1f);
      co_await Hide();
      co_await OfferFirstItem(Category::kShoes, "TUTORIAL_DRESS");
      break;
    case 3:
      co_await CloseCategory(Category::kShoes);
      AnalyticsEvents::Tutorial(3);
      Run(ui.btn_Head->OnClick());
      co_await Hide();
      game.tutorial->ui->Show(Localization::Translate("TUTORIAL_SHOES"), nullptr, kDialogTop, true, false);
      co_await WaitForSeconds(0.15f);
      co_return NextStage();
    case 4:
      co_await Slide(Category::kMakeUp);
      Spotlight(FirstTile(Category::kMakeUp));
      Point(FirstTile(Category::kMakeUp), Side::LEFT);
      break;
    case 5:
      co_await HideAndRemoveSpotlights();
      co_await Offer(ui.btn_Review->node, Side::TOP, "TUTORIAL_REVIEW");
      break;
    case 6:
      RemoveSpotlights();
      game.tutorial->ui->Show(Localization::Translate("TUTORIAL_OPEN_BOX_START"), nullptr, kDialogTop, false, false);
      break;
    case 7:
      co_await Hide();
      co_await Dialog("TUTORIAL_OPEN_BOX_OPENED");
      break;
    case 8:
      co_await Hide();
      co_return NextStage();
  }
}

Task TutorialStages::SecondShow(int stage) {
  const MenuScreenUI& menu = GameController::game->menuScreen->ui;
  const GameScreenUI& ui = Dressing().ui;
  Block();

  switch (stage) {
    case 22: {
      co_await HideAndRemoveSpotlights();
      Node* city = menu.gameEventButtons.at(0)->node;
      co_await Offer(city, Side::BOTTOM);
      break;
    }
    case 23: {
      RemoveSpotlights();
      co_await Hide();
      if (menu.eventScrollContent->ChildCount() < 2) co_return NextStage();
      Node* row = menu.eventScrollContent->Child(1);
      Spotlight(row);
      co_await Dim();
      Point(row->Get<MenuEventListEntry>()->playEventBtn->node, Side::BOTTOM, {0, -16});
      break;
    }
    case 24:
      if (menu.eventScrollContent->ChildCount() < 2) co_return NextStage();
      RemoveSpotlights();
      co_await Hide();
      Spotlight(ui.sidePanelAttribInfoGO, false);
      co_await DialogWithTapHint("TUTORIAL_GAMEPLAY_FIRST_DATE_EVENT_ATTIRB", 80 - GameController::CanvasSize().y / 2);
      Unblock();
      break;
    case 25:
      co_await HideAndRemoveSpotlights();
      co_await Offer(ui.showStats_Button->node, Side::TOP, "TUTORIAL_GAMEPLAY_SHOW_STATS_BTN_HIGHLIGHT");
      break;
    case 26:
      co_await Slide(Category::kDress);
      co_await HideAndRemoveSpotlights();
      co_await Offer(FirstTile(Category::kDress), Side::LEFT);
      break;
    case 27:
      co_await CloseCategory(Category::kDress);
      co_await Hide();
      co_await OfferFirstItem(Category::kShoes);
      break;
    case 28:
      co_await CloseCategory(Category::kShoes);
      Run(ui.btn_Head->OnClick());
      co_await Hide();
      co_await OfferFirstItem(Category::kNecklaces);
      break;
    case 29:
      RemoveSpotlights();
      co_await Hide();
      co_await Offer(ui.btn_Review->node, Side::TOP);
      break;
  }
}
