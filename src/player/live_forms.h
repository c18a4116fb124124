// Several texts of the player record are worked on as lists and objects while the game runs. These functions carry
// them between the two forms.
#pragma once

namespace PlayerManager {

// False from the moment the player record is loaded or replaced until AfterDataLoaded has read its texts. Meanwhile the
// texts are the truth, and a save must not write the stale live forms over them.
extern bool liveFormsCurrent;

// Writes the live forms into the player record's texts, unless they are stale.
void ExportLiveForms();

// Parses `collections_owned` and gives every city an entry.
void LoadCollections();
// Parses `city_unlock_force`.
void GetForceUnlockedCities();

}  // namespace PlayerManager
