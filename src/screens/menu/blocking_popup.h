// Shows and hides a popup with all input blocked while it moves. The action runs once input is free again.
#pragma once

#include "screens/shared/navigation.h"
#include "ui/popup.h"

inline Action UnblockThen(Navigation& navigation, Action action) {
  return [&navigation, action = std::move(action)] {
    navigation.BlockInput(false);
    Run(action);
  };
}

inline void ShowBlocking(Navigation& navigation, Popup* popup, Action onShown = nullptr) {
  navigation.BlockInput(true);
  popup->Show(UnblockThen(navigation, std::move(onShown)));
}

inline void HideBlocking(Navigation& navigation, Popup* popup, Action onHidden = nullptr) {
  navigation.BlockInput(true);
  popup->Hide(UnblockThen(navigation, std::move(onHidden)));
}
