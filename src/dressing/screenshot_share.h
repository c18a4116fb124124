// Takes a picture of the heroine alone on the runway, from the dressing room or from a show's rewards, and offers to
// share it. Input is blocked until the picture shows.
#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "screens/shared/navigation.h"
#include "screens/shared/wallet.h"

class Button;
class CanvasGroup;
class GameScreen;
class Image;
class Popup;
class Text;

class ScreenshotShare : public Component {
 public:
  ScreenshotShare(Navigation& navigation, Wallet& wallet) : navigation_(navigation), wallet_(wallet) {}

  // Hidden, over all of the screen.
  static ScreenshotShare* Build(GameScreen* screen, Navigation& navigation, Wallet& wallet);

  Popup* popup = nullptr;

  void ShareScreen();
  void Hide();
  // The whole screen flashes white, up to that opacity.
  void Flash(float alpha);

 private:
  Task CaptureDressingRoom();
  Task CaptureOverRewards();
  Task TakePicture(int settleFrames);
  void ClickShutter();
  void ShowPicture();
  void Share();
  void SayWhereItWent(const std::string& keptAs);

  Navigation& navigation_;
  Wallet& wallet_;
  GameScreen* screen_ = nullptr;
  Image *share_CapturedImage = nullptr, *share_ScreenshotFade = nullptr;
  Button* share_ShareScreenshot = nullptr;
  CanvasGroup* share_KeptGroup = nullptr;
  Text* share_KeptText = nullptr;
  Picture picture_;
  TaskHandle capture_;
};
