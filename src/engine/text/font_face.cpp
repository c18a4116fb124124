/*
 * Opens the font files and gives HarfBuzz and FreeType the same bytes in memory, one to measure
 * text and the other to draw it. The first call of Get opens all four faces. Rasterize loads a
 * glyph's outline, thickens it if the face asks for that, and passes it on to Render, directly or
 * by way of RenderStroke; whoever receives the glyph also frees it.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <cmath>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace {

FT_Library Library() {
  // Finished while the first face is still being built, so at exit it is destroyed after Get's
  // faces, which need it for FT_Done_Face.
  static struct Holder {
    Holder() { FT_Init_FreeType(&library); }
    ~Holder() { FT_Done_FreeType(library); }
    FT_Library library = nullptr;
  } holder;
  return holder.library;
}

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_F26Dot6 ToFixed(float pixels) { return std::lround(pixels * 64); }

// Turns the glyph into a bitmap, and frees it.
GlyphBitmap Render(FT_Glyph glyph) {
  GlyphBitmap result;
  // On success this frees the outline and puts the bitmap in its place; on failure the glyph stays
  // as it was. Either way one glyph is left to free below.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
    result = {static_cast<int>(drawn->bitmap.width), static_cast<int>(drawn->bitmap.rows), drawn->left, drawn->top};
    for (int y = 0; y < result.height; ++y) {
      // Rows may be padded, so they are found by the pitch and copied one by one into a tightly
      // packed result.
      const std::uint8_t* row = drawn->bitmap.buffer + y * drawn->bitmap.pitch;
      result.coverage.insert(result.coverage.end(), row, row + result.width);
    }
  }
  FT_Done_Glyph(glyph);
  return result;
}

GlyphBitmap RenderStroke(FT_Glyph glyph, float radiusPixels) {
  FT_Stroker stroker = nullptr;
  FT_Stroker_New(Library(), &stroker);
  FT_Stroker_Set(stroker, ToFixed(radiusPixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // Takes the outer border alone, so that filling it gives a solid, grown glyph and not a ring.
  FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  FT_Stroker_Done(stroker);
  return Render(glyph);
}

float WidestFigure(hb_font_t* font) {
  hb_buffer_t* buffer = hb_buffer_create();
  const hb_feature_t tabular{HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_position_t widest = 0;
  // Western, Arabic and Persian digits.
  for (const char32_t zero : {U'0', U'\u0660', U'\u06f0'}) {
    for (char32_t digit = zero; digit < zero + 10; ++digit) {
      hb_codepoint_t glyph = 0;
      // A digit the font lacks is passed over; with none at all the width is 0.
      if (!hb_font_get_nominal_glyph(font, digit, &glyph)) continue;
      hb_buffer_clear_contents(buffer);
      hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(&digit), 1, 0, 1);
      // Clearing the buffer also dropped its script and direction, so they are guessed for each
      // digit.
      hb_buffer_guess_segment_properties(buffer);
      hb_shape(font, buffer, &tabular, 1);
      unsigned count = 0;
      const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
      for (unsigned i = 0; i < count; ++i) widest = std::max(widest, positions[i].x_advance);
    }
  }
  hb_buffer_destroy(buffer);
  return static_cast<float>(widest);
}

}  // namespace

FontFace& FontFace::Get(Font font) {
  // These make the four look equally large and bold side by side.
  static FontFace faces[] = {
      {"main.ttf", 1, 0}, {"russian.ttf", 0.9f, 0.022f}, {"korean.ttf", 0.96f, 0.018f}, {"arabic.otf", 0.86f, 0}};
  // The enum's value is the index, so the rows above must keep the order of Font.
  return faces[static_cast<int>(font)];
}

FontFace::FontFace(const char* file, float scale, float extraWeight) : scale_(scale), extraWeight_(extraWeight) {
  const auto path = ContentFolder() / "fonts" / file;
  bytes_ = ReadFile(path).value_or("");
  const auto* data = reinterpret_cast<const FT_Byte*>(bytes_.data());
  if (FT_New_Memory_Face(Library(), data, static_cast<FT_Long>(bytes_.size()), 0, &face_) != 0) {
    face_ = nullptr;
    // The empty font finds no glyphs and ignores being destroyed, so Has and the destructor need
    // no special case.
    shaper_ = hb_font_get_empty();
    Log::Error("The font {} is missing or damaged", path.string());
    return;
  }
  // The blob does not copy, so bytes_ must stay unchanged for as long as the shaper lives.
  hb_blob_t* blob = hb_blob_create(bytes_.data(), bytes_.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  shaper_ = hb_font_create(face);
  // A new HarfBuzz font works in the face's own units: with 1000 to the em and a scale of 0.9,
  // each is 0.0009 of the text size.
  sizesPerUnit_ = scale / static_cast<float>(hb_face_get_upem(face));
  figureWidth_ = WidestFigure(shaper_);
  // The font keeps its own reference to the face, and the face to the blob.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

FontFace::~FontFace() {
  hb_font_destroy(shaper_);
  if (face_) FT_Done_Face(face_);
}

bool FontFace::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(shaper_, character, &glyph);
}

GlyphBitmap FontFace::Rasterize(std::uint32_t glyph, float sizePixels, float outlinePixels) const {
  FT_Glyph shape = nullptr;
  // At 72 dots per inch a point is a pixel, so the size can be given in pixels.
  if (!face_ || FT_Set_Char_Size(face_, 0, ToFixed(sizePixels * scale_), 72, 72) != 0 ||
      FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face_->glyph, &shape) != 0)
    return {};
  if (extraWeight_ > 0) {
    FT_Outline* outline = &reinterpret_cast<FT_OutlineGlyph>(shape)->outline;
    const FT_F26Dot6 extra = ToFixed(sizePixels * extraWeight_);
    FT_Outline_Embolden(outline, extra);
    // Emboldening grows the glyph to the right and up; moving it back by half keeps it centred. At
    // 40 pixels and 0.022, it grows by 56 units and moves by 28.
    FT_Outline_Translate(outline, -extra / 2, -extra / 2);
  }
  return outlinePixels > 0 ? RenderStroke(shape, outlinePixels) : Render(shape);
}
