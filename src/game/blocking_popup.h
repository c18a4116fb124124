// Shows and hides a popup with all input blocked while it moves. The action runs once input is free again.
#pragma once

#include "game/game_controller.h"
#include "ui/popup.h"

inline Action UnblockThen(Action action) {
  return [action = std::move(action)] {
    GameController::BlockUI(false);
    Run(action);
  };
}

inline void ShowBlocking(Popup* popup, Action onShown = nullptr) {
  GameController::BlockUI(true);
  popup->Show(UnblockThen(std::move(onShown)));
}

inline void HideBlocking(Popup* popup, Action onHidden = nullptr) {
  GameController::BlockUI(true);
  popup->Hide(UnblockThen(std::move(onHidden)));
}
