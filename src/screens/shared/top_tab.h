// A tab at the top of a screen: pink with white lettering while active, cream otherwise. Every tap runs its action.
#pragma once

#include <string>

#include "ui/palette.h"

class Node;
class StateButton;

// With an icon, a term or both.
StateButton* MakeTopTab(Node* parent, std::string name, Vec2 size, const std::string& icon, std::string term,
                        Color inactiveInk = Palette::kPurple);
