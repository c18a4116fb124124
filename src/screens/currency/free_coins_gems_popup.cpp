#include "screens/currency/free_coins_gems_popup.h"


bool FreeCoinsGemsPopup::Visible() const { return {}; }
void FreeCoinsGemsPopup::TryShow() {}
void FreeCoinsGemsPopup::Hide() {}
