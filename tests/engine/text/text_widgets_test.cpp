#include <gmock/gmock.h>

#include <set>

#include "engine/text/glyph_atlas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "support/languages.h"
#include "support/stage.h"

namespace {

class TextWidgets : public Stage {
 protected:
  Node* box = canvas->AddChild("box")->Place(Anchor::Center, {}, {400, 100});
};

TEST_F(TextWidgets, ATextIsLaidOutAgainWhenItsWordsStyleOrBoxChange) {
  Text* text = box->Add<Text>("one two", 40);
  EXPECT_EQ(text->Layout().lineCount, 1);
  box->size.x = text->PreferredWidth() - 5;
  EXPECT_EQ(text->Layout().lineCount, 2);
  text->style.size = 30;
  EXPECT_EQ(text->Layout().lineCount, 1);
  text->SetText("a\nb\nc\nd");
  EXPECT_TRUE(text->Overflows());
}

TEST_F(TextWidgets, ALocaliserFollowsTheLanguageWhileHiddenAndKeepsTagsOutOfUpperCase) {
  TestLanguages languages(
      {{"English", R"({"Buy": "Buy"})"}, {"Russian", R"({"Buy": "Купить <sprite=\"Gem_icon\">"})"}});
  Text* text = box->Add<Text>();
  box->Add<Localize>("Buy", Localize::Case::Upper);
  EXPECT_EQ(text->GetText(), "BUY");
  box->SetActive(false);
  Localization::SetLanguage("Russian");
  EXPECT_EQ(text->GetText(), "КУПИТЬ <sprite=\"Gem_icon\">");
}

TEST_F(TextWidgets, AnInputFieldEditsCharactersAndKeepsBackspaceFromTheGame) {
  box->Add<Image>();
  Text* label = box->AddChild("label")->Stretch()->Add<Text>();
  auto* field = box->Add<InputField>(label);
  field->characterLimit = 6;
  std::vector<std::string> ended;
  const Subscription listening = field->onEndEdit.Add([&](std::string text) { ended.push_back(text); });

  Touch({{0, 0}});
  Input::QueueText("<br>\nМия");
  Input::QueueKey(Key::Backspace);
  Frame::Step();
  EXPECT_FALSE(Input::BackPressed());
  EXPECT_EQ(label->PlainText(), "<br>М");
  Touch({{0, 500}});

  Touch({{0, 0}});
  Input::QueueText("x");
  Input::QueueKey(Key::Escape);
  Frame::Step();
  EXPECT_THAT(ended, testing::ElementsAre("<br>М", "<br>М"));
}

TEST_F(TextWidgets, AnInputFieldEditsAtItsCaret) {
  box->Add<Image>();
  auto* field = box->Add<InputField>(box->AddChild("label")->Stretch()->Add<Text>());
  field->SetText("Мия");
  Touch({{0, 0}});
  const auto edit = [&](std::initializer_list<Key> keys, const char* typed) {
    for (const Key key : keys) Input::QueueKey(key);
    Input::QueueText(typed);
    Frame::Step();
    return field->GetText();
  };
  EXPECT_EQ(edit({Key::Right, Key::Delete, Key::Left, Key::Left}, "ар"), "Мария");
  EXPECT_EQ(edit({Key::Home, Key::Left, Key::Backspace, Key::Delete}, "Д"), "Дария");
  EXPECT_EQ(edit({Key::End, Key::Left, Key::Backspace}, "ь"), "Дарья");
}

TEST(GlyphAtlas, StartsAgainWhenFullAndStillServesEveryGlyph) {
  const auto first = [] { return GlyphAtlas::Get(Font::Main, 40, 300, 0); };
  const GlyphAtlas::Entry before = first();
  // The pages of a round live on until the next start, so only then is a new page certain to lie elsewhere in
  // memory: the first glyph is asked for again after each other one, until the atlas starts again and moves it.
  bool moved = false;
  for (std::uint32_t glyph = 1000; glyph < 1080; ++glyph) {
    const GlyphAtlas::Entry entry = GlyphAtlas::Get(Font::Korean, glyph, 400, 40);
    ASSERT_NE(entry.page, nullptr);
    ASSERT_TRUE(entry.uv.max.x <= 1 && entry.uv.max.y <= 1);
    if (moved) continue;
    const GlyphAtlas::Entry again = first();
    moved = again.page != before.page;
    if (moved) {
      EXPECT_EQ(again.box, before.box);
    }
  }
  EXPECT_TRUE(moved) << "the atlas never filled";
  EXPECT_EQ(first().box, before.box);
}

}  // namespace
