/*
 * Handles the tutorial stages that only offer one target, with a table in place of a script for
 * each. OffersOnly tells TutorialStages::Script whether a stage has a row, and Offering plays that
 * row: it blocks input, clears what the last stage left, then looks up the target and passes it to
 * Offer, which gives input back.
 */
#include <string>

#include "dressing/game_screen.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/game_controller.h"
#include "game/tutorial/tutorial_stages.h"
#include "game/tutorial/tutorial_steps.h"
#include "screens/closet/menu_inventory_ui.h"
#include "screens/menu/game_city_button.h"
#include "screens/menu/menu_screen.h"
#include "screens/tasks/daily_tasks_screen.h"
#include "ui/inventory_item_button.h"
#include "ui/state_button.h"

using namespace TutorialSteps;
using namespace TutorialStage;

namespace {

// What goes before the offer: the last dialog and spotlights leave together, or the spotlights first.
enum class Lead { None, HideThenClear, ClearThenHide };

// A stage that spotlights one target, says its term or only dims, and points.
struct OfferRow {
  int stage;
  // None takes nothing down, so it suits a stage that follows one which has already cleared its
  // own dialog and spotlights.
  Lead lead;
  // Looked up once the lead is over, since the screens may have changed by then.
  Node* (*target)();
  Side side;
  // A translation key. An empty string makes Offer dim the screen without a dialog; null is not
  // allowed, because it is turned into a std::string.
  const char* term;
};

const MenuScreenUI& Menu() { return GameController::game->menuScreen->ui; }
const GameScreenUI& Dressing() { return GameController::game->gameScreen->ui; }

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. Keep one row per stage: FindOffer stops at the first match, and a second row would
// never be reached.
constexpr OfferRow kOffers[] = {
    {kSubmit, Lead::HideThenClear, [] { return Dressing().btn_Review->node; }, Side::TOP, "TUTORIAL_REVIEW"},
    {kTasksTab, Lead::None, [] { return Menu().dailyTasksBtn->node; }, Side::TOP, ""},
    {kRewardStore, Lead::ClearThenHide, [] { return Menu().dailyTasksUI->rewardsStoreBtn->node; }, Side::TOP,
     "TUTORIAL_OPEN_REWARD_STORE"},
    {kCloseRewardStore, Lead::HideThenClear, [] { return Menu().dailyTasksUI->popupCloseBtn->node; }, Side::BOTTOM, ""},
    {kShopTab, Lead::HideThenClear, [] { return Menu().shopBtn->node; }, Side::TOP, ""},
    {kClosetTab, Lead::None, [] { return Menu().closetButton->node; }, Side::TOP, ""},
    {kClosetItem, Lead::HideThenClear, [] { return Menu().menuInventoryUI->sRec->scrollBtns.at(0)->node; }, Side::RIGHT,
     ""},
    {kCloseItemInfo, Lead::HideThenClear, [] { return Menu().menuInventoryUI->infoWindow_Close->node; }, Side::BOTTOM,
     ""},
    {kHomeTab, Lead::HideThenClear, [] { return Menu().homeButton->node; }, Side::TOP, ""},
    {kCity, Lead::HideThenClear, [] { return Menu().gameEventButtons.at(0)->node; }, Side::BOTTOM, ""},
    {kShowStats, Lead::HideThenClear, [] { return Dressing().showStats_Button->node; }, Side::TOP,
     "TUTORIAL_GAMEPLAY_SHOW_STATS_BTN_HIGHLIGHT"},
    {kSecondSubmit, Lead::ClearThenHide, [] { return Dressing().btn_Review->node; }, Side::TOP, ""},
};

const OfferRow* FindOffer(int stage) {
  for (const OfferRow& row : kOffers) {
    if (row.stage == stage) return &row;
  }
  return nullptr;
}

}  // namespace

bool TutorialStages::OffersOnly(int stage) { return FindOffer(stage) != nullptr; }

Task TutorialStages::Offering(int stage) {
  // Requires a stage that OffersOnly accepts, since FindOffer returns null for the scripted ones.
  // Script makes that check before it calls this.
  const OfferRow& row = *FindOffer(stage);
  Block();
  // The old spotlights stay lit until the dialog has finished hiding; the other lead takes them
  // away at once, before the dialog starts to go.
  if (row.lead == Lead::HideThenClear) co_await HideAndRemoveSpotlights();
  if (row.lead == Lead::ClearThenHide) {
    RemoveSpotlights();
    co_await Hide();
  }
  co_await Offer(row.target(), row.side, row.term);
}
