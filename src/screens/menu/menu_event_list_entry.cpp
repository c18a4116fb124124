/*
 * Builds one row of an event list and later switches its stars and its lock. Awake lays out the
 * card from left to right and measures the tags' words to share out their room; the name and the
 * lock's text stay empty for the caller. The setters use what Awake made, so they must come after
 * it. The event is held by reference and has to outlive the row.
 */
#include "screens/menu/menu_event_list_entry.h"

#include <numeric>

#include "data/campaign.h"
#include "data/color_utils.h"
#include "engine/text/numbers.h"
#include "ui/skin.h"

namespace {

constexpr float kTextLeft = 146;
// The style tags run from the text's left to the first star, each as wide as its word.
constexpr float kTagHeight = 46, kTagGap = 10, kTagPadding = 16, kLeastTagWidth = 96, kTagsRoom = 446;

// Returns null and adds nothing for an attribute without a colour. Awake leaves such an attribute
// out of the list, so it makes no gap between the tags.
Node* AddAttributeTag(Node* row, EventItemAttribute attribute) {
  const auto color = ColorUtils::AttributeColor(attribute);
  if (!color) return nullptr;
  // Paled, so that the dark word reads on every colour.
  Image* tag = Skin::Picture(row, "ui/pill", color->ToColor() * 0.65f + kWhite * 0.35f);
  tag->borderScale = kTagHeight / 64;
  Text* word = Skin::Term(tag->node, "Attrib_" + std::string(EnumName(attribute)), 27);
  word->ShrinkToFit(Skin::kSmallestTextUnits)->style.wrap = false;
  word->node->Stretch(kTagPadding / 2, 0, kTagPadding / 2, 0);
  return tag->node;
}

void LayOutTags(const std::vector<Node*>& tags) {
  std::vector<float> widths;
  for (const Node* tag : tags) {
    // The width asks for 16 on each side of the word, but AddAttributeTag insets the word by only
    // 8, so a tag can lose 16 before its word has to shrink.
    const float wanted = tag->Find("label")->Get<Text>()->PreferredWidth() + 2 * kTagPadding;
    widths.push_back(std::max(kLeastTagWidth, wanted));
  }
  // Too long together: each gives up the same share, and its word shrinks as far as it may.
  const float gaps = kTagGap * static_cast<float>(std::max<std::size_t>(tags.size(), 1) - 1);
  const float sum = std::accumulate(widths.begin(), widths.end(), 0.0f);
  // Only the tags are scaled, not the gaps. Widths of 180, 160 and 140 make 480, and 500 with two
  // gaps, so each keeps (446 - 20) / 480 = 0.8875 and the last ends at the edge of the room.
  // Without tags the sum is 0, but then the total is within the room and nothing is divided.
  const float keep = sum + gaps > kTagsRoom ? (kTagsRoom - gaps) / sum : 1;
  float x = kTextLeft;
  for (std::size_t i = 0; i < tags.size(); ++i) {
    tags[i]->Place(Anchor::BottomLeft, {x, 32}, {widths[i] * keep, kTagHeight});
    x += widths[i] * keep + kTagGap;
  }
}

}  // namespace

void MenuEventListEntry::Awake() {
  node->Place(Anchor::Top, {}, {1032, 176});
  card_ = Skin::Ground(node, "ui/card");

  medal_ = Skin::Picture(node, "ui/ornament");
  medal_->node->PlaceCenter(Anchor::Left, {78, 3}, {116, 116});
  Skin::Label(medal_->node, Localization::FormatNumber(number_), 46, Skin::Ink::Light);

  eventName = Skin::Label(node, {}, 42)->SetAlign(Align::Left);
  eventName->style.wrap = false;
  eventName->node->Place(Anchor::TopLeft, {kTextLeft, -20}, {630, 66});
  std::vector<Node*> tags;
  for (const EventItemAttribute attribute : {event_.keyAttribute1, event_.keyAttribute2, event_.keyAttribute3}) {
    if (Node* tag = AddAttributeTag(node, attribute)) tags.push_back(tag);
  }
  LayOutTags(tags);

  for (std::size_t i = 0; i < onStars.size(); ++i) {
    Node* place = Skin::Picture(node, "ui/star_empty")->node;
    // The centres are at 632, 690 and 748. The first star's left edge, 602, lies just past the end
    // of the tags' room at 146 + 446 = 592.
    place->PlaceCenter(Anchor::BottomLeft, {632 + 58.0f * i, 58}, {60, 60});
    // The full star lies over the empty one, so SetStars only has to switch this image and the
    // empty one shows when it is off.
    onStars[i] = Skin::Ground(place, "ui/star");
  }

  playEventBtn = Skin::TextButton(node, "playEventBtn", Skin::Hue::Green, "Play").button;
  playEventBtn->node->PlaceCenter(Anchor::Right, {-132, 2}, {208, 116});

  // Has the play button's centre, since SetLocked shows one or the other.
  Node* lock = node->AddChild("locked")->PlaceCenter(Anchor::Right, {-132, 2}, {190, 140});
  Skin::Icon(lock, "lock", 54, Palette::kSoftInk)->node->position.y = 38;
  lockedText = Skin::Label(lock, {}, 30);
  lockedText->style.lineSpacing = 0.9f;
  lockedText->node->StretchBottom(0, 78);
}

void MenuEventListEntry::SetStars(int stars) {
  // Stars fill from the left: 2 turns on the first two. Zero or less turns all off, and 3 or more
  // turns all on.
  for (int i = 0; i < std::ssize(onStars); ++i) onStars[i]->SetEnabled(i < stars);
}

void MenuEventListEntry::SetLocked(bool locked) {
  playEventBtn->node->SetActive(!locked);
  // The lock's node is not kept; it is reached as the parent of its text, so the text must stay a
  // direct child of it.
  lockedText->node->Parent()->SetActive(locked);
  card_->color = locked ? Color::Hex(0xf5eef8) : kWhite;
  medal_->color = locked ? Color::Hex(0xbfb7d0) : Palette::kPink;
  eventName->color = locked ? Palette::kSoftInk : Palette::kInk;
}
