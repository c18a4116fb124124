/*
 * Builds the menu's node tree and its tab bar. The entries of MenuTabs drive both the canvases and
 * the buttons, and their member pointers say which field of MenuScreenUI receives each part. Awake
 * makes the canvases first because the lists are built on their nodes, adds the bar and popups
 * after them so that these lie on top, and binds the popups once their parts exist.
 */
#include "screens/menu/menu_layout.h"

#include <algorithm>

#include "screens/menu/collections_popup.h"
#include "screens/menu/menu_screen.h"
#include "screens/menu/menu_tabs.h"
#include "ui/notif_icon_animation.h"
#include "ui/skin.h"
#include "ui/sorting.h"
#include "ui/state_button.h"

namespace {

// Counts the tabs that have a button, by the same test with which BuildTabBar hands out slots. The
// two must agree, or the buttons would not fill the bar exactly.
int BarSlots() {
  return static_cast<int>(std::ranges::count_if(MenuTabs(), [](const MenuTab& tab) { return tab.button != nullptr; }));
}

StateButton* TabButton(Node* bar, int slot, std::string name, const std::string& icon, std::string term) {
  Node* node = bar->AddChild(std::move(name))->Stretch();
  // Anchors are shares of the bar's width: with 4 buttons, slot 1 runs from 0.25 to 0.5. Without
  // the cast, whole-number division would give 0 here.
  node->anchorMin.x = static_cast<float>(slot) / BarSlots();
  node->anchorMax.x = static_cast<float>(slot + 1) / BarSlots();
  Skin::MakeTappable(node)->pressedScale = 1;

  auto* tab = node->Add<StateButton>();
  tab->invokeAlways = tab->isBottomMenuZoomBtn = true;
  tab->textBgImg = Skin::Picture(node, "ui/tab_raised", kWhite.WithAlpha(0));
  tab->textBgImg->node->Stretch(10, -24, 10, 0);
  tab->btnRefChildImg = Skin::Icon(node, icon, 84);
  tab->btnRefChildImg->node->position.y = 20;
  Skin::Term(node, std::move(term), 34, Skin::Ink::Light)->node->StretchBottom(14, 48, 22);
  return tab;
}

Node* TabBadge(StateButton* tab) {
  Node* badge = MakeNotifBadge(tab->node, Anchor::Center, {62, 54});
  badge->SetActive(false);
  return badge;
}

}  // namespace

void MenuLayout::BuildTabBar(Node* menu, MenuScreenUI& ui) {
  const Color home = TabOf(MenuScreenState::HOME).ground;

  Node* bar = menu->AddChild("tabBar")->StretchBottom(0, MenuScreenUI::kTabBarHeight);
  Image* haze = Skin::Ground(bar, "ui/fade_down", home);
  // The strip reaches from 30 above the bar's top to 44 below it, so its middle is at -7. The
  // scale of -1 turns it upside down about its pivot, which is why the pivot moves to the centre
  // and y is then set to -7 to keep it in place.
  haze->node->StretchTop(-30, 74)->scale.y = -1;
  haze->node->pivot = Anchor::Center;
  haze->node->position.y = -7;
  haze->node->Add<CanvasGroup>()->alpha = 0.55f;
  Image* ground = Skin::Ground(bar, "ui/tab_bar", home);
  ground->raycastTarget = true;
  Skin::Ground(bar, "ui/tab_bar_trim");
  // SetTabColor tints these two together. The trim is left out and keeps its own colours.
  ui.tabsBotttomBg = {ground, haze};

  int slot = 0;
  for (const MenuTab& tab : MenuTabs()) {
    if (!tab.button) continue;
    // The slot moves on only for tabs with a button, so a tab without one leaves no hole in the
    // bar.
    ui.*tab.button = TabButton(bar, slot++, tab.name, tab.icon, tab.term);
    if (tab.badge) ui.*tab.badge = TabBadge(ui.*tab.button);
  }
}

void MenuScreen::Awake() {
  Node* menu = node->AddChild("menuCanvas")->Stretch();
  ui.menuCanvas = menu->Add<Canvas>(Sort::kMenu.layer, Sort::kMenu.order);
  Skin::Backdrop(menu, "menu");

  const auto canvas = [menu](const char* name) { return menu->AddChild(name)->Stretch()->Add<Canvas>(); };
  for (const MenuTab& tab : MenuTabs()) {
    ui.*tab.canvas = canvas(tab.canvasName);
    // The event list lies over the city list.
    if (tab.state == MenuScreenState::HOME) ui.homeScr_EventScrollCanvas = canvas("homeScr_EventScrollCanvas");
  }
  // Needs every canvas pointer, so it follows the loop. The empty list leaves all tabs off until
  // SetMenuScreen picks one.
  SwitchTabCanvases({});

  MenuLayout::BuildTabBar(menu, ui);
  MenuLayout::BuildCityList(ui.homeScr->node, ui);
  MenuLayout::BuildEventList(ui.homeScr_EventScrollCanvas->node, ui);
  ui.collectionsPopup = menu->AddChild("collectionsPopup")->Stretch()->Add<CollectionsPopup>(roles_.navigation);
  MenuLayout::BuildCommonPopup(menu, ui);
  MenuLayout::BuildQuitDialog(menu, ui);
  MenuLayout::BuildConsent(node, ui);

  BindPopups();
}
