#include <gtest/gtest.h>

#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "fuzz/fuzzer.h"

namespace {

// Understood here means that the text fits its box.
FuzzTarget LaidOut(std::string seed, TextStyle style) {
  return {seed,
          [style](const std::string& input) {
            const StyledText styled = Markup::Parse(input, style.size);
            EXPECT_EQ(styled.characters.size(), styled.styles.size());
            Markup::ToUpper(input);

            // No text of the game is longer, and layout takes its time.
            const TextLayout layout = LayOutText(input.substr(0, 400), style, {420, 200});
            const auto isPlaced = [](const PlacedGlyph& glyph) {
              return std::isfinite(glyph.pen.x + glyph.pen.y + glyph.size);
            };
            EXPECT_TRUE(std::ranges::all_of(layout.glyphs, isPlaced));
            return !layout.overflows;
          },
          // The markup keeps a style for each character, some 250 bytes, and a fuzzed text may be a megabyte long.
          std::size_t(320) << 20};
}

TEST(FuzzedRichText, MarkupAndLayout) {
  Log::SetLevel(kNoLog);
  Fuzz({LaidOut(R"(Buy <sprite="Gem_icon" index=0> <color=#FFDB32>25</color><br>now!)", {}),
        LaidOut("<size=52>Zoë</size>, <size=80%>so <size=+4>chic</size></size>", {.minSize = 20}),
        LaidOut(R"(<link="https://a.b/c">Terms</link> <noparse><#F00></noparse>)", {.align = Align::Left}),
        LaidOut("سحر 12 <sprite=0> (Zova) عمر", {.font = Font::Arabic, .rightToLeft = true}),
        LaidOut("안녕, <#FF000080>Мода</color>!", {.font = Font::Korean, .wrap = false})},
       {"<",
        ">",
        "</",
        "=",
        "\"",
        "%",
        "\n",
        "\r",
        "\t",
        " ",
        "<br>",
        "<size=1e38>",
        "<size=9000%>",
        "<size=0.001>",
        "</size>",
        "</color>",
        "</link>",
        "<link=>",
        "<noparse>",
        "</noparse>",
        "<sprite=0>",
        "\u202E",
        "\u2067",
        "\u2069",
        "\u200D",
        "\u0301",
        "\u064E",
        "\u00AD",
        "\u2029",
        "\uFFFC",
        "\U0001F457",
        "\xED\xA0\x80",
        "\xF4\x90\x80\x80",
        "لا",
        "ß"});
}

}  // namespace
