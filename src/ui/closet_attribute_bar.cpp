/*
 * Lays out a pill-shaped bar and animates how much of it shows. A mask pinned to the left edge
 * starts with no width, and the coloured fill inside it keeps its full size, so widening the mask
 * uncovers the fill without stretching it. Init sets the colour and word, and SetSizePct moves the
 * mask.
 */
#include "ui/closet_attribute_bar.h"

#include "data/color_utils.h"
#include "engine/render/content_store.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/palette.h"
#include "ui/skin.h"
#include "ui/text_utils.h"

namespace {

constexpr float kFillHeight = 44;
constexpr float kRim = 4;

}  // namespace

ClosetAttributeBar* ClosetAttributeBar::Build(Node* parent, Vec2 position) {
  Node* node = parent->AddChild("attributeBar");
  auto* bar = node->Add<ClosetAttributeBar>();
  const Vec2 fillSize{bar->maxMaskSize, kFillHeight};
  const SpritePtr pill = ContentStore::Get("ui/pill");
  node->Place(Anchor::Center, position, fillSize + Vec2{kRim, kRim} * 2)->Add<Image>(pill, Palette::kInk);
  bar->maskRt = node->AddChild("maskRt")->Place(Anchor::Left, {kRim, 0}, {0, kFillHeight});
  bar->maskRt->Add<Mask>();
  bar->barImage = bar->maskRt->AddChild("barImage")->Place(Anchor::Left, {}, fillSize)->Add<Image>(pill);
  bar->barText = node->AddChild("barText")->Stretch(14, 0, 14, 0)->Add<Text>("", 32);
  bar->barText->SetOutline(Palette::kInk)->ShrinkToFit(Skin::kSmallestTextUnits);
  return bar;
}

void ClosetAttributeBar::Init(EventItemAttribute attribute) {
  // An attribute without a colour leaves the fill as it was.
  if (const auto color = ColorUtils::AttributeColor(attribute)) barImage->color = color->ToColor();
  barText->SetText(TextUtils::GetWordForAttribute(attribute));
}

void ClosetAttributeBar::SetSizePct(float share) {
  Tween(maskRt).Kill();
  // A share of 0.5 gives 148 of 296 units. NaN fails the test and empties the bar.
  Tween(maskRt).Width(share > 0 ? Clamp01(share) * maxMaskSize : 0, 0.3f).Ease(Ease::Linear);
}
