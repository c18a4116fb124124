/*
 * Scrolls by moving `content`, whose position is the sole record of the offset: `Offset` measures
 * it and `SetOffset` shifts it by the difference. Offsets grow from 0 at the start to `MaxOffset`
 * on either axis. While a finger drags, `OnDrag` sets the offset and `LateUpdate` measures the
 * speed; otherwise `Coast` spends that speed and what is left of the wheel's way. `LateUpdate`
 * then reports a changed offset.
 */
#include "engine/ui/scroll_view.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

constexpr float kSpeedKeptPerSecond = 0.1f;
constexpr float kRestUnitsPerSecond = 8;
// A touch on a list that moves faster than this stops it, and taps nothing.
constexpr float kCatchUnitsPerSecond = 300;
constexpr float kSpringPerSecond = 14;
constexpr float kBrakePerSecond = 30;
constexpr float kMaxStretchUnits = 300;
constexpr float kUnitsPerNotch = 170;
constexpr float kWheelPerSecond = 18;

// The share of the way that an exponential approach covers in that time.
float Approach(float perSecond, float seconds) { return 1 - std::exp(-perSecond * seconds); }

}  // namespace

ScrollView* ScrollView::Build(Node* node, Axis axis) {
  auto* view = node->Add<ScrollView>();
  view->axis = axis;
  view->viewport = node->AddChild("viewport")->Stretch();
  // Its clear colour draws nothing, yet it catches touches between the items.
  view->viewport->Add<Image>(nullptr, kClear)->raycastTarget = true;
  view->viewport->Add<Mask>();
  view->content = view->viewport->AddChild("content")->StretchTop(0, 0);
  if (axis == Axis::Horizontal) {
    view->content->Place(Anchor::Left, {}, {});
    view->content->anchorMin.y = 0;
    view->content->anchorMax.y = 1;
  }
  return view;
}

float ScrollView::Offset() const {
  // As the layout places the content: a mirrored list scrolls from its right by the same offsets.
  const Rect window = viewport->LocalRect();
  const Affine placed{{content->scale.x, 0}, {0, content->scale.y}, content->LocalPosition()};
  const Rect whole = placed.Bounds(content->LocalRect());
  return axis == Axis::Vertical ? whole.max.y - window.max.y : window.min.x - whole.min.x;
}

void ScrollView::SetOffset(float offset) {
  const float by = offset - Offset();
  // Content moves up to scroll down, and left to scroll right.
  content->position += axis == Axis::Vertical ? Vec2{0, by} : Vec2{-by, 0};
}

float ScrollView::MaxOffset() const {
  const Vec2 spare = content->LocalRect().Size() * content->scale - viewport->LocalRect().Size();
  return std::max(0.0f, axis == Axis::Vertical ? spare.y : spare.x);
}

float ScrollView::NormalizedPosition() const {
  // Content that fits has no range to divide by and counts as being at its start, which is 1 when
  // vertical.
  const float along = MaxOffset() > 0 ? Offset() / MaxOffset() : 0;
  return axis == Axis::Vertical ? 1 - along : along;
}

void ScrollView::SetNormalizedPosition(float position) {
  StopMovement();
  SetOffset((axis == Axis::Vertical ? 1 - position : position) * MaxOffset());
}

void ScrollView::StopMovement() { velocity_ = wheelLeft_ = 0; }

void ScrollView::OnDisable() {
  StopMovement();
  dragging_ = false;
}

float ScrollView::Along(Vec2 screenPosition) const {
  const Vec2 local = viewport->ToWorld().Inverse().Point(Camera::Main().ScreenToWorld(screenPosition));
  if (axis == Axis::Vertical) return local.y;
  // Signed so that it grows the way `Offset` does, which lets dragging subtract one from the
  // other.
  return viewport->Mirrored() ? local.x : -local.x;
}

bool ScrollView::CatchesPress() {
  const bool fast = std::abs(velocity_) > kCatchUnitsPerSecond;
  StopMovement();
  return fast;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!Live()) return;
  dragging_ = true;
  StopMovement();
  // From where the finger is now, not where it came down, so that the list does not jump.
  grabbedAt_ = Along(event.position) - Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const float wanted = Along(event.position) - grabbedAt_;
  const float inside = std::clamp(wanted, 0.0f, MaxOffset());
  const float beyond = wanted - inside;
  // Past an end the list follows ever less: 100 units of pull show 300 * 100 / 700, about 43, and
  // no pull reaches 300.
  SetOffset(inside + kMaxStretchUnits * beyond / (std::abs(beyond) + 2 * kMaxStretchUnits));
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(float notches) {
  velocity_ = 0;
  // Clamps the destination, not the step, and counts the way still to go. At offset 100, a notch
  // of -1 leaves 170 to go; a second one at once makes it 340 if the list is long enough.
  wheelLeft_ = std::clamp(Offset() + wheelLeft_ - notches * kUnitsPerNotch, 0.0f, MaxOffset()) - Offset();
}

void ScrollView::Coast(float seconds) {
  // The last unit is taken whole, or the approach would trail on in ever smaller steps.
  const float wheeled = std::abs(wheelLeft_) < 1 ? wheelLeft_ : wheelLeft_ * Approach(kWheelPerSecond, seconds);
  wheelLeft_ -= wheeled;
  float offset = Offset() + velocity_ * seconds + wheeled;
  const float inside = std::clamp(offset, 0.0f, MaxOffset());
  if (offset == inside) {
    velocity_ *= std::pow(kSpeedKeptPerSecond, seconds);
  } else {
    velocity_ *= 1 - Approach(kBrakePerSecond, seconds);
    const float beyond = std::clamp(offset - inside, -kMaxStretchUnits, kMaxStretchUnits);
    // Springs back towards the end it has passed, and snaps to it within half a unit.
    offset = inside + (std::abs(beyond) < 0.5f ? 0 : beyond * (1 - Approach(kSpringPerSecond, seconds)));
  }
  if (std::abs(velocity_) < kRestUnitsPerSecond) velocity_ = 0;
  SetOffset(offset);
}

void ScrollView::LateUpdate() {
  if (!content) return;
  const float seconds = Time::UnscaledDelta();
  if (!dragging_) {
    Coast(seconds);
  } else if (seconds > 0) {
    // Smoothed, so that one uneven frame does not decide the speed of the throw. A zero delta is
    // skipped, being the divisor.
    velocity_ = Lerp(velocity_, (Offset() - lastOffset_) / seconds, Approach(25, seconds));
  }
  if (std::abs(Offset() - lastOffset_) < 0.01f) return;
  // Stored only on a reported move, so slower creep adds up until it is noticed.
  lastOffset_ = Offset();
  onValueChanged.Invoke(axis == Axis::Vertical ? Vec2{0, NormalizedPosition()} : Vec2{NormalizedPosition(), 0});
}
