/*
 * Plays bursts of currency pieces from a pool that each of the two instances keeps for itself. The
 * static calls pick an instance, and Burst grows the pool, resets it, spreads the pieces in a
 * circle and sends them to the target. The target pulses while they arrive. A new burst cuts off
 * the one before it on the same instance.
 */
#include "ui/currency_sprite_anim.h"

#include <numeric>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/content_store.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "ui/screen_scaling.h"
#include "util/numbers_utils.h"

namespace {

constexpr int kGems = 0, kCoins = 1;
constexpr float kPointerRadius = 100;
constexpr Vec2 kSpriteSize{72, 72};

}  // namespace

Vec2 PointerOnCanvas() {
  return (Camera::Main().ScreenToViewport(Input::PointerPosition()) - Anchor::Center) * CanvasUtils::CanvasSize();
}

void CurrencySpriteAnim::Build(Node* parent, Node* gemsTarget, Node* coinsTarget) {
  inst[kGems] = parent->AddChild("gemBurst")->Add<CurrencySpriteAnim>(ContentStore::Get("ui/gem"), gemsTarget);
  inst[kCoins] = parent->AddChild("coinBurst")->Add<CurrencySpriteAnim>(ContentStore::Get("ui/coin"), coinsTarget);
  Log::Debug("CurrencySpriteAnim C: {}", inst.size());
}

void CurrencySpriteAnim::ShowCoinsAnim(int count) { ShowCoinsAnim(PointerOnCanvas(), kPointerRadius, count); }

void CurrencySpriteAnim::ShowGemsAnim(int count) { ShowGemsAnim(PointerOnCanvas(), kPointerRadius, count); }

void CurrencySpriteAnim::ShowCoinsAnim(Vec2 position, float radius, int count) {
  if (inst[kCoins]) inst[kCoins]->Burst(position, radius, count);
}

void CurrencySpriteAnim::ShowGemsAnim(Vec2 position, float radius, int count) {
  if (inst[kGems]) inst[kGems]->Burst(position, radius, count);
}

void CurrencySpriteAnim::Burst(Vec2 start, float radius, int count) {
  if (count < 1) return;
  while (std::ssize(imagesRt) < count) {
    imagesRt.push_back(node->AddChild("piece")->Place(Anchor::Center, {}, kSpriteSize));
    imagesRt.back()->Add<Image>(sprite_);
  }
  // Resets the whole pool, including pieces beyond this count, so that nothing from an earlier
  // burst stays visible or hides a piece in mid-flight.
  for (Node* piece : imagesRt) Tween(piece->SetScale(0)).Kill();

  // The ring fills evenly, while its pieces pop out and leave in random order.
  std::vector<int> shuffle(count);
  std::iota(shuffle.begin(), shuffle.end(), 0);
  NumbersUtils::Shuffle(shuffle);
  for (int i = 0; i < count; ++i) {
    Node* piece = imagesRt[shuffle[i]];
    // The slot i sets the angle and the shuffled number sets the timing. With 16 pieces, slot 4
    // points to 90 degrees, and number 8 gives a turn of 0.5.
    const float turn = static_cast<float>(shuffle[i]) / static_cast<float>(count);
    // A single piece has no ring to form and stays at the start point.
    const Vec2 outwards = Vec2{0, count == 1 ? 0 : radius}.Rotated(360.0f * i / count);
    piece->position = start;
    Tween(piece).Position(start + outwards, 0.15f).Ease(Ease::OutBack).Delay(0.3f * turn);
    Tween(piece).Scale(0.9f, 0.15f).Ease(Ease::OutBack).Delay(0.3f * turn);
    // Popping ends at 0.3 * turn + 0.15, before this move starts, so the two never compete for the
    // position. At a turn of 0.5 that is 0.3 s against 0.62 s. The target's position is read now,
    // so later moves of the target are not followed.
    Tween(piece).WorldPosition(target_->WorldPosition(), 0.3f).Delay(0.5f * turn + 0.37f).OnComplete([piece] {
      piece->SetScale(0);
    });
  }
  PulseTarget(count);
}

void CurrencySpriteAnim::PulseTarget(int count) {
  Tween(target_->SetScale(1)).Kill();
  // Sixteen pieces give 8 loops of 1/16 s. Burst has already turned away counts below 1, which the
  // division relies on.
  Tween(target_).Scale(1.12f, 1.0f / count).Loops(std::max(count / 2, 1)).Delay(0.5f).OnComplete([target = target_] {
    Tween(target).Scale(1, 0.05f);
  });
}
