// Makes tweens, in chains that read like the motion. Times are seconds.
//   Tween(panel).Scale(1, 0.35f).Ease(Ease::OutBack).Delay(0.1f).OnComplete([this] { ... });
//   Tween(image).Alpha(0, 0.25f);
//   Tween(panel).Kill();
// A node, each of its graphics and its canvas group are separate targets.
#pragma once

#include "engine/core/color.h"
#include "engine/tween/motion.h"

class CanvasGroup;
class Graphic;
class Node;

class ObjectTweens {
 public:
  explicit ObjectTweens(Object* target) : target_(target) {}

  // Any other number, such as a material's parameter.
  Motion Value(float from, float to, float seconds, std::function<void(float)> set) const;
  // Kills every tween of the target.
  void Kill() const { Tweens::KillAllOf(target_); }
  bool Running() const { return Tweens::AnyOf(target_); }

 private:
  Object* target_;
};

class NodeTweens : public ObjectTweens {
 public:
  explicit NodeTweens(Node* node);

  // The anchored position.
  Motion Position(Vec2 to, float seconds) const;
  Motion X(float to, float seconds) const;
  Motion Y(float to, float seconds) const;
  Motion LocalPosition(Vec2 to, float seconds) const;
  Motion LocalX(float to, float seconds) const;
  Motion LocalY(float to, float seconds) const;
  Motion WorldPosition(Vec2 to, float seconds) const;
  Motion Scale(float to, float seconds) const;
  Motion Scale(Vec2 to, float seconds) const;
  Motion ScaleY(float to, float seconds) const;
  Motion Rotation(float toDegrees, float seconds) const;
  Motion Turn(float toDegrees, float seconds) const;
  Motion Width(float to, float seconds) const;
  Motion Height(float to, float seconds) const;
  // Swings the scale out by `punch` and back to rest, `vibrato` swings a second; `elasticity` is how far it swings the
  // other way, from 0 to 1.
  Motion PunchScale(Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1) const;

 private:
  Node* node_;
};

class GraphicTweens : public ObjectTweens {
 public:
  explicit GraphicTweens(Graphic* graphic);

  Motion Color(::Color to, float seconds) const;
  Motion Alpha(float to, float seconds) const;

 private:
  Graphic* graphic_;
};

class GroupTweens : public ObjectTweens {
 public:
  explicit GroupTweens(CanvasGroup* group);

  Motion Alpha(float to, float seconds) const;

 private:
  CanvasGroup* group_;
};

inline ObjectTweens Tween(Object* object) { return ObjectTweens(object); }
inline NodeTweens Tween(Node* node) { return NodeTweens(node); }
inline GraphicTweens Tween(Graphic* graphic) { return GraphicTweens(graphic); }
inline GroupTweens Tween(CanvasGroup* group) { return GroupTweens(group); }
template <class T>
auto Tween(const Handle<T>& handle) {
  return Tween(handle.Get());
}
