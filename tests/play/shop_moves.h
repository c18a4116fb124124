// What the tests of the two shops share.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/game_controller.h"
#include "play/play_test.h"
#include "player/player_manager.h"
#include "screens/menu/menu_screen.h"
#include "ui/popup.h"

// Where to tap a node, whether or not it would answer.
inline Vec2 PixelOf(const Node* node) { return FlipY(Camera::Main().WorldToScreen(node->WorldRect().Center())); }

inline int Copies(std::int64_t id) {
  const WearablesCombinedEntry* entry = PlayerManager::Inventory().wearablesCombined.Find(id);
  return entry ? entry->counter + 1 : 0;
}

// The calendar, or the news of a box or a collection item.
inline void CloseMenuPopups(Harness& game) {
  MenuScreen* menu = Harness::Controller().menuScreen;
  game.Step(1);
  for (int i = 0; i < 10 && menu->ui.commonPopup->Visible(); ++i) {
    menu->HideDailyRewardsOnlineDialog(true);
    menu->HideCommonDialog();
    game.Step(3);
  }
}
