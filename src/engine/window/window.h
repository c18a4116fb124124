// The game's window with its OpenGL ES context, and the frame loop that feeds the player's input to the scene.
// There is at most one in a run.
#pragma once

#include <string>

#include "engine/core/action.h"
#include "engine/render/picture.h"

struct SDL_Window;
union SDL_Event;

class Window {
 public:
  struct Options {
    std::string title;
    // Zero for a portrait window that fits the desktop.
    Vec2 size;
    // Needs no display, and is never shown.
    bool offScreen = false;
  };

  // Throws std::runtime_error with a message for the player when no window can be had.
  explicit Window(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Event<bool> onFocusChanged;

  void SetIcon(const Picture& icon);

  // Runs frames at Time::TargetFrameRate until the window is closed or Quit is called.
  void Run();
  static void Quit();
  static bool QuitRequested();

  // Draws the main camera's view and waits until that is done.
  void DrawAndFinish();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  void Measure();
  Vec2 ToScreen(int x, int y) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool hidden_ = false;
};
