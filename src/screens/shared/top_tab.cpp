/*
 * Builds a tab from an icon, a term or both, and ties the colour of its lettering to the button's
 * active state.
 */
#include "screens/shared/top_tab.h"

#include "ui/skin.h"
#include "ui/state_button.h"

StateButton* MakeTopTab(Node* parent, std::string name, Vec2 size, const std::string& icon, std::string term,
                        Color inactiveInk) {
  Node* node = Skin::Picture(parent, "ui/tab_off")->node;
  node->name = std::move(name);
  node->size = size;
  Skin::MakeTappable(node)->image->hitPadding = 6;

  std::vector<Graphic*> inked;
  if (!icon.empty()) inked.push_back(Skin::Icon(node, icon, 62));
  if (!term.empty()) {
    if (!icon.empty()) inked.front()->node->PlaceCenter(Anchor::Left, {60, 0}, {62, 62});
    inked.push_back(Skin::Term(node, std::move(term), 38));
    // The icon, 62 wide and centred at 60, ends at 91, so a term beside it starts at 96.
    inked.back()->node->Stretch(icon.empty() ? 16 : 96, 8, icon.empty() ? 16 : 28, 8);
  }

  auto* tab = node->Add<StateButton>();
  tab->invokeAlways = true;
  tab->activeBg = ContentStore::Get("ui/tab_on");
  tab->inactiveBg = ContentStore::Get("ui/tab_off");
  // The list is captured by copy because `inked` is gone once this function returns.
  tab->onLookChanged.Add(*tab, [inked, inactiveInk](bool active) {
    for (Graphic* graphic : inked) graphic->color = active ? kWhite : inactiveInk;
  });
  tab->SetActive(false);
  return tab;
}
