// What a player does on her way through a fashion show, for any test that needs one played.
#pragma once

#include "data/data_manager.h"
#include "dressing/game_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "play/shop_moves.h"
#include "rules/autodress.h"
#include "rules/tutorial_progress.h"
#include "screens/boxes/case_opening_screen.h"
#include "screens/menu/game_city_button.h"
#include "screens/menu/menu_event_list_entry.h"
#include "screens/settings/store_rate_popup.h"
#include "ui/screen_fade.h"

namespace Moves {

inline void DoubleTap(Harness& game, const std::string& name) {
  const Vec2 position = game.WaitFor(name).position;
  game.Tap(position);
  game.Tap(position);
}

// From the home tab to the event list of an unlocked city.
inline void OpenCity(Harness& game, int city) {
  const MenuScreenUI& menu = Harness::Controller().menuScreen->ui;
  CloseMenuPopups(game);
  if (Harness::Controller().storeRatePopup->Visible()) game.Back();
  if (!menu.eventScrollParentGO->Active()) {
    menu.campaingScrollContent->position.y = MenuScreenUI::kCityRowHeight * city;
    game.Step(1);
    game.Tap(PixelOf(menu.gameEventButtons.at(city)->playBtn->node));
  }
  game.WaitFor("backToMapBtn");
}

// On to the dressing screen of an unlocked event.
inline const EventItem& OpenEvent(Harness& game, int index, int city = 0) {
  const MenuScreenUI& menu = Harness::Controller().menuScreen->ui;
  OpenCity(game, city);
  menu.eventScrollContent->position.y = MenuScreenUI::kEventRowHeight * index;
  game.Step(1);
  game.Tap(PixelOf(menu.eventScrollContent->Child(index)->Get<MenuEventListEntry>()->playEventBtn->node));
  game.WaitFor("btn_Head");
  return Harness::Controller().choice.GetCurrentEvent();
}

// Opens a category of the tab that shows, taps its first tile and closes it again.
inline const WearableItem* PickFirst(Harness& game, int category) {
  const std::string header = fmt::format("inventory_Btns[{}]", category);
  game.Press(header);
  const WearableItem* item = Category::Items(category, false, TutorialProgress::Shared()).at(0);
  game.Press(std::to_string(item->ID));
  game.Press(header);
  return item;
}

// The event's suggested outfit, which earns three stars. She is given the gems that it costs.
inline void DressToWin(Harness& game) {
  game.GiveGems(static_cast<int>(Autodress::PremiumPrice(PlayerManager::Data.autodressPremiumCounter).price));
  game.Press("autodress_ButtonPremium");
  game.Press("autodress_PopupButton_Buy");
  game.WaitFor("btn_Review");
}

// Until all the rewards show.
inline void Submit(Harness& game) {
  game.Press("btn_Review");
  game.WaitFor("rewardsPopup_Continue");
}

// From the rewards back to the menu, through the opening of a won box.
inline void Continue(Harness& game) {
  game.Press("rewardsPopup_Continue");
  if (CaseOpeningScreen::visible) {
    game.Step(0.5f);
    game.Tap(PixelOf(Harness::Controller().mainCanvas->node));
    game.Press("wearableItem[0]");
  }
  ASSERT_TRUE(game.StepUntil([] {
    return Harness::Controller().menuScreen->ui.menuCanvas->Enabled() && !Harness::Controller().fade->c->Enabled();
  }));
}

// A whole show with three stars, from the home tab and back.
inline void PlayShow(Harness& game, int eventIndex, int city = 0) {
  OpenEvent(game, eventIndex, city);
  DressToWin(game);
  Submit(game);
  Continue(game);
}

}  // namespace Moves
