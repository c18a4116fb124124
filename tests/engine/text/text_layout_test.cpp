/*
 * Checks the way from marked-up text to placed glyphs: tags become styles and icons, each
 * character finds a font, the lines are broken and shrunk to fit a box, and right-to-left text is
 * put in screen order. Expected widths are measured with MeasureText in the same style instead of
 * being written as numbers, so the tests do not depend on the exact metrics of a font. Shown turns
 * a layout back into strings, one for each line, for comparison.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/text/markup.h"
#include "engine/text/unicode.h"

namespace {

using testing::ElementsAre;

// Wide enough that the short texts here stay on one line.
constexpr Vec2 kRoomy{2000, 2000};

// The characters of each line as they stand on screen, from left to right.
std::vector<std::string> Shown(const TextLayout& layout) {
  // Y grows upwards, so the greatest key is the top line and comes first. The key is rounded to
  // keep glyphs of one line together despite small fractions.
  std::map<long, std::u32string, std::greater<>> lines;
  for (const PlacedGlyph& glyph : layout.glyphs) lines[std::lround(glyph.pen.y)] += glyph.character;
  std::vector<std::string> result;
  for (const auto& [y, line] : lines) result.push_back(Unicode::Encode(line));
  return result;
}

const std::string kCharm = "سحر", kAge = "عمر";

TEST(Markup, ReadsEverySpellingOfATag) {
  const StyledText text =
      Markup::Parse(R"(<sprite=0><sprite="Gem_icon" index=0><sprite="LockedIcon" index=0/>)"
                    R"(<color=white>a<color=#FF0000>b</color><size=52>c</size></color><color="white"><size=50%>d)",
                    40);
  EXPECT_THAT(text.icons, ElementsAre("icons/Coin_icon_new", "icons/Gem_icon", "icons/LockedIcon"));
  // An icon takes one place among the characters, so the letters stand at 3 to 6, and the styles
  // use the same index.
  ASSERT_EQ(text.characters.substr(3), U"abcd");
  EXPECT_EQ(text.styles[0].color, std::nullopt);
  EXPECT_EQ(text.styles[4].color, Color::Hex(0xFF0000));
  // Closing the inner colour goes back to the white around it, not to no colour.
  EXPECT_EQ(text.styles[5].color, kWhite);
  EXPECT_EQ(text.styles[5].size, 52);
  EXPECT_EQ(text.styles[6].color, kWhite);
  // Half of the base size of 40 given to Parse.
  EXPECT_EQ(text.styles[6].size, 20);
}

TEST(Markup, WhatIsNoTagIsShown) {
  // Among them are tags with a known name but an unusable value, such as a colour of two digits or
  // a size that is negative or not a number.
  for (const char* text : {"1 < 2 > 0", "<3 <>", "<color=#12>", "<size=nan>", "<size=-99>", "<sprite>", "a<b"})
    EXPECT_EQ(Markup::Strip(text), text);
}

TEST(TextLayout, NumbersAndLatinWordsInsideArabicReadTheRightWayRound) {
  // Reversed because Shown reads from left to right on screen, where the first Arabic letter
  // stands furthest right. Digits and Latin words keep their own order in between.
  const std::string charm = Unicode::Reverse(kCharm), age = Unicode::Reverse(kAge);
  const std::pair<std::string, std::string> cases[] = {
      {kCharm + " 125 " + kAge, age + " 125 " + charm},
      {kCharm + " 07:42:10", "07:42:10 " + charm},
      {"Zova style " + kCharm + "!", "!" + charm + " Zova style"},
      {"+5 / 30", "+5 / 30"},
  };
  for (const auto& [text, shown] : cases)
    EXPECT_THAT(Shown(LayOutText(text, {.rightToLeft = true}, kRoomy)), ElementsAre(shown));
}

// The spaces and signs of written numbers, and the isolate around a path, take no box and no room of their own beyond
// the space; and a path inside an Arabic sentence keeps its left-to-right order.
TEST(TextLayout, GroupedNumbersAndIsolatedPathsDrawNoBoxes) {
  for (const Font font : {Font::Main, Font::Russian, Font::Korean, Font::Arabic}) {
    const TextStyle style{.font = font};
    const TextLayout layout =
        LayOutText("1\u202F000 1\u00A0000 0,67\u00A0% ٠٫٦٧٪\u061C \u2066~/a\u2069", style, kRoomy);
    EXPECT_TRUE(layout.missing.empty()) << static_cast<int>(font);
    // What the narrow space adds between two digits is its width: more than nothing, but less than
    // an ordinary space.
    const float narrow = MeasureText("1\u202F0", style, 999).x - MeasureText("10", style, 999).x;
    EXPECT_GT(narrow, 0) << static_cast<int>(font);
    EXPECT_LT(narrow, MeasureText("1 0", style, 999).x - MeasureText("10", style, 999).x) << static_cast<int>(font);
    EXPECT_FLOAT_EQ(MeasureText("1\u2066\u061C0\u2069", style, 999).x, MeasureText("10", style, 999).x);
  }
  // The isolate's own marks are drawn as nothing.
  const auto seen = [](const std::string& text) {
    const TextLayout layout = LayOutText(text, {.rightToLeft = true}, kRoomy);
    std::u32string line;
    for (const PlacedGlyph& glyph : layout.glyphs)
      if (glyph.character != U'\u2066' && glyph.character != U'\u2069') line += glyph.character;
    return Unicode::Encode(line);
  };
  const std::string shown = "~/Pictures/a.png :" + Unicode::Reverse(kCharm);
  EXPECT_EQ(seen(kCharm + ": \u2066~/Pictures/a.png\u2069"), shown);
  // Without the isolate the leading "~/" has no direction of its own, takes that of the Arabic and
  // parts from the rest of the path.
  EXPECT_NE(seen(kCharm + ": ~/Pictures/a.png"), shown);
}

TEST(TextLayout, ArabicJoinsAcrossAColourTagAndWrapsFromTheTop) {
  const auto ids = [](const std::string& text) {
    std::vector<std::uint32_t> result;
    for (const PlacedGlyph& glyph : LayOutText(text, {}, kRoomy).glyphs) result.push_back(glyph.id);
    return result;
  };
  // The last glyph is the rightmost, which is the first letter of the word. Joined to the next
  // letter it has another shape, and so another id, than when it stands alone.
  EXPECT_NE(ids(kCharm).back(), ids("س").back());
  EXPECT_EQ(ids("س<color=red>حر</color>"), ids(kCharm));

  // Room for one word and a little more, so the second must go to the line below.
  const TextLayout layout = LayOutText(kCharm + " " + kAge, {}, {MeasureText(kCharm, {}, 999).x + 10, 200});
  EXPECT_THAT(Shown(layout), ElementsAre(Unicode::Reverse(kCharm), Unicode::Reverse(kAge)));
}

TEST(TextLayout, EachScriptFindsAFontAndTheRestIsReported) {
  const TextLayout layout = LayOutText("aя한س𓀀\n", {}, kRoomy);
  std::vector<Font> fonts;
  for (const PlacedGlyph& glyph : layout.glyphs) fonts.push_back(glyph.font);
  // The hieroglyph has no font, so it stays with the main one and is listed as missing. The line
  // break makes no glyph and is not listed.
  EXPECT_THAT(fonts, ElementsAre(Font::Main, Font::Russian, Font::Korean, Font::Arabic, Font::Main));
  EXPECT_EQ(layout.missing, U"𓀀");
}

// A clock or a count keeps its width as it ticks, in every font, whether or not the font has tabular figures.
TEST(TextLayout, EvenDigitsKeepATickingNumberAsWideInEachFont) {
  for (const Font font : {Font::Main, Font::Russian, Font::Korean, Font::Arabic}) {
    const TextStyle even{.font = font, .evenDigits = true};
    const float width = MeasureText("00:00", even, 999).x;
    for (const char* time : {"11:11", "23:44", "19:07", "88:88"})
      EXPECT_FLOAT_EQ(MeasureText(time, even, 999).x, width) << time << " in font " << static_cast<int>(font);
  }
  // Without them, the main font's figures differ in width.
  EXPECT_LT(MeasureText("11", {}, 999).x, MeasureText("44", {}, 999).x);
}

TEST(TextLayout, ShrinksBeforeItSplitsAWordAndReportsWhatStillOverflows) {
  // Just wide enough for the word at size 30, so shrinking from 50 has to stop there; a least size
  // of 40 stops too early and overflows.
  const float width = MeasureText("Accessories", {.size = 30}, 999).x + 1;
  const TextLayout shrunk = LayOutText("Accessories", {.size = 50, .minSize = 20}, {width, 500});
  EXPECT_FLOAT_EQ(shrunk.size, 30);
  EXPECT_EQ(shrunk.lineCount, 1);
  EXPECT_FALSE(shrunk.overflows);

  EXPECT_TRUE(LayOutText("Accessories", {.size = 50, .minSize = 40}, {width, 500}).overflows);
  EXPECT_TRUE(LayOutText("Accessories", {.size = 50, .wrap = false}, {width, 500}).overflows);
  EXPECT_TRUE(LayOutText("a\nb", {.size = 50}, {500, 60}).overflows);
  // A box without any room must still give an answer.
  EXPECT_TRUE(LayOutText("a b", {.minSize = 10}, {0, 0}).overflows);
}

TEST(TextLayout, BreaksLinesWhereTheWritingAllowsAndKeepsKoreanWordsWhole) {
  const struct {
    const char* text;
    const char* widest;  // the box is just wider than this
    std::vector<std::string> lines;
  } cases[] = {
      {"Bien joué !", "joué !", {"Bien", "joué !"}},
      {"Make-up kit", "Make-up", {"Make-up", "kit"}},
      {"Wear a make-up", "Wear a make-", {"Wear a make-", "up"}},
      {"Ages 3-5", "Ages 3-", {"Ages", "3-5"}},
      {"가나 다라마바", "가나 다라", {"가나", "다라마바"}},
      // A soft hyphen is a place to break a long compound, drawn as a hyphen only where the line breaks.
      {"Schmetterlings\u00ADflügel", "Schmetterlings-", {"Schmetterlings\u00AD-", "flügel"}},
      {"Schmetterlings\u00ADflügel", "Schmetterlingsflügel", {"Schmetterlings\u00ADflügel"}},
  };
  // A hyphen between words allows a break after it, one between digits does not: "3-5" moves down
  // whole although "Ages 3-" would fit. The Korean word moves whole too. A space at a break is
  // dropped.
  for (const auto& [text, widest, lines] : cases) {
    const TextLayout layout = LayOutText(text, {}, {MeasureText(widest, {}, 999).x + 1, 500});
    // The soft hyphen stays among the glyphs, so it is in the expected text even where the line
    // goes on; the drawn hyphen comes after it.
    EXPECT_EQ(Shown(layout), lines) << text;
    EXPECT_FALSE(layout.overflows) << text;
  }
}

TEST(TextLayout, ASoftHyphenTakesNoRoomWhereTheLineGoesOn) {
  for (const Font font : {Font::Main, Font::Russian}) {
    const TextStyle style{.font = font};
    EXPECT_TRUE(LayOutText("Stern\u00ADrock", style, kRoomy).missing.empty()) << static_cast<int>(font);
    EXPECT_FLOAT_EQ(MeasureText("Stern\u00ADrock", style, 999).x, MeasureText("Sternrock", style, 999).x);
  }
}

TEST(TextLayout, AlignsInItsBoxAndFindsTheLinkUnderAPoint) {
  const TextLayout layout = LayOutText("See <link=\"https://example.org/a?b=c\">this</link>",
                                       {.align = Align::Right, .vAlign = VAlign::Top}, {500, 300});
  EXPECT_NEAR(layout.bounds.max.x, 500, 0.01);
  EXPECT_NEAR(layout.bounds.max.y, 300, 0.01);
  // The box starts at its lower left corner, so this point is 5 from the right edge and 20 below
  // the top, on the last word. The next two miss the link: one is on "See", the other is below the
  // line.
  EXPECT_EQ(layout.LinkAt({495, 280}), "https://example.org/a?b=c");
  EXPECT_EQ(layout.LinkAt({layout.bounds.min.x + 5, 280}), std::nullopt);
  EXPECT_EQ(layout.LinkAt({495, 200}), std::nullopt);
}

}  // namespace
