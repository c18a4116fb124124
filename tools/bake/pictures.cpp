// Every picture that is not worn: one sprite each, untrimmed.
#include "bake.h"
#include "svg.h"

namespace {

// Raise the number whenever this file makes something else of the same source.
constexpr const char* kRecipe = "picture 1\n";

// Renders the whole picture into the store's folder and returns the facts for its sprite.
Json MakePicture(const std::string& text, const fs::path& folder) {
  const Svg svg(text);
  const Box size = svg.Size();
  const std::vector<double> density = svg.Numbers("data-density", 1);
  if (!density.empty() && density[0] <= 0) throw Fault("data-density must be above 0");
  // Density is in pixels per unit: a picture 40 wide at density 2 becomes 80 pixels wide, and
  // without the attribute 40.
  const Bitmap bitmap = svg.Whole().Paint(size, density.empty() ? 1 : density[0]);
  bitmap.WritePng(folder / "picture.png");

  Json facts{{"size", {size.width, size.height}}, {"pixels", {bitmap.Width(), bitmap.Height()}}};
  if (const std::vector<double> border = svg.Numbers("data-border", 4); !border.empty()) {
    // The first and third numbers share the width, the other two the height. Borders that just
    // meet pass: 20 + 20 fits a width of 40, 24 + 20 does not.
    if (border[0] + border[2] > size.width || border[1] + border[3] > size.height) {
      throw Fault("data-border is larger than the picture");
    }
    facts["border"] = border;
  }
  if (bitmap.IsOpaque()) facts["opaque"] = true;
  return facts;
}

}  // namespace

void BakePictures(Bake& bake) {
  for (const fs::path& source : FilesUnder(bake.content / "art", ".svg")) {
    const std::string path = StemUnder(bake.content / "art", source);
    // Drawings in these folders get no sprite of the whole picture.
    if (path.starts_with("wardrobe/") || path.starts_with("figure/")) continue;
    bake.AddJob(source, [&bake, source, path] {
      const std::string text = ReadFile(source);
      // Density and border are read from the text itself, so the text and the recipe number make a
      // complete key.
      auto stored = bake.store.Get(kRecipe + text, [&](const fs::path& folder) { return MakePicture(text, folder); });
      bake.AddSprite(path, stored.folder / "picture", std::move(stored.facts));
    });
  }
}
