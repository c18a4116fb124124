/*
 * Builds the top bar in its menu layout and fills in the pointers through which TopPanel later
 * works it. A currency button comes from MakeShopButton, then gets its number and icon from
 * FillCounter and its plus and badge from AddPlus. The star counter uses FillCounter as well but
 * is no button. The currency effects come last, because the bursts are given the coin and gem
 * icons.
 */
#include "engine/render/content_store.h"
#include "engine/scene/node.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "ui/currency_sprite_anim.h"
#include "ui/notif_icon_animation.h"
#include "ui/palette.h"
#include "ui/price_text_fade.h"
#include "ui/skin.h"
#include "ui/sorting.h"
#include "ui/top_panel.h"

namespace {

constexpr Vec2 kCounterSize{300, 112};
constexpr float kPillHeight = 72;
constexpr float kIconSide = 92;

Image* AddPicture(Node* parent, const char* sprite, Vec2 anchor, Vec2 position, float side, Color tint = kWhite) {
  Node* node = parent->AddChild(sprite)->PlaceCenter(anchor, position, {side, side});
  return node->Add<Image>(ContentStore::Get(sprite), tint);
}

struct Counter {
  Text* text;
  Node* icon;
};

// A dark pill that holds the number, with its icon over the left end.
Counter FillCounter(Node* node, const char* icon, float rightMargin) {
  // (112 - 72) / 2 leaves 20 above and below the pill. This holds for a node as tall as
  // `kCounterSize`, which the callers provide.
  const float above = (kCounterSize.y - kPillHeight) / 2;
  node->AddChild("pill")->Stretch(kIconSide / 3, above, 0, above)->Add<Image>(ContentStore::Get("ui/pill_dark"));
  Text* text = node->AddChild("amount")
                   ->Stretch(kIconSide, above, rightMargin, above)
                   ->Add<Text>(Localization::FormatNumber(0), 42);
  // The number may shrink from 42 to 22 and does not wrap, so a long amount stays on one line.
  text->ShrinkToFit(22)->style.wrap = false;
  text->style.evenDigits = true;
  return {text, AddPicture(node, icon, Anchor::Left, {kIconSide / 2, 0}, kIconSide)->node};
}

// `left` is where the button's left edge lies when its pivot is at `x`.
Button* MakeShopButton(Node* bar, const char* name, float x, float left) {
  Node* node = bar->AddChild(name)->PlaceCenter(Anchor::Center, {x, 0}, kCounterSize);
  // Coins get (-46 + 112) / 300 = 0.22 and gems (250 - 208) / 300 = 0.14. The layouts give the x
  // of the pivot and not of the edge, so a changed layout x needs a look at `left` too.
  node->pivot.x = (x - left) / kCounterSize.x;
  return Skin::MakeTappable(node);
}

// Gives its badge.
Node* AddPlus(Node* button) {
  // Its centre lies 36 in from the right edge, within the 72 that FillCounter keeps free of the
  // number there.
  Node* plus = AddPicture(button, "ui/circle", Anchor::Right, {-kPillHeight / 2, 0}, 60)->node;
  AddPicture(plus, "ui/circle", Anchor::Center, {}, 52, Palette::kGreen);
  AddPicture(plus, "ui/icon_plus", Anchor::Center, {}, 36);
  Node* badge = MakeNotifBadge(plus, Anchor::TopRight, {-4, 2}, 36);
  badge->SetActive(false);
  return badge;
}

void BuildPortrait(Node* node, TopPanelUI& ui) {
  const float opening = node->size.x * 0.82f;
  ui.settingsBtn = Skin::MakeTappable(node);
  Node* window = AddPicture(node, "ui/circle", Anchor::Center, {}, opening, Color::Hex(0xfbd9ea))->node;
  // Half the width as the radius makes the opening round: a button 140 wide gives 114.8 and 57.4.
  window->Add<Mask>(opening / 2);
  ui.settingsBtnAvatarImg = window->AddChild("settingsBtnAvatarImg")->Stretch()->Add<Image>();
  ui.settingsBtnAvatarImg->fit = Image::Fit::Cover;
  ui.settingsBtnAvatarImg->hideWithoutSprite = true;
  AddPicture(node, "ui/avatar_ring", Anchor::Center, {}, node->size.x);

  // Hangs from the button and not from the window, whose mask would cut it off.
  Node* gear = AddPicture(node, "ui/circle", Anchor::Center, {48, -46}, 52)->node;
  AddPicture(gear, "ui/circle", Anchor::Center, {}, 46, Palette::kPurple);
  AddPicture(gear, "ui/icon_settings", Anchor::Center, {}, 34);
}

}  // namespace

TopPanel* TopPanel::Build(Node* mainCanvas) {
  Node* bar = mainCanvas->AddChild("topPanel")->StretchTop(0, kHeight);
  auto* panel = bar->Add<TopPanel>();
  TopPanelUI& ui = panel->ui;
  ui.rt = bar;
  ui.canvas = bar->Add<Canvas>(Sort::kTopBar.layer, Sort::kTopBar.order);

  ui.progressRT = bar->AddChild("progressRT")->PlaceCenter(Anchor::Center, {-242, 0}, {220, kCounterSize.y});
  ui.starsText = FillCounter(ui.progressRT, "ui/star", 24).text;
  BuildPortrait(bar->AddChild("settingsBtn")->PlaceCenter(Anchor::Center, {kMenuLayout.settingsX, 0}, {140, 140}), ui);

  ui.coinsBtn = MakeShopButton(bar, "coinsBtn", kMenuLayout.coinsX, -112);
  const Counter coins = FillCounter(ui.coinsBtn->node, "ui/coin", kPillHeight);
  ui.coinsText = coins.text;
  ui.coinsNotif = AddPlus(ui.coinsBtn->node);

  ui.diamondsBtn = MakeShopButton(bar, "diamondsBtn", kMenuLayout.gemsX, 208);
  const Counter gems = FillCounter(ui.diamondsBtn->node, "ui/gem", kPillHeight);
  ui.diamondsText = gems.text;
  ui.diamondsNotif = AddPlus(ui.diamondsBtn->node);

  // Bursts start and land where other things are drawn, in canvas units as the screen shows them.
  Node* effects = mainCanvas->AddChild("currencyEffects")->Stretch()->SetDirection(Direction::LeftToRight);
  // The effects hang from the main canvas and not from the bar, so they stay put when HidePanel
  // moves it.
  effects->Add<Canvas>(Sort::kCurrencyBursts.layer, Sort::kCurrencyBursts.order);
  CurrencySpriteAnim::Build(effects, gems.icon, coins.icon);
  PriceTextFade::Build(effects);
  NotifIconAnimation::Build(effects);
  return panel;
}
