// One of a row of labelled tabs that switch between the pages of a screen.
#pragma once

#include <string>

class Button;
class Node;

namespace PageTab {

// 430 by 116, with an icon at its left.
Button* Build(Node* parent, std::string name, const std::string& icon, std::string term);
void SetSelected(Button* tab, bool selected);

}  // namespace PageTab
