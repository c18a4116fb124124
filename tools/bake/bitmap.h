// Pixels on their way from a drawing to a PNG.
#pragma once

#include <cairo.h>

#include <array>
#include <memory>
#include <optional>

#include "common.h"

// A rectangle with y down, in pixels or in a drawing's units.
struct Box {
  double x = 0, y = 0, width = 0, height = 0;

  Box Grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
  Box Union(const Box& other) const;
  Box Intersection(const Box& other) const;
  // The smallest box around this one with its edges on multiples of `step`.
  Box Snapped(double step) const;
};

class Bitmap {
 public:
  using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

  // Transparent, and at least one pixel each way.
  Bitmap(double width, double height);

  int Width() const { return cairo_image_surface_get_width(surface_.get()); }
  int Height() const { return cairo_image_surface_get_height(surface_.get()); }
  Canvas Draw() { return {cairo_create(surface_.get()), cairo_destroy}; }

  // The box around all that is not transparent.
  std::optional<Box> Ink() const;
  bool IsOpaque() const;

  Bitmap Cropped(const Box& pixels) const;
  Bitmap Resized(double width, double height) const;

  // Tints by red, green and blue, as the game tints skin and hair.
  void Multiply(const std::array<uint8_t, 3>& tint);
  void Cover(const Bitmap& nearer);

  // With straight alpha.
  std::string Png() const;
  void WritePng(const fs::path& file) const { WriteFile(file, Png()); }

 private:
  const uint32_t* Row(int y) const;

  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};
