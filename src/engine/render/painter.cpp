/*
 * Turns rectangles in a node's units into quads in pixels for the draw list. Quad and Draw drop
 * what cannot show and work out how finely the texture is needed; Add then applies tint and clip
 * and computes the corners. Large upright quads without a material pass through AddShaped, which
 * splits them by what the texture holds. The painter keeps references to the list and the visual
 * state, so both must outlive it.
 */
#include "engine/render/painter.h"

#include "engine/render/draw_list.h"
#include "engine/render/texture_shape.h"

namespace {

// Smaller quads are not worth more triangles, nor smaller plain areas a draw call of their own.
constexpr float kLeastShapedPixels = 2500, kLeastPlainPixels = 10000;

Color32 Times(Color32 a, Color32 b) {
  // Adding 127 rounds to the nearest: 100 times 128 gives 12927 / 255, which is 50.
  const auto times = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
  return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a)};
}

// An upright quad without its clear parts, and with no texture where it is of one colour.
void AddShaped(DrawList& list, DrawList::Quad quad, const TextureShape& shape) {
  const Color32 tint = quad.vertices[0].color;
  // A translucent tint lets the background through even where the texture is solid, so nothing may
  // be cut away beneath it.
  if (tint.a == 255) quad.opaque = quad.PixelsOf(shape.opaque);
  const Rect plain = quad.PixelsOf(shape.plain);
  if (plain.Area() >= kLeastPlainPixels) {
    // The surroundings must be added while the quad still has its texture, since the next lines
    // turn it into the plain piece.
    list.AddAround(quad, plain);
    quad.texture = 0;
    quad.vertices[0].color = Times(shape.plainColor, tint);
    // A clear plain area is simply left as a hole.
    if (shape.plainColor.a > 0) list.Add(quad.Cut(plain));
    return;
  }
  for (const Rect& band : shape.bands) {
    if (const Rect part = quad.PixelsOf(band); !part.Empty()) list.Add(quad.Cut(part));
  }
}

// The axis with fewer texels per pixel decides: 200 by 200 texels over 100 by 50 pixels give 2 and
// 4, so 2. The absolute value allows for mirrored texture coordinates.
float TexelsPerPixel(Texture& texture, const Rect& rect, const Rect& uv, const Affine& toPixels) {
  const Vec2 texels = texture.PixelSize() * uv.Size();
  return std::min(std::abs(texels.x / (rect.Width() * toPixels.xAxis.Length())),
                  std::abs(texels.y / (rect.Height() * toPixels.yAxis.Length())));
}

}  // namespace

void Painter::Quad(Texture& texture, const Rect& rect, const Rect& uv, Color color) {
  Quad(texture, rect, uv, color, Affine{});
}

void Painter::Quad(Texture& texture, const Rect& rect, const Rect& uv, Color color, const Affine& within) {
  const Affine toPixels = state_.toPixels * within;
  // An empty rectangle has to go first, as its size is a divisor further on.
  if (rect.Empty() || !toPixels.Bounds(rect).Overlaps(state_.clip.rect)) return;
  Add(texture, rect, uv, color, toPixels, TexelsPerPixel(texture, rect, uv, toPixels));
}

void Painter::Draw(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
  const Sprite::Border& border = sprite.border;
  if (border == Sprite::Border{}) return Quad(*sprite.texture, rect, kWholeTexture, color);
  if (rect.Empty() || !Shows(rect)) return;

  // In a rectangle too small for it the whole border shrinks, so that round corners stay round.
  const float k = std::min({borderScale, rect.Width() / std::max(border.left + border.right, 1.0f),
                            rect.Height() / std::max(border.top + border.bottom, 1.0f)});
  const float xs[] = {rect.min.x, rect.min.x + border.left * k, rect.max.x - border.right * k, rect.max.x};
  // From top to bottom, to pair with `vs`, which starts at the picture's top.
  const float ys[] = {rect.max.y, rect.max.y - border.top * k, rect.min.y + border.bottom * k, rect.min.y};
  const float us[] = {0, border.left / sprite.size.x, 1 - border.right / sprite.size.x, 1};
  const float vs[] = {0, border.top / sprite.size.y, 1 - border.bottom / sprite.size.y, 1};
  // One value for all nine slices, so that they ask for the same size of the texture and the
  // stretched middle does not pick another.
  const float texelsPerPixel = sprite.texture->PixelSize().y / (sprite.size.y * k * PixelsPerUnit());
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect slice{{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}};
      const Rect uv{{us[column], vs[row]}, {us[column + 1], vs[row + 1]}};
      if (!slice.Empty()) Add(*sprite.texture, slice, uv, color, state_.toPixels, texelsPerPixel);
    }
  }
}

void Painter::Add(Texture& texture, const Rect& rect, const Rect& uv, Color color, const Affine& toPixels,
                  float texelsPerPixel) {
  color = color * state_.tint;
  // Premultiplied, as the renderer's blending expects.
  const Color32 tint = Color32::From({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
  if (tint.a == 0) return;

  // An upright quad is cut to the clip here, which keeps it in one batch with its unclipped neighbours.
  const bool upright = toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0;
  Rect shown = rect;
  Clip clip = state_.clip;
  if (upright) {
    shown = rect.Intersection(toPixels.Inverse().Bounds(clip.rect));
    if (shown.Empty()) return;
    // The rectangle is now applied, so the common viewport stands in for it; the rounded part of
    // the clip stays.
    clip.rect = state_.viewport;
  }

  DrawList::Quad quad{.texture = texture.Name(texelsPerPixel),
                      .material = material_,
                      .clip = clip,
                      .bounds = toPixels.Bounds(shown),
                      .upright = upright};
  // A name of 0 would be drawn as a plain coloured quad.
  if (!quad.texture) return;
  const Vec2 corners[] = {shown.min, {shown.max.x, shown.min.y}, shown.max, {shown.min.x, shown.max.y}};
  for (int i = 0; i < 4; ++i) {
    // Measured in the uncut rectangle, so cutting does not shift the picture: a quad 100 wide cut
    // to its left half ends at u = 0.5. The y share is flipped because v runs downwards.
    const Vec2 along = (corners[i] - rect.min) / rect.Size();
    const Vec2 local = state_.rect.Empty() ? along : (corners[i] - state_.rect.min) / state_.rect.Size();
    quad.vertices[i] = {toPixels.Point(corners[i]), uv.min + uv.Size() * Vec2{along.x, 1 - along.y}, local, tint};
  }
  // A material may shade pixels differently from the texture, so its shape would tell nothing
  // reliable.
  const bool worthShaping = upright && !material_ && !uv.Empty() && quad.bounds.Area() >= kLeastShapedPixels;
  const TextureShape* shape = worthShaping ? texture.Shape(texelsPerPixel) : nullptr;
  shape ? AddShaped(list_, quad, *shape) : list_.Add(quad);
}
