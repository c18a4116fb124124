/*
 * Runs the vote between two outfits as two coroutines. RenderOutfits fades the old pair out, draws
 * the new one and fades it in; CelebrateVote plays the heart and the text for a choice and then
 * asks for the next pair. Their handles, `render_` and `vote_`, are what LoveThisClicked checks
 * before it accepts a click.
 */
#include "avatar/avatar_renderer.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/player_manager.h"
#include "screens/arena/arena_menu_screen.h"

void ArenaMenuScreen::ShowVotingScreen() {
  // A celebration still running from the last visit would otherwise go on to replace the pair
  // requested below.
  vote_.Stop();
  for (Graphic* graphic :
       std::initializer_list<Graphic*>{voteLoveThisText, voteLoveThisIconImage[0], voteLoveThisIconImage[1],
                                       arenaRendererImage[0], arenaRendererImage[1]}) {
    // The tween goes first, or it would write its own alpha over the zero.
    Tween(graphic).Kill();
    graphic->color.a = 0;
  }
  GenerateAvatarFromOutfit(ArenaServerSimulator::GetRandomOutfits());
  votingScreenCanvas->SetEnabled(true);
}

void ArenaMenuScreen::HideVotingScreen() { votingScreenCanvas->SetEnabled(false); }

void ArenaMenuScreen::LoveThisClicked(int idx) {
  // One vote for a pair, and none for a pair that is not yet in sight.
  if (!vote_.Running() && !render_.Running()) vote_ = node->Start(CelebrateVote(idx));
}

Task ArenaMenuScreen::CelebrateVote(int idx) {
  const Handle<Image> heart = voteLoveThisIconImage.at(idx);
  Tween(heart).Alpha(1, 0.25f);
  voteLoveThisText->node->SetLocalPosition({heart->node->LocalPosition().x, -810});
  Tween(voteLoveThisText->node).LocalY(-747, 0.5f);
  co_await Tween(voteLoveThisText).Alpha(1, 0.4f);
  // The fade ends 0.4 seconds from here, but the wait below lasts 0.3, so the next pair is
  // requested while the text is still fading.
  Tween(voteLoveThisText).Alpha(0, 0.2f).Delay(0.2f);
  co_await WaitForSeconds(0.3f);
  // Tested because the image may have gone during the waits.
  if (heart) Tween(heart).Alpha(0, 0.25f);
  GenerateAvatarFromOutfit(ArenaServerSimulator::GetRandomOutfits());
}

void ArenaMenuScreen::GenerateAvatarFromOutfit(const std::array<OutfitSave, 2>& outfits) {
  // Two renderings at once would write to the same images and rigs.
  render_.Stop();
  render_ = node->Start(RenderOutfits(outfits));
}

// Takes the outfits by value: the coroutine outlives the call that starts it, and a reference
// could dangle after the first wait.
Task ArenaMenuScreen::RenderOutfits(std::array<OutfitSave, 2> outfits) {
  for (Image* image : arenaRendererImage) Tween(image).Kill();
  Tween(arenaRendererImage[0]).Alpha(0, 0.15f);
  // Both fades last equally long, so waiting for the second covers the first.
  co_await Tween(arenaRendererImage[1]).Alpha(0, 0.15f);

  for (std::size_t k = 0; k < outfits.size(); ++k) {
    Log::Debug("AVATAR FROM OUTFIT RENDER _ {}", k);
    // Made once for each side and used again for later pairs.
    if (!renderers_[k]) renderers_[k] = node->Add<AvatarRenderer>(AvatarRenderer::kFullFigure);
    arenaRendererImage[k]->sprite = renderers_[k]->Snapshot();
    // Every rig stores its skin tint as the player's, and these are other women.
    const Vector4Save ownSkin = PlayerManager::Inventory().skinColor;
    renderers_[k]->GenerateAvatarFromOutfit(outfits[k]);
    // Put back before the coroutine can pause, so no code in a later frame meets the other woman's
    // tint.
    PlayerManager::Inventory().skinColor = ownSkin;
    while (renderers_[k]->Rendering()) co_await NextFrame();
  }

  Tween(arenaRendererImage[0]).Alpha(1, 0.2f);
  co_await Tween(arenaRendererImage[1]).Alpha(1, 0.2f);
}
