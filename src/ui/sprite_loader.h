// Loads the sprite that a record names into an image or a world sprite, and counts the loads in flight. A load ends on
// a later frame; one that fails leaves the target's sprite as it was and still completes.
#pragma once

#include <functional>
#include <string>

#include "engine/core/action.h"
#include "engine/render/content_store.h"

class Image;
class SpriteRenderer;

namespace DataManager {

// 0 whenever nothing is loading.
inline int spriteLoader = 0;

// `onComplete` runs even when the image is gone by then.
void GetSpriteFromBundleAsync(Image* image, const std::string& path, Action onComplete = {});

// For tiles: takes the thumbnail where there is one, knows the paths of "avatar/figure.h", and drops the answer when
// the image is gone or `stillWanted` says no.
void GetSpriteFromBundleAsync(Image* image, const std::string& path, std::function<bool()> stillWanted,
                              Action onComplete, ContentStore::Detail detail = ContentStore::Detail::Thumbnail);

// `onComplete` runs only while the renderer exists.
SpriteRenderer* GetSpriteFromBundleAsync(SpriteRenderer* renderer, const std::string& path, Action onComplete = {});

}  // namespace DataManager
