// The pieces that every screen's layout is built from. Each makes a child node of `parent`; place it afterwards:
//   Skin::Picture(card, "ui/coin")->node->Place(Anchor::Left, {20, 0}, {80, 80});
// docs/skin.md lists the pictures. A node that takes taps is named after the field that holds it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/enums.h"
#include "engine/render/content_store.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "ui/palette.h"

namespace Skin {

// No text is drawn smaller than this, in canvas units (1080 across), so that every word reads on a phone. A label that
// would shrink below it takes a second line or shorter words instead.
inline constexpr float kSmallestTextUnits = 26;

// Dark for cream and white grounds; Light is white with a dark outline, for any other.
enum class Ink { Dark, Light };
enum class Hue { Green, Pink, Purple, Blue, Gold, Red, Cream, Grey };

// On the node itself, which keeps its size.
Image* AddImage(Node* node, const std::string& path, Color tint = kWhite);
// The path of an attribute's sign; a cross for NONE.
std::string AttributeIcon(EventItemAttribute attribute);

// At the sprite's native size. A nine-slice stretches; any other picture keeps its proportions.
Image* Picture(Node* parent, const std::string& path, Color tint = kWhite);
// The same, over all of its parent.
Image* Ground(Node* parent, const std::string& path, Color tint = kWhite);
// Empty until it is given a sprite.
Image* EmptyPicture(Node* parent, std::string name);
// `ui/icon_NAME`, centred. An arrow or a step back or forth is flipped in a mirrored screen.
Image* Icon(Node* parent, const std::string& name, float size, Color tint = kWhite);
// `backdrops/NAME`, covering its parent and stopping touches.
Image* Backdrop(Node* parent, const std::string& name);

// Fills its parent, centred; it wraps and then shrinks to fit.
Text* Label(Node* parent, std::string text, float size, Ink ink = Ink::Dark);
// The same, following a term through changes of language.
Text* Term(Node* parent, std::string term, float size, Ink ink = Ink::Dark, bool upperCase = false);
// Sets a row of labels to their words in capitals, or all of them as written when a word in capitals would not fit, so
// that the row keeps one look. Each word of `mayStand` is tried in each label too, so that a row that shows other
// words at other times keeps one look from one time to the next.
void SetRowInCapitals(std::span<Text* const> labels, const std::vector<std::string>& words,
                      const std::vector<std::string>& mayStand = {});

// Makes the node a button that clicks; its image, if it has one, is what takes the touch.
Button* MakeTappable(Node* node);

struct LabelledButton {
  Button* button;
  Text* label;
};
// 400 by 120, grey while not interactable, its label then white on a dark outline. Without a term, the label is the
// caller's to set.
LabelledButton TextButton(Node* parent, std::string name, Hue hue, std::string term = {}, float textSize = 44);
// 112 square.
Button* IconButton(Node* parent, std::string name, Hue hue, const std::string& icon);
// On the top right corner of its parent.
Button* CloseButton(Node* parent, std::string name);

// The cream frame over all of `content`, with a title ribbon on its top edge that reaches 90 into it. Keep the rest 60
// from the other edges. Without a term, the title is the caller's to set.
Text* TitledPanel(Node* content, std::string titleTerm = {});

// A track of that size. Returns the fill, pinned to its left end: set its width.
Node* ProgressBar(Node* track, Vec2 size, Color tint = kWhite);

}  // namespace Skin
