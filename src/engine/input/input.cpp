/*
 * Turns queued player input into calls on component handlers. The Queue functions only store
 * closures; Dispatch runs them in order, and pointer events pass through Press, Move and Lift,
 * which share the held and dragging flags and the two target nodes. Press picks both targets at
 * once: one hears of down, up and click, while the other gets its first drag event only after the
 * finger has wandered far enough, and the press is then cancelled.
 */
#include "engine/input/input.h"

#include "engine/core/action.h"
#include "engine/core/guarded.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace Input {
namespace {

// A finger may wander this share of the view's shorter side and still tap.
constexpr float kJitterShare = 0.022f;

std::vector<Action> queued;
Vec2 pointer, pressedAt;
bool held = false, pressedThisFrame = false, tappedThisFrame = false, dragging = false, backPressed = false;
Handle<Node> pressed, dragged;
Handle<Component> focused;

template <class Handler>
std::vector<Handler*> HandlersOn(const Node* node) {
  // Collected before any handler is called, so one that adds a component does not upset the walk
  // over Components().
  std::vector<Handler*> handlers;
  if (!node) return handlers;
  for (const auto& component : node->Components()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->Live()) handlers.push_back(handler);
  }
  return handlers;
}

template <class Handler>
Node* NearestWith(Node* node) {
  while (node && HandlersOn<Handler>(node).empty()) node = node->Parent();
  return node;
}

template <class Handler>
void Send(const Node* node, void (Handler::*method)(const PointerEvent&), bool cancelled = false) {
  for (Handler* handler : HandlersOn<Handler>(node)) (handler->*method)({pointer, cancelled});
}

KeyboardHandler* Keyboard() { return dynamic_cast<KeyboardHandler*>(Focused()); }

void EndPress(bool cancelled) {
  // Taken out first, so that the press is over even if a handler throws.
  const Handle<Node> node = std::exchange(pressed, nullptr);
  Send(node, &PressHandler::OnPointerUp, cancelled);
  if (cancelled) return;
  tappedThisFrame = true;
  Send(node, &PressHandler::OnPointerClick);
}

void Move(Vec2 position) {
  pointer = position;
  if (!held || !dragged) return;
  if (!dragging) {
    const Vec2 view = Camera::Main().PixelRect().Size();
    // On a view of 1080 by 1920 pixels the press stays a tap up to 23.76 pixels from where it
    // began. Once passed, the limit is not tested again, so moving back does not restore the tap.
    if ((pointer - pressedAt).Length() <= kJitterShare * std::min(view.x, view.y)) return;
    dragging = true;
    Send(dragged, &DragHandler::OnBeginDrag);
    EndPress(true);
  }
  Send(dragged, &DragHandler::OnDrag);
}

void Lift(bool cancelled) {
  // Only a held press can end, so a release that follows a cancel does nothing.
  if (!std::exchange(held, false)) return;
  if (std::exchange(dragging, false)) Send(dragged, &DragHandler::OnEndDrag);
  // A drag has already emptied pressed through EndPress, so it cannot end in a click as well.
  if (pressed) EndPress(cancelled || PressTarget(HitTest(pointer)) != pressed);
}

void Press(Vec2 position) {
  // Ends a press that is still held, without a click, so that its handlers get their up before the
  // next down.
  Lift(true);
  pointer = pressedAt = position;
  held = pressedThisFrame = true;
  Node* hit = HitTest(position);
  // Focus is dropped before OnPointerDown, so a handler may take it there. A press on empty space
  // drops it too.
  if (Focused() && !(hit && hit->IsWithin(focused->node))) Focus(nullptr);
  dragged = NearestWith<DragHandler>(hit);
  bool caught = false;
  for (Node* node = dragged; node; node = NearestWith<DragHandler>(node->Parent())) {
    // The |= does not stop at the first true: every live drag handler up the tree is asked.
    for (DragHandler* handler : HandlersOn<DragHandler>(node)) caught |= handler->CatchesPress();
  }
  pressed = caught ? nullptr : PressTarget(hit);
  Send(pressed, &PressHandler::OnPointerDown);
}

}  // namespace

void QueuePress(Vec2 position) {
  queued.push_back([=] { Press(position); });
}

void QueueMove(Vec2 position) {
  queued.push_back([=] { Move(position); });
}

void QueueRelease(Vec2 position) {
  // The last position counts as a move, so a flick with no moves between press and release can
  // still become a drag.
  QueueMove(position);
  queued.push_back([] { Lift(false); });
}

void QueueCancel() {
  queued.push_back([] { Lift(true); });
}

void QueueWheel(Vec2 position, float notches) {
  queued.push_back([=] {
    for (auto* handler : HandlersOn<WheelHandler>(NearestWith<WheelHandler>(HitTest(position))))
      handler->OnWheel(notches);
  });
}

void QueueKey(Key key) {
  queued.push_back([=] {
    // A key that the focused component gets never counts as back.
    if (Keyboard()) return Keyboard()->OnKey(key);
    backPressed |= key == Key::Escape || key == Key::Backspace;
  });
}

void QueueText(std::string utf8) {
  queued.push_back([utf8 = std::move(utf8)] {
    if (Keyboard()) Keyboard()->OnText(utf8);
  });
}

void Dispatch() {
  pressedThisFrame = tappedThisFrame = backPressed = false;
  // The queue is emptied first, so events queued by a handler wait for the next Dispatch.
  for (const Action& event : std::exchange(queued, {})) Guarded(event);
}

Vec2 PointerPosition() { return pointer; }
bool PointerHeld() { return held || pressedThisFrame; }
bool BackPressed() { return backPressed; }
bool TappedThisFrame() { return tappedThisFrame; }

void Focus(Component* component) {
  if (component == focused) return;
  // The new focus is in place before the old component hears of its loss, so OnFocusLost may call
  // Focused or Focus.
  auto* previous = dynamic_cast<KeyboardHandler*>(std::exchange(focused, component).Get());
  if (previous) previous->OnFocusLost();
}

// A focused component that is not live keeps its place, and has the keyboard again if it becomes
// live while still focused.
Component* Focused() { return focused && focused->Live() ? focused.Get() : nullptr; }

Node* HitTest(Vec2 position) { return HitTest(position, Camera::Main().Look(false)); }

Node* HitTest(Vec2 position, const std::vector<SeenGraphic>& seen) {
  for (auto item = seen.rbegin(); item != seen.rend(); ++item) {
    const auto& [graphic, state] = *item;
    if (!graphic->raycastTarget || !state.takesInput || !state.clip.rect.Contains(position)) continue;
    // A graphic flattened to a line has no inverse transform and takes no hits.
    if (state.toPixels.Determinant() != 0 && graphic->Hits(state.toPixels.Inverse().Point(position), state.rect)) {
      return graphic->node;
    }
  }
  return nullptr;
}

Node* PressTarget(Node* hit) {
  Node* node = NearestWith<PressHandler>(hit);
  // A node that declines gives null; its parents are not tried instead.
  return std::ranges::all_of(HandlersOn<PressHandler>(node), &PressHandler::AcceptsPress) ? node : nullptr;
}

}  // namespace Input
