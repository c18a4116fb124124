/*
 * Draws a sprite or a plain quad and answers hit tests, both through `PictureRect`, which scales
 * the sprite about the rectangle's centre according to `fit`.
 */
#include "engine/ui/image.h"

#include "engine/scene/node.h"

void Image::SetNativeSize() {
  if (!sprite) return;
  node->anchorMax = node->anchorMin;
  node->size = sprite->size;
}

Rect Image::PictureRect(const Sprite& shown, const Rect& rect) const {
  if (fit == Fit::Stretch) return rect;
  const Vec2 ratio = rect.Size() / shown.size;
  const Vec2 half = shown.size * (fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y)) / 2;
  return {rect.Center() - half, rect.Center() + half};
}

void Image::Draw(Painter& painter) {
  const Rect& rect = painter.NodeRect();
  const Sprite* shown = overrideSprite ? overrideSprite.get() : sprite.get();
  if (color.a <= 0 || rect.Empty()) return;
  if (!shown) {
    if (!hideWithoutSprite) painter.Quad(*Texture::White(), rect, kWholeTexture, color);
  } else if (fit == Fit::Cover) {
    // The picture overflows the rectangle, so the quad stays and the texture is cropped: a 200 by
    // 100 sprite in a 100 square shows u from 0.25 to 0.75.
    const Vec2 half = rect.Size() / PictureRect(*shown, rect).Size() / 2;
    painter.Quad(*shown->texture, rect, {Anchor::Center - half, Anchor::Center + half}, color);
  } else {
    painter.Draw(*shown, PictureRect(*shown, rect), color, borderScale);
  }
}

bool Image::Hits(Vec2 point, const Rect& rect) const {
  if (!rect.Grown(hitPadding).Contains(point)) return false;
  if (alphaHitTestThreshold <= 0 || !sprite || sprite->border != Sprite::Border{}) return true;
  const Rect picture = PictureRect(*sprite, rect);
  const Vec2 along = (point - picture.min) / picture.Size();
  // The bounds test comes first, so `AlphaAt` is not asked about a point beside a `Contain`
  // picture; y is flipped on the way.
  return picture.Contains(point) && sprite->texture->AlphaAt({along.x, 1 - along.y}) >= alphaHitTestThreshold;
}
