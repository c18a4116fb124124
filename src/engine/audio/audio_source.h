// Plays one clip at a time. A clip is named by its path under the content's `sound` folder, without ".ogg".
// With no sound device, or a clip that is missing, the source stays silent and the log says so once.
#pragma once

#include <string>

class AudioSource {
 public:
  // Music is streamed from its file and loops; there is one music source. Effects are held in memory and play once.
  enum class Kind { Music, Effect };

  explicit AudioSource(Kind kind = Kind::Effect);
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // Decodes every effect of a folder now, so that none holds up the frame in which it first plays.
  void Preload(const std::string& folder) const;

  // Starts `clip` from its beginning.
  void Play();
  void Stop();
  // A muted source goes on playing, and so does a paused one.
  bool IsPlaying() const;
  bool IsPaused() const;

  // Holds every source still while the game is in the background, as a phone does. Music started meanwhile waits for
  // the return; an effect would come too late, so it is dropped.
  static void PauseAll(bool paused);

  void SetMute(bool mute);
  bool IsMuted() const { return muted_; }
  // From 0 to 1.
  void SetVolume(float volume);

  std::string clip;

 private:
  void ApplyVolume() const;

  Kind kind_;
  int channel_ = -1;
  bool muted_ = false;
  float volume_ = 1;
};
