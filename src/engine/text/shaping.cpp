/*
 * Runs text through four steps that fill one ShapedText, whose characters match those of the
 * parsed source index by index. Shape parses the markup and chooses a font for each character,
 * then for each stretch between line feeds resolves the directions and shapes it in runs of one
 * font, level and size. DisplayOrder serves later, once lines are known, to turn reading order
 * into the order from left to right.
 */
#include "engine/text/shaping.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <numeric>

#include "engine/text/font_face.h"

namespace {

constexpr char32_t kNarrowNoBreakSpace = 0x202F;
constexpr float kNarrowSpaceWidening = 1.5f;

// Such characters, a joiner or a line feed for instance, are neither looked up in a font nor
// counted as missing; ChooseFonts leaves them in the font before them.
bool IsInvisible(char32_t c) {
  const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
  return category == HB_UNICODE_GENERAL_CATEGORY_CONTROL || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

// HarfBuzz draws a space that a font lacks, such as the narrow no-break space that French sets between thousands, with
// the font's own space made as wide as it should be.
bool IsSpace(char32_t c) {
  return hb_unicode_general_category(hb_unicode_funcs_get_default(), c) == HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR;
}

void ChooseFonts(ShapedText& text, Font preferred) {
  Font previous = preferred;
  for (std::size_t i = 0; i < text.characters.size(); ++i) {
    const char32_t c = text.source.characters[i];
    // Marks and joiners stay in the run of the letter they belong to.
    const Font first = fribidi_get_bidi_type(c) == FRIBIDI_TYPE_NSM ? previous : preferred;
    if (!IsInvisible(c) && text.source.styles[i].icon < 0) {
      // Every character but a mark starts again from the preferred font, so a Latin letter after a
      // Korean word does not stay in the Korean font. A space takes the first choice without a
      // lookup. A character that no font has is noted once and left to Main.
      const Font order[] = {first, Font::Main, Font::Russian, Font::Korean, Font::Arabic};
      const Font* found =
          IsSpace(c) ? order : std::ranges::find_if(order, [c](Font font) { return FontFace::Get(font).Has(c); });
      if (found == std::end(order) && text.missing.find(c) == text.missing.npos) text.missing += c;
      previous = found == std::end(order) ? Font::Main : *found;
    }
    text.characters[i].font = previous;
  }
}

void ResolveDirections(ShapedText& text, int begin, int end, bool rightToLeft) {
  const int count = end - begin;
  const std::vector<FriBidiChar> characters(text.source.characters.begin() + begin,
                                            text.source.characters.begin() + end);
  std::vector<FriBidiCharType> types(count);
  fribidi_get_bidi_types(characters.data(), count, types.data());
  // Without a right-to-left character the levels stay 0, even when rightToLeft is set.
  if (std::ranges::none_of(types, [](FriBidiCharType type) { return FRIBIDI_IS_RTL(type); })) return;

  std::vector<FriBidiBracketType> brackets(count);
  std::vector<FriBidiLevel> levels(count);
  fribidi_get_bracket_types(characters.data(), count, types.data(), brackets.data());
  // ON lets the first strong character decide. In a left-to-right line, Latin letters get level 0,
  // Hebrew ones 1, and digits after the Hebrew 2.
  FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &direction, levels.data())) return;
  for (int i = 0; i < count; ++i) {
    text.characters[begin + i].level = levels[i];
  }
}

bool IsDigit(char32_t c) {
  return hb_unicode_general_category(hb_unicode_funcs_get_default(), c) == HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER;
}

void ShapeRun(ShapedText& text, int begin, int end, hb_buffer_t* buffer, bool evenDigits) {
  const std::u32string& all = text.source.characters;
  const FontFace& face = FontFace::Get(text.characters[begin].font);
  hb_buffer_clear_contents(buffer);
  // The whole text is passed with the run as a window into it. HarfBuzz thus sees the neighbours,
  // which Arabic joining needs across runs, and each cluster is an index into the whole text, as
  // the loop below relies on.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(all.data()), static_cast<int>(all.size()), begin,
                      end - begin);
  hb_buffer_set_direction(buffer, text.characters[begin].level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  // The direction is set before this, because the guess fills in only what is still unset, here
  // the script and language.
  hb_buffer_guess_segment_properties(buffer);
  // The main font's "fi" loses its dot and reads like another letter.
  std::vector<hb_feature_t> features;
  if (text.characters[begin].font != Font::Arabic)
    features.push_back({HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END});
  if (evenDigits) features.push_back({HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END});
  hb_shape(face.Shaper(), buffer, features.data(), static_cast<unsigned>(features.size()));

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  const float scale = face.SizesPerUnit() * text.source.styles[begin].size;
  for (unsigned i = 0; i < count; ++i) {
    // The glyphs of one cluster lie next to each other, so a first index and a count describe
    // them. When characters merge, the first in the text holds the glyphs, and the others keep
    // none and an advance of 0.
    ShapedCharacter& character = text.characters[infos[i].cluster];
    if (character.glyphCount++ == 0) character.firstGlyph = static_cast<int>(text.glyphs.size());
    ShapedGlyph glyph{infos[i].codepoint, static_cast<float>(positions[i].x_advance) * scale,
                      Vec2(positions[i].x_offset, positions[i].y_offset) * scale};
    // HarfBuzz gives a narrow space that the font lacks half the font's space, which between the thousands of a French
    // number is too thin to see at small sizes; three quarters reads as the thin space it is.
    if (all[infos[i].cluster] == kNarrowNoBreakSpace && !face.Has(kNarrowNoBreakSpace))
      glyph.advance *= kNarrowSpaceWidening;
    // Most of the game's fonts have no tabular figures: such a digit is centred in the widest one's room.
    if (evenDigits && IsDigit(all[infos[i].cluster])) {
      // With a widest figure of 10, a digit 6 wide moves right by 2 and takes 10.
      const float even = face.FigureWidth() * scale;
      glyph.offset.x += (even - glyph.advance) / 2;
      glyph.advance = even;
    }
    text.glyphs.push_back(glyph);
    character.advance += glyph.advance;
  }
}

void ShapeParagraph(ShapedText& text, int begin, int end, hb_buffer_t* buffer, bool evenDigits) {
  const auto& styles = text.source.styles;
  // A change of colour or link does not split a run, so kerning and joining go on across it. Only
  // b is tested for an icon, because the loop has already ruled one out at begin.
  const auto sameRun = [&](int a, int b) {
    return text.characters[a].font == text.characters[b].font && text.characters[a].level == text.characters[b].level &&
           styles[a].size == styles[b].size && styles[b].icon < 0;
  };
  while (begin < end) {
    int runEnd = begin + 1;
    if (styles[begin].icon >= 0) {
      text.characters[begin].advance = styles[begin].size * kIconAdvanceSizes;
    } else {
      while (runEnd < end && sameRun(begin, runEnd)) ++runEnd;
      ShapeRun(text, begin, runEnd, buffer, evenDigits);
    }
    begin = runEnd;
  }
}

}  // namespace

ShapedText Shape(std::string_view text, const TextStyle& style) {
  ShapedText shaped{Markup::Parse(text, style.size, style.rich)};
  const std::u32string& characters = shaped.source.characters;
  shaped.characters.resize(characters.size());
  ChooseFonts(shaped, style.font);

  hb_buffer_t* buffer = hb_buffer_create();
  for (std::size_t begin = 0; begin < characters.size();) {
    const std::size_t end = std::min(characters.find('\n', begin), characters.size());
    // Levels and fonts must be settled before ShapeParagraph, which cuts its runs by them.
    ResolveDirections(shaped, static_cast<int>(begin), static_cast<int>(end), style.rightToLeft);
    ShapeParagraph(shaped, static_cast<int>(begin), static_cast<int>(end), buffer, style.evenDigits);
    // The line feed belongs to no paragraph and keeps an advance of 0: in five characters with a
    // feed at 2, the paragraphs are 0 to 2 and 3 to 5, ends excluded.
    begin = end + 1;
  }
  hb_buffer_destroy(buffer);
  return shaped;
}

std::vector<int> DisplayOrder(const ShapedText& text, int begin, int end) {
  std::vector<int> order(end - begin);
  std::iota(order.begin(), order.end(), begin);
  int highest = 0;
  for (const int i : order) highest = std::max<int>(highest, text.characters[i].level);
  // From the innermost level out, every stretch at that level or deeper is turned round.
  for (int level = highest; level > 0; --level) {
    // With levels 0 1 1 2 2 at indexes 0 to 4, level 2 gives 0 1 2 4 3 and level 1 then gives 0 3
    // 4 2 1: the innermost pair, turned twice, reads forwards again. The level is looked up by the
    // index held in the list, since places have already changed.
    const auto inside = [&](int i) { return text.characters[i].level >= level; };
    for (auto from = order.begin(); (from = std::find_if(from, order.end(), inside)) != order.end();) {
      const auto to = std::find_if_not(from, order.end(), inside);
      std::reverse(from, to);
      from = to;
    }
  }
  return order;
}
