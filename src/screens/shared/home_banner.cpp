/*
 * Builds a banner from back to front inside a framed window: a plain ground, turning rays,
 * sparkles, the portrait, then a band with the title. It sets no click handler, so the caller adds
 * one to the returned button.
 */
#include "screens/shared/home_banner.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/shared/frames.h"
#include "ui/palette.h"
#include "ui/rays.h"
#include "ui/skin.h"

Button* MakeHomeBanner(Node* holder, Color color, const std::string& portraitPath, std::string titleTerm) {
  Button* button = Skin::MakeTappable(holder);
  button->pressedScale = 0.97f;
  Node* window = MenuLayout::FramedWindow(holder);
  window->AddChild("ground")->Stretch()->Add<Image>(nullptr, color);
  TurnRays(MakeRays(window, {0, 40}, 720, kWhite.WithAlpha(0.55f)), 1);
  MenuLayout::AddSparkles(window, {{{-196, 30}, 56}, {{-160, -56}, 32}, {{200, 70}, 64}, {{172, -40}, 38}});
  Skin::Picture(window, portraitPath)->node->Place(Anchor::Top, {0, -4}, {390, 420});

  // Added after the portrait, so that the band lies over it and the title stays readable.
  Node* band = window->AddChild("band")->StretchBottom(0, 84);
  band->Add<Image>(nullptr, Palette::kInk.WithAlpha(0.78f));
  band->AddChild("trim")->StretchTop(0, 4)->Add<Image>(nullptr, Color::Hex(0xf6cf7a));
  Skin::Term(band, std::move(titleTerm), 44, Skin::Ink::Light)->node->Stretch(20, 6, 20, 4);
  return button;
}
