// The one pointer and the keyboard. The window and the driver queue what the player does; the next frame hands it out.
#pragma once

#include <vector>

#include "engine/input/pointer.h"

class Component;
class Node;
struct SeenGraphic;

namespace Input {

// Positions are screen pixels from the bottom left.
void QueuePress(Vec2 position);
void QueueMove(Vec2 position);
void QueueRelease(Vec2 position);
// Ends a press without a click, as when the window loses the focus.
void QueueCancel();
void QueueWheel(Vec2 position, float notches);
void QueueKey(Key key);
void QueueText(std::string utf8);

// The frame loop calls it.
void Dispatch();

Vec2 PointerPosition();
// Held now, or pressed at all in this frame.
bool PointerHeld();
// Escape or Backspace went down in this frame, and no text field took it.
bool BackPressed();
// A tap ended on its target in this frame: what its click does was done by a finger, which may come down again.
bool TappedThisFrame();

// Gives the keyboard to a component that is a KeyboardHandler; null takes it away.
void Focus(Component* component);
Component* Focused();

// The node of the frontmost graphic that takes a touch there, or null.
Node* HitTest(Vec2 position);
// The same among what the main camera was already asked for, to test many points at once.
Node* HitTest(Vec2 position, const std::vector<SeenGraphic>& seen);
// The node whose handlers would get a press on that node, or null when none would.
Node* PressTarget(Node* hit);

}  // namespace Input
