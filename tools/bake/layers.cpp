/*
 * Renders each layer of an SVG, trims it to what it shows, and registers the results as sprites.
 * BakeLayers asks the store for the result; MakeLayers does the work, writing the images to the
 * store's folder and returning the measurements as JSON. CutOut finds and renders each layer, and
 * Thumbnail reuses its bitmap or painter. Places are in page units with y down until WorldPoint
 * turns them into world units.
 */
#include "layers.h"

#include <fmt/core.h>

#include "svg.h"

namespace {

// Raise the number whenever this file makes something else of the same source.
constexpr const char* kRecipe = "layers 2";

constexpr double kUnitsPerWorldUnit = 100;
// One probe pixel covers four units each way.
constexpr double kProbePixelsPerUnit = 0.25;
constexpr double kBlurReachUnits = 16;
constexpr double kMarginUnits = 2;
constexpr double kGridUnits = 2;  // a whole number of pixels at every density in use
constexpr double kThumbnailPixels = 300;
constexpr double kMaxThumbnailPixelsPerUnit = 3;

// A rendered layer. The painter is kept so that a thumbnail can be drawn at a higher density than
// the bitmap.
struct Cut {
  Svg::Layer layer;
  Painter painter;
  // In page units; the bitmap covers exactly this part of the page.
  Box frame;
  Bitmap bitmap;
};

std::optional<Box> InkInUnits(const Bitmap& bitmap, const Box& area) {
  const std::optional<Box> ink = bitmap.Ink();
  if (!ink) return std::nullopt;
  // Pixels are square, so the width gives the scale for both axes. A 50-pixel bitmap of an area
  // 200 wide at x 100 has 4 units to a pixel: ink at pixel 10 lies at 140.
  const double unit = area.width / bitmap.Width();
  return Box{area.x + ink->x * unit, area.y + ink->y * unit, ink->width * unit, ink->height * unit};
}

// A coarse rendering of the page finds the layer, so that only its part of the page is rendered in full.
std::optional<Cut> CutOut(const Svg& svg, const Svg::Layer& layer, double density) {
  // A layer with its own frame is neither probed nor trimmed, and stays even if it shows nothing.
  if (layer.frame) {
    Painter painter = svg.Only(layer, layer.frame);
    Bitmap bitmap = painter.Paint(*layer.frame, density);
    return Cut{layer, std::move(painter), *layer.frame, std::move(bitmap)};
  }
  const Box page = svg.ViewBox();
  const std::optional<Box> rough = InkInUnits(svg.Only(layer).Paint(page, kProbePixelsPerUnit), page);
  if (!rough) return std::nullopt;
  // The probe is coarse and can miss faint edges, hence the wide border before the full rendering.
  const Box area = rough->Grown(kBlurReachUnits).Intersection(page).Snapped(kGridUnits);
  Painter painter = svg.Only(layer, area);
  const Bitmap bitmap = painter.Paint(area, density);
  const std::optional<Box> ink = InkInUnits(bitmap, area);
  if (!ink) return std::nullopt;
  const Box frame = ink->Grown(kMarginUnits).Snapped(kGridUnits);
  // The crop counts pixels from the area's corner, not the page's: with the area at 40, the frame
  // at 46 and density 2, it starts at pixel 12.
  const Box pixels{(frame.x - area.x) * density, (frame.y - area.y) * density, frame.width * density,
                   frame.height * density};
  return Cut{layer, std::move(painter), frame, bitmap.Cropped(pixels)};
}

// A tile shows a small item larger than the figure does, so that one is drawn again rather than blown up.
Bitmap Thumbnail(const Cut& cut, double density, double pixelsPerUnit) {
  if (pixelsPerUnit > density) return cut.painter.Paint(cut.frame, pixelsPerUnit);
  return cut.bitmap.Resized(cut.frame.width * pixelsPerUnit, cut.frame.height * pixelsPerUnit);
}

// The y axis is flipped: (250, 400) becomes (2.5, -4). Subtracting from 0 rather than negating
// keeps a zero from turning into -0.0.
Json WorldPoint(double x, double y) { return {x / kUnitsPerWorldUnit, 0 - y / kUnitsPerWorldUnit}; }

Json HairMask(const Svg& svg) {
  auto number = [&](const char* attribute) {
    const std::vector<double> numbers = svg.Numbers(attribute, 1, "hair-mask");
    return numbers.empty() ? 0 : numbers[0];
  };
  // An upright line would have no left and right end to put in order.
  if (number("x1") == number("x2")) throw Fault("the hair-mask line must run from side to side");
  Json ends = Json::array({WorldPoint(number("x1"), number("y1")), WorldPoint(number("x2"), number("y2"))});
  if (number("x1") > number("x2")) std::swap(ends[0], ends[1]);
  return ends;
}

Json MakeLayers(const Svg& svg, double density, const fs::path& folder) {
  std::vector<Svg::Layer> layers = svg.Layers();
  // The stable sort keeps this reversed order within a depth, so A then B at one depth come out as
  // B, A.
  std::ranges::reverse(layers);  // of two layers at one depth, the later one is nearer
  std::ranges::stable_sort(layers, {}, &Svg::Layer::depth);
  std::vector<Cut> cuts;
  for (const Svg::Layer& layer : layers) {
    if (std::optional<Cut> cut = CutOut(svg, layer, density)) cuts.push_back(std::move(*cut));
  }
  if (cuts.empty()) throw Fault("the drawing has no layer that shows anything");

  Box whole = cuts[0].frame;
  for (const Cut& cut : cuts) whole = whole.Union(cut.frame);
  // All layers share one scale, so their thumbnails fit together. A drawing 400 by 200 gets 300 /
  // 400 = 0.75 pixels per unit; one 50 by 40 would get 6 and is held to 3.
  const double thumbnailDensity =
      std::min(kMaxThumbnailPixelsPerUnit, kThumbnailPixels / std::max(whole.width, whole.height));

  Json facts{{"layers", Json::array()}};
  for (const Cut& cut : cuts) {
    cut.bitmap.WritePng(folder / (cut.layer.id + ".png"));
    Thumbnail(cut, density, thumbnailDensity).WritePng(folder / (cut.layer.id + ".thumb.png"));
    const Box& frame = cut.frame;
    const Json sprite{{"size", {frame.width, frame.height}},
                      {"pixels", {cut.bitmap.Width(), cut.bitmap.Height()}},
                      {"offset", WorldPoint(frame.x + frame.width / 2, frame.y + frame.height / 2)},
                      {"thumbnail", true}};
    facts["layers"].push_back({{"id", cut.layer.id}, {"depth", cut.layer.depth}, {"sprite", sprite}});
  }
  if (svg.HasChild("hair-mask")) facts["hairMask"] = HairMask(svg);
  return facts;
}

Point ToPoint(const Json& pair) { return {pair.at(0), pair.at(1)}; }

}  // namespace

BakedDrawing BakeLayers(Bake& bake, const std::string& svg, const Json& palette, double pixelsPerUnit,
                        const std::string& pathPrefix) {
  // The key holds all that the result depends on. Anything new that MakeLayers reads must be added
  // here, or an old result would be taken for the new one.
  const std::string recipe = fmt::format("{} {} {}\n{}", kRecipe, pixelsPerUnit, palette.dump(), svg);
  const Store::Result stored = bake.store.Get(
      recipe, [&](const fs::path& folder) { return MakeLayers(Svg(Recolour(svg, palette)), pixelsPerUnit, folder); });

  BakedDrawing drawing;
  for (const Json& layer : stored.facts.at("layers")) {
    const std::string id = layer.at("id");
    bake.AddSprite(pathPrefix + id, stored.folder / id, layer.at("sprite"));
    drawing.layers.push_back({pathPrefix + id, layer.at("depth"), ToPoint(layer.at("sprite").at("offset"))});
  }
  // Drawings without a hair-mask have no such entry, which leaves the list empty.
  for (const Json& end : stored.facts.value("hairMask", Json::array())) drawing.hairMask.push_back(ToPoint(end));
  return drawing;
}
