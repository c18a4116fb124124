/*
 * PackPixels writes a pixel followed by the count of its repeats, and PixelUnpacker plays that
 * back in pieces of whatever length is asked for.
 */
#include "engine/render/packed_pixels.h"

namespace {

// The count has one byte: 300 equal pixels become the pixel, 255, the pixel again and 43.
constexpr int kMostRepeats = 255;

}  // namespace

std::vector<Color32> PackPixels(std::span<const Color32> premultiplied) {
  std::vector<Color32> packed;
  packed.reserve(premultiplied.size());
  for (auto next = premultiplied.begin(); next != premultiplied.end();) {
    const Color32 pixel = packed.emplace_back(*next++);
    std::uint8_t repeats = 0;
    for (; next != premultiplied.end() && *next == pixel && repeats < kMostRepeats; ++next) ++repeats;
    if (repeats > 0) packed.push_back({repeats, 0, 0, 0});
  }
  // The copy sheds the spare capacity reserved above.
  return {packed.begin(), packed.end()};
}

void PixelUnpacker::Read(std::span<Color32> pixels) {
  for (Color32& pixel : pixels) {
    if (repeats_ > 0) {
      --repeats_;
    } else if (const Color32 code = *next_++; code.a == 0 && code.r > 0) {
      // One less, because this pixel already is the first repeat. The rest may carry over into the
      // next Read.
      repeats_ = code.r - 1;
    } else {
      last_ = code;
    }
    pixel = last_;
  }
}
