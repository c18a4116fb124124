// Pictures of the heroine in a whole outfit, put together from the wardrobe so that they follow its drawings.
#include <fmt/core.h>

#include "bake.h"
#include "svg.h"

namespace {

// Raise the number whenever this file makes something else of the same source.
constexpr const char* kRecipe = "promo 1\n";

// Finds the first record with this ID that also has a drawing; the reference leads into `files`,
// so it holds only while they stay unchanged.
const Json& RecordWithId(std::vector<RecordFile>& files, const Json& id) {
  for (RecordFile& file : files) {
    for (const Json* record : RecordsOf(file)) {
      if (record->value("ID", Json()) == id && record->contains("drawing")) return *record;
    }
  }
  throw Fault(fmt::format("no item with a drawing has the ID {}", id.dump()));
}

// The body and all that it wears, each as its drawing and its tint.
Json Pieces(const fs::path& art, const Json& promo, std::vector<RecordFile>& files) {
  const Json untinted{255, 255, 255};
  Json pieces = Json::array();
  // The body is only tinted, never recoloured. Without a skin in the promo it keeps the neutral
  // tint.
  pieces.push_back({{"svg", ReadFile(art / "figure/body.svg")}, {"tint", promo.value("skin", untinted)}});
  for (const Json& id : promo.at("items")) {
    const Json& record = RecordWithId(files, id);
    const std::string svg = ReadFile(art / "wardrobe" / (record.at("drawing").get<std::string>() + ".svg"));
    const bool hair = record.value("headType", "") == "HAIR";
    // The palette is applied here, so the pieces hold the final SVG text and a changed palette
    // changes the store's key.
    pieces.push_back({{"svg", Recolour(svg, record.value("palette", Json::object()))},
                      {"tint", hair ? promo.value("hair", untinted) : untinted}});
  }
  return pieces;
}

Json MakePromo(const Json& promo, const Json& pieces, const fs::path& folder) {
  const auto [x, y, width, height] = promo.at("frame").get<std::array<double, 4>>();
  const auto [pixelsWide, pixelsHigh] = promo.at("size").get<std::array<int, 2>>();
  const double density = pixelsWide / width;
  // A frame of 200 by 300 at 400 by 600 pixels has density 2 and passes; at 400 by 500 it is 100
  // pixels off. Less than a pixel is allowed for rounding. Written as a negation, the test also
  // refuses the NaN that a zero width can give.
  if (!(density > 0 && std::abs(height * density - pixelsHigh) < 1)) throw Fault("frame and size differ in shape");
  const Box frame{x, y, width, height};

  // The greatest depth comes first. Equal depths keep the order of insertion, so a later piece
  // covers an earlier one.
  std::multimap<double, Bitmap, std::greater<>> backToFront;
  for (const Json& piece : pieces) {
    const Svg svg(piece.at("svg").get<std::string>());
    if (svg.HasChild("hair-mask")) throw Fault("a hat with a hair-mask cannot be worn here");
    for (const Svg::Layer& layer : svg.Layers()) {
      // Each layer is painted over the same full frame, so the bitmaps line up without offsets.
      Bitmap bitmap = svg.Only(layer).Paint(frame, density);
      bitmap.Multiply(piece.at("tint").get<std::array<uint8_t, 3>>());
      backToFront.emplace(layer.depth, std::move(bitmap));
    }
  }
  Bitmap picture(pixelsWide, pixelsHigh);
  for (const auto& [depth, bitmap] : backToFront) picture.Cover(bitmap);
  picture.WritePng(folder / "picture.png");
  // The sprite's size equals its pixels, one unit to a pixel.
  return {{"size", promo.at("size")}, {"pixels", promo.at("size")}};
}

}  // namespace

void BakePromos(Bake& bake, std::vector<RecordFile>& files) {
  const fs::path art = bake.content / "art";
  for (const fs::path& source : FilesUnder(art / "promo", ".json")) {
    bake.Try(source, [&] {
      // Gathered now, because the wardrobe's jobs rewrite the records.
      const Json promo = ReadJson(source), pieces = Pieces(art, promo, files);
      // The job outlives this loop, so it takes copies of the promo and the pieces.
      bake.AddJob(source, [&bake, promo, pieces, path = StemUnder(art, source)] {
        auto stored = bake.store.Get(kRecipe + promo.dump() + pieces.dump(),
                                     [&](const fs::path& folder) { return MakePromo(promo, pieces, folder); });
        bake.AddSprite(path, stored.folder / "picture", std::move(stored.facts));
      });
    });
  }
}
