// What a player could see and tap at one moment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json_fwd.h"
#include "engine/core/math.h"

struct Target {
  std::string name;
  // A point at which a tap reaches it.
  Vec2 position;
  // A tile's item.
  std::optional<std::int64_t> item;
};

struct View {
  std::vector<Target> targets;
  // Without their tags. A text behind a popup's backdrop counts too.
  std::vector<std::string> texts;
  std::optional<Target> pointedAt;
  bool blocked = false;
  // Missing terms, glyphs and sprites, and text outside its box.
  std::vector<std::string> problems;

  const Target* Find(const std::string& nameOrItemID) const;
  bool Shows(const std::string& textPart) const;
};

std::vector<Target> ReachableTargets();
const Target* FindTarget(const std::vector<Target>& targets, const std::string& nameOrItemID);
View LookAtScreen();
Json ToJson(const View& view);

// Between the driver's positions and the engine's, which count from the bottom. It is its own inverse.
Vec2 FlipY(Vec2 position);
