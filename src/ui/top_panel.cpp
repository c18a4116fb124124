/*
 * Writes the counters, binds the buttons and slides the bar between its layouts, working on the
 * pointers in `ui` that Build fills in. Coins and gems count on from the number shown, while stars
 * change at once. Both layouts are reached through MoveTo; HidePanel shifts only the bar itself,
 * and the next MoveTo brings it back to 0.
 */
#include "ui/top_panel.h"

#include "engine/scene/node.h"
#include "engine/text/numbers.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "ui/text_utils.h"

namespace {

constexpr float kCountSeconds = 0.5f;
constexpr float kMoveSeconds = 0.25f;

void Blink(Text* counter) {
  // From white, not from wherever an earlier blink has got to.
  Tween(counter).Kill();
  counter->color = kWhite;
  // Six passes of 0.15 seconds make three flashes in 0.9 seconds; the even number leaves the text
  // white at the end.
  Tween(counter).Color({1, 0, 0, 1}, 0.15f).Loops(6, Loop::Yoyo);
}

}  // namespace

void TopPanel::SetCoinsText(int coins, float delaySeconds) {
  TextUtils::AnimateValue(ui.coinsText, coins, kCountSeconds, nullptr, true, delaySeconds);
}

void TopPanel::SetDiamondsText(int gems, float delaySeconds) {
  TextUtils::AnimateValue(ui.diamondsText, gems, kCountSeconds, nullptr, true, delaySeconds);
}

void TopPanel::SetStarsText(int stars) { ui.starsText->SetText(Localization::FormatNumber(stars)); }

void TopPanel::TopPanelBlink_Coins() { Blink(ui.coinsText); }

void TopPanel::TopPanelBlink_Gems() { Blink(ui.diamondsText); }

void TopPanel::SetOnSettingsClicked(Action action) { ui.settingsBtn->onClick.Set(std::move(action)); }

void TopPanel::SetOnCoinsClicked(Action action) { BindShopButton(ui.coinsBtn, std::move(action)); }

void TopPanel::SetOnDiamondsClicked(Action action) { BindShopButton(ui.diamondsBtn, std::move(action)); }

void TopPanel::BindShopButton(Button* button, Action action) {
  button->onClick.Set([this, action] {
    // Read at the time of the tap, so the hook may be set or changed after the button is bound.
    Run(hideAllMenuPopupScreens);
    Run(action);
  });
}

void TopPanel::ShowPanel(Action action, bool bringToFront) {
  // The layer changes before the move starts, and ShowPanelGameplay keeps whichever was set last.
  ui.canvas->sortingLayer = bringToFront ? SortingLayer::CaseOpening : SortingLayer::Menu;
  MoveTo(kMenuLayout, std::move(action));
}

void TopPanel::ShowPanelGameplay() { MoveTo(kGameplayLayout, nullptr); }

void TopPanel::HidePanel() { Tween(ui.rt).Y(kHeight, kMoveSeconds); }

// Earlier moves are left to end, as someone may wait for them. All take equally long, so the last one still wins.
void TopPanel::MoveTo(const Layout& layout, Action onArrived) {
  Tween(ui.progressRT).Kill();
  Tween(ui.progressRT).Scale(layout.progressScale, kMoveSeconds);
  Tween(ui.settingsBtn->node).LocalX(layout.settingsX, kMoveSeconds);
  Tween(ui.coinsBtn->node).LocalX(layout.coinsX, kMoveSeconds);
  Tween(ui.diamondsBtn->node).LocalX(layout.gemsX, kMoveSeconds);
  Tween(ui.rt).Y(0, kMoveSeconds).OnComplete(std::move(onArrived));
}
