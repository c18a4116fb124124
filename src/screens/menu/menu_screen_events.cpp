// The home tab's list of one city's events, and the way from there into a show.
#include <algorithm>

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "engine/text/message.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "player/player_manager.h"
#include "screens/menu/game_city_button.h"
#include "screens/menu/menu_event_list_entry.h"
#include "screens/menu/menu_screen.h"
#include "ui/screen_scaling.h"
#include "ui/sprite_loader.h"
#include "ui/text_utils.h"
#include "ui/top_panel.h"

namespace {

constexpr float kFirstRowTop = 30;
constexpr float kShadowFromOffset = 35;

}  // namespace

// Counterpart of ShowHomeCityList: the panel starts one canvas width to the right and slides to 0.
// The city list is switched off only at the end, when the panel covers it. A slide-out still
// running is killed, as it would end by switching this panel off.
void MenuScreen::ShowHomeEventList() {
  roles_.navigation.BlockInput(true);
  Node* panel = ui.eventScrollParentGO;
  panel->SetActive(true);
  FillHomeEventList();
  roles_.wallet.TopBar().HidePanel();

  Tween(panel).Kill();
  panel->position.x = CanvasUtils::CanvasSize().x;
  Tween(panel).X(0, 0.35f).Ease(Ease::OutBack).OnComplete([this] {
    ui.campaignsScrollRect->node->SetActive(false);
    roles_.navigation.BlockInput(false);
  });
}

void MenuScreen::FillHomeEventList() {
  const CampaignItem* city = roles_.choice.currentCampaign;
  // Without a chosen city the first loaded one becomes the current city, so at least one must be
  // loaded. RefreshCollectionSummary below reads the current city unchecked.
  if (!city) roles_.choice.currentCampaign = city = DataManager::loadedCampaignItems.front();

  Tween(ui.homeEventListScrollShadow).Kill();
  ui.homeEventListScrollShadow->color.a = 0;
  // The new picture arrives later, and until then the previous city's would show under the new
  // name.
  ui.eventListCityImg->sprite = nullptr;
  DataManager::GetSpriteFromBundleAsync(ui.eventListCityImg, city->spritePathRect);
  ui.cityNameEventsDetail->SetText(CityTitle(*city));
  ShowCityProgress(*city, ui.cityEventDetailyProgressText, ui.cityEventDetailProgressBarRT);
  RefreshCollectionSummary();
  FillEventRows(*city);
}

// Rebuilds the rows from nothing. Their handlers refer to the events inside `city`, so the city
// must outlive the rows.
void MenuScreen::FillEventRows(const CampaignItem& city) {
  constexpr float kRowHeight = MenuScreenUI::kEventRowHeight;
  Node* list = ui.eventScrollContent;
  list->DestroyChildren();
  list->size.y = kRowHeight * city.events.size() + kFirstRowTop;

  std::vector<int> bestStars;
  for (const EventItem& event : city.events) {
    // Read before the row is added, so it is 0 for the first row, which is numbered 1. The third
    // row has index 2 and sits at -(2 * kRowHeight + 30).
    const int index = list->ChildCount();
    auto* row = list->AddChild(event.eventName)->Add<MenuEventListEntry>(event, index + 1);
    row->node->position = {0, -kRowHeight * index - kFirstRowTop};
    TextUtils::SetText_RTLfix(row->eventName, TextUtils::GetEventTranslation(event, city.ID));
    row->SetLocked(!DataManager::IsEventUnlocked(event, city));
    row->lockedText->SetText(Localization::Message("X_STARS_REQUIRED", event.unlockedAtStars));
    bestStars.push_back(PlayerManager::GetEventSaveItem(city.ID, event.ID).highestStarsCount);
    row->SetStars(bestStars.back());
    row->playEventBtn->onClick.Set([this, &event] { PlayEvent(event); });
  }

  // The first event with the fewest stars comes second from the top.
  const auto scrollToThis = std::ranges::min_element(bestStars) - bestStars.begin();
  const float viewportHeight = ui.eventScrollRect->node->LocalRect().Size().y;
  // Stars of 3, 3, 1, 0, 0 give index 3 and an offset of two rows, which leaves the third event on
  // top. Index 0 gives minus one row and is raised to 0, as is the negative limit of a list
  // shorter than the viewport. A city without events also ends at 0.
  const float offset = std::max(0.0f, std::min((scrollToThis - 1) * kRowHeight, list->size.y - viewportHeight));
  Log::Debug("contentSizeY: {} viewPortSizeY: {} scrollToThisPosition: {}", list->size.y, viewportHeight, offset);
  // Leftover momentum from an earlier swipe would carry the list away from the offset set next.
  ui.eventScrollRect->StopMovement();
  list->position.y = offset;
  OnEventsScrollChanged();
}

// The event must be selected before its save item is asked for, or the play would be counted for
// the one selected before. The pending hide of the top bar is stopped so that it does not strike
// after the menu has been left.
void MenuScreen::PlayEvent(const EventItem& event) {
  if (roles_.progress.IN_PROGRESS) roles_.guide.NextTutorialStage();
  topPanelHide_.Stop();
  roles_.choice.SelectEvent(event.ID);
  ++roles_.choice.GetCurrentEventSaveItem().playCount;
  // With the tap, or a copy sent meanwhile could hold a count that the files never did.
  PlayerManager::SaveGameProgress();
  roles_.navigation.ShowGameScreen();
}

void MenuScreen::OnEventsScrollChanged() {
  // Scrolling calls this again and again, and without the kill the fades would pile up and pull
  // against each other.
  Tween(ui.homeEventListScrollShadow).Kill();
  Tween(ui.homeEventListScrollShadow).Alpha(ui.eventScrollContent->position.y > kShadowFromOffset ? 1 : 0, 0.15f);
}
