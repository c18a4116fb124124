#include "screens/boxes/shop_menu.h"


void ShopMenu::Init() {}
void ShopMenu::RescanShop() {}
