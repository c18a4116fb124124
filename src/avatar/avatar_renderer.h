// Takes a picture of the heroine in an outfit, with a rig and a camera of its own that the screen never shows. It works
// on any node, active or not:
//   auto* renderer = node->Add<AvatarRenderer>(AvatarRenderer::kPortrait);
//   image->sprite = renderer->Snapshot();
//   renderer->GenerateAvatarFromOutfit(outfit);
#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/task.h"

class CharacterBody;
struct OutfitSave;

class AvatarRenderer : public Component {
 public:
  struct View {
    Vec2 pixels;
    // In world units, from the body anchor.
    Vec2 centre;
    float halfHeight;
  };
  static constexpr View kPortrait{{512, 512}, {0, 4.6f}, 1.9f};
  static constexpr View kFullFigure{{560, 1280}, {0, -1}, 8};

  explicit AvatarRenderer(View view) : view_(view) {}

  // Its background is clear unless `clearColor` is changed.
  Camera avatarCamera;
  CharacterBody* body = nullptr;

  // Always the same sprite: empty at first, then the last outfit rendered.
  const SpritePtr& Snapshot() const { return snapshot_; }

  // Renders once no sprite is loading any more. A newer request replaces one that still waits.
  void GenerateAvatarFromOutfit(const OutfitSave& outfit);
  bool Rendering() const { return task_.Running(); }

 private:
  void Awake() override;
  void OnDestroy() override;
  Task RenderWhenLoaded();

  View view_;
  Handle<Node> studio_;
  SpritePtr snapshot_;
  TaskHandle task_;
};
