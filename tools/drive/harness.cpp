/*
 * Drives the game from outside by queueing input and then running frames that consume it. Time
 * passes through StepFrame, which first moves the wall clock and then calls the virtual RunFrame,
 * so a subclass can change how a frame is run but not how much game time it takes. Waiting is
 * polling: step, look at what is in reach, and step again until a limit of game time is spent.
 */
#include "drive/harness.h"

#include "app/app.h"
#include "engine/core/random.h"
#include "engine/core/workers.h"
#include "engine/input/input.h"
#include "engine/render/content_store.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "engine/window/window.h"
#include "game/game_controller.h"
#include "game/startup/app_controller.h"
#include "game/startup/startup_scene.h"
#include "platform/reachability.h"
#include "platform/wall_clock.h"
#include "services/social_center.h"

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Random::Seed(options_.seed);
  WallClock::Freeze(options_.clockMillis ? options_.clockMillis : WallClock::NowUtcMillis());
  ContentStore::SetDecodeAhead(options_.decodeAhead);
  if (options_.window) window_ = std::make_unique<Window>(Window::Options{.size = options_.size, .offScreen = true});
  Screen::Resize(options_.size);
  // Subscribed before the App is made, so the handler is in place whenever the player is loaded.
  if (options_.skipTutorial) skipTutorial_ = AppController::onPlayerLoaded.Add(FinishTutorial);
  app_ = std::make_unique<App>(App::Options{
      .dataFolder = options_.data, .server = options_.server, .language = options_.language, .driven = true});
}

// Defined here, where App and Window are complete types, as their unique_ptrs need. Members go in
// reverse order, so the app ends while its window still exists.
Harness::~Harness() = default;

GameController& Harness::Controller() {
  if (!GameController::game) throw std::runtime_error("the main scene is not there");
  return *GameController::game;
}

void Harness::RunFrame(float seconds) {
  Workers::WaitIdle();
  Frame::Step(seconds);
}

void Harness::StepFrame() {
  // The clock takes whole milliseconds and the fraction is carried over: at 60 frames a second it
  // skips 16, 17 and 17, which makes 50 ms in three frames with no drift.
  clockDueMillis_ += options_.frameSeconds * 1000.0;
  const auto whole = static_cast<std::int64_t>(clockDueMillis_);
  clockDueMillis_ -= static_cast<double>(whole);
  WallClock::Skip(whole);
  RunFrame(options_.frameSeconds);
}

void Harness::Step(float seconds) {
  // Rounds to whole frames but runs at least one, so 0.3 s is 18 frames and 0 s is still one.
  for (long frames = std::max(1L, std::lround(seconds / options_.frameSeconds)); frames > 0; --frames) StepFrame();
}

bool Harness::StepUntil(const std::function<bool()>& condition, float limitSeconds) {
  // The condition is tested before the first frame, so one that already holds costs no time.
  for (float waited = 0; !condition(); waited += options_.frameSeconds) {
    if (waited >= limitSeconds) return false;
    StepFrame();
  }
  return true;
}

void Harness::FinishStartUp() {
  const auto over = [] {
    return !Scenes::IsLoaded(StartupScene::kSceneName) && SocialCenter::accountUser && !ReachableTargets().empty();
  };
  // Without a server there is no account to wait for, but a returning player can play all the same.
  if (!StepUntil(over, 10) && ReachableTargets().empty()) throw std::runtime_error("the start-up did not finish");
}

// Press and release always fall in different frames, so even the shortest tap takes two.
void Harness::Tap(Vec2 position, float holdSeconds) {
  Input::QueuePress(FlipY(position));
  Step(holdSeconds);
  Input::QueueRelease(FlipY(position));
  StepFrame();
}

void Harness::Drag(Vec2 from, Vec2 to, float seconds) {
  Input::QueuePress(FlipY(from));
  StepFrame();
  // A quarter of a second gives 15 moves. The last has a fraction of exactly 1, so the finger
  // arrives at the end point before it lifts.
  const float frames = std::max(2.0f, std::round(seconds / options_.frameSeconds));
  for (float frame = 1; frame <= frames; ++frame) {
    Input::QueueMove(FlipY(Lerp(from, to, frame / frames)));
    StepFrame();
  }
  Input::QueueRelease(FlipY(to));
  StepFrame();
}

void Harness::Back() {
  Input::QueueKey(Key::Escape);
  StepFrame();
}

void Harness::PressKey(Key key) {
  Input::QueueKey(key);
  StepFrame();
}

void Harness::Type(const std::string& text) {
  Input::QueueText(text);
  StepFrame();
}

Target Harness::WaitFor(const std::string& nameOrItemID, float limitSeconds) {
  constexpr float kGlanceSeconds = 0.05f;
  std::optional<Vec2> before;
  for (float waited = 0; waited < limitSeconds; waited += std::max(kGlanceSeconds, options_.frameSeconds)) {
    const std::vector<Target> targets = ReachableTargets();
    const Target* target = FindTarget(targets, nameOrItemID);
    // At rest means found at two glances in a row, three frames apart at the default rate, and
    // moved by less than a pixel. A target that drops out of reach between them starts afresh.
    if (target && before && (target->position - *before).Length() < 1) return *target;
    before = target ? std::optional(target->position) : std::nullopt;
    Step(kGlanceSeconds);
  }
  std::string inReach;
  for (const Target& target : ReachableTargets()) inReach += " " + target.name;
  throw std::runtime_error(fmt::format("{} never came in reach; in reach:{}", nameOrItemID, inReach));
}

void Harness::Quit() { app_->SaveForQuit(); }

void Harness::SetFocus(bool focused) {
  // The touch in progress is cancelled before the app hears that it lost focus.
  if (!focused) Input::QueueCancel();
  app_->SetFocus(focused);
  StepFrame();
}

void Harness::SetNetwork(bool reachable) {
  Reachability::Force(reachable ? Reachability::State::LocalNetwork : Reachability::State::NotReachable);
}

void Harness::SkipClock(double seconds) {
  constexpr double kLongestSkipSeconds = 100 * 365.0 * 24 * 3600;
  // Written as a negation so that NaN is refused too, since it fails every comparison. Negative
  // seconds pass and turn the clock back.
  if (!(std::abs(seconds) <= kLongestSkipSeconds)) throw std::invalid_argument("the clock cannot skip that far");
  WallClock::Skip(std::llround(seconds * 1000));
}

View Harness::Look() const { return LookAtScreen(); }

void Harness::Shot(const std::filesystem::path& file) {
  if (!Screen::Capture().SavePng(file)) throw std::runtime_error("cannot write " + file.string());
}
