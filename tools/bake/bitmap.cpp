/*
 * Holds a picture in a cairo ARGB32 surface and turns it into a PNG. Drawing, cropping, scaling
 * and layering go through cairo, while measuring, tinting and export read the pixels directly
 * through Row. Those pixels are 32-bit words with alpha in the top byte and colours already
 * multiplied by it, which Png has to undo.
 */
#include "bitmap.h"

#include <png.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMaxSidePixels = 8192;

int Side(double pixels) {
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(pixels <= kMaxSidePixels)) throw Fault("the picture is too large");
  // Rounds to whole pixels and never goes below one: 0.3 or a negative size gives 1.
  return std::max(1, static_cast<int>(std::lround(pixels)));
}

Box FromEdges(double left, double top, double right, double bottom) { return {left, top, right - left, bottom - top}; }

}  // namespace

Box Box::Union(const Box& other) const {
  return FromEdges(std::min(x, other.x), std::min(y, other.y), std::max(x + width, other.x + other.width),
                   std::max(y + height, other.y + other.height));
}

// Boxes that do not meet give a negative size: 0 to 2 and 5 to 8 give x 5 and width -3.
Box Box::Intersection(const Box& other) const {
  return FromEdges(std::max(x, other.x), std::max(y, other.y), std::min(x + width, other.x + other.width),
                   std::min(y + height, other.y + other.height));
}

// With step 4, a box from 3 to 9 becomes one from 0 to 12.
Box Box::Snapped(double step) const {
  return FromEdges(std::floor(x / step) * step, std::floor(y / step) * step, std::ceil((x + width) / step) * step,
                   std::ceil((y + height) / step) * step);
}

Bitmap::Bitmap(double width, double height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Side(width), Side(height)), cairo_surface_destroy) {
  if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) throw Fault("no memory for the picture");
}

const uint32_t* Bitmap::Row(int y) const {
  // Finishes pending drawing before the memory is read. The stride counts bytes, so it is applied
  // before the cast.
  cairo_surface_flush(surface_.get());
  const ptrdiff_t stride = cairo_image_surface_get_stride(surface_.get());
  return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_.get()) + y * stride);
}

std::optional<Box> Bitmap::Ink() const {
  const int width = Width();
  // Right and bottom lie one past the last inked pixel: a lone pixel at 3, 5 gives a box of 1 by 1
  // there. An inked row sets bottom to at least 1, so 0 means an empty picture.
  int left = width, top = Height(), right = 0, bottom = 0;
  for (int y = 0; y < Height(); ++y) {
    const uint32_t* row = Row(y);
    for (int x = 0; x < width; ++x) {
      if (row[x] >> 24 == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  if (bottom == 0) return std::nullopt;
  return FromEdges(left, top, right, bottom);
}

bool Bitmap::IsOpaque() const {
  for (int y = 0; y < Height(); ++y) {
    if (std::any_of(Row(y), Row(y) + Width(), [](uint32_t pixel) { return pixel >> 24 != 255; })) return false;
  }
  return true;
}

Bitmap Bitmap::Cropped(const Box& pixels) const {
  Bitmap result(pixels.width, pixels.height);
  const Canvas canvas = result.Draw();
  // Moves the box's corner to the origin. The box may reach beyond the source; that part stays
  // transparent.
  cairo_set_source_surface(canvas.get(), surface_.get(), -pixels.x, -pixels.y);
  cairo_paint(canvas.get());
  return result;
}

Bitmap Bitmap::Resized(double width, double height) const {
  Bitmap result(width, height);
  const Canvas canvas = result.Draw();
  // Scales by the size the result really has after rounding: 10 pixels asked down to 4.4 become 4,
  // a factor of 0.4.
  cairo_scale(canvas.get(), 1.0 * result.Width() / Width(), 1.0 * result.Height() / Height());
  cairo_set_source_surface(canvas.get(), surface_.get(), 0, 0);
  cairo_paint(canvas.get());
  return result;
}

void Bitmap::Multiply(const std::array<uint8_t, 3>& tint) {
  const int width = Width();
  for (int y = 0; y < Height(); ++y) {
    auto* row = const_cast<uint32_t*>(Row(y));
    for (int x = 0; x < width; ++x) {
      uint32_t tinted = row[x] >> 24;
      for (int channel = 0; channel < 3; ++channel) {
        // Alpha goes in first and is shifted up to the top byte. Colours can only shrink, so they
        // stay within alpha: 200 under a tint of 128 becomes 100.
        tinted = tinted << 8 | (row[x] >> (16 - 8 * channel) & 255) * tint[channel] / 255;
      }
      row[x] = tinted;
    }
  }
  // Tells cairo that the pixels changed without it.
  cairo_surface_mark_dirty(surface_.get());
}

void Bitmap::Cover(const Bitmap& nearer) {
  const Canvas canvas = Draw();
  cairo_set_source_surface(canvas.get(), nearer.surface_.get(), 0, 0);
  cairo_paint(canvas.get());
}

std::string Bitmap::Png() const {
  const int width = Width();
  std::vector<uint8_t> bytes(size_t{4} * width * Height());
  uint8_t* out = bytes.data();
  for (int y = 0; y < Height(); ++y) {
    const uint32_t* row = Row(y);
    for (int x = 0; x < width; ++x, out += 4) {
      const uint32_t alpha = row[x] >> 24;
      // Avoids a division by zero; the bytes are already zero.
      if (alpha == 0) continue;
      for (int channel = 0; channel < 3; ++channel) {
        const uint32_t value = row[x] >> (16 - 8 * channel) & 255;
        // Divides alpha out again, rounded to the nearest: 50 at alpha 128 becomes 100. The limit
        // holds a colour above its alpha to 255.
        out[channel] = alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha);
      }
      out[3] = alpha;
    }
  }
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(Height()),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string png(size, '\0');
  // The size goes in as the room available and comes back as the length written, to which the
  // string is then cut.
  if (png_image_write_to_memory(&image, png.data(), &size, 0, bytes.data(), 0, nullptr) == 0)
    throw Fault(image.message);
  png.resize(size);
  return png;
}
