/*
 * Turns SDL events into queued input, focus notices and the window's hidden flag. Handle sorts the
 * events by type and leaves those about the window itself to HandleWindowEvent. Pointer positions
 * pass through ToScreen first, so Input receives them in the units of Screen::Size(). A key that
 * is missing from the table is dropped, apart from the select-all shortcut.
 */
#include <SDL.h>

#include <map>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/window/window.h"

namespace {

const std::map<SDL_Keycode, Key> kKeys = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter},   {SDLK_KP_ENTER, Key::Enter},
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

}  // namespace

// SDL counts y downward from the top, so y is flipped before scaling. In a 400 by 800 window with
// a screen size of 800 by 1600, the point (100, 200) becomes (100, 600), then (0.25, 0.75), then
// (200, 1200).
Vec2 Window::ToScreen(int x, int y) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(window_, &width, &height);
  return Vec2{x, height - y} / Vec2{width, height} * Screen::Size();
}

void Window::HandleWindowEvent(int kind) {
  if (kind == SDL_WINDOWEVENT_SIZE_CHANGED) Measure();
  if (kind == SDL_WINDOWEVENT_FOCUS_GAINED) onFocusChanged.Invoke(true);
  if (kind == SDL_WINDOWEVENT_FOCUS_LOST) {
    // The release of a held press may go to another window, so the press is cancelled before the
    // listeners hear of the loss.
    Input::QueueCancel();
    onFocusChanged.Invoke(false);
  }
  // Read afresh after each window event, so minimizing, restoring, hiding and showing need no
  // cases of their own.
  hidden_ = SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Quit();
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event.window.event);
    case SDL_MOUSEMOTION:
      return Input::QueueMove(ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return (event.button.state == SDL_PRESSED ? Input::QueuePress
                                                : Input::QueueRelease)(ToScreen(event.button.x, event.button.y));
    case SDL_MOUSEWHEEL:
      return Input::QueueWheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_TEXTINPUT:
      return Input::QueueText(event.text.text);
    case SDL_KEYDOWN: {
      // A held key repeats in a text field, but must not close one popup after another.
      const auto key = kKeys.find(event.key.keysym.sym);
      if (key != kKeys.end() && (!event.key.repeat || Input::Focused())) Input::QueueKey(key->second);
      if (event.key.keysym.sym == SDLK_a && (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) && !event.key.repeat)
        Input::QueueKey(Key::SelectAll);
    }
  }
}
