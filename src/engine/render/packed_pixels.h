// Most sizes of most pictures are never drawn, so they wait in memory with their runs of one colour shortened.
// Premultiplied pixels have no colour without alpha, which leaves such a pixel free to say "the last one again, that
// many times". So pixels that were never packed unpack to themselves.
#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"

std::vector<Color32> PackPixels(std::span<const Color32> premultiplied);

class PixelUnpacker {
 public:
  explicit PixelUnpacker(std::span<const Color32> packed) : next_(packed.data()) {}

  // The pixels that follow those read so far; no more in all than were packed.
  void Read(std::span<Color32> pixels);

 private:
  const Color32* next_;
  Color32 last_;
  int repeats_ = 0;
};
