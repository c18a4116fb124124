/*
 * Runs one endless pulse on an undrawn master image and lets the rings of the badges copy its
 * colour and scale, which keeps them in step whenever they were made. The master publishes itself
 * in Awake, and its sequence lives from OnEnable to OnDisable.
 */
#include "ui/notif_icon_animation.h"

#include "engine/render/content_store.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

NotifIconAnimation* NotifIconAnimation::Build(Node* parent) {
  Node* node = parent->AddChild("badgePulse");
  // The image must exist before the component, whose Awake looks it up. Disabled, it still holds
  // the colour that the badges read.
  node->Add<Image>()->SetEnabled(false);
  return node->Add<NotifIconAnimation>();
}

void NotifIconAnimation::Awake() {
  i = this;
  notifImg = node->Get<Image>();
}

void NotifIconAnimation::Reset() {
  sequence_.Kill();
  node->SetScale(0);
  notifImg->color = kWhite.WithAlpha(0);
}

void NotifIconAnimation::OnEnable() {
  Reset();
  // One round takes 1.25 seconds: 0.55 to grow and appear together, 0.3 at rest and 0.4 to fade.
  // The scale drops to 0 only once the ring is clear, so the jump isn't seen.
  sequence_ = Sequence(this)
                  .Append(Tween(notifImg).Alpha(1, 0.55f))
                  .Join(Tween(node).Scale(1, 0.55f))
                  .Wait(0.3f)
                  .Append(Tween(notifImg).Alpha(0, 0.4f))
                  .Append(Tween(node).Scale(0, 0))
                  .Loops(kForever);
}

void NotifIconAnimationSynced::LateUpdate() {
  const NotifIconAnimation* master = NotifIconAnimation::i;
  // Without a master the ring keeps the look it last had.
  if (!master) return;
  node->Get<Image>()->color = master->notifImg->color;
  node->scale = master->node->scale;
}

Node* MakeNotifBadge(Node* parent, Vec2 anchor, Vec2 position, float diameter) {
  const Vec2 size{diameter, diameter};
  Node* badge = parent->AddChild("badge")->PlaceCenter(anchor, position, size);
  // The ring at full scale is half as wide again as the dot, 66 for a dot of 44. The dot is added
  // later and covers its middle.
  Node* pulse = badge->AddChild("pulse")->Place(Anchor::Center, {}, size * 1.5f);
  pulse->Add<Image>(ContentStore::Get("ui/ring"));
  pulse->Add<NotifIconAnimationSynced>();
  badge->AddChild("dot")->Stretch()->Add<Image>(ContentStore::Get("ui/badge_dot"));
  return badge;
}
