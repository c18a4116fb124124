// The player's balances as the screens show and spend them: the top bar, the checks before a price, and the currency
// shop that a shortfall opens.
#pragma once

class TopPanel;

class Wallet {
 public:
  virtual TopPanel& TopBar() = 0;
  // The top bar counts to the balances, after that delay.
  virtual void ReloadTopPanelData(float countDelay = 0) = 0;
  // Whether the player can pay that many coins or gems. Unless `quietly`, the answer comes with its sound (and a blink
  // of the counter on a shortfall), and a shortfall opens the currency shop, for gems after that delay.
  virtual bool CanBuyCoins(int price, bool quietly = false) = 0;
  virtual bool CanBuyDiamonds(int price, float shopDelay = 0, bool quietly = false) = 0;
  // The currency shop on its gems tab.
  virtual void ShowGemsShop() = 0;
  // The currency shop's free reward, when one waits and none was offered lately.
  virtual void OfferFreeCurrency() = 0;

 protected:
  ~Wallet() = default;
};
