// What the benchmark's player does.
#pragma once

#include "data/items.h"
#include "drive/harness.h"

class CharacterBody;

namespace Moves {

CharacterBody& Heroine();

// Closes whatever the menu announces, and shows its home tab.
void GoHome(Harness& game);
void OpenCloset(Harness& game);
// Two flings down the closet and two back up.
void FlingCloset(Harness& game);
// Every tile of every tab passes by.
void LeafThroughCloset(Harness& game);

// From the home tab to the first city's events; the place of the first one's play button.
Vec2 FindFirstShow(Harness& game);
// Opens or closes a category of the dressing screen's tab.
void PressCategory(Harness& game, int category);
// The item tiles that a tap would reach.
std::vector<Vec2> TilesInReach();
// An outfit of that many items, whatever she wore before.
void WearItems(size_t count);
void DressToWin(Harness& game);
// Until all the rewards show.
void Submit(Harness& game);
void LeaveRewards(Harness& game);

// The place of the button that buys the cheapest box.
Vec2 FindBoxInShop(Harness& game);
// From a box's fall until its reward has been put away.
void OpenBox(Harness& game);

}  // namespace Moves
