/*
 * Runs the arena tab's lists. Searching for shows, entering one or switching tabs all end in
 * PrepareShowScroll, which throws the entries away and builds both lists again from the simulator.
 * Between rebuilds, Update refreshes just the countdowns, so a show that ends moves to its new
 * state at the next rebuild.
 */
#include "screens/arena/arena_menu_screen.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "services/social_center.h"
#include "ui/state_button.h"

using enum FashionShowMenuEntryState;

namespace {

constexpr int kShowsPerSearch = 10;
constexpr float kEntryPitch = FashionShowMenuEntry::kHeight + 35;
constexpr float kMyShowsTop = 90, kAvailableHeading = 120;
// The least height is 1624, the part of a 2160 high screen below the tabs.
constexpr float MinScrollContentSize = 2160 - 536, kMaxScrollContentSize = 100 * MinScrollContentSize;

// Five entries need 5 * 302.16 + 420 = 1930.8. Three need 1326.48, which is raised to 1624.
float ContentHeight(std::size_t entries) {
  const float total = static_cast<float>(entries) * kEntryPitch + kMyShowsTop + 130 + 200;
  Log::Debug("Total size: {}", total);
  return std::clamp(total, MinScrollContentSize, kMaxScrollContentSize);
}

}  // namespace

// The builders create the nodes that the later calls use. SelectTab also fills the lists for the
// first time.
void ArenaMenuScreen::Awake() {
  BuildLists();
  BuildVotingScreen();
  showsTabBtn->OnClick([this] { SelectTab(false); });
  historyTabBtn->OnClick([this] { SelectTab(true); });
  SelectTab(false);
  HideVotingScreen();
}

void ArenaMenuScreen::Update() {
  if (tabs_.ShownTab() != MenuScreenState::ARENA) return;
  for (FashionShowMenuEntry* entry : eventListEntriesList) entry->UpdateTimer();
}

void ArenaMenuScreen::SelectTab(bool history) {
  showsTabGO->SetActive(!history);
  showsTabBtn->SetActive(!history);
  historyTabGO->SetActive(history);
  historyTabBtn->SetActive(history);
  PrepareShowScroll();
}

void ArenaMenuScreen::RandomData() {
  // The definition is read at the first search and kept for later ones; an unreadable file is
  // passed on as empty text.
  if (!serverInstance.arenaEventDefinition) {
    serverInstance.LoadArenaEventDefinition(ReadFile(ContentFolder() / "data" / "arena.json").value_or(""));
  }
  serverInstance.LoadAndGenerateEvents(kShowsPerSearch);
  PrepareShowScroll();
}

FashionShowMenuEntry* ArenaMenuScreen::AddEntry(Node* list, const ArenaEvent& show, FashionShowMenuEntryState state,
                                                float y) {
  auto* entry = eventListEntriesList.emplace_back(list->AddChild("show")->Add<FashionShowMenuEntry>());
  entry->node->position.y = y;
  entry->SetArenaEvent(show);
  // The show has to be set first, because SetState reads it. The reload is forced since a new
  // entry already stands at HISTORY_ENDED, and asking for that state would otherwise leave it
  // unfilled.
  entry->SetState(state, true);
  return entry;
}

void ArenaMenuScreen::PrepareShowScroll() {
  // The member is emptied before the nodes are destroyed, so Update finds no entry that is gone.
  for (FashionShowMenuEntry* entry : std::exchange(eventListEntriesList, {})) entry->node->Destroy();
  const std::string player = SocialCenter::UserName();

  float y = -kMyShowsTop;
  int ended = 0;
  for (const ArenaEvent& show : serverInstance.GetMyEvents(player)) {
    const bool over = ArenaEventUtils::TimeLeftToEventEnd(show) == 0;
    AddEntry(scrollContentMain, show, over ? MY_SHOWS_CLAIM : MY_SHOWS_ACTIVE, y)
        ->showResultButton->onClick.Set([this] { SelectTab(true); });
    y -= kEntryPitch;
    // An ended show is listed twice, here and among the player's shows. The first lies at -30, the
    // second at -332.16.
    if (over) AddEntry(scrollContentHistory, show, HISTORY_ENDED, -30 - kEntryPitch * static_cast<float>(ended++));
  }
  scrollContentHistory->size.y = ContentHeight(ended);
  noHistoryText->SetActive(ended == 0);

  scrollContentMain->size.y = ContentHeight(serverInstance.arenaEvents.size());
  // With two shows of her own, `y` is now -90 - 2 * 302.16 = -694.32, and the first open show
  // follows 120 lower.
  scrollContentAvailableShows->position.y = y;
  y -= kAvailableHeading;
  const std::vector<ArenaEvent> available = serverInstance.GetAvailableEvents(player);
  for (const ArenaEvent& show : available) {
    // The handler keeps the ID by value because `available` ends with this call. Joining is
    // followed by a rebuild, which reads both lists from the simulator anew.
    AddEntry(scrollContentMain, show, AVAILABLE_SHOWS, y)->enterButton->onClick.Set([this, player, id = show.eventID] {
      serverInstance.JoinEvent(id, player);
      PrepareShowScroll();
    });
    y -= kEntryPitch;
  }
  noShowsText->SetActive(available.empty());
}
