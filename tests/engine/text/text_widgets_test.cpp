/*
 * Checks the widgets that show and edit text, and the atlas that serves their glyphs. Text lays
 * itself out again when something it depends on changes, Localize feeds it terms in the current
 * language, and InputField writes what is typed into a Text and moves a caret. Input is queued
 * first and takes effect when a frame is stepped; a touch inside the box begins an edit and one
 * outside ends it.
 */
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

constexpr Color kPink = Color::Hex(0xff3d8b);

class TextWidgets : public Stage {
 protected:
  // Needs canvas as soon as Stage is constructed. The box covers the world's origin, so a touch at
  // {0, 0} hits it and one at {0, 500} misses.
  Node* box = canvas->AddChild("box")->Place(Anchor::Center, {}, {400, 100});
};

TEST_F(TextWidgets, ATextIsLaidOutAgainWhenItsWordsStyleOrBoxChange) {
  Text* text = box->Add<Text>("one two", 40);
  EXPECT_EQ(text->Layout().lineCount, 1);
  // Size and style are plain fields, set without a call to the text, so Layout has to notice the
  // change itself.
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
  // Fills the Text at once, with no frame in between. In the Russian term below, the icon's name
  // must keep its case or it would name another icon.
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
  // The line break is dropped, and six characters fit up to "и", so "я" is refused. Backspace then
  // takes the "и" away, which leaves five. The typed tag counts and shows as plain characters.
  Input::QueueText("<br>\nМия");
  Input::QueueKey(Key::Backspace);
  Frame::Step();
  EXPECT_FALSE(Input::BackPressed());
  EXPECT_EQ(label->PlainText(), "<br>М");
  Touch({{0, 500}});

  Touch({{0, 0}});
  Input::QueueText("x");
  // Escape discards the "x" and still reports an end of editing, with the text from before it.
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
  // The caret starts at the end, where Right and Delete change nothing; two steps left put it
  // after the first letter. In the next call Left and Backspace do nothing at the start, and
  // Delete takes that first letter.
  EXPECT_EQ(edit({Key::Right, Key::Delete, Key::Left, Key::Left}, "ар"), "Мария");
  EXPECT_EQ(edit({Key::Home, Key::Left, Key::Backspace, Key::Delete}, "Д"), "Дария");
  EXPECT_EQ(edit({Key::End, Key::Left, Key::Backspace}, "ь"), "Дарья");
}

// The caret stands where the next character goes, as drawn: in a mirrored Arabic field, after a Latin word on its right
// and after an Arabic word on its left.
TEST_F(TextWidgets, AnInputFieldDrawsItsCaretWhereTheTextGoesInEitherDirection) {
  TestLanguages languages({{"English", "{}"}, {"Arabic", "{}"}});
  canvas->SetDirection(Direction::Reading);
  box->Add<Image>();
  Text* label = box->AddChild("label")->Stretch(60, 0, 10, 0)->Add<Text>();
  auto* field = box->Add<InputField>(label);
  // The field makes this node under the label, so it can be found only after the field is added.
  const Node* caret = label->node->Find("caret");
  enum Side { kLeft, kRight };
  const struct {
    const char* language;
    const char* text;
    std::vector<Key> keys;
    Side side;
  } cases[] = {
      {"English", "abc", {}, kRight},    {"English", "abc", {Key::Home}, kLeft},
      {"Arabic", "abc", {}, kRight},     {"Arabic", "abc", {Key::Home}, kLeft},
      {"Arabic", "سحر", {}, kLeft},      {"Arabic", "سحر", {Key::Home}, kRight},
      {"Arabic", "User_سحر", {}, kLeft}, {"Arabic", "سحر ab", {Key::Left, Key::Left}, kLeft},
  };
  for (const auto& [language, text, keys, side] : cases) {
    ASSERT_TRUE(Localization::SetLanguage(language));
    field->SetText(text);
    Touch({{0, 0}});
    for (const Key key : keys) Input::QueueKey(key);
    Frame::Step();
    // The words as drawn, in the world.
    const Affine toWorld = label->node->ToWorld();
    // Turned inside out, so that the first character sets both edges.
    float left = INFINITY, right = -INFINITY;
    for (const PlacedCharacter& placed : label->Layout().characters) {
      // The boxes count from the corner of the label's rectangle, so that corner is added before
      // turning to world coordinates.
      left = std::min(left, toWorld.Point(placed.box.min + label->node->LocalRect().min).x);
      right = std::max(right, toWorld.Point(placed.box.max + label->node->LocalRect().min).x);
    }
    const float drawn = caret->WorldRect().Center().x;
    EXPECT_NEAR(drawn, side == kLeft ? left : right, 0.05f) << language << " " << text;
    Touch({{0, 500}});
  }
}

// Ctrl+A takes the whole line, so that a default name goes at one stroke; the limit shows, and swings at a refusal.
TEST_F(TextWidgets, AnInputFieldSelectsAllAndShowsItsLimit) {
  box->Add<Image>();
  auto* field = box->Add<InputField>(box->AddChild("label")->Stretch()->Add<Text>());
  Text* counter = box->AddChild("counter")->Place(Anchor::Left, {}, {60, 40})->Add<Text>();
  field->counter = counter;
  field->characterLimit = 8;
  field->counterFullColor = kPink;
  field->SetText("User_123");
  Touch({{0, 0}});
  EXPECT_TRUE(counter->Enabled());
  EXPECT_EQ(counter->GetText(), "8/8");
  EXPECT_EQ(counter->color, kPink);

  // The name already has eight characters, so this one is refused and the counter is caught in
  // mid-swing.
  Input::QueueText("x");
  Frame::Step();
  EXPECT_EQ(field->GetText(), "User_123");
  EXPECT_NE(counter->node->scale, Vec2(1, 1));

  Input::QueueKey(Key::SelectAll);
  Frame::Step();
  EXPECT_TRUE(field->AllSelected());
  // Typing replaces the selection, so the full field does not refuse it.
  Input::QueueText("Mia");
  Frame::Step();
  EXPECT_EQ(field->GetText(), "Mia");
  EXPECT_EQ(counter->GetText(), "3/8");
  EXPECT_NE(counter->color, kPink);

  Input::QueueKey(Key::SelectAll);
  Input::QueueKey(Key::Backspace);
  Frame::Step();
  EXPECT_EQ(field->GetText(), "");
  // Brings back the text from when the edit began, not the "Mia" typed during it.
  Input::QueueKey(Key::Escape);
  Frame::Step();
  EXPECT_EQ(field->GetText(), "User_123");
  EXPECT_FALSE(counter->Enabled());
}

TEST(GlyphAtlas, StartsAgainWhenFullAndStillServesEveryGlyph) {
  const auto first = [] { return GlyphAtlas::Get(Font::Main, 40, 300, 0); };
  // A copy, whose page serves only to compare addresses.
  const GlyphAtlas::Entry before = first();
  // The pages of a round live on until the next start, so only then is a new page certain to lie elsewhere in
  // memory: the first glyph is asked for again after each other one, until the atlas starts again and moves it.
  bool moved = false;
  for (std::uint32_t glyph = 1000; glyph < 1080; ++glyph) {
    const GlyphAtlas::Entry entry = GlyphAtlas::Get(Font::Korean, glyph, 400, 40);
    ASSERT_NE(entry.page, nullptr);
    ASSERT_TRUE(entry.uv.max.x <= 1 && entry.uv.max.y <= 1);
    // The loop goes on after the move, so that glyphs asked for after the new start are checked as
    // well.
    if (moved) continue;
    const GlyphAtlas::Entry again = first();
    moved = again.page != before.page;
    if (moved) {
      // A glyph may move to another page, but its box must stay the same, or text would shift on
      // screen.
      EXPECT_EQ(again.box, before.box);
    }
  }
  EXPECT_TRUE(moved) << "the atlas never filled";
  EXPECT_EQ(first().box, before.box);
}

}  // namespace
