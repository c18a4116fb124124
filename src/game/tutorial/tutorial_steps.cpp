/*
 * Supplies the steps that the stage scripts are written with: blocking input, showing and hiding
 * the overlay, sliding a category, lifting a target and pointing at it. Overlay calls report their
 * end through a callback, which Completion turns into something a coroutine can await. Block
 * starts a stage's wait, and Point or Unblock ends it.
 */
#include "game/tutorial/tutorial_steps.h"

#include "dressing/game_screen.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/game_controller.h"
#include "game/tutorial/tutorial.h"

namespace TutorialSteps {
namespace {

// Takes drags and the wheel and does nothing with them, so the list around a lifted node cannot
// scroll it away from the arrow.
class SpotlightCanvas : public Canvas, public DragHandler, public WheelHandler {
 public:
  using Canvas::Canvas;
  void OnWheel(float) override {}
};

// Never destroyed, so it does not depend on the order of clean-up at exit. It holds handles
// because a canvas may go with its screen.
auto& spotlights = *new std::vector<Handle<SpotlightCanvas>>;

// Turns a completion callback into something to await.
class Completion {
 public:
  Action Signal() const {
    return [done = done_] { *done = true; };
  }
  Task Wait() const {
    while (!*done_) co_await NextFrame();
  }

 private:
  // Shared with the callback, which may still fire after the waiting script was stopped and this
  // object is gone.
  std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

Task ShowDialog(std::string term, float top, bool tapHint) {
  const Completion shown;
  Overlay().Show(Localization::Translate(term), shown.Signal(), top, true, tapHint);
  co_await shown.Wait();
}

}  // namespace

TutorialUI& Overlay() { return *GameController::game->tutorial->ui; }

void Block() {
  Overlay().guard->raycastTarget = true;
  GameController::BlockUI(true);
}

// Leaves BlockUI as it is, unlike Unblock.
void DropGuard() { Overlay().guard->raycastTarget = false; }

void Unblock() {
  DropGuard();
  GameController::BlockUI(false);
}

Task Hide() {
  const Completion hidden;
  Overlay().Hide(hidden.Signal());
  co_await hidden.Wait();
}

Task Dim() {
  const Completion dimmed;
  Overlay().ShowFadeOnly(dimmed.Signal());
  co_await dimmed.Wait();
}

Task Dialog(std::string term) { return ShowDialog(std::move(term), kDialogTop, false); }

Task DialogWithTapHint(std::string term, float top) { return ShowDialog(std::move(term), top, true); }

Task Slide(int position) {
  const Completion slid;
  GameController::game->gameScreen->SlideCategory(position, slid.Signal(), true);
  co_await slid.Wait();
}

void Spotlight(Node* node, bool takesTaps, int order) {
  // A canvas of its own sorts the node above the dim. `order` ranks lifted nodes among themselves:
  // the reward's card has 2 and its button 3, so the button lies on top.
  auto* canvas = node->Add<SpotlightCanvas>(SortingLayer::AdLoader, order);
  canvas->takesInput = takesTaps;
  spotlights.emplace_back(canvas);
}

void RemoveSpotlights() {
  // The list is emptied before anything is destroyed, and handles whose canvas is already gone are
  // skipped. Only the canvas goes; the node stays.
  for (const auto& canvas : std::exchange(spotlights, {})) {
    if (canvas) canvas->Destroy();
  }
}

Task HideAndRemoveSpotlights() {
  co_await Hide();
  RemoveSpotlights();
}

void Point(Node* target, Side side, Vec2 offset) {
  Overlay().PointArrowHere(target, side, offset.x, offset.y);
  // Input comes back only once the arrow is up, so a script that ends in Point needs no Unblock.
  Unblock();
}

Task Offer(Node* target, Side side, std::string term) {
  // Taken before the wait, since a raw pointer could not tell afterwards whether the node still
  // exists.
  const Handle<Node> held = target;
  Spotlight(target);
  Task prompt = term.empty() ? Dim() : Dialog(term);
  co_await prompt;
  // Gone with a screen that was rebuilt meanwhile: the player is let go rather than kept behind the guard.
  if (!held) co_return Unblock();
  Point(held, side);
}

}  // namespace TutorialSteps
