// The header of one category in the dressing screen's accordion, with its closed and open looks.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "ui/palette.h"

class Button;
class Image;
class Text;

class GameInventoryBtn : public Component {
 public:
  // Closed, at its parent's centre; place its node. The label is a translation term.
  static GameInventoryBtn* Build(Node* parent, std::string name, Vec2 size, const std::string& iconPath,
                                 std::string term);

  Button* button = nullptr;
  Node *arrowDown = nullptr, *arrowUp = nullptr;
  Image *iconBG = nullptr, *iconBG_On = nullptr, *icon = nullptr;
  Text* label = nullptr;
  Color iconColor = Palette::kPurple, iconColorON = kWhite;

  void SetArrowDown() { SetOpen(false); }
  void SetArrowUp() { SetOpen(true); }
  // Of the button, not of this component: disabled, it is dimmed and has no arrows.
  void SetEnabled(bool enabled);

 private:
  void SetOpen(bool open);
};
