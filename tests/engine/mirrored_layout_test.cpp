// A layout that reads right to left: rectangles land on their mirror images, pictures and words are not flipped, and
// nothing moves in a left-to-right language.
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/languages.h"
#include "support/stage.h"

namespace {

class MirroredLayout : public Stage {
 protected:
  // Direction::Reading makes the canvas follow the current language; its children inherit that
  // unless they set a direction of their own.
  MirroredLayout() { canvas->SetDirection(Direction::Reading); }

  static Rect Pixels(const Node* node) { return Camera::Main().WorldToPixels().Bounds(node->WorldRect()); }

  // Checks the left and right edges in screen pixels, since a node's own position stays the same
  // when it is mirrored.
  static void ExpectSpan(const Node* node, float left, float right) {
    const Rect pixels = Pixels(node);
    EXPECT_NEAR(pixels.min.x, left, 0.01f) << node->name;
    EXPECT_NEAR(pixels.max.x, right, 0.01f) << node->name;
  }

  TestLanguages languages_{{{"English", R"({"Word": "Word"})"}, {"Arabic", R"({"Word": "كلمة"})"}}};
};

TEST_F(MirroredLayout, PlacesFollowTheReadingDirectionAndAPictureOfPartsKeepsItsOwn) {
  // The band spans pixels 40 to 1040.
  Node* band = canvas->AddChild("band")->StretchTop(100, 200, 40);
  // In English the right edge is 10 inside the band's 1040, giving 930 to 1030. Mirrored, the left
  // edge is 10 inside 40, giving 50 to 150.
  Node* corner = band->AddChild("corner")->Place(Anchor::BottomRight, {-10, 20}, {100, 50});
  // A fixed direction stops the mirroring inside the picture: its part stays 10 from the left edge
  // of the corner, at 940 and then at 60.
  Node* picture = corner->AddChild("picture")->Stretch()->SetDirection(Direction::LeftToRight);
  Node* part = picture->AddChild("part")->Place(Anchor::Left, {10, 0}, {20, 20});
  Node* arrow = band->AddChild("arrow")->Place(Anchor::Left, {}, {100, 100});
  arrow->flipsWhenMirrored = true;
  Text* caption = band->AddChild("caption")->Stretch()->Add<Text>("Word")->SetAlign(Align::Left);

  struct Case {
    const char* language;
    float cornerLeft, partLeft, arrowLeft;
    bool arrowFlipped, captionOnTheRight;
  };
  // Back to English last: what Arabic mirrored goes back to its place.
  for (const Case& expected : {Case{"English", 930, 940, 40, false, false}, Case{"Arabic", 50, 60, 940, true, true},
                               Case{"English", 930, 940, 40, false, false}}) {
    SCOPED_TRACE(expected.language);
    ASSERT_TRUE(Localization::SetLanguage(expected.language));
    ExpectSpan(corner, expected.cornerLeft, expected.cornerLeft + 100);
    ExpectSpan(part, expected.partLeft, expected.partLeft + 20);
    ExpectSpan(arrow, expected.arrowLeft, expected.arrowLeft + 100);
    // A negative determinant means that the transform flips its content. The arrow asks for that;
    // the corner only moves.
    EXPECT_EQ(arrow->ToWorld().Determinant() < 0, expected.arrowFlipped);
    EXPECT_FALSE(corner->ToWorld().Determinant() < 0) << "only what points along the line is flipped";
    const TextLayout& laidOut = caption->Layout();
    // The band's middle is at 540, so left-aligned text changes sides when the language does.
    EXPECT_EQ(laidOut.bounds.Center().x > 500, expected.captionOnTheRight);
    // The layout's own numbers never change.
    EXPECT_EQ(corner->position, (Vec2{-10, 20}));
  }

  ASSERT_TRUE(Localization::SetLanguage("Arabic"));
  Node* moved = band->AddChild("moved")->Place(Anchor::Left, {}, {60, 60});
  // Setting a world position has to undo the parent's mirroring, or the node would land on the
  // opposite side.
  moved->SetWorldPosition(corner->WorldPosition());
  EXPECT_LT((moved->WorldPosition() - corner->WorldPosition()).Length(), 0.001f);
  // A node that changes parent takes its new parent's direction.
  Node* elsewhere = canvas->AddChild("elsewhere")->Place(Anchor::TopLeft, {}, {100, 100});
  part->SetParent(elsewhere);
  // The new parent spans 980 to 1080 in Arabic. Its direction now applies, so the part sits 10
  // from the right edge; with the old picture's direction it would start at 990.
  ExpectSpan(part, 1050, 1070);
}

TEST_F(MirroredLayout, AMirroredRowStartsAtTheRightAndADragToTheRightScrollsOn) {
  ASSERT_TRUE(Localization::SetLanguage("Arabic"));
  ScrollView* row =
      ScrollView::Build(canvas->AddChild("row")->Place(Anchor::Center, {}, {600, 200}), ScrollView::Axis::Horizontal);
  row->content->size.x = 3000;
  Frame::Step();
  EXPECT_NEAR(Pixels(row->content).max.x, Pixels(row->viewport).max.x, 0.01f);
  // Zero is the start of the row in reading order, here its right end.
  EXPECT_EQ(row->NormalizedPosition(), 0);

  // In a left-to-right row this same drag would pull against the start instead of scrolling on.
  Touch({{0, 0}, {40, 0}, {100, 0}, {160, 0}});
  EXPECT_GT(row->NormalizedPosition(), 0.02f);
  EXPECT_GT(Pixels(row->content).max.x, Pixels(row->viewport).max.x + 50);
}

}  // namespace
