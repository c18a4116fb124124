// An SVG source: its attributes, its layers, and the pixels of the whole or of one layer.
#pragma once

#include <librsvg/rsvg.h>

#include "bitmap.h"
#include "xml.h"

// A drawing made ready for rendering any part of its page.
class Painter {
 public:
  Painter(std::string_view svg, const Box& page);

  Bitmap Paint(const Box& area, double pixelsPerUnit) const;

 private:
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle_;
  Box page_;
};

class Svg {
 public:
  struct Layer {
    std::string id;
    double depth = 0;
    std::optional<Box> frame;
  };

  explicit Svg(std::string_view text);

  // The `count` numbers of an attribute, or none if it is absent: of the root, or of the root's child with that id.
  std::vector<double> Numbers(const char* attribute, size_t count, std::string_view childId = {}) const;
  bool HasChild(std::string_view id) const;

  // The groups directly under the root, in the file's order.
  std::vector<Layer> Layers() const;

  // Its page has the size that the root's width and height give.
  Painter Whole() const;
  Box Size() const;

  // Its page is the view box. Given an area, the painter is good for that part alone, and much faster at fine detail.
  Painter Only(const Layer& layer, const std::optional<Box>& area = {}) const;
  Box ViewBox() const;

 private:
  XmlDocument document_;
};

// Replaces each `#rrggbb` that the palette lists. A replaced colour is never replaced again.
std::string Recolour(std::string svg, const Json& palette);
