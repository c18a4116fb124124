/*
 * Loads sprites into images and renderers, counting the loads in flight in spriteLoader. Targets
 * are held by Handle, as they may be gone before the sprite arrives. A load that yields no sprite
 * keeps the old one and still reports completion to a live target that wants it.
 */
#include "ui/sprite_loader.h"

#include "avatar/figure.h"
#include "engine/render/content_store.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

namespace DataManager {
namespace {

using ContentStore::Detail;

void CountedLoad(const std::string& path, Detail detail, std::function<void(SpritePtr)> onLoaded) {
  ++spriteLoader;
  ContentStore::Load(path, detail, [onLoaded = std::move(onLoaded)](SpritePtr sprite) {
    // Counted down first, so that the callback sees its own load as finished.
    --spriteLoader;
    onLoaded(std::move(sprite));
  });
}

SpritePtr ReservedSprite(const std::string& path) {
  if (path == Figure::kCoveredBodyPath || path == Figure::kBareBodyPath) return ContentStore::Get(Figure::kBody.path);
  return path == Figure::kBaseHairPath ? ContentStore::Get(Figure::kHair.path) : nullptr;
}

// Takes the action by value, since the coroutine outlives the call that started it.
Task RunTwoFramesLater(Action action) {
  co_await EndOfFrame();
  co_await EndOfFrame();
  action();
}

}  // namespace

void GetSpriteFromBundleAsync(Image* image, const std::string& path, Action onComplete) {
  CountedLoad(path, Detail::Full, [target = Handle(image), onComplete](SpritePtr sprite) {
    // Completion is reported here even when the image is gone, whereas the other two overloads
    // then stay silent.
    if (sprite && target) target->sprite = std::move(sprite);
    Run(onComplete);
  });
}

void GetSpriteFromBundleAsync(Image* image, const std::string& path, std::function<bool()> stillWanted,
                              Action onComplete, Detail detail) {
  const auto finish = [target = Handle(image), stillWanted, onComplete](SpritePtr sprite) {
    if (!target || !stillWanted()) return;
    if (sprite) target->sprite = std::move(sprite);
    Run(onComplete);
  };
  if (SpritePtr reserved = ReservedSprite(path)) {
    // Set at once, without asking stillWanted or touching the count. Completion comes later and
    // does ask; the null sprite passed to finish leaves this one in place.
    image->sprite = std::move(reserved);
    Scenes::Root()->Start(RunTwoFramesLater([finish] { finish(nullptr); }));
  } else {
    CountedLoad(path, detail, finish);
  }
}

SpriteRenderer* GetSpriteFromBundleAsync(SpriteRenderer* renderer, const std::string& path, Action onComplete) {
  CountedLoad(path, Detail::Full, [target = Handle(renderer), onComplete](SpritePtr sprite) {
    if (!target) return;
    if (sprite) target->sprite = std::move(sprite);
    Run(onComplete);
  });
  // Returned at once, without waiting for the sprite.
  return renderer;
}

}  // namespace DataManager
