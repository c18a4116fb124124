// Tells the player that her progress cannot be kept on this device, whose storage is full or cannot be written: once
// for each spell of failed writes, gone by itself when a write works again. A new player's sign-in, which needs the
// game's own server, says so too while that server cannot start. It lives in a scene of its own, as the no-connection
// dialog does, so it also shows during the start-up. It takes the back key while it shows.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

class Button;
class Popup;
class Text;

class StorageDialog : public Component, public KeyboardHandler {
 public:
  static void Load();

 private:
  void Awake() override;
  void BuildLayout();

  void OnText(const std::string&) override {}
  void OnKey(Key key) override;
  void OnFocusLost() override {}

  void Show(const char* titleTerm, const char* textTerm);
  void Hide();

  Popup* popup = nullptr;
  Text* title = nullptr;
  Text* text = nullptr;
  Button* storageOkButton = nullptr;
  // From a show to the start of the next hide.
  bool up_ = false;
};
