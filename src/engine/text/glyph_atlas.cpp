#include "engine/text/glyph_atlas.h"

#include <unordered_map>

#include "engine/text/font_face.h"

namespace GlyphAtlas {
namespace {

constexpr int kPagePixels = 1024;
constexpr std::size_t kMostPages = 6;
constexpr float kLargestSizePixels = 400;
constexpr float kLargestOutlinePixels = 60;
// A clear rim, so that filtering neither cuts a glyph's edge nor takes in its neighbour.
constexpr int kRimPixels = 1;

// Pages fill row by row. When the last is full the atlas starts again; the glyphs still in use soon come back.
class Atlas {
 public:
  std::unordered_map<std::uint64_t, Entry> entries;

  Entry Add(const GlyphBitmap& bitmap, float sizePixels) {
    if (bitmap.coverage.empty()) return {};
    Picture block(bitmap.width + 2 * kRimPixels, bitmap.height + 2 * kRimPixels);
    for (int y = 0; y < bitmap.height; ++y)
      for (int x = 0; x < bitmap.width; ++x)
        block.At(x + kRimPixels, y + kRimPixels) = {.a = bitmap.coverage[y * bitmap.width + x]};

    MakeRoom(block.width, block.height);
    pages_.back()->Write(x_, y_, block);
    const Vec2 corner(x_, y_), size(block.width, block.height);
    const Vec2 bottomLeft(bitmap.left - kRimPixels, bitmap.top - bitmap.height - kRimPixels);
    x_ += block.width;
    rowHeight_ = std::max(rowHeight_, block.height);
    return {pages_.back().get(),
            {corner / kPagePixels, (corner + size) / kPagePixels},
            {bottomLeft / sizePixels, (bottomLeft + size) / sizePixels}};
  }

 private:
  void MakeRoom(int width, int height) {
    if (x_ + width > kPagePixels) {
      y_ += rowHeight_;
      x_ = rowHeight_ = 0;
    }
    if (!pages_.empty() && y_ + height <= kPagePixels) return;
    if (pages_.size() == kMostPages) {
      retired_ = std::exchange(pages_, {});
      entries.clear();
    }
    pages_.push_back(Texture::Blank(kPagePixels, kPagePixels));
    x_ = y_ = rowHeight_ = 0;
  }

  // The frame being drawn may still use the retired pages.
  std::vector<TexturePtr> pages_, retired_;
  int x_ = 0, y_ = 0, rowHeight_ = 0;
};

// Whole pixels for small text, then steps of some 6 %: a popup that grows must not fill the atlas.
int RoundedSize(float pixels) {
  pixels = std::clamp(pixels, 4.0f, kLargestSizePixels);
  const float step = std::max(1.0f, std::exp2(std::floor(std::log2(pixels))) / 16);
  return static_cast<int>(std::round(pixels / step) * step);
}

}  // namespace

Entry Get(Font font, std::uint32_t glyph, float sizePixels, float outlinePixels) {
  static Atlas atlas;
  if (!(sizePixels > 0)) return {};
  const int size = RoundedSize(sizePixels);
  const float outline = std::min(outlinePixels * static_cast<float>(size) / sizePixels, kLargestOutlinePixels);
  const int outlineQuarters = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * 4))) : 0;
  const std::uint64_t key = std::uint64_t{glyph} << 32 | size << 16 | outlineQuarters << 8 | static_cast<int>(font);
  if (const auto found = atlas.entries.find(key); found != atlas.entries.end()) return found->second;

  const auto pixels = static_cast<float>(size);
  const Entry entry = atlas.Add(FontFace::Get(font).Rasterize(glyph, pixels, outlineQuarters / 4.0f), pixels);
  return atlas.entries[key] = entry;
}

}  // namespace GlyphAtlas
