#include "screens/settings/settings_screen.h"


void SettingsScreen::Init() {}
bool SettingsScreen::Visible() const { return {}; }
void SettingsScreen::SetVisible(bool) {}
