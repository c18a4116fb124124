// The skin's buttons, as a player reads them.
#include <algorithm>
#include <cmath>

#include "support/stage.h"
#include "ui/skin.h"

namespace {

using Skin::Hue;

// The middle of the grey button's face.
constexpr Color kGreyFace = Color::Hex(0x948ca0);

float Luminance(Color c) {
  const auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float Contrast(Color a, Color b) {
  // The list form gives values: the pair form would hold references to the two temporaries, gone by the next line.
  const auto [darker, lighter] = std::minmax({Luminance(a), Luminance(b)});
  return (lighter + 0.05f) / (darker + 0.05f);
}

// Through the button's tint, over its grey face.
Color Seen(Color color, Color tint) {
  const Color tinted = color * tint;
  return tinted * Color{tinted.a, tinted.a, tinted.a, 1} +
         kGreyFace * Color{1 - tinted.a, 1 - tinted.a, 1 - tinted.a, 1};
}

using SkinTest = Stage;

// Grey says that it cannot act; its words keep 4.5:1 with their outline, or with the grey where they have none.
TEST_F(SkinTest, ADisabledButtonTurnsGreyAndItsWordsStayReadable) {
  for (const Hue hue : {Hue::Green, Hue::Pink, Hue::Purple, Hue::Blue, Hue::Gold, Hue::Red, Hue::Cream}) {
    const auto [button, label] = Skin::TextButton(canvas, "button", hue);
    label->SetText("Join");
    const Color color = label->color, outline = label->outlineColor;
    button->SetInteractable(false);
    EXPECT_EQ(button->image->overrideSprite, ContentStore::Get("ui/button_grey")) << static_cast<int>(hue);
    const Color text = Seen(label->color, button->disabledColor);
    const bool outlined = label->outlineWidth > 0 && label->outlineColor.a > 0;
    EXPECT_GE(Contrast(text, outlined ? Seen(label->outlineColor, button->disabledColor) : kGreyFace), 4.5f)
        << static_cast<int>(hue);

    button->SetInteractable(true);
    EXPECT_EQ(label->color, color);
    EXPECT_EQ(label->outlineColor, outline);
  }
}

}  // namespace
