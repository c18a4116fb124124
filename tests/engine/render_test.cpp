/*
 * Draws scenes into an off-screen window and compares the captured pixels, then checks physics and
 * picture files. Most render tests build images on the canvas and read single points through
 * ColorAt, which captures the screen anew on each call. Others change one thing, such as a
 * material or a cover, and compare what is drawn before and after. The physics test steps frames
 * to let bodies move, and the last test needs neither stage nor window.
 */
#include <thread>

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/window/window.h"
#include "support/folders.h"
#include "support/log_capture.h"
#include "support/stage.h"

namespace {

// kNothing is what a point reads as where nothing was drawn.
constexpr Color32 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kNothing{0, 0, 0};

class RenderTest : public Stage {
 protected:
  static SpritePtr Plain(Color32 color) { return SpriteOf(Texture::From(Picture(200, 200, color))); }

  static Image* AddImage(Node* parent, SpritePtr sprite, Vec2 position = {}) {
    return parent->AddChild("image")->Place(Anchor::Center, position, {200, 200})->Add<Image>(std::move(sprite));
  }

  static Color32 ColorAt(Vec2 point) {
    // Rows of the capture run against the y of Pixel, so the point is negated to get its row,
    // while x is taken as it is.
    return Screen::Capture().At(static_cast<int>(Pixel(point).x), static_cast<int>(Pixel(-point).y));
  }

  // One for the whole process, as in the game.
  static void SetUpTestSuite() { static Window window({.size = {1080, 1920}, .offScreen = true}); }
};

TEST_F(RenderTest, BatchingNeverChangesWhatCoversWhat) {
  const SpritePtr red = Plain(kRed);
  AddImage(canvas, red, {-100, 300});
  AddImage(canvas, Plain(kGreen), {0, 300});
  // The first and third share a sprite, which invites drawing them together. Either way of merging
  // them would show: green at 50 or red at -50.
  AddImage(canvas, red, {100, 300});
  EXPECT_EQ(ColorAt({-50, 300}), kGreen);
  EXPECT_EQ(ColorAt({50, 300}), kRed);
  // The same place mirrored vertically is empty, which would fail if ColorAt had its rows upside
  // down.
  EXPECT_EQ(ColorAt({50, -300}), kNothing);
}

// A graphic with a material is always drawn whole and hides nothing.
TEST_F(RenderTest, LeavingOutClearPlainAndCoveredPartsChangesNoPixel) {
  // A disc of radius 80 around a centre 5 pixels off the middle, so a picture drawn upside down
  // would differ.
  const auto disc = [](auto colorAt) {
    Picture picture(200, 200);
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 200; ++x) {
        if (const float away = Vec2(x - 100, y - 95).Length(); away < 80) picture.At(x, y) = colorAt(x, away);
      }
    }
    return Sprite{Texture::From(std::move(picture)), {200, 200}};
  };
  Sprite panel = disc([](int, float away) { return away < 70 ? kGreen : kRed; });
  // The border keeps the rim at its size while the flat green middle stretches, so there is a
  // large plain part that could be drawn more cheaply.
  panel.border = {70, 70, 70, 70};
  const Sprite ring = disc([](int, float away) { return away < 70 ? Color32{0, 0, 0, 0} : kBlue; });
  // The colour changes across the width, so this disc has no plain middle.
  const Sprite shaded = disc([](int x, float) { return Color32::From({x / 200.0f, 0.5f, 0.2f}); });

  Node* mask = canvas->AddChild("mask")->Place(Anchor::Center, {0.3f, 0.6f}, {700, 700});
  mask->Add<Mask>(150);
  std::vector<Image*> images;
  for (int i = 0; i < 12; ++i) {
    const auto sprite = std::make_shared<Sprite>(std::array{shaded, panel, ring}[i % 3]);
    // Sprites alternate by i % 3, and the last three images go into the mask. Fractional places
    // and sizes put edges between pixels, where a wrongly trimmed part would show.
    Image* image = images.emplace_back(AddImage(i < 9 ? canvas : mask, sprite, {i * 61.3f - 400, i * 173 % 700 - 350}));
    image->node->size = {900 - i * 17.7f, 800};
    // Some images are also mirrored, one is turned and two are half clear, so that they must not
    // hide what lies beneath.
    image->node->scale.x = i % 4 == 1 ? -1 : 1;
    image->node->rotation = i == 3 ? 20 : 0;
    image->color.a = i == 4 || i == 6 ? 0.5f : 1;
  }
  // The mask was added before the images outside it, so it has to be raised for its content to be
  // on top.
  mask->BringToFront();
  const Picture lean = Screen::Capture();
  for (Image* image : images) {
    // This shader samples the sprite as usual, so only the way of drawing changes and the two
    // captures can be compared.
    image->material = std::make_shared<Material>("whole", "vec4 Shade() { return Sample(vUv); }");
  }
  const Picture whole = Screen::Capture();
  const auto alike = [](Color32 a, Color32 b) {
    // Allows a summed difference of up to 7 per pixel, enough for rounding between the two ways of
    // drawing.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 8;
  };
  EXPECT_TRUE(std::ranges::equal(lean.pixels, whole.pixels, alike));
}

// As the whole game lies under the loading screen: its pictures wait until it could show.
TEST_F(RenderTest, WhatLiesUnderAnOpaquePictureFillingTheViewIsNotEvenDecodedUntilAskedFor) {
  int decoded = 0;
  // The texture gets a function instead of a picture, so the counter shows when it is decoded.
  const auto hidden = std::make_shared<Texture>([&decoded] {
    ++decoded;
    return Picture(200, 200, kGreen);
  });
  AddImage(canvas, std::make_shared<Sprite>(Sprite{hidden, {200, 200}}));
  Image* cover = AddImage(canvas, Plain(kRed));
  cover->node->Stretch();
  EXPECT_EQ(ColorAt({0, 0}), kRed);
  EXPECT_EQ(decoded, 0);

  // A copy, so the small target and the flag do not touch the main camera.
  Camera camera = Camera::Main();
  camera.target = Texture::Blank(64, 64);
  camera.paintCoveredOnce = true;
  camera.Render();
  EXPECT_EQ(decoded, 1);
  // Render clears the flag itself, so covered pictures are painted in one frame only.
  EXPECT_FALSE(camera.paintCoveredOnce);

  // The cover now spans 100 to 900 in height, leaving the middle to the picture underneath.
  cover->node->Place(Anchor::Center, {0, 500}, {1080, 800});
  EXPECT_EQ(ColorAt({0, 0}), kGreen);
  EXPECT_EQ(ColorAt({0, 500}), kRed);
}

TEST_F(RenderTest, MasksCutUprightAndTurnedPicturesAndRoundTheirCorners) {
  Node* mask = canvas->AddChild("mask")->Place(Anchor::Center, {0, 300}, {100, 100});
  // The mask reaches 50 units each way, so 45 is inside and 55 outside. The point 45, 45 from its
  // centre is about 49.5 from the middle of the corner's circle, beyond the radius of 40, and so
  // is cut.
  mask->Add<Mask>(40);
  Image* image = AddImage(mask, Plain(kBlue));
  for (const float rotation : {0.0f, 30.0f}) {
    image->node->rotation = rotation;
    EXPECT_EQ(ColorAt({45, 300}), kBlue);
    EXPECT_EQ(ColorAt({55, 300}), kNothing);
    EXPECT_EQ(ColorAt({45, 345}), kNothing);
  }
}

TEST_F(RenderTest, ACameraDrawsItsSubjectByDepthIntoATextureTheRightWayUp) {
  Node* studio = canvas->Parent()->AddChild("studio");
  studio->offScreen = true;
  Node* upper = studio->AddChild("near");
  upper->position.y = 1;
  // Added first yet drawn over the green one: depth decides and not the order of adding, with the
  // smaller value in front.
  upper->depth = -1;
  upper->Add<SpriteRenderer>(Plain(kRed));
  studio->AddChild("far")->Add<SpriteRenderer>(Plain(kGreen));
  EXPECT_EQ(ColorAt({0, 0}), kNothing);

  const Camera camera{.orthographicSize = 1, .target = Texture::Blank(64, 64), .subject = studio};
  camera.Render();
  AddImage(canvas, SpriteOf(camera.target));
  // Red sits higher in the studio, so it must fill the upper half here. A target stored upside
  // down would swap the two colours.
  EXPECT_EQ(ColorAt({0, 50}), kRed);
  EXPECT_EQ(ColorAt({0, -50}), kGreen);
}

TEST_F(RenderTest, AMaterialGetsItsParametersAndABrokenOneDrawsPlainly) {
  Image* image = AddImage(canvas, Plain(kRed));
  image->material = std::make_shared<Material>(
      "wipe", "uniform float _Edge; vec4 Shade() { return vWorld.x > _Edge ? vec4(0, 0, 1, 1) : Sample(vUv); }");
  // The edge is in world units and lies between the points 30 and 60 checked below.
  image->material->SetFloat("_Edge", 0.5f);
  EXPECT_EQ(ColorAt({30, 0}), kRed);
  EXPECT_EQ(ColorAt({60, 0}), kBlue);

  LogCapture log;
  image->material = std::make_shared<Material>("broken", "nonsense");
  // A shader that does not compile leaves the sprite drawn as if it had no material, with a
  // message in the log.
  EXPECT_EQ(ColorAt({60, 0}), kRed);
  EXPECT_TRUE(log.Contains("does not compile"));
}

struct Landings : Component, CollisionHandler {
  void OnCollisionEnter2D(Body2D*) override { ++count; }
  int count = 0;
};

using PhysicsTest = Stage;

TEST_F(PhysicsTest, ABoxFallsOntoTheFloorAndAnImpulseMakesItLandAgain) {
  canvas->Add<Physics2D>(100.0f, Vec2{0, -30});
  canvas->AddChild("floor")->Add<Body2D>(BodySettings{.size = {2000, 100}});
  Node* box = canvas->AddChild("box")->Place(Anchor::Center, {0, 900}, {});
  auto* body = box->Add<Body2D>(BodySettings{.dynamic = true, .size = {200, 200}, .massKilograms = 10});
  const auto* landings = box->Add<Landings>();
  Frame::StepFor(2);
  // The floor's top is at 50 and half the box is 100, so it rests at 150.
  EXPECT_NEAR(box->position.y, 150, 3);
  body->AddRelativeImpulse({0, 150});
  Frame::StepFor(0.5f);
  // An impulse of 150 on 10 kg gives 15 metres per second. Against gravity of 30 the top comes
  // after 0.5 seconds at 3.75 metres; with 100 units to the metre that is 375 above 150.
  EXPECT_NEAR(box->position.y, 525, 10);
  Frame::StepFor(1);
  EXPECT_EQ(landings->count, 2);
}

// Workers decode pictures side by side, as the game does at its start. Half-clear pixels keep their straight alpha.
TEST(Pictures, SeveralThreadsDecodeAtOnceAndGetWhatWasSaved) {
  const TempFolder folder;
  std::vector<Picture> saved;
  for (const int size : {1, 37, 256}) {
    // The height differs from the width, so swapped dimensions would be noticed.
    Picture& picture = saved.emplace_back(size, size + 3);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
      const auto byte = [&](std::size_t times) { return static_cast<std::uint8_t>(i * times % 256); };
      picture.pixels[i] = {byte(7), byte(13), byte(29), byte(3)};
    }
    ASSERT_TRUE(picture.SavePng(folder.Path() / fmt::format("{}.png", size)));
  }
  // Declared after the folder and the pictures, so the threads are joined before either is
  // destroyed.
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([&] {
      for (int round = 0; round < 5; ++round) {
        for (const Picture& picture : saved) {
          const std::optional<Picture> read = Picture::Load(folder.Path() / fmt::format("{}.png", picture.width));
          // A failed assertion returns only from this thread's function; the other threads go on.
          ASSERT_TRUE(read);
          EXPECT_EQ(read->height, picture.height);
          EXPECT_TRUE(read->pixels == picture.pixels);
        }
      }
    });
  }
}

}  // namespace
