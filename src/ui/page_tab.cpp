/*
 * Builds a tab from a picture, an icon and a translated term, and marks it as selected by swapping
 * the picture and recolouring its children.
 */
#include "ui/page_tab.h"

#include "ui/skin.h"

Button* PageTab::Build(Node* parent, std::string name, const std::string& icon, std::string term) {
  Node* node = Skin::Picture(parent, "ui/tab_off")->node;
  node->name = std::move(name);
  node->size = {430, 116};
  Skin::Icon(node, icon, 60)->node->PlaceCenter(Anchor::Left, {70, 2}, {60, 60});
  Skin::Term(node, std::move(term), 44)->node->Stretch(110, 8, 50, 12);
  Button* tab = Skin::MakeTappable(node);
  // Gives the icon and the term their first colours too.
  SetSelected(tab, false);
  return tab;
}

void PageTab::SetSelected(Button* tab, bool selected) {
  tab->image->sprite = ContentStore::Get(selected ? "ui/tab_on" : "ui/tab_off");
  // Each child needs a Graphic, as the result is used without a check.
  for (const auto& child : tab->node->Children()) child->Get<Graphic>()->color = selected ? kWhite : Palette::kInk;
}
