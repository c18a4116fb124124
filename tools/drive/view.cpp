/*
 * Works out from the drawn scene what a tap can reach, which texts show and what is wrong with
 * them. Reach filters the camera's graphics and probes each press target with the engine's own hit
 * test; ReachableTargets and LookAtScreen both build on it. Hit tests use the engine's positions,
 * and a point is flipped once, when it is stored in a Target.
 */
#include "drive/view.h"

#include "data/items.h"
#include "engine/core/json.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/content_store.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/game_controller.h"
#include "game/tutorial/tutorial.h"
#include "game/tutorial/tutorial_ui.h"
#include "ui/inventory_item_button.h"

namespace {

// The node is kept beside its target so that LookAtScreen can ask whether it lies within the node
// the tutorial points at.
struct Reached {
  Node* node;
  Target target;
};

// The middle of what shows of the graphic, or else the nearest point of a coarse grid at which a tap gets through.
std::optional<Vec2> PointThatReaches(const Node* node, const VisualState& state,
                                     const std::vector<SeenGraphic>& solid) {
  const Rect shown = state.toPixels.Bounds(state.rect).Intersection(state.clip.rect);
  if (shown.Width() < 2 || shown.Height() < 2) return std::nullopt;
  // The centre comes first, then the rest of the middle row, then the other rows, 25 points at
  // most. A width of 100 starting at x = 20 is tried at 70, 50, 90, 28 and 112.
  constexpr float kShares[] = {0.5f, 0.3f, 0.7f, 0.08f, 0.92f};
  // A mirrored screen is searched, and rounded, from its other side, so that its points are the mirror images of the
  // unmirrored screen's.
  const bool mirrored = node->Parent() && node->Parent()->Mirrored();
  for (const float y : kShares) {
    for (const float x : kShares) {
      const Vec2 exact = shown.min + shown.Size() * Vec2{mirrored ? 1 - x : x, y};
      const float across = state.viewport.min.x + state.viewport.max.x;
      // On a viewport from 0 to 540, 100.5 rounds to 101. Its mirror image 439.5 becomes 540 -
      // round(100.5) = 439, which mirrors 101; plain rounding would give 440.
      const Vec2 point{mirrored ? across - std::round(across - exact.x) : std::round(exact.x), std::round(exact.y)};
      Node* hit = Input::HitTest(point, solid);
      // Being inside the node is not enough: a nested button would take the press itself, so the
      // press must also resolve to this very node.
      if (hit && hit->IsWithin(node) && Input::PressTarget(hit) == node) return point;
    }
  }
  return std::nullopt;
}

std::vector<Reached> Reach() {
  std::vector<SeenGraphic> solid = Camera::Main().Look(false);
  std::erase_if(solid, [](const SeenGraphic& seen) { return !seen.graphic->raycastTarget || !seen.state.takesInput; });
  // Nothing under a full-screen cover can be reached.
  for (size_t i = solid.size(); i-- > 0;) {
    const VisualState& state = solid[i].state;
    // The extra pixel lets a cover count even if its edge falls a fraction short of the viewport.
    const Rect covered = state.toPixels.Bounds(state.rect).Intersection(state.clip.rect).Grown(1);
    if (!covered.Contains(state.viewport.min) || !covered.Contains(state.viewport.max)) continue;
    // The search runs from the end of the list, so the topmost cover is found first. The cover
    // itself stays, since it may be a target too.
    solid.erase(solid.begin(), solid.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }

  std::vector<Reached> reached;
  for (const auto& [graphic, state] : solid) {
    Node* node = Input::PressTarget(graphic->node);
    // Several graphics can lead to one node, which is listed once. A node whose first graphic gave
    // no point is not listed yet, so its next graphic gets a try.
    if (!node || std::ranges::count(reached, node, &Reached::node)) continue;
    const std::optional<Vec2> point = PointThatReaches(node, state, solid);
    if (!point) continue;
    Target target{node->name, FlipY(*point)};
    const auto* tile = node->GetInParents<InventoryItemButton>();
    if (tile && tile->wiRef) target.item = tile->wiRef->ID;
    reached.push_back({node, std::move(target)});
  }
  return reached;
}

void ReadTexts(View& view) {
  for (const auto& [graphic, state] : Camera::Main().Look(true)) {
    const auto* text = dynamic_cast<const Text*>(graphic);
    // Fully transparent or fully clipped texts are left out; one that is partly visible counts.
    if (!text || text->color.a <= 0 || !state.toPixels.Bounds(state.rect).Overlaps(state.clip.rect)) continue;
    const std::string plain = text->PlainText();
    if (!plain.empty()) view.texts.push_back(plain);
    if (text->Overflows()) view.problems.push_back("text outside its box: " + text->GetText());
    // What a message or a description's style marks should have turned into words.
    if (plain.find('{') != plain.npos || plain.find("<attr=") != plain.npos || plain.find("</attr>") != plain.npos)
      view.problems.push_back("placeholder or style mark shown as written: " + plain);
    if (const std::string missing = text->MissingGlyphs(); !missing.empty()) {
      view.problems.push_back("missing glyphs: " + missing);
    }
  }
}

Json ToJson(const Target& target) {
  return {{"name", target.name},
          {"x", std::lround(target.position.x)},
          {"y", std::lround(target.position.y)},
          {"item", target.item ? Json(*target.item) : Json()}};
}

}  // namespace

// On a screen 960 high, y = 100 becomes 860, and 860 becomes 100 again.
Vec2 FlipY(Vec2 position) { return {position.x, Screen::Size().y - position.y}; }

std::vector<Target> ReachableTargets() {
  std::vector<Target> targets;
  for (Reached& reached : Reach()) targets.push_back(std::move(reached.target));
  return targets;
}

const Target* FindTarget(const std::vector<Target>& targets, const std::string& nameOrItemID) {
  const auto found = std::ranges::find_if(targets, [&](const Target& target) {
    return target.name == nameOrItemID || (target.item && std::to_string(*target.item) == nameOrItemID);
  });
  // The pointer leads into the caller's vector, so it is good only while that vector lives
  // unchanged. The first match wins if names repeat.
  return found == targets.end() ? nullptr : &*found;
}

const Target* View::Find(const std::string& nameOrItemID) const { return FindTarget(targets, nameOrItemID); }

bool View::Shows(const std::string& textPart) const {
  return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(textPart) != text.npos; });
}

View LookAtScreen() {
  View view;
  const GameController* game = GameController::game;
  // The game may not exist yet; then nothing is pointed at and the view is not blocked.
  const Node* pointedAt = game ? game->tutorial->ui->PointedAt() : nullptr;
  for (const auto& [node, target] : Reach()) {
    view.targets.push_back(target);
    // Of several targets within the pointed-at node, the first one reached is kept.
    if (pointedAt && !view.pointedAt && node->IsWithin(pointedAt)) view.pointedAt = target;
  }
  view.blocked = game && GameController::BlockUI();
  ReadTexts(view);
  for (const std::string& term : Localization::MissingTerms()) view.problems.push_back("missing term: " + term);
  for (const std::string& path : ContentStore::MissingPaths()) view.problems.push_back("missing sprite: " + path);
  return view;
}

Json ToJson(const View& view) {
  Json targets = Json::array();
  for (const Target& target : view.targets) targets.push_back(ToJson(target));
  return {{"targets", targets},
          {"texts", view.texts},
          {"pointedAt", view.pointedAt ? ToJson(*view.pointedAt) : Json()},
          {"blocked", view.blocked},
          {"problems", view.problems}};
}
