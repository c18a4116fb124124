// What a screen asks to be taken to: the home menu, the dressing screen, a box opening. The controller answers, behind
// the fade, so that no screen knows another.
#pragma once

struct WearableItemCase;

class Navigation {
 public:
  // Whether the screens are set up for the player signed in.
  virtual bool ScreensReady() const = 0;
  // Whether the dressing screen shows, and not the home menu.
  virtual bool DressingShows() const = 0;
  // Behind the fade: the home menu (on the home tab when coming back from a show), or the dressing screen for the
  // chosen event, or for the free styling of the arena.
  virtual void ShowMenuScreen(bool skipFade, bool fromGameplay) = 0;
  virtual void ShowGameScreen() = 0;
  virtual void ShowGameScreenArena() = 0;
  // Closes the popups that lie over the home menu's tabs: the settings and the like.
  virtual void HideAllMenuPopupScreens() = 0;
  // The box opening over every screen; `ShowCaseOpeningThenMenu` goes home without the fade once it is over.
  virtual void ShowCaseOpening(const WearableItemCase* box, bool dontRemove) = 0;
  virtual void ShowCaseOpeningThenMenu(const WearableItemCase* box) = 0;
  // While it is on, every touch is swallowed and the back key is ignored.
  virtual void BlockInput(bool block) = 0;

 protected:
  ~Navigation() = default;
};
