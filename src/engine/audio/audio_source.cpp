/*
 * Sources share one mixer, which opens the device with the first of them and owns the clips it
 * loads. An effect source holds one mixer channel for its whole life, while music goes to the
 * library's separate music stream. Play stops what the source was playing, sets its volume, then
 * has the mixer load and start the clip. Without an open device nothing is played, though volume
 * and mute are still remembered.
 */
#include "engine/audio/audio_source.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <set>

#include "engine/audio/sound_library_messages.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace {

// Outlasts the mixer, which opens with the first source.
bool allPaused = false;

constexpr int kSamplesPerSecond = 44100;
// 1024 / 44100 is about 23 ms of sound per buffer; a larger one would delay effects further.
constexpr int kBufferSamples = 1024;

// The sound device and the clips read so far. It is open for as long as there is a source.
class Mixer {
 public:
  Mixer() {
    SoundLibraryMessages::SendToLog();
    started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open_ = started_ && Mix_OpenAudio(kSamplesPerSecond, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (!open_) Log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
  }

  ~Mixer() {
    if (IsOpen()) {
      Mix_FreeMusic(music_);
      for (const auto& [clip, chunk] : effects_) Mix_FreeChunk(chunk);
      Mix_CloseAudio();
    }
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // SDL may have been shut down before the last source goes.
  bool IsOpen() const { return open_ && SDL_WasInit(SDL_INIT_AUDIO); }

  // Gives the lowest free number: with 0, 1 and 3 taken, it gives 2. SDL_mixer starts with 8
  // channels, so taking number 8 makes it grow to 9.
  int TakeChannel() {
    int channel = 0;
    while (!channels_.insert(channel).second) ++channel;
    if (IsOpen() && channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
    return channel;
  }
  void ReleaseChannel(int channel) { channels_.erase(channel); }

  void PlayMusic(const std::string& clip) {
    Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(File(clip).c_str());
    if (!music_ || Mix_PlayMusic(music_, -1) != 0) Complain(clip);
    // Starting anew would undo a pause.
    if (allPaused) Mix_PauseMusic();
  }

  Mix_Chunk* Effect(const std::string& clip) {
    // A clip that fails to load stays here as null, so its file is not tried again at each Play.
    const auto [entry, isNew] = effects_.try_emplace(clip);
    if (isNew) entry->second = Mix_LoadWAV(File(clip).c_str());
    return entry->second;
  }

  void PlayEffect(const std::string& clip, int channel) {
    Mix_Chunk* effect = Effect(clip);
    if (!effect || Mix_PlayChannel(channel, effect, 0) < 0) Complain(clip);
  }

  void ApplyPause() const {
    if (!IsOpen()) return;
    if (allPaused) {
      Mix_Pause(-1);
      Mix_PauseMusic();
    } else {
      Mix_Resume(-1);
      Mix_ResumeMusic();
    }
  }

 private:
  static std::string File(const std::string& clip) { return (ContentFolder() / "sound" / (clip + ".ogg")).string(); }

  void Complain(const std::string& clip) {
    if (unplayable_.insert(clip).second) Log::Warning("Cannot play the sound {}: {}", clip, SDL_GetError());
  }

  // Kept apart because SDL's audio may start and the device still fail to open; the destructor
  // must then quit the one without closing the other.
  bool started_ = false, open_ = false;
  Mix_Music* music_ = nullptr;
  std::map<std::string, Mix_Chunk*> effects_;
  std::set<std::string> unplayable_;
  std::set<int> channels_;
};

// Not a smart pointer, since a source may outlive this file's statics.
Mixer* mixer = nullptr;
int sourceCount = 0;

}  // namespace

AudioSource::AudioSource(Kind kind) : kind_(kind) {
  if (sourceCount++ == 0) mixer = new Mixer;
  if (kind == Kind::Effect) channel_ = mixer->TakeChannel();
}

AudioSource::~AudioSource() {
  // Must come before the channel is released, or the sound would play on under a number that
  // another source may take.
  Stop();
  mixer->ReleaseChannel(channel_);
  if (--sourceCount == 0) delete mixer;
}

void AudioSource::Preload(const std::string& folder) const {
  if (!mixer->IsOpen()) return;
  std::error_code ignored;
  for (const auto& file : std::filesystem::directory_iterator(ContentFolder() / "sound" / folder, ignored)) {
    // The key has to match what `clip` will hold: step.ogg in the folder "feet" is kept as
    // "feet/step".
    mixer->Effect(folder + "/" + file.path().stem().string());
  }
}

void AudioSource::Play() {
  // Comes before the checks, so playing an empty clip silences the source.
  Stop();
  if (!mixer->IsOpen() || clip.empty()) return;
  // A channel keeps the level its previous holder set, so this source's own must be in place
  // before the sound starts.
  ApplyVolume();
  if (kind_ == Kind::Music)
    mixer->PlayMusic(clip);
  else if (!allPaused)
    mixer->PlayEffect(clip, channel_);
}

void AudioSource::Stop() {
  if (!mixer->IsOpen()) return;
  if (kind_ == Kind::Music)
    Mix_HaltMusic();
  else
    Mix_HaltChannel(channel_);
}

bool AudioSource::IsPaused() const {
  return mixer->IsOpen() && (kind_ == Kind::Music ? Mix_PausedMusic() : Mix_Paused(channel_)) != 0;
}

void AudioSource::PauseAll(bool paused) {
  allPaused = paused;
  if (mixer) mixer->ApplyPause();
}

bool AudioSource::IsPlaying() const {
  return mixer->IsOpen() && (kind_ == Kind::Music ? Mix_PlayingMusic() : Mix_Playing(channel_)) != 0;
}

void AudioSource::SetMute(bool mute) {
  muted_ = mute;
  ApplyVolume();
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  ApplyVolume();
}

void AudioSource::ApplyVolume() const {
  if (!mixer->IsOpen()) return;
  // MIX_MAX_VOLUME is 128, so a volume of 0.5 gives 64. Muting leaves volume_ alone, and unmuting
  // brings the old level back.
  const int level = muted_ ? 0 : static_cast<int>(volume_ * MIX_MAX_VOLUME);
  if (kind_ == Kind::Music)
    Mix_VolumeMusic(level);
  else
    Mix_Volume(channel_, level);
}
