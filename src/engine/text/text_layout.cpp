#include "engine/text/text_layout.h"

#include <unicode/brkiter.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/text/localization.h"
#include "engine/text/shaping.h"

namespace {

// As multiples of the text size, the same for every font. Capitals come out in the middle of the line.
constexpr float kAscent = 0.95f;
constexpr float kDescent = 0.25f;
constexpr float kIconCenter = 0.35f;
// Arabic letters reach further up and down, so their lines stand further apart.
constexpr float kArabicLeading = 0.2f;
// The empty margin above and below the letters, which may stick out of the box.
constexpr float kBlankMargins = 0.15f;

constexpr float kTolerance = 0.01f;

// A long compound may be broken where its text holds a soft hyphen; the line then ends in a hyphen.
constexpr char32_t kSoftHyphen = 0xAD;

struct Line {
  int begin = 0, end = 0;  // without the blanks at which it was broken
  float width = 0, size = 0;
  float baseline = 0;  // below the top of the first line
  bool hyphenated = false;
};

// The hyphen that ends a line broken at a soft hyphen, shaped once for a text that has any.
struct Hyphen {
  ShapedText shaped;

  Hyphen(const ShapedText& text, const TextStyle& style) {
    if (text.source.characters.find(kSoftHyphen) != std::u32string::npos) shaped = Shape("-", style);
  }
  bool Usable() const { return !shaped.characters.empty() && shaped.characters[0].glyphCount > 0; }
  // Its advance beside a character of that size.
  float Advance(float size, const TextStyle& style) const { return shaped.characters[0].advance * size / style.size; }
};

// The lines at full size. To shrink a text is to break it for a larger box, and scale the result.
struct Lines {
  std::vector<Line> lines;
  Vec2 extent;
  bool splitAWord = false;

  bool Fit(Vec2 box) const {
    return !splitAWord && extent.x <= box.x + kTolerance &&
           extent.y - lines.front().size * kBlankMargins <= box.y + kTolerance;
  }
};

// An icon stays with its amount, and French sets a blank before these marks.
bool ClingsToPreviousWord(char32_t c) {
  return c == Markup::kIconCharacter || std::u32string_view(U"!?:;»").find(c) != std::u32string_view::npos;
}

bool IsHangul(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF);
}

// Where a line may start, by ICU's line-break rules for the current language. Korean is broken between words only,
// as its readers expect, though the rules allow a break between any two syllables.
std::vector<bool> BreakOpportunities(const std::u32string& text, bool wrap) {
  std::vector<bool> breaks(text.size() + 1, false);
  if (!wrap || text.size() < 2) return breaks;
  thread_local std::map<std::string, std::unique_ptr<icu::BreakIterator>> iterators;
  auto& iterator = iterators[Localization::CurrentLocale()];
  if (!iterator) {
    UErrorCode status = U_ZERO_ERROR;
    iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale(Localization::CurrentLocale()), status));
    if (U_FAILURE(status)) iterator.reset();
    if (!iterator) return breaks;
  }
  icu::UnicodeString units;
  std::vector<int> characterAt;  // by UTF-16 unit
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int before = units.length();
    units.append(static_cast<UChar32>(text[i]));
    characterAt.insert(characterAt.end(), units.length() - before, static_cast<int>(i));
  }
  characterAt.push_back(static_cast<int>(text.size()));
  iterator->setText(units);
  for (int32_t at = iterator->first(); at != icu::BreakIterator::DONE; at = iterator->next()) {
    const int i = characterAt[at];
    if (i <= 0 || i >= std::ssize(text)) continue;
    if (ClingsToPreviousWord(text[i]) || (IsHangul(text[i - 1]) && IsHangul(text[i]))) continue;
    breaks[i] = true;
  }
  return breaks;
}

// Where the line that starts at `begin` ends: at a line feed, at the end of the text, or where the next line starts.
int LineEnd(const ShapedText& text, const std::vector<bool>& breaks, int begin, float width, bool& splitAWord) {
  const std::u32string& characters = text.source.characters;
  float x = 0;
  int at = begin, lastBreak = begin;
  for (; at < std::ssize(characters) && characters[at] != '\n'; ++at) {
    if (at > begin && breaks[at]) lastBreak = at;
    const float advance = text.characters[at].advance;
    x += advance;
    if (x <= width + kTolerance || characters[at] == ' ' || advance == 0 || at == begin) continue;
    splitAWord |= lastBreak == begin;
    return lastBreak == begin ? at : lastBreak;
  }
  return at;
}

Lines BreakLines(const ShapedText& text, const std::vector<bool>& breaks, const TextStyle& style, float width,
                 const Hyphen& hyphen) {
  const std::u32string& characters = text.source.characters;
  const int count = static_cast<int>(characters.size());
  const bool arabic = std::ranges::any_of(text.characters, [](const auto& c) { return c.level > 0; });
  Lines result;
  for (int begin = 0; begin <= count;) {
    const int end = LineEnd(text, breaks, begin, style.wrap ? width : INFINITY, result.splitAWord);
    const bool wrapped = end < count && characters[end] != '\n';
    Line line{begin, end};
    while (wrapped && line.end > begin && characters[line.end - 1] == ' ') --line.end;
    for (int i = begin; i < line.end; ++i) {
      line.width += text.characters[i].advance;
      line.size = std::max(line.size, text.source.styles[i].size);
    }
    if (line.size == 0) line.size = style.size;
    line.hyphenated = wrapped && line.end > begin && characters[line.end - 1] == kSoftHyphen && hyphen.Usable();
    if (line.hyphenated) line.width += hyphen.Advance(text.source.styles[line.end - 1].size, style);
    line.baseline = line.size * kAscent;
    if (!result.lines.empty()) {
      const Line& above = result.lines.back();
      const float step = above.size * kDescent + line.size * (kAscent + (arabic ? kArabicLeading : 0));
      line.baseline = above.baseline + step * style.lineSpacing;
    }
    result.extent = {std::max(result.extent.x, line.width), line.baseline + line.size * kDescent};
    result.lines.push_back(line);
    begin = wrapped ? end : end + 1;
  }
  return result;
}

// The largest scale at which the text fits, in steps of one unit of size.
float FittingScale(const ShapedText& text, const std::vector<bool>& breaks, const TextStyle& style, Vec2 box,
                   const Hyphen& hyphen) {
  if (style.minSize <= 0 || style.minSize >= style.size) return 1;
  for (float size = style.size; size > style.minSize; --size) {
    const Vec2 room = box * (style.size / size);
    if (BreakLines(text, breaks, style, room.x, hyphen).Fit(room)) return size / style.size;
  }
  return style.minSize / style.size;
}

void PlaceLine(const ShapedText& text, const Line& line, Vec2 pen, float scale, const Hyphen& hyphen,
               TextLayout& layout) {
  const auto span = [&](float from, float to) {
    return Rect{{from, pen.y - line.size * scale * kDescent}, {to, pen.y + line.size * scale * kAscent}};
  };
  const Rect whole = span(pen.x, pen.x + line.width * scale);
  layout.bounds = line.begin == 0 ? whole : layout.bounds.Union(whole);
  layout.caret = span(pen.x, pen.x);

  for (const int i : DisplayOrder(text, line.begin, line.end)) {
    const ShapedCharacter& character = text.characters[i];
    const CharacterStyle& style = text.source.styles[i];
    const float size = style.size * scale, left = pen.x, right = left + character.advance * scale;
    if (style.link >= 0) layout.links.push_back({text.source.links[style.link], span(left, right)});
    if (style.icon >= 0) {
      const Vec2 center{(left + right) / 2, pen.y + size * kIconCenter};
      layout.icons.push_back({text.source.icons[style.icon], Rect{center, center}.Grown(size * kIconSizes / 2)});
    }
    for (int g = 0; g < character.glyphCount; ++g) {
      const ShapedGlyph& glyph = text.glyphs[character.firstGlyph + g];
      layout.glyphs.push_back(
          {character.font, glyph.id, size, pen + glyph.offset * scale, style.color, text.source.characters[i]});
      pen.x += glyph.advance * scale;
    }
    layout.characters[i] = {span(left, right), character.level % 2 == 1, true};
    if (i == line.end - 1) layout.caret = character.level % 2 ? span(left, left) : span(right, right);
    pen.x = right;
  }
  if (line.hyphenated) {
    const CharacterStyle& style = text.source.styles[line.end - 1];
    const ShapedGlyph& glyph = hyphen.shaped.glyphs[hyphen.shaped.characters[0].firstGlyph];
    const float size = style.size * scale, ratio = style.size / hyphen.shaped.source.styles[0].size;
    layout.glyphs.push_back(
        {hyphen.shaped.characters[0].font, glyph.id, size, pen + glyph.offset * (scale * ratio), style.color, U'-'});
  }
}

}  // namespace

Rect TextLayout::CaretBefore(std::size_t index) const {
  if (index >= characters.size() || !characters[index].placed) return caret;
  const Rect& box = characters[index].box;
  const float x = characters[index].rightToLeft ? box.max.x : box.min.x;
  return {{x, box.min.y}, {x, box.max.y}};
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
  for (const PlacedLink& link : links)
    if (link.box.Contains(point)) return link.target;
  return std::nullopt;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
  const ShapedText shaped = Shape(text, style);
  const std::vector<bool> breaks = BreakOpportunities(shaped.source.characters, style.wrap);
  const Hyphen hyphen(shaped, style);
  const float scale = FittingScale(shaped, breaks, style, box, hyphen);
  const Lines broken = BreakLines(shaped, breaks, style, box.x / scale, hyphen);

  TextLayout layout;
  layout.size = style.size * scale;
  layout.lineCount = static_cast<int>(broken.lines.size());
  layout.overflows = !shaped.characters.empty() && !broken.Fit(box / scale);
  layout.missing = shaped.missing;
  layout.characters.resize(shaped.characters.size());

  // The alignments count 0, 1, 2 from the left and from the top.
  const float across = static_cast<float>(style.align) / 2, down = static_cast<float>(style.vAlign) / 2;
  const float top = box.y - (box.y - broken.extent.y * scale) * down;
  for (const Line& line : broken.lines)
    PlaceLine(shaped, line, {(box.x - line.width * scale) * across, top - line.baseline * scale}, scale, hyphen,
              layout);
  return layout;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) {
  const ShapedText shaped = Shape(text, style);
  return BreakLines(shaped, BreakOpportunities(shaped.source.characters, style.wrap), style, width,
                    Hyphen(shaped, style))
      .extent;
}
