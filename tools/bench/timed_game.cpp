/*
 * Replaces the harness's way of running a frame, so every tap and step of a script passes through
 * the stopwatch while a recording is open. Whether the optional recording holds a value decides
 * the path: timed and paced with it, or waiting for idle workers without it. The floor is recorded
 * the same way but draws its own layers and never steps the game.
 */
#include "timed_game.h"

#include <ctime>
#include <thread>

#include "engine/core/workers.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/window/window.h"

namespace {

constexpr int kFloorLayers = 4, kFloorFrames = 60;
constexpr std::chrono::microseconds kFrameLength{1'000'000 / 60};

double ProcessorMillis(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  // Seconds and nanoseconds become milliseconds: 2 s and 500000 ns give 2000.5.
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

TexturePtr TranslucentLayer(int number) {
  Picture picture(static_cast<int>(Screen::Size().x), static_cast<int>(Screen::Size().y));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      picture.At(x, y) = Color32::From({x % 256 / 255.0f, y % 256 / 255.0f, number / 4.0f, 0.5f});
    }
  }
  return Texture::From(std::move(picture));
}

}  // namespace

TimedGame::TimedGame(const std::filesystem::path& data)
    : Harness({.data = data, .skipTutorial = true, .decodeAhead = true}) {
  for (int i = 0; i < kFloorLayers; ++i) floorLayers_.push_back(TranslucentLayer(i));
}

void TimedGame::Time(const std::function<double()>& frame) {
  // The wait comes before the clocks are read, so idle time is in none of the figures.
  std::this_thread::sleep_until(due_);
  const Clock::time_point start = Clock::now();
  const double processor = ProcessorMillis(CLOCK_PROCESS_CPUTIME_ID), thread = ProcessorMillis(CLOCK_THREAD_CPUTIME_ID);
  const double drawing = frame();
  recording_->whole.push_back(MillisSince(start));
  recording_->logic.push_back(recording_->whole.back() - drawing);
  recording_->processor.push_back(ProcessorMillis(CLOCK_PROCESS_CPUTIME_ID) - processor);
  recording_->mainThread.push_back(ProcessorMillis(CLOCK_THREAD_CPUTIME_ID) - thread);
  // Counted from this frame's start and not from its due time, so a frame of 40 ms is followed at
  // once by the next, with no burst of frames to catch up.
  due_ = start + kFrameLength;
}

void TimedGame::RunFrame(float seconds) {
  const auto frame = [&] {
    double drawing = 0;
    Frame::Step(seconds, [&] {
      const Clock::time_point start = Clock::now();
      TheWindow()->DrawAndFinish();
      drawing = MillisSince(start);
    });
    return drawing;
  };
  if (recording_) return Time(frame);
  Workers::WaitIdle();
  frame();
}

FrameTimes TimedGame::Record(const std::function<void()>& play) {
  recording_.emplace();
  play();
  // The exchange also closes the recording, so later frames take the untimed path again.
  return *std::exchange(recording_, std::nullopt);
}

FrameTimes TimedGame::RecordFloor() {
  const Rect screen{{}, Screen::Size()};
  DrawList list(screen);
  for (const TexturePtr& layer : floorLayers_) {
    list.Add(
        {.texture = layer->Name(1),
         .clip = {screen},
         .bounds = screen,
         .vertices = {
             {screen.min, {0, 1}}, {{screen.max.x, 0}, {1, 1}}, {screen.max, {1, 0}}, {{0, screen.max.y}, {0, 0}}}});
  }
  return Record([&] {
    for (int i = 0; i < kFloorFrames; ++i) {
      Time([&] {
        GlRenderer::Draw(list, {screen.max}, kBlack, {});
        GlRenderer::Finish();
        return 0.0;
      });
    }
  });
}
