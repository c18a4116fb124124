// The real catalogue and a new player, on a stage.
#pragma once

#include "data/data_manager.h"
#include "engine/render/content_store.h"
#include "player/player_manager.h"
#include "support/stage.h"

// Loads everything in the constructor, so a test can pick items from its first line.
class Wardrobe : public Stage {
 protected:
  Wardrobe() {
    ContentStore::SetDecodeAhead(false);
    DataManager::LoadDataAtOnce();
    PlayerManager::LoadAtOnce();
  }

  static const ItemList& All() { return DataManager::GetAllLoadedHeadBodyAestheticsItems(); }

  // Passes over `skip` matches in catalogue order: 2 gives the third. Items of other types leave
  // the count alone. It throws instead of returning null.
  static const WearableItem* Item(WearableSubType type, int skip = 0) {
    for (const WearableItem* item : All()) {
      if (item->Is(type) && skip-- == 0) return item;
    }
    throw std::runtime_error("the catalogue has too few items of that type");
  }

  static void FinishLoading() { Frame::StepFor(0.05f); }
};
