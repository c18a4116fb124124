/*
 * Drives the top bar and its currency effects through overlapping calls and checks which one
 * prevails. Each test starts an animation, steps part of the way, starts another and then reads
 * the labels, colours or positions. The bar is built anew for each test, while the coin burst and
 * the floating amount are reached through their static instances.
 */
#include "ui/top_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/stage.h"
#include "ui/currency_sprite_anim.h"
#include "ui/price_text_fade.h"
#include "ui/screen_scaling.h"
#include "ui/text_utils.h"

namespace {

class TopBar : public Stage {
 protected:
  // Must stay declared before `ui`, which is initialised from it.
  TopPanel* bar = TopPanel::Build(canvas);
  TopPanelUI& ui = bar->ui;
};

TEST_F(TopBar, CountsFromTheShownBalanceAndTheNewestCountWins) {
  ui.coinsText->SetText("100");
  bar->SetCoinsText(150);
  Frame::StepFor(0.25f);
  // Half way from 100 to 150, so the count began at the number on the label.
  EXPECT_NEAR(std::stoi(ui.coinsText->GetText()), 125, 4);

  // The 1.15 holds the new count back: one second later the label is still under 150, so the
  // earlier count has stopped as well.
  bar->SetCoinsText(900, 1.15f);
  Frame::StepFor(1);
  EXPECT_LT(std::stoi(ui.coinsText->GetText()), 150);
  // It counts on from the grouped number it wrote.
  bar->SetCoinsText(2147483647);
  Frame::StepFor(2);
  EXPECT_EQ(ui.coinsText->GetText(), "2,147,483,647");
  // Counting down from 2,147,483,647 stays above the target. Had the label been read only up to
  // its first comma, the count would climb from 2 and be far below it.
  bar->SetCoinsText(2147483000);
  Frame::StepFor(0.25f);
  std::string digits = ui.coinsText->GetText();
  std::erase(digits, ',');
  EXPECT_GT(std::stoll(digits), 2147483000);
}

TEST_F(TopBar, OverlappingBlinksLeaveTheCounterWhite) {
  bar->TopPanelBlink_Gems();
  Frame::StepFor(0.15f);
  EXPECT_LT(ui.diamondsText->color.g, 0.1f);
  // Begins while the counter is still red; taking that as the colour to return to would leave it
  // red.
  bar->TopPanelBlink_Gems();
  Frame::StepFor(1);
  EXPECT_EQ(ui.diamondsText->color, kWhite);
}

TEST_F(TopBar, TheLastLayoutWinsAndOnlyShowPanelChangesTheLayer) {
  bool arrived = false;
  bar->ShowPanel([&] { arrived = true; }, true);
  Frame::StepFor(0.1f);
  bar->ShowPanelGameplay();
  bar->HidePanel();
  Frame::StepFor(0.3f);
  // The callback comes even though two later calls have replaced the layout.
  EXPECT_TRUE(arrived);
  EXPECT_FLOAT_EQ(ui.rt->position.y, 160);
  EXPECT_NEAR(ui.coinsBtn->node->LocalPosition().x, -111, 0.01);
  EXPECT_EQ(ui.canvas->sortingLayer, SortingLayer::CaseOpening);
  bar->ShowPanel();
  EXPECT_EQ(ui.canvas->sortingLayer, SortingLayer::Menu);
}

TEST_F(TopBar, TheCoinButtonClosesPopupsBeforeItsOneAction) {
  std::string calls;
  bar->hideAllMenuPopupScreens = [&] { calls += "hide "; };
  // Setting the action again replaces it, so one tap gives one "shop".
  for (int i = 0; i < 2; ++i) bar->SetOnCoinsClicked([&] { calls += "shop"; });
  Touch({{0, 880}});
  EXPECT_EQ(calls, "hide shop");
}

TEST_F(TopBar, ABurstRingsItsStartThenEndsInTheCounterAndReusesItsPool) {
  // A reference, so it follows the pool as bursts fill it.
  const std::vector<Node*>& coins = CurrencySpriteAnim::inst[1]->imagesRt;
  CurrencySpriteAnim::ShowCoinsAnim({50, -300}, 100, 8);
  Frame::StepFor(0.36f);
  EXPECT_NEAR((coins[0]->position - Vec2{50, -300}).Length(), 100, 0.01);
  CurrencySpriteAnim::ShowCoinsAnim(0);
  CurrencySpriteAnim::ShowCoinsAnim(3);
  Frame::StepFor(1.5f);
  // Stops the test here if the pool is of another size, since coins[0] is read below.
  ASSERT_EQ(coins.size(), 8u);
  for (Node* coin : coins) EXPECT_EQ(coin->scale.x, 0);
  EXPECT_TRUE(ui.coinsBtn->node->WorldRect().Contains(coins[0]->WorldPosition()));
  EXPECT_TRUE(CurrencySpriteAnim::inst[0]->imagesRt.empty());
}

TEST_F(TopBar, TheFloatingAmountIsSignedAndFadesAgain) {
  Text* amount = PriceTextFade::inst->textValue;
  PriceTextFade::ShowText(0, false);
  EXPECT_EQ(amount->GetText(), "+0<sprite=0>");
  Frame::StepFor(0.45f);
  PriceTextFade::ShowText(-30, true);
  Frame::StepFor(0.3f);
  EXPECT_EQ(amount->PlainText(), "-30");
  // The run of the first amount, begun 0.45 s earlier, must not dim the second one.
  EXPECT_EQ(amount->color, PriceTextFade::inst->negativeColor);
  Frame::StepFor(0.3f);
  EXPECT_EQ(amount->color.a, 0);
}

}  // namespace
