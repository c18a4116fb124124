// What the game is waiting for, when it leaves the player only one way on.
#pragma once

#include "drive/view.h"
#include "engine/render/screen.h"
#include "screens/boxes/case_opening_screen.h"

// Where the arrow points, or what the screen asks for: a dialog, Continue, a card, an ad, or the box.
inline std::optional<Vec2> WhatIsAsked(const View& view) {
  if (view.pointedAt) return view.pointedAt->position;
  for (const char* name : {"adCloseBtn", "tapToContinue", "rewardsPopup_Continue", "wearableItem[1]"}) {
    if (const Target* target = view.Find(name)) return target->position;
  }
  if (CaseOpeningScreen::visible) return Screen::Size() / 2;
  return std::nullopt;
}
