// The home menu's tabs, one row each. Their canvases, the tab bar's buttons and their badges, their colours and where a
// tap on one takes a running tutorial are read from this table; what showing a tab does is its case in
// `MenuScreen::SetMenuScreen`.
#pragma once

#include <array>

#include "engine/core/color.h"
#include "screens/menu/menu_screen.h"

struct MenuTab {
  MenuScreenState state;
  Canvas* MenuScreenUI::*canvas;  // what shows while the tab does
  const char* canvasName;
  StateButton* MenuScreenUI::*button;  // none: the bar has no button for it
  Node* MenuScreenUI::*badge;          // none: its button takes no badge
  const char *name, *icon, *term;
  Color ground;       // the tab bar's colour while the tab shows
  int tutorialStage;  // where a tap on its button takes a running tutorial
};

// In the order of `MenuScreenState`, which is also the order of the buttons on the bar.
const std::array<MenuTab, 5>& MenuTabs();
const MenuTab& TabOf(MenuScreenState state);
