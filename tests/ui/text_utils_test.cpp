/*
 * Checks the text helpers on a live stage: finding and colouring inflected words, composing terms
 * from localized content, mirroring for Arabic, opening links and counting numbers up. The fixture
 * supplies three small languages, and a test that needs another one switches through Localization
 * and then reads what the text shows. Fonts, links and counts also need frames or touches, so
 * those tests step the clock between an action and its check.
 */
#include "ui/text_utils.h"

#include <gmock/gmock.h>

#include "data/campaign.h"
#include "engine/text/markup.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "platform/links.h"
#include "support/languages.h"
#include "support/log_capture.h"
#include "support/stage.h"
#include "ui/font_swapper.h"
#include "ui/on_localize_string_format.h"
#include "ui/open_hyperlinks.h"

namespace {

using enum EventItemAttribute;
using testing::ElementsAre;

// The Russian table holds just a stem, which is enough for the word tests, and the Arabic one just
// the pattern with an argument.
class Texts : public Stage {
 protected:
  Text* AddText(std::string text = {}) {
    return canvas->AddChild("text")->Place(Anchor::Center, {}, {600, 100})->Add<Text>(std::move(text));
  }

  TestLanguages languages_{{
      {"English", R"({"Attrib_CUTE": "Cute", "Makeup": "Make-up", "Tattoos": "Ink", "Campaign_2/7": "Gala",
                      "Cases/Gold_5": "Gold box", "Win": "Win {0}"})"},
      {"Russian", R"({"Attrib_CUTE": "Мил"})"},
      {"Arabic", R"({"Win": "اربح {0}"})"},
  }};
};

TEST_F(Texts, AWordIsTakenInItsInflectedForm) {
  // A form ends at a space, a comma or a full stop with more text after it. "the cutest." ends
  // with its stop and gives the plain word back, as does a text without the word.
  const std::pair<const char*, const char*> cases[] = {
      {"a cuter look", "cuter"}, {"cutest. Go", "cutest"}, {"cutely,x. y", "cutely"},
      {"the cutest.", "cute"},   {"plain", "cute"},
  };
  for (const auto& [text, form] : cases) EXPECT_EQ(TextUtils::GetWordVariant(text, "cute"), form) << text;

  Localization::SetLanguage("Russian");
  // The stem "Мил" is matched whatever its case, and the whole word around it is coloured, ending
  // included.
  EXPECT_EQ(TextUtils::ColorizeWords("милый, очень милый", {CUTE, NONE}),
            "<color=#FFDB32>милый</color>, очень <color=#FFDB32>милый</color>");
  // Marked words are coloured for the given attributes only, whatever their inflection; other marks vanish.
  EXPECT_EQ(TextUtils::ColorizeWords(
                "Будь <attr=CUTE>милой</attr> и <attr=COOL>смелой</attr>, <attr=CUTE>милая</attr>", {CUTE, FORMAL}),
            "Будь <color=#FFDB32>милой</color> и смелой, <color=#FFDB32>милая</color>");
  // Without a closing mark the text comes back unchanged.
  EXPECT_EQ(TextUtils::ColorizeWords("a <attr=CUTE>broken mark", {CUTE}), "a <attr=CUTE>broken mark");
  // Capitals leave the marks as they are.
  EXPECT_EQ(TextUtils::ColorizeWords(Markup::ToUpper("будь <attr=CUTE>милой</attr>"), {CUTE}),
            "БУДЬ <color=#FFDB32>МИЛОЙ</color>");
  // "ё" takes two bytes in UTF-8, so the first letter cannot be treated as the first byte.
  EXPECT_EQ(TextUtils::FirstLetterToUpperCase("ёж"), "Ёж");
  EXPECT_EQ(TextUtils::FirstLetterToUpperCase(""), "");
}

TEST_F(Texts, TermsAreComposedFromTheContent) {
  // The translations differ from their keys, "Makeup" and "Tattoos", so a key shown untranslated
  // would fail here.
  EXPECT_EQ(TextUtils::GetWearableTypeTranslation(WearableHeadType::MAKE_UP), "Make-up");
  EXPECT_EQ(TextUtils::GetWearableTypeTranslation(WearableAestheticsType::TATTOO), "Ink");

  const CampaignItem first{.ID = 1}, second{.ID = 2};
  // Only campaign 2 has a term for event 7, so the lookup must not give up at campaign 1.
  EXPECT_EQ(TextUtils::GetEventTranslation(7, {&first, &second}), "Gala");
  EXPECT_EQ(TextUtils::GetEventTranslation(8, {&first, &second}), "");

  // Starts before the first lookup: the single complaint expected below also shows that the name
  // that was found logged nothing.
  LogCapture log;
  WearableItemCase box;
  box.name = "Gold";
  box.ID = 5;
  EXPECT_EQ(TextUtils::GetWearableTranslation(box), "Gold box");
  box.ID = 6;
  EXPECT_EQ(TextUtils::GetWearableTranslation(box), "Gold");
  EXPECT_THAT(log.Complaints(), ElementsAre("TextUtils :: Missing Translation? Gold"));
}

TEST_F(Texts, AlignmentFontAndArgumentsFollowTheLanguage) {
  canvas->Add<FontSwapper>();
  Frame::Step();
  Text *side = AddText()->SetAlign(Align::Left), *centred = AddText(), *gone = AddText();
  centred->node->Add<Localize>("Win");
  auto* format = centred->node->Add<OnLocalizeStringFormat>(std::vector<std::string>{"125", "ab\ncd"});
  EXPECT_EQ(centred->GetText(), "Win 125");
  // Each line is reversed by itself while the lines keep their order.
  EXPECT_THAT(format->formatArgs_RTL(), ElementsAre("521", "ba\ndc"));

  Localization::SetLanguage("Arabic");
  EXPECT_EQ(centred->GetText(), "اربح ١٢٥");
  FontSwapper::RegisterNew({side, gone});
  // Destroyed while registered, so the swapper must not touch it in the frames that follow.
  gone->node->Destroy();
  Frame::StepFor(0.4f);
  EXPECT_EQ(side->style.font, Font::Arabic);
  for (Text* text : {side, centred}) TextUtils::SetText_RTLfix(text, "x");
  EXPECT_EQ(side->style.align, Align::Right);
  EXPECT_EQ(centred->style.align, Align::Center);

  Localization::SetLanguage("English");
  EXPECT_EQ(side->style.font, Font::Main);
  // The font is back without a frame, but the alignment is checked after new text is set; the left
  // side must survive having been flipped to the right.
  TextUtils::SetText_RTLfix(side, "x");
  EXPECT_EQ(side->style.align, Align::Left);
}

TEST_F(Texts, OnlyATappedWebLinkIsOpened) {
  std::vector<std::string> opened;
  // The opener refers to the local list, so it is removed before the test ends.
  Links::SetOpener([&](const std::string& address) { return opened.push_back(address), true; });
  Text* text = AddText("<link=\"https://example.org\">Terms</link>");
  text->node->Add<OpenHyperlinks>();
  // Inside the box, 600 wide, but beside the word: a second address in the list would give it
  // away.
  Touch({{250, 0}});
  Touch({{0, 0}});
  text->SetText("<link=\"file:///etc/passwd\">Terms</link>");
  Touch({{0, 0}});
  Links::SetOpener(nullptr);
  EXPECT_THAT(opened, ElementsAre("https://example.org"));
}

TEST_F(Texts, ACountUpShowsOneDecimalAndOneShorterThanAFrameJumps) {
  Text* text = AddText("9");
  int completed = 0;
  // The count starts from zero, not from the "9" that the text held.
  TextUtils::AnimateValue(text, 7.5f, 0.5f, [&] { ++completed; });
  Frame::Step();
  EXPECT_EQ(text->GetText(), "0.0");
  Frame::StepFor(0.6f);
  EXPECT_EQ(text->GetText(), "7.5");
  // Shorter than a frame, so one step lands on the target, and a whole number ends without a
  // decimal.
  TextUtils::AnimateValue(text, 40, 0.001f, [&] { ++completed; });
  Frame::Step();
  EXPECT_EQ(text->GetText(), "40");
  EXPECT_EQ(completed, 2);
}

}  // namespace
