// The moves that the tutorial's stages are made of. A task ends when its move has finished.
#pragma once

#include <string>

#include "engine/scene/task.h"
#include "game/tutorial/tutorial_ui.h"

namespace TutorialSteps {

using Side = TutorialUI::ArrowPos;

constexpr float kDialogTop = -458;

TutorialUI& Overlay();

// Keeps the player waiting until Point or Unblock.
void Block();
void Unblock();
// Lowers the tutorial's own guard only, for a screen that looks after the game's blocker itself.
void DropGuard();

Task Hide();
Task Dim();
Task Dialog(std::string term);
// It stays until the player taps.
Task DialogWithTapHint(std::string term, float top = kDialogTop);
// Opens or closes a category of the dressing screen.
Task Slide(int position);

// Lifts the node above the dim. A list that it is in stays still under the finger.
void Spotlight(Node* node, bool takesTaps = true, int order = 4);
void RemoveSpotlights();
Task HideAndRemoveSpotlights();

// Shows the arrow, and lets the player act.
void Point(Node* target, Side side, Vec2 offset = {});
// Spotlights the target, shows the dialog of that term or else only the dim, and points.
Task Offer(Node* target, Side side, std::string term = {});

}  // namespace TutorialSteps
