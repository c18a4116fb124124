/*
 * Opens an SDL window with an OpenGL ES 3 context and drives the frame loop. Each turn of `Run`
 * handles pending events, matches text input to the focus, steps the game by the time passed and
 * sleeps until the next frame is due. `Frame::Step` receives the drawing as a callback, which does
 * nothing while the window is hidden. `Quit` only sets a flag, so the turn under way is finished
 * first.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>
#include <utility>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// After a stall the game slows down rather than leaps.
constexpr float kLongestFrameSeconds = 1 / 3.0f;
// A hidden window still steps, slowly, so that saves go out and notifications fall due.
constexpr int kHiddenFrameMillis = 250;

bool quitRequested = false;

Vec2 SizeForDesktop() {
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // A multiple of 16 keeps the 9:16 width whole: 1080 gives 972, then 960, and a width of 540.
  const int height = std::max(480, desktop.h * 9 / 10 / 16 * 16);
  return {height * 9 / 16, height};
}

}  // namespace

Window::Window(const Options& options) {
  // Override priority beats an environment variable. The driver is chosen when video starts, so
  // this must come first.
  if (options.offScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Touches arrive as the mouse, which is all that one pointer needs.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    // SDL reads these when it creates the window and context, so they are set before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
      SDL_GL_SetAttribute(channel, 8);
    const Vec2 size = options.size == Vec2{} ? SizeForDesktop() : options.size;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.x), static_cast<int>(size.y),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  }
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) throw std::runtime_error(std::string("No window with OpenGL ES 3 can be opened: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_, 180, 320);
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
  Screen::SetCanDraw(true);
  Measure();
}

Window::~Window() {
  // Drawing is barred before the context goes, and the context goes before its window.
  Screen::SetCanDraw(false);
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(const Picture& icon) {
  // The surface borrows the icon's pixels, so `icon` must outlive it; SDL takes its own copy for
  // the window.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(icon.pixels.data()), icon.width,
                                                            icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void Window::Quit() { quitRequested = true; }

bool Window::QuitRequested() { return quitRequested; }

void Window::Measure() {
  int width = 0, height = 0;
  // In pixels, which can outnumber window units on a high-density display.
  SDL_GL_GetDrawableSize(window_, &width, &height);
  Screen::Resize({width, height});
}

void Window::DrawAndFinish() {
  Camera::Main().Render();
  GlRenderer::Finish();
}

void Window::Run() {
  const Action draw = [this] {
    if (hidden_) return;
    Camera::Main().Render();
    SDL_GL_SwapWindow(window_);
  };
  Clock::time_point last = Clock::now(), due = last;
  while (!quitRequested) {
    // Given no event to fill, SDL leaves it queued for the loop below; an event ends the wait
    // early.
    if (hidden_) SDL_WaitEventTimeout(nullptr, kHiddenFrameMillis);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    const bool typing = Input::Focused();
    if (typing != static_cast<bool>(SDL_IsTextInputActive())) (typing ? SDL_StartTextInput : SDL_StopTextInput)();

    const Clock::time_point now = Clock::now();
    Frame::Step(std::min(Seconds(now - std::exchange(last, now)).count(), kLongestFrameSeconds), draw);

    // Counted from the last due time, so that sleep errors do not add up; a late frame resets it
    // to now rather than rushing the next ones to catch up.
    due = std::max(due + std::chrono::microseconds(1'000'000 / Time::TargetFrameRate()), now);
    std::this_thread::sleep_until(due);
  }
}
