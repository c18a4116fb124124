// The builders of the home menu's look. Each fills its share of the references.
#pragma once

#include "screens/shared/frames.h"

class Node;
struct MenuScreenUI;

namespace MenuLayout {

void BuildTabBar(Node* menu, MenuScreenUI& ui);
void BuildCityList(Node* tab, MenuScreenUI& ui);
void BuildEventList(Node* tab, MenuScreenUI& ui);
void BuildCommonPopup(Node* menu, MenuScreenUI& ui);
void BuildQuitDialog(Node* menu, MenuScreenUI& ui);
void BuildConsent(Node* screen, MenuScreenUI& ui);

}  // namespace MenuLayout
