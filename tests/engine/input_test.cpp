/*
 * Drives buttons and scrolling lists with simulated touches and checks who receives them. Touch
 * follows a path of points, and passing false leaves the finger down, so a test can change the
 * scene before it queues the release. The buttons built here add to one shared click counter,
 * which ClicksOf sets to zero before it plays a path.
 */
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "support/stage.h"

namespace {

class InputTest : public Stage {
 protected:
  Button* AddButton(Node* parent, Vec2 position, Vec2 size = {200, 200}, Vec2 anchor = Anchor::Center) {
    Node* node = parent->AddChild("button")->Place(anchor, position, size);
    node->Add<Image>();
    auto* button = node->Add<Button>();
    button->onClick.Set([this] { ++clicks; });
    return button;
  }

  // 600 high in the middle of the screen, with a button over all of its 3000 units.
  ScrollView* AddList() {
    ScrollView* list = ScrollView::Build(canvas->AddChild("list")->Place(Anchor::Center, {}, {400, 600}));
    list->content->size.y = 3000;
    AddButton(list->content, {}, {400, 3000}, Anchor::Top);
    return list;
  }

  int ClicksOf(const std::vector<Vec2>& path) {
    clicks = 0;
    Touch(path);
    return clicks;
  }

  int clicks = 0;
};

TEST_F(InputTest, ASpotlightLiftsAButtonOutOfItsMaskAndOverTheDim) {
  Node* masked = canvas->AddChild("masked")->Place(Anchor::Center, {}, {100, 100});
  masked->Add<Mask>();
  Button* button = AddButton(masked, {});
  EXPECT_EQ(ClicksOf({{0, 0}}), 1);
  // The button reaches 100 units from the centre but its mask only 50, so a tap at 80 is inside
  // the button and still cut off.
  EXPECT_EQ(ClicksOf({{80, 0}}), 0);

  Node* dim = canvas->AddChild("dim")->Stretch();
  dim->Add<Canvas>(SortingLayer::CaseOpening);
  dim->Add<Image>()->raycastTarget = true;
  EXPECT_EQ(ClicksOf({{0, 0}}), 0);

  // A canvas of its own takes the button out of the mask, so 80 now counts, and puts it on a layer
  // above the dim.
  auto* spotlight = button->node->Add<Canvas>(SortingLayer::AdLoader, 4);
  EXPECT_EQ(ClicksOf({{80, 0}}), 1);
  spotlight->takesInput = false;
  EXPECT_EQ(ClicksOf({{0, 0}}), 0);
  spotlight->Destroy();
  dim->Get<Canvas>()->SetEnabled(false);
  EXPECT_EQ(ClicksOf({{0, 0}}), 1);
}

TEST_F(InputTest, APressComesToNothingWhenTheButtonIsCoveredDisabledLeftOrDestroyed) {
  Button* button = AddButton(canvas, {});
  EXPECT_EQ(ClicksOf({{0, 0}, {300, 0}}), 0);
  // The actions capture button by reference, so they act on the button made anew in each round
  // below.
  const Action interruptions[] = {
      [&] { button->SetInteractable(false); },
      [&] { canvas->AddChild("blocker")->Stretch()->Add<Image>()->raycastTarget = true; },
      [&] { button->node->Destroy(); },
  };
  for (const Action& interrupt : interruptions) {
    canvas->DestroyChildren();
    button = AddButton(canvas, {});
    Touch({{0, 0}}, false);
    interrupt();
    Input::QueueRelease(Pixel({0, 0}));
    Frame::Step();
  }
  // Nothing has reset the counter since the first check, so this covers all three interruptions.
  EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, TransparentPixelsAndTheFarSideOfACardTakeNoTaps) {
  Picture leftHalf(2, 1);
  // The default colour is opaque, while the picture's other pixel stays clear. Stretched over 200
  // units, the left pixel covers -100 to 0.
  leftHalf.At(0, 0) = {};
  Button* button = AddButton(canvas, {});
  button->image->sprite = SpriteOf(Texture::From(leftHalf));
  button->image->alphaHitTestThreshold = 0.7f;
  EXPECT_EQ(ClicksOf({{-50, 0}}), 1);
  EXPECT_EQ(ClicksOf({{50, 0}}), 0);

  Node* card = canvas->AddChild("card");
  button->node->SetParent(card);
  // The card starts with its front showing, so a child that belongs to the back gets no taps until
  // the card is turned.
  button->node->Add<Facing>(Facing::Side::Back);
  EXPECT_EQ(ClicksOf({{-50, 0}}), 0);
  card->turn = 180;
  EXPECT_EQ(ClicksOf({{-50, 0}}), 1) << "the back is not mirrored";
}

TEST_F(InputTest, JitterIsATapAndADragStartsWithoutAJump) {
  ScrollView* list = AddList();
  EXPECT_EQ(ClicksOf({{0, 0}, {6, 9}, {-4, 14}}), 1);
  EXPECT_EQ(list->content->position.y, 0);

  clicks = 0;
  Touch({{0, 0}, {0, 40}, {0, 50}}, false);
  // The move to 40 only starts the drag. Scrolling counts from there, so 50 gives 10 units and not
  // 50.
  EXPECT_NEAR(list->content->position.y, 10, 0.01f);
  Input::QueueRelease(Pixel({0, 50}));
  Frame::Step();
  EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, AListCoastsIsCaughtSpringsBackAndFollowsTheWheel) {
  ScrollView* list = AddList();
  // A reference, so it follows the list as frames pass.
  const float& offset = list->content->position.y;
  Touch({{0, -200}, {0, -160}, {0, -120}, {0, -80}, {0, -40}, {0, 0}});
  Frame::StepFor(0.2f);
  // The finger covered only 200 units; the rest is coasting.
  EXPECT_GT(offset, 350);
  const float caughtAt = offset;
  // Touching a coasting list stops it, and that tap must not press the button under it.
  EXPECT_EQ(ClicksOf({{0, 0}}), 0);
  EXPECT_NEAR(offset, caughtAt, 0.01f);

  list->SetNormalizedPosition(1);
  Touch({{0, 250}, {0, 200}, {0, -200}}, false);
  // From the top the finger pulls 450 units down, but the list resists and gives way by less than
  // 200. On release it springs back to 0.
  EXPECT_LT(offset, -50);
  EXPECT_GT(offset, -200);
  Input::QueueRelease(Pixel({0, -200}));
  Frame::StepFor(1.5f);
  EXPECT_NEAR(offset, 0, 0.01f);

  float reported = 1;
  list->onValueChanged.Set([&](Vec2 position) { reported = position.y; });
  Input::QueueWheel(Pixel({0, 0}), -100);
  Frame::StepFor(1);
  // 3000 units of content in a 600-unit view leave 2400 to scroll, and the wheel stops at that
  // end.
  EXPECT_NEAR(offset, 2400, 0.01f);
  EXPECT_NEAR(reported, 0, 0.001f);
}

}  // namespace
