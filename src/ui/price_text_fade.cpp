/*
 * Shows an amount with its currency sprite at the pointer. One node and one text serve every
 * ShowText, so a new amount replaces the one still in flight.
 */
#include "ui/price_text_fade.h"

#include "engine/scene/node.h"
#include "engine/text/numbers.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "ui/currency_sprite_anim.h"
#include "ui/palette.h"
#include "ui/screen_scaling.h"

PriceTextFade* PriceTextFade::Build(Node* parent) {
  if (inst) return inst;
  Node* node = parent->AddChild("floatingAmount")->Place(Anchor::Center, {}, {600, 100});
  inst = node->Add<PriceTextFade>();
  inst->textValue = node->Add<Text>("", 64, kClear)->SetOutline(Palette::kInk);
  return inst;
}

void PriceTextFade::ShowText(int value, bool gems) {
  if (!inst) return;
  Node* node = inst->node;
  Text* text = inst->textValue;
  text->SetText(Localization::FormatChange(value) + (gems ? "<sprite=\"Gem_icon\" index=0>" : "<sprite=0>"));
  text->color = (value >= 0 ? inst->positiveColor : inst->negativeColor).WithAlpha(0);

  // A tap near the side of the screen must not push digits out of sight.
  const Vec2 pointer = PointerOnCanvas();
  // Half the room the text leaves: a 300-wide text on a 1080-wide canvas may stand up to 390 to
  // either side. A text wider than the canvas gives 0, because std::clamp needs a low bound that
  // is not above the high one.
  const float reach = std::max(0.0f, (CanvasUtils::CanvasSize().x - text->PreferredWidth()) / 2);
  node->position = {std::clamp(pointer.x, -reach, reach), pointer.y - 15};

  Tween(node).Kill();
  Tween(text).Kill();
  Tween(node).Y(pointer.y + 35, 0.4f);
  // Appearing and waiting take 0.4 seconds, so the fade-out begins as the rise ends.
  Sequence(text).Append(Tween(text).Alpha(1, 0.15f)).Wait(0.25f).Append(Tween(text).Alpha(0, 0.15f));
}
