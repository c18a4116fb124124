/*
 * Turns a string into placed glyphs and paints them. `LayoutIn` keeps one layout and redoes it
 * when the text, effective style or box differs, so `Draw`, `LinkAt` and the queries made through
 * `Layout` can share it. It is stored from const methods, and a reference to it holds only until
 * the next layout or `SetText`. Layout positions start at the rectangle's bottom left, so callers
 * add or subtract that corner.
 */
#include "engine/ui/text.h"

#include "engine/render/content_store.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/localization.h"
#include "engine/text/markup.h"
#include "engine/text/unicode.h"

namespace {

// A box that moves changes its size by rounding errors.
constexpr float kSameBoxUnits = 0.005f;

// Letters whose baseline lies between two rows of pixels are blurred.
float OnPixelRow(float y, const Affine& toPixels) {
  // Leaves turned text alone, since its baselines follow no row, and avoids dividing by zero.
  if (toPixels.xAxis.y != 0 || toPixels.yAxis.y == 0) return y;
  // At two pixels per unit from origin 0, y 10.3 lands on 20.6, rounds to 21 and returns as 10.5.
  return (std::round(toPixels.Point({0, y}).y) - toPixels.origin.y) / toPixels.yAxis.y;
}

}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layout_.reset();
}

Text* Text::SetOutline(Color outline, float width) {
  outlineColor = outline;
  outlineWidth = width;
  return this;
}

Text* Text::SetAlign(Align align, VAlign vAlign) {
  style.align = align;
  style.vAlign = vAlign;
  return this;
}

Text* Text::ShrinkToFit(float minSize) {
  style.minSize = minSize;
  return this;
}

TextStyle Text::EffectiveStyle() const {
  TextStyle effective = style;
  effective.rightToLeft |= Localization::IsRightToLeft();
  // A mirrored layout starts its lines from the other side.
  if (node && node->Mirrored() && effective.align != Align::Center)
    effective.align = effective.align == Align::Left ? Align::Right : Align::Left;
  return effective;
}

float Text::PreferredWidth() const { return MeasureText(text_, EffectiveStyle(), INFINITY).x; }

std::string Text::PlainText() const { return style.rich ? Markup::Strip(text_) : text_; }

const TextLayout& Text::Layout() const { return LayoutIn(node->LocalRect().Size()); }

const TextLayout& Text::LayoutIn(Vec2 box) const {
  const TextStyle effective = EffectiveStyle();
  // The style is compared whole, as `style` is public and the language or mirroring may change
  // without a call to this class.
  if (!layout_ || effective != laidOutStyle_ || (box - laidOutBox_).Length() > kSameBoxUnits) {
    layout_ = LayOutText(text_, effective, box);
    laidOutStyle_ = effective;
    laidOutBox_ = box;
  }
  return *layout_;
}

std::string Text::MissingGlyphs() const { return Unicode::Encode(Layout().missing); }

std::optional<std::string> Text::LinkAt(Vec2 world) const {
  return Layout().LinkAt(node->ToWorld().Inverse().Point(world) - node->LocalRect().min);
}

void Text::Draw(Painter& painter) {
  if (text_.empty() || color.a <= 0) return;
  const TextLayout& layout = LayoutIn(painter.NodeRect().Size());
  const Vec2 origin = painter.NodeRect().min;
  // The margin of one text size leaves room for outlines and strokes beyond the bounds.
  if (!painter.Shows(Rect{layout.bounds.min + origin, layout.bounds.max + origin}.Grown(layout.size))) return;

  // A pass of its own, so that no outline covers a neighbouring letter.
  if (outlineWidth > 0) DrawGlyphs(painter, layout, origin, true);
  DrawGlyphs(painter, layout, origin, false);
  for (const PlacedIcon& icon : layout.icons) {
    if (const SpritePtr sprite = ContentStore::Get(icon.spritePath))
      painter.Draw(*sprite, {icon.box.min + origin, icon.box.max + origin}, kWhite.WithAlpha(color.a));
  }
}

void Text::DrawGlyphs(Painter& painter, const TextLayout& layout, Vec2 origin, bool outlines) const {
  // The outline lies under the letters too, so it fades faster, lest it show through them.
  const Color outline = outlineColor.WithAlpha(outlineColor.a * color.a * color.a);
  const float pixelsPerUnit = painter.PixelsPerUnit();
  for (const PlacedGlyph& glyph : layout.glyphs) {
    const float pixels = glyph.size * pixelsPerUnit;
    // Asked for at its size on screen, so that scaled text stays sharp. At 40 pixels, a width of
    // 0.1 makes an outline of 4.
    const GlyphAtlas::Entry entry = GlyphAtlas::Get(glyph.font, glyph.id, pixels, outlines ? pixels * outlineWidth : 0);
    if (!entry.page) continue;
    const Vec2 pen{origin.x + glyph.pen.x, OnPixelRow(origin.y + glyph.pen.y, painter.ToPixels())};
    // A glyph's own colour replaces the text's, but still fades with the text's alpha.
    const Color fill = glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
    painter.Quad(*entry.page, {pen + entry.box.min * glyph.size, pen + entry.box.max * glyph.size}, entry.uv,
                 outlines ? outline : fill);
  }
}
