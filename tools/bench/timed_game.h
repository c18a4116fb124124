// The game under a stopwatch: sixty frames to a real second, each drawn and finished, while the workers decode
// pictures and write saves in their own time.
#pragma once

#include "drive/harness.h"
#include "engine/render/texture.h"
#include "measures.h"

// In milliseconds, one for each frame. The last two are processor time, which a busy machine hardly changes.
struct FrameTimes {
  std::vector<double> whole, logic, processor, mainThread;
};

class TimedGame : public Harness {
 public:
  explicit TimedGame(const std::filesystem::path& data);

  // Outside a recording no frame waits for the clock, and every picture arrives before the next.
  FrameTimes Record(const std::function<void()>& play);
  // Frames of nothing but four blended, textured full-screen layers.
  FrameTimes RecordFloor();

 private:
  void RunFrame(float seconds) override;
  // The frame returns how long it spent drawing.
  void Time(const std::function<double()>& frame);

  std::optional<FrameTimes> recording_;
  Clock::time_point due_;
  std::vector<TexturePtr> floorLayers_;
};
