/*
 * Builds an accordion header and animates it between two looks. Both looks exist at once: two
 * backgrounds that crossfade and two arrows of which one is scaled to zero. SetOpen chooses the
 * pair to show and retargets all the tweens, so it can be called again before the last change has
 * finished. SetEnabled works apart from that state.
 */
#include "ui/game_inventory_btn.h"

#include "engine/render/content_store.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "services/game_sounds.h"

namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kIconSide = 64;
constexpr float kArrowSide = 44;
constexpr float kMargin = 16;

Node* MakeArrow(Node* button, const char* name, const char* sprite, Color color) {
  Node* arrow = button->AddChild(name);
  // The centre lies 16 + 22 = 38 units in from the right edge, which leaves the arrow a margin of
  // 16.
  arrow->PlaceCenter(Anchor::Right, {-kMargin - kArrowSide / 2, 0}, {kArrowSide, kArrowSide});
  arrow->Add<Image>(ContentStore::Get(sprite), color);
  return arrow;
}

}  // namespace

GameInventoryBtn* GameInventoryBtn::Build(Node* parent, std::string name, Vec2 size, const std::string& iconPath,
                                          std::string term) {
  Node* node = parent->AddChild(std::move(name))->Place(Anchor::Center, {}, size);
  auto* header = node->Add<GameInventoryBtn>();
  const SpritePtr round = ContentStore::Get("ui/round");
  header->iconBG = node->Add<Image>(round, Palette::kInset);
  header->button = node->Add<Button>();
  header->button->pressedScale = 0.98f;
  node->Add<ButtonClickSound>();
  header->iconBG_On = node->AddChild("iconBG_On")->Stretch()->Add<Image>(round, Palette::kPurple.WithAlpha(0));

  Node* icon = node->AddChild("icon")->Place(Anchor::Left, {kMargin, 0}, {kIconSide, kIconSide});
  header->icon = icon->Add<Image>(ContentStore::Get(iconPath), header->iconColor);
  // The insets are 16 + 64 + 12 = 92 on the icon's side and 16 + 44 + 4 = 64 on the arrow's, so a
  // long label shrinks before it runs under either.
  Node* label = node->AddChild("label")->Stretch(kMargin + kIconSide + 12, 4, kMargin + kArrowSide + 4, 4);
  header->label = label->Add<Text>("", 38, Palette::kInk)->SetAlign(Align::Left)->ShrinkToFit(24);
  label->Add<Localize>(std::move(term));

  header->arrowDown = MakeArrow(node, "arrowDown", "ui/icon_down", Palette::kInk);
  header->arrowUp = MakeArrow(node, "arrowUp", "ui/icon_up", kWhite)->SetScale(0);
  return header;
}

void GameInventoryBtn::SetOpen(bool open) {
  Node* shown = open ? arrowUp : arrowDown;
  Node* hidden = open ? arrowDown : arrowUp;
  // Stops a change still under way, whose delayed steps would otherwise work against the new one.
  // The list names its type because nodes, images and a text have no common type to deduce.
  for (Object* target : std::initializer_list<Object*>{shown, hidden, iconBG, iconBG_On, icon, label})
    Tween(target).Kill();
  // This starts 0.1 s in, while the other arrow is still shrinking for another 0.05 s.
  Tween(shown).Scale(1, 0.25f).Ease(Ease::OutBack).Delay(0.1f);
  Tween(hidden).Scale(0, 0.15f).Ease(Ease::Linear);
  Tween(iconBG).Alpha(open ? 0 : 1, kFadeSeconds);
  Tween(iconBG_On).Alpha(open ? 1 : 0, kFadeSeconds);
  Tween(icon).Color(open ? iconColorON : iconColor, kFadeSeconds);
  Tween(label).Color(open ? kWhite : Palette::kInk, kFadeSeconds);
}

void GameInventoryBtn::SetEnabled(bool enabled) {
  button->SetInteractable(enabled);
  // Activity is separate from scale, so enabling the header again brings back the arrow that
  // matches its open or closed state.
  arrowDown->SetActive(enabled);
  arrowUp->SetActive(enabled);
}
