// The bar above every screen: the player's portrait, which opens the settings, and her stars, coins and gems.
#pragma once

#include "engine/core/action.h"
#include "engine/scene/component.h"

class Button;
class Canvas;
class Image;
class Text;

struct TopPanelUI {
  Text *diamondsText = nullptr, *coinsText = nullptr, *starsText = nullptr;
  Button *diamondsBtn = nullptr, *coinsBtn = nullptr, *settingsBtn = nullptr;
  Image* settingsBtnAvatarImg = nullptr;
  // Badges, off at first, for free coins or gems that wait in the shop.
  Node *coinsNotif = nullptr, *diamondsNotif = nullptr;
  // The star counter, shown in the menu layout only.
  Node* progressRT = nullptr;
  Node* rt = nullptr;
  Canvas* canvas = nullptr;
};

class TopPanel : public Component {
 public:
  static constexpr float kHeight = 160;

  // In the menu layout at the top of the main canvas. It also builds the two currency bursts, the floating amount and
  // the master of the badges.
  static TopPanel* Build(Node* mainCanvas);

  TopPanelUI ui;
  // Runs before the action of the coin or gem button.
  Action hideAllMenuPopupScreens;

  // These two count to the value, once the delay is over.
  void SetCoinsText(int coins, float delaySeconds = 0);
  void SetDiamondsText(int gems, float delaySeconds = 0);
  void SetStarsText(int stars);

  // Three red flashes, for a purchase that lacked that currency.
  void TopPanelBlink_Coins();
  void TopPanelBlink_Gems();

  // Each replaces the button's listeners.
  void SetOnSettingsClicked(Action action);
  void SetOnCoinsClicked(Action action);
  void SetOnDiamondsClicked(Action action);

  // The menu layout; `bringToFront` lifts the bar over the popups. The action runs when the bar has arrived.
  void ShowPanel(Action action = nullptr, bool bringToFront = false);
  void ShowPanelGameplay();
  void HidePanel();

 private:
  struct Layout {
    float progressScale, settingsX, coinsX, gemsX;
  };
  static constexpr Layout kMenuLayout{1, -441, -46, 250};
  static constexpr Layout kGameplayLayout{0, -320, -111, 264};

  void MoveTo(const Layout& layout, Action onArrived);
  void BindShopButton(Button* button, Action action);
};
