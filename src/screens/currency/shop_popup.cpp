#include "screens/currency/shop_popup.h"


bool ShopPopup::Visible() const { return {}; }
void ShopPopup::ShowCoins() {}
void ShopPopup::ShowDiamonds(float) {}
void ShopPopup::Hide() {}
