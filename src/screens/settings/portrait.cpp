/*
 * Builds the portrait from layers added back to front: ground, rays, ring, face and sparkles.
 */
#include "screens/settings/portrait.h"

#include "screens/shared/frames.h"
#include "ui/skin.h"

void MakePortraitStage(Node* stage, SpritePtr picture, float diameter, float height) {
  // Cuts the rays off at the stage's rounded edge, since they are larger than the stages they are
  // used on.
  stage->Add<Mask>(40);
  stage->AddChild("ground")->Stretch()->Add<Image>(nullptr, Color::Hex(0xa877d4));
  Node* node = stage->AddChild("portrait")->Place(Anchor::Center, {0, height}, {diameter, diameter});
  Skin::Picture(node, "ui/rays")->node->size = {1300, 1300};
  const auto disc = [node](float side, Color tint) {
    Node* shape = node->AddChild("disc")->Place(Anchor::Center, {}, {side, side});
    // A mask's edge stays sharp at any size, which a stretched picture's does not.
    shape->Add<Mask>(side / 2);
    shape->AddChild("fill")->Stretch()->Add<Image>(nullptr, tint);
    return shape;
  };
  // Each disc covers all but the rim of the one before. The rims are 4, 11 and 6 wide, half the
  // differences between the sides, and do not grow with the diameter.
  disc(diameter, Color::Hex(0xd9902a));
  disc(diameter - 8, Color::Hex(0xffd873));
  disc(diameter - 30, kWhite);
  Node* window = disc(diameter - 42, Color::Hex(0xf7b6d9));
  Skin::Ground(window, "ui/glow");
  auto* face = window->AddChild("face")->Stretch()->Add<Image>(std::move(picture));
  // Fills the round window even if the picture has other proportions, at the price of cropping it.
  face->fit = Image::Fit::Cover;

  // Sparkles keep their place relative to the ring, but their sizes are fixed. For a diameter of
  // 570 the first lies 1.22 * 285, about 348, to the left.
  const float r = diameter / 2;
  MenuLayout::AddSparkles(node, {{{-1.22f * r, 0.55f * r}, 76},
                                 {{-1.4f * r, 0.15f * r}, 42},
                                 {{-1.2f * r, -0.6f * r}, 54},
                                 {{1.15f * r, 0.7f * r}, 58},
                                 {{1.38f * r, 0.25f * r}, 84},
                                 {{1.3f * r, -0.35f * r}, 38}});
}
