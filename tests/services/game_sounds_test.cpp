/*
 * Tests that music and effects obey the player's switches, and what they do during an ad, while
 * the game is away, or without a free source, a clip or a device. Each test adds a GameSounds to
 * the canvas, drives it through static methods and inspects its sources: one for music, a pool for
 * effects. Trouble shows as lines in `log`, not as errors to the caller.
 */
#include "services/game_sounds.h"

#include <gmock/gmock.h>

#include "player/player_manager.h"
#include "support/kept.h"
#include "support/log_capture.h"
#include "support/stage.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Sounds : public Stage {
 protected:
  // Members are initialised before this body, so `data` gets hold of the player's record before
  // the switches change.
  Sounds() { PlayerManager::Data.sounds = PlayerManager::Data.music = 1; }

  Kept<PlayerData> data{PlayerManager::Data};
  LogCapture log;
};

TEST_F(Sounds, MusicThatIsOffWaitsUntilItIsSwitchedOn) {
  const AudioSource& music = canvas->Add<GameSounds>()->mainMusic;
  PlayerManager::Data.music = 0;
  GameSounds::PlayMusicMenu();
  GameSounds::PlayMusicGameplay(EventItemAttribute::NONE);
  EXPECT_FALSE(music.IsPlaying());
  PlayerManager::Data.music = 1;
  GameSounds::SetMuteMusic(false);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.clip, "music/menu");

  // A missing clip would leave a complaint, so the empty log shows that attributes 1 to 7 all have
  // one.
  for (int attribute = 1; attribute <= 7; ++attribute)
    GameSounds::PlayMusicGameplay(static_cast<EventItemAttribute>(attribute));
  EXPECT_THAT(log.Complaints(), ElementsAre());
}

TEST_F(Sounds, AnAdMutesWhatPlaysButNeverUndoesThePlayersSwitch) {
  const AudioSource& music = canvas->Add<GameSounds>()->mainMusic;
  GameSounds::PlayMusicFreeStyle();
  GameSounds::MuteIfPlaying();
  EXPECT_TRUE(music.IsMuted());
  GameSounds::UnMuteIfPlaying();
  EXPECT_FALSE(music.IsMuted());

  PlayerManager::Data.music = 0;
  GameSounds::SetMuteMusic(true);
  GameSounds::UnMuteIfPlaying();
  EXPECT_TRUE(music.IsMuted());
}

TEST_F(Sounds, AnEffectIsDroppedWhenSoundsAreOffOrEverySourceIsBusy) {
  const auto& pool = canvas->Add<GameSounds>()->soundSource;
  PlayerManager::Data.sounds = 0;
  GameSounds::PlaySfx_Claim();
  EXPECT_EQ(pool[0].clip, "");

  // A long clip, so that no source comes free during the test.
  PlayerManager::Data.sounds = 1;
  // One play more than there are sources: the pool fills to its last one and the extra effect is
  // dropped.
  for (std::size_t i = 0; i <= pool.size(); ++i) GameSounds::PlaySoundClip("music/menu");
  EXPECT_TRUE(pool.back().IsPlaying());
  EXPECT_THAT(log.Complaints(), ElementsAre("NO FREE AUDIO SOURCE"));
}

TEST_F(Sounds, NothingIsHeardWhileTheGameIsAwayAndAllGoesOnOnItsReturn) {
  const GameSounds* sounds = canvas->Add<GameSounds>();
  const auto& pool = sounds->soundSource;
  GameSounds::PlayMusicMenu();
  GameSounds::PlaySoundClip("music/menu");
  AudioSource::PauseAll(true);
  // Music that starts while the game is away waits for it; an effect is dropped.
  GameSounds::PlayMusicGameplay(EventItemAttribute::CUTE);
  GameSounds::PlaySoundClip("music/menu");
  EXPECT_TRUE(sounds->mainMusic.IsPaused() && pool[0].IsPaused());
  EXPECT_FALSE(pool[1].IsPlaying());

  AudioSource::PauseAll(false);
  for (const AudioSource* source : {&sounds->mainMusic, &pool[0]}) {
    EXPECT_TRUE(source->IsPlaying() && !source->IsPaused());
  }
  EXPECT_EQ(sounds->mainMusic.clip, "music/cute");
}

TEST_F(Sounds, AMissingClipIsOneLogLine) {
  canvas->Add<GameSounds>();
  for (int i = 0; i < 2; ++i) GameSounds::PlaySfx_Star(9);
  EXPECT_THAT(log.Complaints(), ElementsAre(HasSubstr("effects/star_9")));
}

TEST_F(Sounds, NoDeviceIsOneLogLine) {
  // The driver's name matters while GameSounds is being added, so dummy is put back right after
  // for later tests. The plays below stay silent all the same, without a second line.
  setenv("SDL_AUDIODRIVER", "absent", 1);
  const AudioSource& music = canvas->Add<GameSounds>()->mainMusic;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  GameSounds::PlayMusicMenu();
  GameSounds::PlaySfx_ButtonClick();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_THAT(log.Complaints(), ElementsAre(HasSubstr("No sound device")));
}

}  // namespace
