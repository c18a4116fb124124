// Covers the game while the device is offline. It lives in a scene of its own, so it also shows during the start-up.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/task.h"

class Button;
class Popup;
class Text;

class NoInternetDialog : public Component {
 public:
  static void Load();

 private:
  void Awake() override;
  void BuildLayout();

  // Does nothing while the countdown runs.
  void Show();
  void Hide();
  void Retry();
  Task CountDown();

  Popup* popup = nullptr;
  Button* retryButton = nullptr;
  Text* retryButtonText = nullptr;
  TaskHandle countdown_;
  // From a show to the start of the next hide.
  bool up_ = false;
};
