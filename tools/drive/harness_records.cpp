/*
 * Changes the player's records for a running game and reports them as one JSON object. Each grant
 * first checks that the game has started, then edits the data shared through PlayerManager and
 * ends in SaveGifts, which saves before the top panel reloads. Single items and whole sets both
 * pass through GiveItems, so popups are held back in one place.
 */
#include "avatar/character_body.h"
#include "data/data_manager.h"
#include "dressing/game_screen.h"
#include "drive/harness.h"
#include "game/game_controller.h"
#include "game/tutorial/tutorial.h"
#include "player/player_manager.h"
#include "player/record_json.h"
#include "rules/rating_system.h"

void Harness::FinishTutorial() {
  // The flag is set and its old value tested in one step, so a second call returns before the two
  // gifts are added again.
  if (std::exchange(PlayerManager::Data.tutorialFinished, 1)) return;
  for (const std::int64_t gift : {Tutorial::kFirstGiftID, Tutorial::kSecondGiftID}) {
    if (const WearableItem* item = DataManager::FindItem(gift)) PlayerManager::Inventory().AddItem(*item, true);
  }
  PlayerManager::SaveInventory();
}

void Harness::RequireStarted() {
  if (!GameController::INIT_PASSED) throw std::runtime_error("the game has not started yet");
}

void Harness::SaveGifts() {
  PlayerManager::Save();
  GameController::game->ReloadTopPanelData();
}

void Harness::GiveCoins(int amount) {
  RequireStarted();
  // A negative amount takes at most what is there: with 30 coins, -50 becomes max(-50, -30) = -30
  // and leaves 0, not a debt.
  PlayerManager::Data.currentMoney += std::max(amount, -PlayerManager::Data.currentMoney);
  SaveGifts();
}

void Harness::GiveGems(int amount) {
  RequireStarted();
  PlayerManager::Data.currentDiamonds += std::max(amount, -PlayerManager::Data.currentDiamonds);
  SaveGifts();
}

void Harness::GiveItems(const std::vector<const WearableItem*>& items) {
  RequireStarted();
  // Setting a scene up must not queue a popup for every collection item.
  const auto announce = std::exchange(PlayerManager::onItemAddToInventoryCollection, nullptr);
  for (const WearableItem* item : items) PlayerManager::Inventory().AddItem(*item);
  PlayerManager::onItemAddToInventoryCollection = announce;
  SaveGifts();
}

void Harness::GiveItem(std::int64_t id) {
  RequireStarted();
  const WearableItem* item = DataManager::FindItem(id);
  if (!item) throw std::invalid_argument(fmt::format("no item has the ID {}", id));
  GiveItems({item});
}

void Harness::GiveAll() {
  RequireStarted();
  // Only items whose ID the inventory lacks are granted, so nothing is given twice.
  ItemList missing = DataManager::GetAllLoadedHeadBodyAestheticsItems();
  std::erase_if(missing, [](const WearableItem* item) {
    return DataManager::HasAnyHeadBodyAestheticsItemWithID(PlayerManager::Inventory(), item->ID);
  });
  GiveItems(missing);
}

Json Harness::State() const {
  RequireStarted();
  const GameController& game = *GameController::game;
  Json worn = Json::array();
  if (game.gameScreen->characterBody) {
    for (const WearableItem* item : game.gameScreen->characterBody->itemsOnBody) worn.push_back(item->ID);
  }
  // Without a current rating, its entry is null; without a character body, worn is an empty array.
  return {{"playerprefs", ToJson(PlayerManager::ExportPrefsToCloudSave())},
          {"inventory", ToJson(PlayerManager::Inventory())},
          {"gameprogress", ToJson(PlayerManager::gameProgress)},
          {"avatar", ToJson(PlayerManager::avatarOutfit)},
          {"tutorialStage", TutorialProgress::Shared().currentStage},
          {"worn", worn},
          {"selectedEventID", game.choice.selectedEventID},
          {"rating", RatingSystem::currentRating ? ToJson(*RatingSystem::currentRating) : Json()}};
}
