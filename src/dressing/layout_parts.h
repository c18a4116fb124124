// What the dressing screen's layout files share.
#pragma once

#include "dressing/game_screen_ui.h"

namespace DressingLayout {

constexpr float kPanelWidth = 440, kListWidth = 410.9f;
constexpr float kRowHeight = 274.59f;

// A tile for a grid or a tip, with a mark that shows while its item is worn.
InventoryItemButton* MakeTile(Node* content, std::string name = "tile");
void PlaceTile(InventoryItemButton* tile, int column, int row, float contentHeight);
void SetWorn(InventoryItemButton* tile, bool worn);

// Gives a placed node the animator that takes it that far away when it hides.
TweenAnimator* SlideAway(TweenAnimator* animator, Vec2 offset);

void BuildSidePanel(GameScreenUI& ui, Node* screen, TweenAnimator* historyButtons);
void BuildFashionTips(GameScreenUI& ui);
void BuildAutodressPopup(GameScreenUI& ui, Node* screen);

}  // namespace DressingLayout
