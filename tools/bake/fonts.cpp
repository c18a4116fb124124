#include "bake.h"

namespace {

struct Font {
  const char* name;
  const char* file;
  const char* package;
};

constexpr Font kFonts[] = {
    {"main", "truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand"},
    {"russian", "truetype/comfortaa/Comfortaa-Bold.ttf", "fonts-comfortaa"},
    {"korean", "truetype/nanum/NanumSquareRoundB.ttf", "fonts-nanum"},
    {"arabic", "opentype/lemonada/Lemonada-SemiBold.otf", "fonts-lemonada"},
};

}  // namespace

// The fonts stay in their Debian packages, which carry their licences and updates: the game's folder only links to
// them, as Debian asks of a program that uses a packaged font. The Debian package of the game depends on them.
void BakeFonts(Bake& bake) {
  for (const Font& font : kFonts) {
    bake.AddJob(font.package, [&bake, font] {
      const fs::path file = fs::path("/usr/share/fonts") / font.file;
      if (!fs::is_regular_file(file)) throw Fault(file.string() + " is missing: install " + font.package);
      bake.output.Point("fonts/" + std::string(font.name) + file.extension().string(), file);
    });
  }
}
