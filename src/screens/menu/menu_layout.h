// The builders of the home menu's look. Each fills its share of the references.
#pragma once

#include <initializer_list>

#include "engine/core/math.h"

class Node;
struct MenuScreenUI;

namespace MenuLayout {

void BuildTabBar(Node* menu, MenuScreenUI& ui);
void BuildCityList(Node* tab, MenuScreenUI& ui);
void BuildEventList(Node* tab, MenuScreenUI& ui);
void BuildCommonPopup(Node* menu, MenuScreenUI& ui);
void BuildQuitDialog(Node* menu, MenuScreenUI& ui);
void BuildConsent(Node* screen, MenuScreenUI& ui);

// Draws `card` as a white frame, and returns the rounded window in it.
Node* FramedWindow(Node* card);

struct Sparkle {
  Vec2 position;
  float size;
};
// They twinkle, placed from the centre of `parent`.
void AddSparkles(Node* parent, std::initializer_list<Sparkle> sparkles);

}  // namespace MenuLayout
