/*
 * Plays one music clip and several effects at once through the scene's instance, which Awake
 * registers and OnDestroy withdraws. The player's switches are read at each request, so a clip
 * asked for with music off is only noted on its source.
 */
#include "services/game_sounds.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/text/unicode.h"
#include "player/player_manager.h"

namespace {

// The music stays behind the effects.
constexpr float kMusicVolume = 0.6f;

void Restart(AudioSource& source, const std::string& clip) {
  source.Stop();
  source.clip = clip;
  // The source may still be muted from an earlier SetMute, and the new clip would be silent.
  source.SetMute(false);
  source.Play();
}

}  // namespace

void GameSounds::Awake() {
  inst = this;
  mainMusic.SetVolume(kMusicVolume);
  soundSource[0].Preload("effects");
}

void GameSounds::OnDestroy() {
  // Another instance may have registered since, and must stay.
  if (inst == this) inst = nullptr;
}

bool GameSounds::SoundsOn() { return PlayerManager::Data.sounds == 1; }

bool GameSounds::MusicOn() { return PlayerManager::Data.music == 1; }

void GameSounds::PlayMainMusicClip(const std::string& clip) {
  if (!inst) return;
  if (MusicOn())
    Restart(inst->mainMusic, clip);
  else
    inst->mainMusic.clip = clip;
}

void GameSounds::PlayMusicMenu() {
  // With music off PlayMainMusicClip only changes the clip, so whatever still plays is stopped
  // here.
  if (inst) inst->mainMusic.Stop();
  PlayMainMusicClip("music/menu");
}

void GameSounds::PlayMusicGameplay(EventItemAttribute attribute) {
  if (attribute >= EventItemAttribute::FORMAL && attribute <= EventItemAttribute::SPECIAL)
    PlayMainMusicClip("music/" + Unicode::ToLower(EnumName(attribute)));
}

void GameSounds::SetMuteMusic(bool muteMusic) {
  if (!inst) return;
  inst->mainMusic.SetMute(muteMusic);
  if (!muteMusic) inst->mainMusic.Play();
}

void GameSounds::SetMuteSounds(bool muteSounds) {
  if (!inst) return;
  for (AudioSource& source : inst->soundSource) source.SetMute(muteSounds);
}

void GameSounds::SetMuteOfPlaying(bool mute) {
  if (!inst) return;
  // What a switch has turned off is left alone, so the unmuting after an ad cannot make it heard.
  if (MusicOn() && inst->mainMusic.IsPlaying()) inst->mainMusic.SetMute(mute);
  if (!SoundsOn()) return;
  for (AudioSource& source : inst->soundSource)
    if (source.IsPlaying()) source.SetMute(mute);
}

void GameSounds::PlaySoundClip(const std::string& clip) {
  if (!inst || !SoundsOn()) return;
  const auto free = std::ranges::find_if_not(inst->soundSource, &AudioSource::IsPlaying);
  // With all eight sources playing, a ninth effect is skipped and none is cut short.
  if (free == inst->soundSource.end()) return Log::Warning("NO FREE AUDIO SOURCE");
  Restart(*free, clip);
}
