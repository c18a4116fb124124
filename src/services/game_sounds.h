// The game's music and sound effects: one music source, and a pool of effect sources that play side by side. It follows
// the player's two switches. The operations are static and act on the scene's instance; without one they do nothing.
#pragma once

#include <array>
#include <string>

#include "data/enums.h"
#include "engine/audio/audio_source.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

class GameSounds : public Component {
 public:
  static inline GameSounds* inst = nullptr;

  AudioSource mainMusic{AudioSource::Kind::Music};
  std::array<AudioSource, 8> soundSource;

  // The player's switches.
  static bool SoundsOn();
  static bool MusicOn();

  // From its beginning. With music off the clip waits on the source until music is switched on.
  static void PlayMainMusicClip(const std::string& clip);
  static void PlayMusicMenu();
  // NONE leaves the music as it is.
  static void PlayMusicGameplay(EventItemAttribute attribute);
  static void PlayMusicFreeStyle() { PlayMainMusicClip("music/freestyle"); }

  // Unmuting the music restarts it.
  static void SetMuteMusic(bool muteMusic);
  static void SetMuteSounds(bool muteSounds);

  // Around a full-screen ad.
  static void MuteIfPlaying() { SetMuteOfPlaying(true); }
  static void UnMuteIfPlaying() { SetMuteOfPlaying(false); }

  // Dropped when every source is busy.
  static void PlaySoundClip(const std::string& clip);
  static void PlaySfx_ButtonClick() { PlaySoundClip("effects/click"); }
  static void PlaySfx_Claim() { PlaySoundClip("effects/claim"); }
  static void PlaySfx_BoxDrop() { PlaySoundClip("effects/box_drop"); }
  static void PlaySfx_BoxOpen() { PlaySoundClip("effects/box_open"); }
  static void PlaySfx_RatingTable() { PlaySoundClip("effects/rating"); }
  // 0 to 2, and 3 for a perfect result.
  static void PlaySfx_Star(int star) { PlaySoundClip("effects/star_" + std::to_string(star)); }
  static void PlaySfx_CoinsGemsAccumulate() { PlaySoundClip("effects/accumulate"); }
  static void PlaySfx_PurchaseSuccess() { PlaySoundClip("effects/success"); }
  static void PlaySfx_PurchaseFail() { PlaySoundClip("effects/error"); }
  static void PlaySfx_Screenshot() { PlaySoundClip("effects/screenshot"); }

 private:
  void Awake() override;
  void OnDestroy() override;
  static void SetMuteOfPlaying(bool mute);
};

// Plays the click on every tap of its node. Add it after the button.
class ButtonClickSound : public Component, public PressHandler {
 public:
  void OnPointerClick(const PointerEvent&) override { GameSounds::PlaySfx_ButtonClick(); }
};
