// The vectors, rectangles and transforms of a flat world. Y points up and angles turn counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

// Lets Vec2 take integers and floats in any mix, as in Vec2{1, 0.5}, with no cast at the call.
template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr float kPi = 3.14159265358979f;
constexpr float kRadiansPerDegree = kPi / 180;

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator/(Vec2 o) const { return {x / o.x, y / o.y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }

  float Length() const { return std::hypot(x, y); }
  // Turns about the origin: (1, 0) rotated by 90 degrees becomes (0, 1), within rounding.
  Vec2 Rotated(float degrees) const {
    const float c = std::cos(degrees * kRadiansPerDegree), s = std::sin(degrees * kRadiansPerDegree);
    return {x * c - y * s, x * s + y * c};
  }
};

struct Rect {
  Vec2 min, max;

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 Size() const { return max - min; }
  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Center() const { return (min + max) * 0.5f; }
  // True for a rectangle with no width or no height, and for one whose min lies beyond its max.
  constexpr bool Empty() const { return !(min.x < max.x && min.y < max.y); }
  constexpr float Area() const { return Empty() ? 0 : Width() * Height(); }
  // Edges count as inside, so a point on the border of two touching rectangles is in both, though
  // Overlaps says they do not overlap.
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr bool Overlaps(const Rect& o) const { return !Intersection(o).Empty(); }
  constexpr Rect Grown(float by) const { return {min - Vec2{by, by}, max + Vec2{by, by}}; }
  // Rectangles that lie apart give an inverted result, not a zero one: x from 0 to 1 against 2 to
  // 3 gives min 2 and max 1. Check Empty before using its size.
  constexpr Rect Intersection(const Rect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)}, {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  // An empty rectangle is not skipped: joining a default Rect, which sits at the origin, with (5,
  // 5) to (6, 6) gives (0, 0) to (6, 6).
  constexpr Rect Union(const Rect& o) const {
    return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)}, {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
  }
};

// Takes a point p to origin + p.x * xAxis + p.y * yAxis.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return origin + Direction(p); }
  // The right-hand transform is applied first. Doubling * moving by (1, 0) takes the origin to (2,
  // 0); the other order takes it to (1, 0).
  constexpr Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
  }
  // Negative when the transform mirrors, 0 when it flattens.
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // A transform that flattens has no inverse; every point then goes to zero.
  constexpr Affine Inverse() const {
    const float d = Determinant();
    if (d == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / d, Vec2{-yAxis.x, xAxis.x} / d, {0, 0}};
    // Needs the inverse axes from the line above, and makes the old origin map back to zero. For a
    // doubling with origin (4, 0) the axes become 0.5 long and the origin (-2, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
  constexpr Rect Bounds(const Rect& r) const {
    // All four corners are needed once there is a turn: min and max of a unit square turned by 45
    // degrees both land on x = 0, which alone would give no width.
    const Vec2 a = Point(r.min), b = Point(r.max), c = Point({r.min.x, r.max.y}), d = Point({r.max.x, r.min.y});
    return {{std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y})},
            {std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})}};
  }
};

constexpr float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

template <class T>
constexpr T Lerp(T from, T to, float t) {
  // t is not clamped, so 10 to 20 at 1.5 gives 25. With an integer T the result is cut to a whole
  // number: 0 to 3 at 0.5 gives 1.
  return from + (to - from) * t;
}
