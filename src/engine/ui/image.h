// A sprite over its node's rectangle; without a sprite, a plain rectangle of its colour.
#pragma once

#include "engine/render/painter.h"

class Image : public Graphic {
 public:
  enum class Fit {
    Stretch,  // as a nine-slice where the sprite has a border
    Contain,  // all of it, in proportion
    Cover,    // in proportion, cut to the rectangle
  };

  explicit Image(SpritePtr sprite = nullptr, Color tint = kWhite) : sprite(std::move(sprite)) { color = tint; }

  SpritePtr sprite;
  // Shown in place of `sprite` while set.
  SpritePtr overrideSprite;
  Fit fit = Fit::Stretch;
  float borderScale = 1;
  // For a picture that arrives later: nothing shows until it has.
  bool hideWithoutSprite = false;
  // Touches on pixels less opaque than this miss it. Nine-slices are hit everywhere.
  float alphaHitTestThreshold = 0;
  // Widens the area that takes touches, on every side.
  float hitPadding = 0;

  // Gives the node the sprite's own size.
  void SetNativeSize();

  void Draw(Painter& painter) override;
  bool Hits(Vec2 point, const Rect& rect) const override;

 private:
  Rect PictureRect(const Sprite& shown, const Rect& rect) const;
};
