/*
 * Builds layout pieces by stacking small helpers: Picture starts from EmptyPicture and is refitted
 * by Ground and Icon, Term extends Label, and the buttons join GlossyButton with a label or a
 * glyph. A hue's look comes from one table, where a clear outline also selects dark ink. Listeners
 * on the button recolour its label or glyph while it is disabled.
 */
#include "ui/skin.h"

#include <set>

#include "engine/text/unicode.h"
#include "engine/ui/localize.h"
#include "services/game_sounds.h"

namespace Skin {
namespace {

constexpr float kSmallestTextShare = 0.55f;

struct ButtonLook {
  const char* sprite;
  // Clear where the label is dark.
  Color outline;
};

// In the order of Hue, whose value LookOf uses as the index without a check. A new hue needs its
// row at the same place.
constexpr ButtonLook kButtonLooks[] = {
    {"ui/button_green", Color::Hex(0x146040)},
    {"ui/button_pink", Color::Hex(0x92265f)},
    {"ui/button_purple", Color::Hex(0x3b1c52)},
    {"ui/button_blue", Color::Hex(0x1a4f88)},
    {"ui/button_gold", kClear},
    {"ui/button_red", Color::Hex(0x84182c)},
    {"ui/button_cream", kClear},
    {"ui/button_grey", Color::Hex(0x564d62)},
};

const ButtonLook& LookOf(Hue hue) { return kButtonLooks[static_cast<int>(hue)]; }

// Grey, unfaded: its words and glyph turn white on the grey look's outline, which keeps them readable.
Button* GlossyButton(Node* parent, std::string name, Hue hue, Vec2 size) {
  Node* node = Picture(parent, LookOf(hue).sprite)->node;
  node->name = std::move(name);
  node->size = size;
  Button* button = MakeTappable(node);
  button->disabledSprite = ContentStore::Get(LookOf(Hue::Grey).sprite);
  button->disabledColor = kWhite;
  return button;
}

struct TextLook {
  Color color, outline;
  float outlineWidth;
};

void WhiteWhileDisabled(Button* button, Text* label) {
  // The look is saved at each disabling, so that changes made while enabled come back. This relies
  // on the calls alternating, a disabling first: an enabling before it would restore an empty
  // look. The shared_ptr gives the lambda something to write to, as its own captures are const.
  button->onInteractableChanged.Add(*label, [label, enabled = std::make_shared<TextLook>()](bool interactable) {
    if (interactable) {
      std::tie(label->color, label->outlineColor, label->outlineWidth) =
          std::tie(enabled->color, enabled->outline, enabled->outlineWidth);
      return;
    }
    *enabled = {label->color, label->outlineColor, label->outlineWidth};
    label->color = kWhite;
    // Label sets no outline for Dark ink, so the white text gets one at least 0.1 wide.
    label->SetOutline(LookOf(Hue::Grey).outline, std::max(label->outlineWidth, 0.1f));
  });
}

void WhiteWhileDisabled(Button* button, Image* glyph) {
  // The tint is captured once, here, unlike a label's look, so the glyph needs its final colour
  // before this call.
  button->onInteractableChanged.Add(
      *glyph, [glyph, enabled = glyph->color](bool interactable) { glyph->color = interactable ? enabled : kWhite; });
}

}  // namespace

Image* AddImage(Node* node, const std::string& path, Color tint) {
  return node->Add<Image>(ContentStore::Get(path), tint);
}

std::string AttributeIcon(EventItemAttribute attribute) {
  return "ui/icon_" + (attribute == EventItemAttribute::NONE ? "close" : Unicode::ToLower(EnumName(attribute)));
}

Image* Picture(Node* parent, const std::string& path, Color tint) {
  // The node takes the last part of the path as its name, "ui/coin" giving "coin". Without a
  // slash, npos + 1 wraps to 0 and the whole path is the name.
  Image* image = EmptyPicture(parent, path.substr(path.rfind('/') + 1));
  image->sprite = ContentStore::Get(path);
  image->color = tint;
  image->SetNativeSize();
  if (image->sprite && image->sprite->border != Sprite::Border{}) image->fit = Image::Fit::Stretch;
  return image;
}

Image* Ground(Node* parent, const std::string& path, Color tint) {
  Image* image = Picture(parent, path, tint);
  image->fit = Image::Fit::Stretch;
  image->node->Stretch();
  return image;
}

Image* EmptyPicture(Node* parent, std::string name) {
  auto* image = parent->AddChild(std::move(name))->Add<Image>();
  image->fit = Image::Fit::Contain;
  image->hideWithoutSprite = true;
  return image;
}

Image* Icon(Node* parent, const std::string& name, float size, Color tint) {
  // Glyphs that point along the line, or back and forth in time, point the other way in a mirrored screen.
  static const std::set<std::string, std::less<>> kAlongTheLine{"back", "left", "right", "undo", "redo"};
  Image* image = Picture(parent, "ui/icon_" + name, tint);
  // The Contain fit keeps the proportions inside this square: a 40 by 20 glyph without a border is
  // drawn 66 by 33 at size 66.
  image->node->size = {size, size};
  image->node->flipsWhenMirrored = kAlongTheLine.contains(name);
  return image;
}

Image* Backdrop(Node* parent, const std::string& name) {
  Image* image = Ground(parent, "backdrops/" + name);
  image->fit = Image::Fit::Cover;
  image->raycastTarget = true;
  return image;
}

void SetRowInCapitals(std::span<Text* const> labels, const std::vector<std::string>& words,
                      const std::vector<std::string>& mayStand) {
  // Overflows is asked of the label itself, so each candidate is set in turn, and words[i] last,
  // which leaves the capitals in place when all fit. One failure sends the whole row to the second
  // loop. Labels without a word are left alone.
  bool fit = true;
  for (size_t i = 0; i < labels.size() && i < words.size(); ++i) {
    for (const std::string& word : mayStand) {
      labels[i]->SetText(Unicode::ToUpper(word));
      fit = fit && !labels[i]->Overflows();
    }
    labels[i]->SetText(Unicode::ToUpper(words[i]));
    fit = fit && !labels[i]->Overflows();
  }
  if (fit) return;
  for (size_t i = 0; i < labels.size() && i < words.size(); ++i) labels[i]->SetText(words[i]);
}

Text* Label(Node* parent, std::string text, float size, Ink ink) {
  auto* label = parent->AddChild("label")->Stretch()->Add<Text>(std::move(text), size);
  // Size 64 may shrink to 35.2; 44 would reach 24.2 and stops at 26; 20 stays at 20, as the limit
  // must not lie above the size itself.
  label->ShrinkToFit(std::min(size, std::max(kSmallestTextUnits, size * kSmallestTextShare)));
  if (ink == Ink::Dark) {
    label->color = Palette::kInk;
  } else {
    label->SetOutline(Palette::kInk);
  }
  return label;
}

Text* Term(Node* parent, std::string term, float size, Ink ink, bool upperCase) {
  Text* label = Label(parent, {}, size, ink);
  // Without a term no Localize is added, so the label keeps the text that the caller sets.
  if (!term.empty())
    label->node->Add<Localize>(std::move(term), upperCase ? Localize::Case::Upper : Localize::Case::AsWritten);
  return label;
}

Button* MakeTappable(Node* node) {
  // A node without a picture gets a clear one, to have something that takes the touch.
  if (!node->Get<Image>()) node->Add<Image>(nullptr, kClear);
  auto* button = node->Add<Button>();
  node->Add<ButtonClickSound>();
  return button;
}

LabelledButton TextButton(Node* parent, std::string name, Hue hue, std::string term, float textSize) {
  Button* button = GlossyButton(parent, std::move(name), hue, {400, 120});
  const Color outline = LookOf(hue).outline;
  Text* label = Term(button->node, std::move(term), textSize, outline == kClear ? Ink::Dark : Ink::Light);
  // Label gave Light ink the palette's outline; the hue's own replaces it.
  label->outlineColor = outline;
  label->node->Stretch(20, 6, 20, 16);
  WhiteWhileDisabled(button, label);
  return {button, label};
}

Button* IconButton(Node* parent, std::string name, Hue hue, const std::string& icon) {
  Button* button = GlossyButton(parent, std::move(name), hue, {112, 112});
  Image* glyph = Icon(button->node, icon, 66, LookOf(hue).outline == kClear ? Palette::kInk : kWhite);
  glyph->node->position.y = 4;
  WhiteWhileDisabled(button, glyph);
  return button;
}

Button* CloseButton(Node* parent, std::string name) {
  Button* button = IconButton(parent, std::move(name), Hue::Red, "close");
  // The centre is 44 in and 40 down and half the button is 50, so it juts 6 past the side and 10
  // above the top.
  button->node->PlaceCenter(Anchor::TopRight, {-44, -40}, {100, 100});
  button->image->hitPadding = 14;
  return button;
}

Text* TitledPanel(Node* content, std::string titleTerm) {
  Ground(content, "ui/panel");
  // Begins 34 above the edge and is 124 high, which leaves 90 inside.
  Node* ribbon = Picture(content, "ui/header")->node->StretchTop(-34, 124, 110);
  Text* title = Term(ribbon, std::move(titleTerm), 50, Ink::Light);
  title->outlineColor = LookOf(Hue::Pink).outline;
  title->node->Stretch(84, 12, 84, 30);
  return title;
}

Node* ProgressBar(Node* track, Vec2 size, Color tint) {
  track->size = size;
  Ground(track, "ui/bar_back");
  // Starts at width 0: for 40 percent of a 300-wide track the caller sets 120.
  return Picture(track, "ui/bar_fill", tint)->node->Place(Anchor::Left, {}, {0, size.y});
}

}  // namespace Skin
