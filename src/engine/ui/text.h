// Rich text in its node's rectangle; markup.h lists the tags. Give it text in reading order, in any script: fonts,
// joining and direction take care of themselves. It is laid out again only when its text, style or rectangle changes.
#pragma once

#include "engine/render/visual.h"
#include "engine/text/text_layout.h"

class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, float size = 36, Color tint = kWhite) : text_(std::move(text)) {
    style.size = size;
    color = tint;
  }

  // Size, least size, alignment, wrapping, font... `rightToLeft` also counts as set in a right-to-left language, and
  // left and right trade places in a mirrored layout (Node::Mirrored).
  TextStyle style;
  // The outline's width is a share of the text size, so it shrinks with the text; 0.1 is a good one.
  float outlineWidth = 0;
  Color outlineColor = kBlack;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  // These return the text, to chain.
  Text* SetOutline(Color outline, float width = 0.1f);
  Text* SetAlign(Align align, VAlign vAlign = VAlign::Middle);
  Text* ShrinkToFit(float minSize);

  // The room it wants at its full size, on one line.
  float PreferredWidth() const;

  // Its words as a player reads them, without tags or icons.
  std::string PlainText() const;
  // Positions in it are measured from the bottom left of the node's rectangle.
  const TextLayout& Layout() const;
  bool Overflows() const { return Layout().overflows; }
  // The characters in it that no font has.
  std::string MissingGlyphs() const;
  // The target of the link at that point of the world.
  std::optional<std::string> LinkAt(Vec2 world) const;

  void Draw(Painter& painter) override;

 private:
  TextStyle EffectiveStyle() const;
  const TextLayout& LayoutIn(Vec2 box) const;
  void DrawGlyphs(Painter& painter, const TextLayout& layout, Vec2 origin, bool outlines) const;

  std::string text_;
  mutable std::optional<TextLayout> layout_;
  mutable TextStyle laidOutStyle_;
  mutable Vec2 laidOutBox_;
};
