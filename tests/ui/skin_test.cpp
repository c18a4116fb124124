// The skin's buttons, as a player reads them.
#include <algorithm>
#include <cmath>

#include "engine/ui/text.h"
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

// A row of style words is in capitals only when every word that may stand in it fits so, and keeps its case from one
// set of words to the next.
TEST_F(SkinTest, ARowKeepsOneCaseForEveryWordThatMayStandInIt) {
  std::vector<Text*> labels;
  for (int i = 0; i < 3; ++i) {
    labels.push_back(canvas->AddChild("label")
                         ->Place(Anchor::Center, {i * 200.0f, 0}, {180, 50})
                         ->Add<Text>("", 36)
                         ->ShrinkToFit(36));
    labels.back()->style.wrap = false;
  }
  const std::vector<std::string> shortWords{"Chic", "Cute", "Cool"};
  const struct {
    std::vector<std::string> mayStand;
    const char* first;
  } cases[] = {{{}, "CHIC"}, {{"Bold"}, "CHIC"}, {{"Bold", "Extraordinarily"}, "Chic"}};
  for (const auto& row : cases) {
    Skin::SetRowInCapitals(labels, shortWords, row.mayStand);
    EXPECT_EQ(labels[0]->GetText(), row.first) << row.mayStand.size();
    EXPECT_EQ(labels[2]->GetText(), row.first == std::string("CHIC") ? "COOL" : "Cool");
  }
}

}  // namespace
