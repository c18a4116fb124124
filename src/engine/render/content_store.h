// The baked sprites, by path. A path that the bake did not write is logged once and gives no sprite.
#pragma once

#include <set>
#include <string>

#include "engine/render/sprite.h"

namespace ContentStore {

// A thumbnail has the same native size as the full sprite, with fewer pixels.
enum class Detail { Full, Thumbnail };

// Reads the index on first use; the number of paths in it.
int Count();

// At once, and kept for the whole run: for the skin. A worker decodes it meanwhile.
SpritePtr Get(const std::string& path);

// Calls back on a later frame, with null on failure. Sprites that nobody holds any more are let go, oldest first, once
// they take too much memory.
void Load(const std::string& path, Detail detail, std::function<void(SpritePtr)> onLoaded);

// When off, a picture is decoded only when it is drawn. For runs that draw few frames or none.
void SetDecodeAhead(bool on);

// Every path that was asked for in vain.
const std::set<std::string>& MissingPaths();

}  // namespace ContentStore
