/*
 * Dresses a body under an off-screen node of its own and, once sprites have loaded, has a camera
 * draw it into the texture behind the snapshot.
 */
#include "avatar/avatar_renderer.h"

#include "avatar/character_body.h"
#include "engine/scene/scenes.h"
#include "ui/sprite_loader.h"

void AvatarRenderer::Awake() {
  // Apart from the owner's node, whose scale, fading and hiding must not reach the picture.
  studio_ = Scenes::Root()->AddChild(node->name + " studio");
  studio_->offScreen = true;
  body = studio_->Add<CharacterBody>(false);

  avatarCamera.subject = studio_;
  avatarCamera.position = view_.centre;
  avatarCamera.orthographicSize = view_.halfHeight;
  avatarCamera.clearColor = kClear;
  avatarCamera.target = Texture::Blank(static_cast<int>(view_.pixels.x), static_cast<int>(view_.pixels.y));
  snapshot_ = SpriteOf(avatarCamera.target);
}

void AvatarRenderer::OnDestroy() {
  // The studio hangs from the scene root, so it would not go with the owner's node.
  if (studio_) studio_->Destroy();
}

void AvatarRenderer::GenerateAvatarFromOutfit(const OutfitSave& outfit) {
  task_.Stop();
  // The flag keeps this outfit out of the player's default parts and makes no save.
  body->AddOutfitToBody(outfit, true);
  task_ = studio_->Start(RenderWhenLoaded());
}

Task AvatarRenderer::RenderWhenLoaded() {
  do {
    co_await NextFrame();
  } while (DataManager::spriteLoader > 0);
  avatarCamera.Render();
}
