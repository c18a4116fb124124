// The heroine's own layers and the garments, whose records get their sprites and hair masks here.
#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "layers.h"

namespace {

// Offsets of records other than WearableBody are measured from here; those of WearableBody start
// at the page's origin.
constexpr Point kHeadAnchor{0, 4.4};

// Pixels to a unit of the page: the head close-up shows the head, and the clothes down to the waist.
constexpr double kCloseUpDensity = 2;
constexpr double kUpperBodyDensity = 1.5;

// A body garment without a bodyType counts as a TOP and gets 1.5; body types other than TOP and
// DRESS get 1. Among the rest, UNDERWEAR gets 1.5 and everything else 2.
double DensityFor(const Json& record) {
  const std::string type = record.value("recordType", "");
  if (type == "WearableBody") {
    const std::string bodyType = record.value("bodyType", "TOP");
    return bodyType == "TOP" || bodyType == "DRESS" ? kUpperBodyDensity : 1;
  }
  return record.value("aestheticsType", "") == "UNDERWEAR" ? kUpperBodyDensity : kCloseUpDensity;
}

double Rounded(double value) { return std::round(value * 10000) / 10000; }

Json Offset(const Point& from, const Point& to) { return {{"x", Rounded(to.x - from.x)}, {"y", Rounded(to.y - from.y)}}; }

// Turns layer centres into offsets from the anchor: a head layer centred at (1, 5) gets (1, 0.6).
// The palette is dropped because the baked sprites already have its colours.
void FillIn(Json& record, const BakedDrawing& drawing) {
  const Point anchor = record.value("recordType", "") == "WearableBody" ? Point{} : kHeadAnchor;
  Json sprites = Json::array();
  for (const BakedLayer& layer : drawing.layers) {
    sprites.push_back(
        {{"spritePath", layer.spritePath}, {"layer", layer.depth}, {"parentOffset", Offset(anchor, layer.centre)}});
  }
  record["sprites"] = std::move(sprites);
  record.erase("palette");
  // Without a mask the record's mask fields are left alone; otherwise two points are expected,
  // left then right.
  if (drawing.hairMask.empty()) return;

  const Point left = drawing.hairMask[0], right = drawing.hairMask[1];
  record["maskHair"] = true;
  // The line between the points gives the angle in degrees, and half its length the distance: from
  // (0, 0) to (2, 2) that is 45 and 1.4142.
  record["maskAngle"] = Rounded(std::atan2(right.y - left.y, right.x - left.x) * 180 / std::numbers::pi);
  record["maskDistance"] = Rounded(std::hypot(right.x - left.x, right.y - left.y) / 2);
  // Measured from the first layer's centre, not from the anchor, so a masked drawing needs at
  // least one layer.
  record["maskSpriteOffsetUnscaled"] =
      Offset(drawing.layers[0].centre, {(left.x + right.x) / 2, (left.y + right.y) / 2});
}

}  // namespace

void BakeFigure(Bake& bake) {
  for (const fs::path& source : FilesUnder(bake.content / "art/figure", ".svg")) {
    bake.AddJob(source, [&bake, source] {
      const std::string prefix = StemUnder(bake.content / "art", source) + "/";
      // There is no record to fill in, so the returned drawing is dropped.
      BakeLayers(bake, ReadFile(source), Json::object(), kCloseUpDensity, prefix);
    });
  }
}

void BakeWardrobe(Bake& bake, std::vector<RecordFile>& files) {
  for (RecordFile& file : files) {
    for (Json* record : RecordsOf(file)) {
      if (!record->contains("drawing")) continue;
      // The job keeps a pointer into `files`, so the records must not move before it has run. It
      // changes only its own record.
      bake.AddJob(file.source, [&bake, record] {
        const std::string drawing = "wardrobe/" + record->at("drawing").get<std::string>();
        // The ID keeps apart the sprites of records that share a drawing but differ in palette.
        const std::string prefix = fmt::format("{}/{}_", drawing, record->at("ID").get<int64_t>());
        try {
          const std::string svg = ReadFile(bake.content / "art" / (drawing + ".svg"));
          FillIn(*record, BakeLayers(bake, svg, record->value("palette", Json::object()), DensityFor(*record), prefix));
        } catch (const Fault& fault) {
          // The job is filed under the record file, so the message has to name the drawing.
          throw Fault(fmt::format("art/{}.svg: {}", drawing, fault.what()));
        }
      });
    }
  }
}
