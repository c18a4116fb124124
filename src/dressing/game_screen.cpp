#include "dressing/game_screen.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "ui/sorting.h"

void GameScreen::CreateScrollWithItems() {}
void GameScreen::Reload() {}
void GameScreen::ReloadArena() {}
void GameScreen::ReloadTutorial() {}
void GameScreen::RescanFashionTipsItemsBuyBtns() {}
void GameScreen::SetTips(const std::string&) {}
void GameScreen::SetFashionTipsItem(int, const WearableItem*) {}
void GameScreen::CheckForReview() {}

void GameScreen::Awake() {
  ui.gameCanvas = node->Add<Canvas>(Sort::kDressingScreen.layer, Sort::kDressingScreen.order);
  ui.gameCanvas->SetEnabled(false);
}
