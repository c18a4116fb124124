// A dark capsule with a clock, for the time that a period has left.
#pragma once

#include "ui/skin.h"

// Returns its text.
inline Text* MakeCountdownPill(Node* parent, Vec2 anchor, Vec2 position) {
  Node* pill = Skin::Picture(parent, "ui/pill_dark")->node->Place(anchor, position, {280, 68});
  Skin::Icon(pill, "clock", 44)->node->Place(Anchor::Left, {18, 0}, {44, 44});
  Text* text = Skin::Label(pill, {}, 38, Skin::Ink::Light);
  text->node->Stretch(66, 0, 20, 0);
  text->style.evenDigits = true;
  return text;
}
