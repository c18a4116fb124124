// Makes new records, and brings loaded ones in line with this version of the game and its catalogue.
#pragma once

namespace PlayerManager {

// A closet with every default item, none marked new.
void CreateNewInventory();

// Drops the items that the catalogue no longer has.
void FixMissingInventoryItems();

// Gives back, marked new, the default items that are not for sale and are missing.
void RescanDefaultItems();

// Once for each player, turns results out of five stars into results out of three.
void GameProgressSaveUpdate();

}  // namespace PlayerManager
