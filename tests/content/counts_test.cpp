// Counts of days, points and stars as each shipped language writes them.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/text/localization.h"
#include "engine/text/message.h"
#include "engine/text/shaping.h"
#include "engine/text/unicode.h"
#include "util/time_utils.h"

namespace {

constexpr int kCounts[] = {0, 1, 2, 3, 5, 11, 21, 22, 101};

// The nine forms, one for each count, from a language's two forms ("#" is the number).
std::string TwoForms(std::string_view one, std::string_view other, bool zeroIsOne) {
  std::string forms;
  for (const int count : kCounts) {
    std::string form(count == 1 || (zeroIsOne && count == 0) ? one : other);
    form.replace(form.find('#'), 1, std::to_string(count));
    forms += (forms.empty() ? "" : "|") + form;
  }
  return forms;
}

std::string Shown(const std::function<std::string(int)>& show) {
  std::string forms;
  for (const int count : kCounts) forms += (forms.empty() ? "" : "|") + show(count);
  return forms;
}

struct Counts {
  const char* language;
  std::string days, points, stars;
};

// The stars a city asks for stand in a narrow label, where Arabic, Russian and Slovak keep the count on one line
// with its noun. Arabic's two days stand alone in a timer, so nominative; after the reward shop's "in" they are
// genitive.
TEST(Counts, ReadAsEachLanguageWritesThem) {
  const Counts cases[] = {
      {"English", TwoForms("# Day", "# Days", false), TwoForms("# Point", "# Points", false),
       TwoForms("# star needed", "# stars needed", false)},
      {"Arabic", "٠ يوم|يوم واحد|يومان|٣ أيام|٥ أيام|١١ يومًا|٢١ يومًا|٢٢ يومًا|١٠١ يوم",
       "٠ نقطة|نقطة واحدة|نقطتان|٣ نقاط|٥ نقاط|١١ نقطة|٢١ نقطة|٢٢ نقطة|١٠١ نقطة",
       "المطلوب: ٠\u00A0نجمة|المطلوب: نجمة واحدة|المطلوب: نجمتان|المطلوب: ٣\u00A0نجوم|المطلوب: ٥\u00A0نجوم|"
       "المطلوب: ١١\u00A0نجمة|المطلوب: ٢١\u00A0نجمة|المطلوب: ٢٢\u00A0نجمة|المطلوب: ١٠١\u00A0نجمة"},
      {"French", TwoForms("# jour", "# jours", true), TwoForms("# point", "# points", true),
       TwoForms("# étoile requise", "# étoiles requises", true)},
      {"German", TwoForms("# Tag", "# Tage", false), TwoForms("# Punkt", "# Punkte", false),
       TwoForms("# Stern nötig", "# Sterne nötig", false)},
      {"Italian", TwoForms("# giorno", "# giorni", false), TwoForms("# punto", "# punti", false),
       TwoForms("Serve # stella", "Servono # stelle", false)},
      {"Korean", "0일|1일|2일|3일|5일|11일|21일|22일|101일",
       "0포인트|1포인트|2포인트|3포인트|5포인트|11포인트|21포인트|22포인트|101포인트",
       "별 0개 필요|별 1개 필요|별 2개 필요|별 3개 필요|별 5개 필요|별 11개 필요|별 21개 필요|별 22개 필요|별 101개 "
       "필요"},
      // Brazil says "0 pontos", although the language's plural rule counts 0 with 1.
      {"Portuguese (Brazil)", TwoForms("#\u00A0dia", "#\u00A0dias", false),
       TwoForms("#\u00A0ponto", "#\u00A0pontos", false),
       TwoForms("Precisa de #\u00A0estrela", "Precisa de #\u00A0estrelas", false)},
      {"Russian", "0 дней|1 день|2 дня|3 дня|5 дней|11 дней|21 день|22 дня|101 день",
       "0 баллов|1 балл|2 балла|3 балла|5 баллов|11 баллов|21 балл|22 балла|101 балл",
       "Нужно 0\u00A0звёзд|Нужна 1\u00A0звезда|Нужно 2\u00A0звезды|Нужно 3\u00A0звезды|Нужно 5\u00A0звёзд|"
       "Нужно 11\u00A0звёзд|Нужна 21\u00A0звезда|Нужно 22\u00A0звезды|Нужна 101\u00A0звезда"},
      {"Slovak", "0 dní|1 deň|2 dni|3 dni|5 dní|11 dní|21 dní|22 dní|101 dní",
       "0 bodov|1 bod|2 body|3 body|5 bodov|11 bodov|21 bodov|22 bodov|101 bodov",
       "Treba 0\u00A0hviezd|Treba 1\u00A0hviezdu|Treba 2\u00A0hviezdy|Treba 3\u00A0hviezdy|Treba 5\u00A0hviezd|"
       "Treba 11\u00A0hviezd|Treba 21\u00A0hviezd|Treba 22\u00A0hviezd|Treba 101\u00A0hviezd"},
      {"Spanish", TwoForms("#\u00A0día", "#\u00A0días", false), TwoForms("# punto", "# puntos", false),
       TwoForms("Necesitas #\u00A0estrella", "Necesitas #\u00A0estrellas", false)},
  };
  for (const Counts& expected : cases) {
    ASSERT_TRUE(Localization::SetLanguage(expected.language));
    // A countdown of a day or more is said in whole days.
    EXPECT_EQ(Shown([](int n) {
                return n == 0 ? Localization::Message("Countdown/Days", 0)
                              : TimeUtils::ConvertMillisToStringHMS(n * TimeUtils::kMillisPerDay + 5000);
              }),
              expected.days)
        << expected.language;
    EXPECT_EQ(Shown([](int n) { return Localization::Message("Points/Count", n); }), expected.points)
        << expected.language;
    EXPECT_EQ(Shown([](int n) { return Localization::Message("X_STARS_REQUIRED", n); }), expected.stars)
        << expected.language;
  }
  ASSERT_TRUE(Localization::SetLanguage("Arabic"));
  EXPECT_EQ(TimeUtils::ConvertMillisToStringHMS(2 * TimeUtils::kMillisPerDay, false, "Countdown/DaysAfterLabel"),
            "يومين");
  EXPECT_TRUE(Localization::MissingTerms().empty());
  Localization::Reset();
}

// English counts its nouns as the other languages do: a term that some language gives plural forms has them in English.
TEST(Counts, EnglishSaysOneOfAThing) {
  const auto read = [](const std::string& language) {
    return nlohmann::json::parse(ReadFile(ContentFolder() / "languages" / (language + ".json")).value_or("{}"));
  };
  const nlohmann::json english = read("English");
  std::set<std::string> counted, uncounted;
  for (const std::string& language : Localization::Languages()) {
    const nlohmann::json terms = read(language);
    for (const auto& [term, text] : terms.items())
      if (text.is_string() && text.get<std::string>().find(", plural,") != std::string::npos) counted.insert(term);
  }
  for (const std::string& term : counted)
    if (english.value(term, "").find(", plural,") == std::string::npos) uncounted.insert(term);
  EXPECT_THAT(uncounted, testing::IsEmpty());

  ASSERT_TRUE(Localization::SetLanguage("English"));
  const std::pair<std::string, std::string> cases[] = {
      {Localization::Message("LIVE_GET_X_STARS_FROM_Y_EVENT", 1, "Tea Party"), "Win 1 star in this show: Tea Party"},
      {Localization::Message("FreeXcoins", 1), "1 free coin"},
      {Localization::Message("FreeXcoins", 1500), "1,500 free coins"},
      {Localization::Message("OPEN_X_ANY_LOOTBOX", 2), "Open 2 boxes"},
      {Localization::Message("HouseAd_RewardIn", 1), "Reward in 1\u00A0second"},
  };
  for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
  Localization::Reset();
}

// The characters of a one-line text as they stand on the screen, from left to right, without the invisible marks.
std::string AsSeen(const std::string& text) {
  const ShapedText shaped = Shape(text, {.rightToLeft = Localization::IsRightToLeft()});
  std::u32string seen;
  for (const int i : DisplayOrder(shaped, 0, static_cast<int>(shaped.characters.size())))
    if (shaped.characters[i].advance > 0) seen += shaped.source.characters[i];
  return Unicode::Encode(seen);
}

// A reward's "times a hundred" reads sign first, which in Arabic is on the right.
TEST(Counts, AMultiplierReadsSignFirstInTheDigitsOfTheGame) {
  for (const std::string& language : Localization::Languages()) {
    ASSERT_TRUE(Localization::SetLanguage(language));
    EXPECT_EQ(AsSeen(Localization::Message("Multiplier", 100)), language == "Arabic" ? "١٠٠×" : "×100") << language;
  }
  EXPECT_TRUE(Localization::MissingTerms().empty());
  Localization::Reset();
}

}  // namespace
