/*
 * Turns what a source yields into a chain of premultiplied levels, each half the size of the one
 * before, and uploads a level the first time Name picks it. Every query goes through Prepare,
 * which does its work once, so they can come in any order; Name also needs a current OpenGL
 * context. A blank texture keeps a single level that Write edits in memory, and Name later sends
 * the rows that changed.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/render/packed_pixels.h"
#include "engine/render/screen.h"
#include "engine/render/texture_shape.h"

namespace {

constexpr int kSmallestLevelPixels = 16;
constexpr int kCoarsePixels = 96;
constexpr int kRowsPerUpload = 32;

// Adding 127 before dividing by 255 rounds to the nearest value: 200 at alpha 128 is 25727 / 255,
// so 100.
Color32 Premultiplied(Color32 c) {
  const auto times = [a = c.a](int v) { return static_cast<std::uint8_t>((v * a + 127) / 255); };
  return {times(c.r), times(c.g), times(c.b), c.a};
}

// Rounds odd sizes up and counts the last row or column twice there: a width of 5 gives 3, whose
// last texel reads column 4 for both sides. The input must be premultiplied, or clear texels would
// bleed their colour into the mean.
Picture Halved(const Picture& whole) {
  Picture half((whole.width + 1) / 2, (whole.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const Color32* upper = &whole.At(0, 2 * y);
    const Color32* lower = &whole.At(0, std::min(2 * y + 1, whole.height - 1));
    Color32* out = &half.At(0, y);
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x, right = std::min(left + 1, whole.width - 1);
      const auto mean = [&](std::uint8_t Color32::*channel) {
        return static_cast<std::uint8_t>(
            (upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel + 2) / 4);
      };
      out[x] = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
    }
  }
  return half;
}

}  // namespace

TexturePtr Texture::From(Picture picture) {
  // Moves the picture out, so this source can answer only once; Prepare asks no more than that.
  return std::make_shared<Texture>([picture = std::move(picture)]() mutable { return std::move(picture); });
}

TexturePtr Texture::Blank(int width, int height) {
  const auto texture = From(Picture(width, height));
  // Must be set before the first Prepare, which decides by it whether to build smaller levels.
  texture->blank_ = true;
  return texture;
}

const TexturePtr& Texture::White() {
  static const TexturePtr white = From(Picture(1, 1, Color32{}));
  return white;
}

Texture::~Texture() {
  for (const Level& level : levels_) {
    if (level.name && Screen::CanDraw()) glDeleteTextures(1, &level.name);
  }
}

bool Texture::Prepare() {
  std::call_once(prepared_, [this] {
    std::optional<Picture> picture = std::exchange(source_, nullptr)();
    // Leaves the levels empty for good, so each later Prepare returns false without asking again.
    if (!picture || picture->pixels.empty()) return;
    if (blank_) return levels_.push_back({std::move(*picture)});
    for (Color32& pixel : picture->pixels) {
      if (pixel.a != 255) pixel = pixel.a ? Premultiplied(pixel) : Color32{0, 0, 0, 0};
    }
    levels_.push_back({std::move(*picture)});
    while (true) {
      const Picture& last = levels_.back().premultiplied;
      levels_.back().shape = std::make_shared<TextureShape>(TextureShape::Of(last));
      const int longer = std::max(last.width, last.height);
      // Copied before packing, so that AlphaAt can read single texels. A picture of 100 by 60
      // gives levels 100, 50, 25 and 13 wide, and the coarse one is 50 by 30.
      if (coarse_.pixels.empty() && longer <= kCoarsePixels) coarse_ = last;
      if (longer <= kSmallestLevelPixels) break;
      levels_.push_back({Halved(last)});
    }
    // Comes last, because halving and finding shapes need the plain pixels.
    for (Level& level : levels_) level.premultiplied.pixels = PackPixels(level.premultiplied.pixels);
  });
  return !levels_.empty();
}

Vec2 Texture::PixelSize() {
  return Prepare() ? Vec2{levels_[0].premultiplied.width, levels_[0].premultiplied.height} : Vec2{};
}

float Texture::AlphaAt(Vec2 uv) {
  if (!Prepare() || blank_) return 1;
  // The clamp keeps uv 1, which would give an index equal to the width, on the last texel.
  const int x = std::clamp(static_cast<int>(uv.x * coarse_.width), 0, coarse_.width - 1);
  const int y = std::clamp(static_cast<int>(uv.y * coarse_.height), 0, coarse_.height - 1);
  return coarse_.At(x, y).a / 255.0f;
}

void Texture::Write(int x, int y, const Picture& block) {
  if (!Prepare() || !blank_) return;
  Picture& whole = levels_[0].premultiplied;
  // A block that sticks out at any side is dropped whole, not cropped.
  if (x < 0 || y < 0 || x + block.width > whole.width || y + block.height > whole.height) return;
  for (int row = 0; row < block.height; ++row) {
    for (int column = 0; column < block.width; ++column) {
      whole.At(x + column, y + row) = Premultiplied(block.At(column, row));
    }
  }
  // One span of rows covers all writes since the last upload: rows 10 to 20 and then 40 to 50
  // become 10 to 50. An empty span starts afresh at y.
  changedFrom_ = changedTo_ > changedFrom_ ? std::min(changedFrom_, y) : y;
  changedTo_ = std::max(changedTo_, y + block.height);
}

void Texture::Upload(Level& level) {
  Picture& picture = level.premultiplied;
  glGenTextures(1, &level.name);
  glBindTexture(GL_TEXTURE_2D, level.name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  PixelUnpacker packed(picture.pixels);
  std::vector<Color32> strip;
  // Unpacks 32 rows at a time, so the whole picture is never expanded at once; 100 rows go as 32,
  // 32, 32 and 4.
  for (int y = 0; y < picture.height; y += kRowsPerUpload) {
    const int rows = std::min(kRowsPerUpload, picture.height - y);
    strip.resize(static_cast<size_t>(rows) * picture.width);
    packed.Read(strip);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, picture.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
  }
  if (!blank_) picture.pixels = std::vector<Color32>();
  // The full upload already carried any pending writes.
  changedFrom_ = changedTo_ = 0;
}

// The smallest that still has about a texel for every pixel.
Texture::Level& Texture::LevelFor(float texelsPerPixel) {
  size_t index = 0;
  // Each step halves the ratio: 4 becomes 2 and then 1, which picks level 2, while 1.7 stays at
  // level 0.
  for (; texelsPerPixel >= 1.8f && index + 1 < levels_.size(); texelsPerPixel /= 2) ++index;
  return levels_[index];
}

const TextureShape* Texture::Shape(float texelsPerPixel) {
  return Prepare() ? LevelFor(texelsPerPixel).shape.get() : nullptr;
}

unsigned Texture::Name(float texelsPerPixel) {
  if (!Prepare()) return 0;
  Level& level = LevelFor(texelsPerPixel);
  if (!level.name) Upload(level);
  if (changedTo_ > changedFrom_) {
    glBindTexture(GL_TEXTURE_2D, level.name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changedFrom_, level.premultiplied.width, changedTo_ - changedFrom_, GL_RGBA,
                    GL_UNSIGNED_BYTE, &level.premultiplied.At(0, changedFrom_));
    changedFrom_ = changedTo_ = 0;
  }
  return level.name;
}
