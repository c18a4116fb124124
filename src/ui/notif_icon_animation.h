// The red dot that marks something waiting for the player. One unseen master pulses, and every badge copies it.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/motion.h"

class Image;

// Add it after its node's image.
class NotifIconAnimation : public Component {
 public:
  // The one created last.
  static inline Handle<NotifIconAnimation> i;

  // A master that is never drawn. The top bar builds the game's.
  static NotifIconAnimation* Build(Node* parent);

  Image* notifImg = nullptr;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { Reset(); }
  void Reset();

  TweenHandle sequence_;
};

class NotifIconAnimationSynced : public Component {
 private:
  void LateUpdate() override;
};

// A dot with a ring that pulses out of it, centred at that offset from a point of its parent. Show and hide it with
// SetActive.
Node* MakeNotifBadge(Node* parent, Vec2 anchor, Vec2 position, float diameter = 44);
