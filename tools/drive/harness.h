// The real game with a stepped clock and an off-screen window. Workers finish between frames, so a seed and a script
// repeat exactly. Input takes the same road as a player's. Positions are pixels from the top left.
// The game's state lives for a whole process, so there is one harness to a process.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "drive/view.h"
#include "engine/core/action.h"
#include "engine/core/json_fwd.h"
#include "engine/input/pointer.h"

class App;
class GameController;
class Window;
struct WearableItem;

struct HarnessOptions {
  std::filesystem::path data;
  Vec2 size{540, 960};
  std::uint64_t seed = 1;
  std::string language, server;
  // A new player starts with the tutorial finished and its gifts in her closet.
  bool skipTutorial = false;
  // Without a window nothing can be drawn, and the game starts sooner.
  bool window = true;
  // Where the wall clock starts, in UTC milliseconds; it then runs with the frames. 0 takes the device's time.
  std::int64_t clockMillis = 0;
  float frameSeconds = 1 / 60.0f;
  // As the real game does; wasted on a run that draws few frames.
  bool decodeAhead = false;
};

class Harness {
 public:
  explicit Harness(HarnessOptions options);
  // Ends the game with no further save.
  virtual ~Harness();

  // The main scene's controller, for a test that sets a scene up or reads what a screen holds. Throws while there is
  // none.
  static GameController& Controller();

  // Time.
  void StepFrame();
  void Step(float seconds);
  // False when the condition still does not hold after that much game time.
  bool StepUntil(const std::function<bool()>& condition, float limitSeconds = 30);
  // Until the loading scene has gone and a tap would reach something. Throws when that never happens.
  void FinishStartUp();

  // The player.
  void Tap(Vec2 position, float holdSeconds = 0);
  void Hold(Vec2 position) { Tap(position, 0.7f); }
  void Drag(Vec2 from, Vec2 to, float seconds = 0.25f);
  void Back();
  void Type(const std::string& text);
  void PressKey(Key key);
  // Waits until a tap would reach the target of that name, or the tile of that item ID, and it has come to rest.
  // Throws when that never happens.
  Target WaitFor(const std::string& nameOrItemID, float limitSeconds = 30);
  void Press(const std::string& nameOrItemID) { Tap(WaitFor(nameOrItemID).position); }
  // Closes the game as a player does: it saves and sends the cloud copies.
  void Quit();

  // The device.
  void SetFocus(bool focused);
  void SetNetwork(bool reachable);
  void SkipClock(double seconds);

  // Setting a scene up: each adds to the player's records, and saves.
  void GiveCoins(int amount);
  void GiveGems(int amount);
  void GiveItem(std::int64_t id);
  void GiveAll();

  // Looking.
  View Look() const;
  void Shot(const std::filesystem::path& file);
  Json State() const;
  Json Catalogue() const;
  Window* TheWindow() const { return window_.get(); }

 private:
  // Waits for the workers, and draws nothing.
  virtual void RunFrame(float seconds);

  static void FinishTutorial();
  static void RequireStarted();
  static void SaveGifts();
  static void GiveItems(const std::vector<const WearableItem*>& items);

  HarnessOptions options_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<App> app_;
  double clockDueMillis_ = 0;
  Subscription skipTutorial_;
};
