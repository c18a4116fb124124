// Shows and hides a popup with all input blocked while it moves. The action runs once input is free again.
#pragma once

#include "screens/shared/screen_hub.h"
#include "ui/popup.h"

inline Action UnblockThen(Action action) {
  return [action = std::move(action)] {
    ScreenHub::hub->BlockInput(false);
    Run(action);
  };
}

inline void ShowBlocking(Popup* popup, Action onShown = nullptr) {
  ScreenHub::hub->BlockInput(true);
  popup->Show(UnblockThen(std::move(onShown)));
}

inline void HideBlocking(Popup* popup, Action onHidden = nullptr) {
  ScreenHub::hub->BlockInput(true);
  popup->Hide(UnblockThen(std::move(onHidden)));
}
