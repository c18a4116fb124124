/*
 * Scripts the two dressing shows of the tutorial, together with the first show's box and the
 * choice of an event before the second. A stage slides a clothing category, waits for the slide to
 * end and offers the first tile in it, and the next stage usually puts that category away before
 * opening its own. Stages that ask nothing of the player pass on by themselves.
 */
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
using namespace TutorialStage;

namespace {

// Looked up at each use, since a wait may outlast what a reference would hold.
GameScreen& Dressing() { return *GameController::game->gameScreen; }

// Entering the next stage stops the handle of the script that is running, so callers do this last
// and return.
void NextStage() { Tutorial::SetTutorialStage(Tutorial::kNextStage); }

// `position` is the same category index that Slide takes. The `at` calls throw if the list or its
// first tile is not there.
Node* FirstTile(int position) { return Dressing().scrollRecyclersCache.at(position)->scrollBtns.at(0)->node; }

Task OfferFirstItem(int position, std::string term = {}) {
  co_await Slide(position);
  // The tile is looked up only after the slide, when the list is in place.
  co_await Offer(FirstTile(position), Side::LEFT, term);
}

Task CloseCategory(int position) {
  // The lifted tile loses its spotlight before its list moves, or it would slide along above
  // everything else.
  RemoveSpotlights();
  co_await Slide(position);
}

}  // namespace

Task TutorialStages::FirstShow(int stage) {
  // The box opening takes the player's taps during these two.
  if (stage != kOpenBox && stage != kBoxOpened) Block();

  switch (stage) {
    case kWelcome: {
      GameController& game = *GameController::game;
      // Set before ShowGameScreenTutorial, whose action reads the current event to choose the
      // music.
      game.choice.currentCampaign = DataManager::loadedCampaignItems.at(0);
      game.choice.selectedEventID = game.choice.currentCampaign->events.at(0).ID;
      game.ShowGameScreenTutorial();
      co_await WaitForSeconds(0.3f);
      co_return NextStage();
    }
    case kPickDress:
      // Presses the button for the player. Run starts the click without waiting for it to finish.
      Run(Dressing().ui.btn_Body->OnClick());
      Dressing().ui.inventory->Show();
      co_await Hide();
      co_await OfferFirstItem(Category::kDress, "TUTORIAL_PICK_CLOTHING");
      break;
    case kPickShoes:
      co_await CloseCategory(Category::kDress);
      co_await WaitForSeconds(0.1f);
      co_await Hide();
      co_await OfferFirstItem(Category::kShoes, "TUTORIAL_DRESS");
      break;
    case kAfterShoes:
      co_await CloseCategory(Category::kShoes);
      AnalyticsEvents::Tutorial(kAfterShoes);
      Run(Dressing().ui.btn_Head->OnClick());
      co_await Hide();
      // Shown without waiting for it, since the stage moves on 0.15 seconds later. kPickMakeUp
      // does not hide it, so this text stays up while the player picks.
      Overlay().Show(Localization::Translate("TUTORIAL_SHOES"), nullptr, kDialogTop, true, false);
      co_await WaitForSeconds(0.15f);
      co_return NextStage();
    case kPickMakeUp:
      co_await Slide(Category::kMakeUp);
      // Uses Spotlight and Point directly in place of Offer, which would dim again or replace the
      // dialog still showing.
      Spotlight(FirstTile(Category::kMakeUp));
      Point(FirstTile(Category::kMakeUp), Side::LEFT);
      break;
    case kOpenBox:
      RemoveSpotlights();
      Overlay().Show(Localization::Translate("TUTORIAL_OPEN_BOX_START"), nullptr, kDialogTop, false, false);
      break;
    case kBoxOpened:
      co_await Hide();
      co_await Dialog("TUTORIAL_OPEN_BOX_OPENED");
      break;
    case kBoxClosed:
      co_await Hide();
      co_return NextStage();
  }
}

Task TutorialStages::SecondShow(int stage) {
  Block();

  switch (stage) {
    case kEvent: {
      RemoveSpotlights();
      co_await Hide();
      const Node* list = GameController::game->menuScreen->ui.eventScrollContent;
      // The stage points at the second row, so a list with fewer than two is skipped.
      // kEventAttributes makes the same test, so with one row both stages pass straight through.
      if (list->ChildCount() < 2) co_return NextStage();
      const Handle<Node> row = list->Child(1);
      Spotlight(row);
      co_await Dim();
      // The list may have been rebuilt during the dimming; then there is no row to point at and
      // the player is freed.
      if (!row) co_return Unblock();
      Point(row->Get<MenuEventListEntry>()->playEventBtn->node, Side::BOTTOM, {0, -16});
      break;
    }
    case kEventAttributes:
      if (GameController::game->menuScreen->ui.eventScrollContent->ChildCount() < 2) co_return NextStage();
      RemoveSpotlights();
      co_await Hide();
      Spotlight(Dressing().ui.sidePanelAttribInfoGO, false);
      // Measured from the centre, this is 80 above the lower edge: on a canvas 2000 high it gives
      // 80 - 1000 = -920.
      co_await DialogWithTapHint("TUTORIAL_GAMEPLAY_FIRST_DATE_EVENT_ATTIRB", 80 - GameController::CanvasSize().y / 2);
      Unblock();
      break;
    case kSecondDress:
      co_await Slide(Category::kDress);
      // Comes between the slide and the offer, which is why OfferFirstItem, doing both in one go,
      // is not used here.
      co_await HideAndRemoveSpotlights();
      co_await Offer(FirstTile(Category::kDress), Side::LEFT);
      break;
    case kSecondShoes:
      co_await CloseCategory(Category::kDress);
      co_await Hide();
      co_await OfferFirstItem(Category::kShoes);
      break;
    case kSecondNecklace:
      co_await CloseCategory(Category::kShoes);
      // Switches to the head categories first, since the necklaces are offered from there.
      Run(Dressing().ui.btn_Head->OnClick());
      co_await Hide();
      co_await OfferFirstItem(Category::kNecklaces);
      break;
  }
}
