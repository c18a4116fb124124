// What a component derives from to take touches. A touch hits the frontmost graphic that is a raycast target, and
// goes to the nearest node at or above it that has a live handler of the kind; all such handlers on that node get it.
#pragma once

#include <string>

#include "engine/core/math.h"

struct PointerEvent {
  // Screen pixels from the bottom left.
  Vec2 position;
  // In OnPointerUp: the press became a drag, or the finger is no longer on the node, or something now covers it.
  bool cancelled = false;
};

class PressHandler {
 public:
  // When any handler of a node declines, the press ends there unheard.
  virtual bool AcceptsPress() const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // After OnPointerUp, unless cancelled.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

// A drag begins once the finger has moved more than a tap's jitter.
class DragHandler {
 public:
  // Asked when the finger comes down; true keeps the press from any PressHandler.
  virtual bool CatchesPress() { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  // Positive away from the player.
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

enum class Key { Escape, Backspace, Delete, Enter, Left, Right, Home, End, SelectAll };

// Has the keyboard after Input::Focus, until a touch lands on another node.
class KeyboardHandler {
 public:
  virtual void OnText(const std::string& utf8) = 0;
  virtual void OnKey(Key key) = 0;
  virtual void OnFocusLost() = 0;

 protected:
  ~KeyboardHandler() = default;
};
