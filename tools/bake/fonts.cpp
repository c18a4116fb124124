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

void BakeFonts(Bake& bake) {
  for (const Font& font : kFonts) {
    bake.AddJob(font.package, [&bake, font] {
      const std::string name = font.name;
      bake.output.Copy("fonts/" + name + ".ttf", fs::path("/usr/share/fonts") / font.file);
      bake.output.Copy("fonts/licences/" + name + ".txt", fs::path("/usr/share/doc") / font.package / "copyright");
    });
  }
}
