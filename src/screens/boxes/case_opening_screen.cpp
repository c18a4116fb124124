#include "screens/boxes/case_opening_screen.h"


void CaseOpeningScreen::Show(const WearableItemCase*, bool) {}
