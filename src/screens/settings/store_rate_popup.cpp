#include "screens/settings/store_rate_popup.h"


bool StoreRatePopup::Visible() const { return {}; }
void StoreRatePopup::Show() {}
void StoreRatePopup::Hide() {}
