// The amount won or spent, which floats up from the pointer and fades.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

class Text;

class PriceTextFade : public Component {
 public:
  static inline Handle<PriceTextFade> inst;

  // Under a node that fills the main canvas. There is only ever one.
  static PriceTextFade* Build(Node* parent);

  Text* textValue = nullptr;
  Color positiveColor = Color::Hex(0x8dff9e), negativeColor = Color::Hex(0xff8f9f);

  // Until it is built, this does nothing.
  static void ShowText(int value, bool gems);
};
