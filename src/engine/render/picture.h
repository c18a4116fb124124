// Pixels in memory: rows from the top, four bytes a pixel, straight alpha.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"

struct Picture {
  int width = 0, height = 0;
  std::vector<Color32> pixels;

  Picture() = default;
  Picture(int width, int height, Color32 fill = {0, 0, 0, 0})
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

  Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Color32& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  // Any thread may load and encode. A file that cannot be read is logged.
  static std::optional<Picture> Load(const std::filesystem::path& file);
  std::string EncodePng() const;
  bool SavePng(const std::filesystem::path& file) const;
};
