/*
 * Keeps an index of sprites, read on first use, and makes each sprite on request. Get pins its
 * sprite in the index entry, while Load leaves only a weak reference there and a strong one in the
 * recent list, which is trimmed by bytes. Both go through Open, so requests for the same path and
 * detail share one sprite while it lives. This state has no lock and belongs to the main thread;
 * workers only decode textures.
 */
#include "engine/render/content_store.h"

#include <deque>
#include <unordered_map>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"

namespace ContentStore {
namespace {

// 48 MiB, room for 209 thumbnails at the 240,000 bytes counted for each.
constexpr size_t kRecentBytesLimit = size_t{48} << 20;
constexpr size_t kThumbnailBytes = 300 * 200 * 4;

struct Entry {
  // Size, offset and border without a texture; Open copies it for each new sprite.
  Sprite shape;
  size_t bytes = 0;
  bool hasThumbnail = false;
  SpritePtr pinned;
  std::weak_ptr<const Sprite> full, thumbnail;
};

struct Recent {
  SpritePtr sprite;
  size_t bytes;
};

std::deque<Recent> recent;
size_t recentBytes = 0;
std::set<std::string> missing;
bool decodeAhead = true;

Entry ReadEntry(const nlohmann::json& json) {
  const auto pair = [&](const char* key) {
    return json.contains(key) ? Vec2{json[key].at(0).get<float>(), json[key].at(1).get<float>()} : Vec2{};
  };
  Entry entry{.shape = {.size = pair("size"), .offset = pair("offset")}};
  if (json.contains("border")) {
    const nlohmann::json& border = json["border"];
    entry.shape.border = {border.at(0), border.at(1), border.at(2), border.at(3)};
  }
  // Four bytes a pixel once decoded: 512 by 256 pixels count as 524,288 bytes. Without "pixels"
  // the sprite counts as nothing towards the limit.
  entry.bytes = static_cast<size_t>(pair("pixels").x * pair("pixels").y * 4);
  entry.hasThumbnail = json.value("thumbnail", false);
  return entry;
}

std::unordered_map<std::string, Entry>& Index() {
  static auto index = [] {
    std::unordered_map<std::string, Entry> entries;
    const std::filesystem::path file = ContentFolder() / "sprites" / "index.json";
    try {
      // Not the game's Json, whose ordered members are slow to add by the thousand.
      const auto json = nlohmann::json::parse(ReadFile(file).value_or(""));
      for (const auto& [path, value] : json.items()) entries[path] = ReadEntry(value);
    } catch (const nlohmann::json::exception& error) {
      Log::Error("The sprite index {} cannot be read: {}", file.string(), error.what());
    }
    // A malformed entry ends the reading, but those before it stay and the run goes on.
    return entries;
  }();
  return index;
}

Entry* Find(const std::string& path) {
  const auto found = Index().find(path);
  // The index does not change once built, so the pointer stays valid for the whole run.
  if (found != Index().end()) return &found->second;
  // The insertion succeeds only the first time, which keeps the warning to one for each path.
  if (missing.insert(path).second) Log::Warning("No sprite has the path \"{}\"", path);
  return nullptr;
}

SpritePtr Open(const std::string& path, Entry& entry, bool thumbnail) {
  std::weak_ptr<const Sprite>& known = thumbnail ? entry.thumbnail : entry.full;
  // Also finds a sprite that has left the recent list but is still held elsewhere.
  if (SpritePtr sprite = known.lock()) return sprite;
  const auto sprite = std::make_shared<Sprite>(entry.shape);
  const std::filesystem::path file = ContentFolder() / "sprites" / (path + (thumbnail ? ".thumb.png" : ".png"));
  sprite->texture = std::make_shared<Texture>([file] { return Picture::Load(file); });
  known = sprite;
  return sprite;
}

void Remember(const SpritePtr& sprite, size_t bytes) {
  // A sprite asked for again moves to the new end, and its bytes are not counted twice.
  const auto place = std::ranges::find(recent, sprite, &Recent::sprite);
  if (place != recent.end()) {
    recentBytes -= place->bytes;
    recent.erase(place);
  }
  recent.push_back({sprite, bytes});
  // With sprites of 20 MiB each, the third brings the sum to 60 and the oldest goes, leaving 40. A
  // single sprite above the limit is dropped at once, which leaves the list empty and the sum at
  // 0. Dropping ends only this list's hold: a sprite in use lives on.
  for (recentBytes += bytes; recentBytes > kRecentBytesLimit; recent.pop_front()) recentBytes -= recent.front().bytes;
}

}  // namespace

int Count() { return static_cast<int>(Index().size()); }

SpritePtr Get(const std::string& path) {
  Entry* entry = Find(path);
  if (!entry) return nullptr;
  if (entry->pinned) return entry->pinned;
  entry->pinned = Open(path, *entry, false);
  if (decodeAhead) {
    Workers::Start(Workers::Lane::Pictures, [texture = entry->pinned->texture] {
      texture->Prepare();
      // Nothing is left for the main thread to do, as the caller already has the sprite.
      return Action();
    });
  }
  return entry->pinned;
}

void Load(const std::string& path, Detail detail, std::function<void(SpritePtr)> onLoaded) {
  Entry* entry = Find(path);
  if (!entry) return Workers::Post([onLoaded] { onLoaded(nullptr); });
  // Falls back to the full picture when the index lists no thumbnail.
  const bool thumbnail = detail == Detail::Thumbnail && entry->hasThumbnail;
  SpritePtr sprite = Open(path, *entry, thumbnail);
  Remember(sprite, thumbnail ? kThumbnailBytes : entry->bytes);
  // Posted rather than called, so that onLoaded never runs inside Load.
  if (!decodeAhead) return Workers::Post([onLoaded, sprite] { onLoaded(sprite); });
  // The job hands on all that it holds, so that sprites and callbacks end their lives on the main thread.
  Workers::Start(Workers::Lane::Pictures, [sprite = std::move(sprite), onLoaded = std::move(onLoaded)]() mutable {
    const bool decoded = sprite->texture->Prepare();
    // The job must be mutable for these to be moves; otherwise they would copy, and the job's own
    // callback would be destroyed on the worker.
    return Action([decoded, sprite = std::move(sprite), onLoaded = std::move(onLoaded)] {
      onLoaded(decoded ? sprite : nullptr);
    });
  });
}

void SetDecodeAhead(bool on) { decodeAhead = on; }

const std::set<std::string>& MissingPaths() { return missing; }

}  // namespace ContentStore
