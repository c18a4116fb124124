// The arena tab: the player's shows and those open for entry, her history, and an overlay on which she votes for one of
// two outfits. No control of the menu opens it; MenuScreen::SetMenuScreen does.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "rules/arena.h"
#include "screens/arena/fashion_show_menu_entry.h"
#include "screens/shared/menu_tabs.h"

class AvatarRenderer;
class Canvas;
class StateButton;

class ArenaMenuScreen : public Component {
 public:
  explicit ArenaMenuScreen(const MenuTabs& tabs) : tabs_(tabs) {}

  ArenaServerSimulator serverInstance;
  std::vector<FashionShowMenuEntry*> eventListEntriesList;

  // Ten more shows.
  void RandomData();
  void PrepareShowScroll();

  void ShowVotingScreen();
  void HideVotingScreen();
  void LoveThisClicked(int idx);
  void GenerateAvatarFromOutfit(const std::array<OutfitSave, 2>& outfits);

 private:
  void Awake() override;
  void Update() override;
  void BuildLists();
  void BuildVotingScreen();

  void SelectTab(bool history);
  FashionShowMenuEntry* AddEntry(Node* list, const ArenaEvent& show, FashionShowMenuEntryState state, float y);
  Task RenderOutfits(std::array<OutfitSave, 2> outfits);
  Task CelebrateVote(int idx);

  StateButton *showsTabBtn = nullptr, *historyTabBtn = nullptr;
  Node *showsTabGO = nullptr, *historyTabGO = nullptr;
  Node *scrollContentMain = nullptr, *scrollContentAvailableShows = nullptr, *scrollContentHistory = nullptr;
  Node *noShowsText = nullptr, *noHistoryText = nullptr;

  Canvas* votingScreenCanvas = nullptr;
  std::array<Image*, 2> voteLoveThisIconImage{}, arenaRendererImage{};
  // Rigs of their own, made at the first vote, so that the heroine keeps her outfit.
  std::array<AvatarRenderer*, 2> renderers_{};
  Text* voteLoveThisText = nullptr;
  TaskHandle render_, vote_;
  const MenuTabs& tabs_;
};
