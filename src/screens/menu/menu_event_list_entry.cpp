#include "screens/menu/menu_event_list_entry.h"

#include "data/campaign.h"
#include "data/color_utils.h"
#include "ui/skin.h"

namespace {

constexpr float kTextLeft = 146;
constexpr Vec2 kTagSize{142, 46};

void AddAttributeTag(Node* row, int slot, EventItemAttribute attribute) {
  const auto color = ColorUtils::AttributeColor(attribute);
  if (!color) return;
  // Paled, so that the dark word reads on every colour.
  Image* tag = Skin::Picture(row, "ui/pill", color->ToColor() * 0.65f + kWhite * 0.35f);
  tag->borderScale = kTagSize.y / 64;
  tag->node->Place(Anchor::BottomLeft, {kTextLeft + slot * (kTagSize.x + 8), 32}, kTagSize);
  Text* word = Skin::Term(tag->node, "Attrib_" + std::string(EnumName(attribute)), 27)->ShrinkToFit(18);
  word->style.wrap = false;
  word->node->Stretch(8, 0, 8, 0);
}

}  // namespace

void MenuEventListEntry::Awake() {
  node->Place(Anchor::Top, {}, {1032, 176});
  card_ = Skin::Ground(node, "ui/card");

  medal_ = Skin::Picture(node, "ui/ornament");
  medal_->node->PlaceCenter(Anchor::Left, {78, 3}, {116, 116});
  Skin::Label(medal_->node, std::to_string(number_), 46, Skin::Ink::Light);

  eventName = Skin::Label(node, {}, 42)->SetAlign(Align::Left);
  eventName->style.wrap = false;
  eventName->node->Place(Anchor::TopLeft, {kTextLeft, -20}, {630, 66});
  AddAttributeTag(node, 0, event_.keyAttribute1);
  AddAttributeTag(node, 1, event_.keyAttribute2);
  AddAttributeTag(node, 2, event_.keyAttribute3);

  for (std::size_t i = 0; i < onStars.size(); ++i) {
    Node* place = Skin::Picture(node, "ui/star_empty")->node;
    place->PlaceCenter(Anchor::BottomLeft, {632 + 58.0f * i, 58}, {60, 60});
    onStars[i] = Skin::Ground(place, "ui/star");
  }

  playEventBtn = Skin::TextButton(node, "playEventBtn", Skin::Hue::Green, "Play").button;
  playEventBtn->node->PlaceCenter(Anchor::Right, {-132, 2}, {208, 116});

  Node* lock = node->AddChild("locked")->PlaceCenter(Anchor::Right, {-132, 2}, {190, 140});
  Skin::Icon(lock, "lock", 54, Palette::kSoftInk)->node->position.y = 38;
  lockedText = Skin::Label(lock, {}, 30);
  lockedText->style.lineSpacing = 0.9f;
  lockedText->node->StretchBottom(0, 78);
}

void MenuEventListEntry::SetStars(int stars) {
  for (int i = 0; i < std::ssize(onStars); ++i) onStars[i]->SetEnabled(i < stars);
}

void MenuEventListEntry::SetLocked(bool locked) {
  playEventBtn->node->SetActive(!locked);
  lockedText->node->Parent()->SetActive(locked);
  card_->color = locked ? Color::Hex(0xf5eef8) : kWhite;
  medal_->color = locked ? Color::Hex(0xbfb7d0) : Palette::kPink;
  eventName->color = locked ? Palette::kSoftInk : Palette::kInk;
}
