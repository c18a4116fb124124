// One of the game's font files, opened on first use: HarfBuzz shapes with it and FreeType draws its glyphs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/text_style.h"

struct FT_FaceRec_;
struct hb_font_t;

// Coverage, row by row from the top. `left` and `top` lead from the pen to the first pixel, y up.
struct GlyphBitmap {
  int width = 0, height = 0, left = 0, top = 0;
  std::vector<std::uint8_t> coverage;
};

class FontFace {
 public:
  // A font whose file is missing is logged once and has no characters.
  static FontFace& Get(Font font);

  // `extraWeight` thickens the strokes, by that share of the text size.
  FontFace(const char* file, float scale, float extraWeight);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool Has(char32_t character) const;
  hb_font_t* Shaper() const { return shaper_; }
  // Turns the shaper's units into fractions of the text size.
  float SizesPerUnit() const { return sizesPerUnit_; }
  // In the shaper's units: the advance of its widest figure, as shaped with tabular figures. Not every font has those.
  float FigureWidth() const { return figureWidth_; }

  // With an outline, the glyph grown by that much on every side.
  GlyphBitmap Rasterize(std::uint32_t glyph, float sizePixels, float outlinePixels) const;

 private:
  std::string bytes_;
  FT_FaceRec_* face_ = nullptr;
  hb_font_t* shaper_ = nullptr;
  float scale_, extraWeight_, sizesPerUnit_ = 0, figureWidth_ = 0;
};
