// Contact sheets of the wardrobe, drawn by the game's own rig and tiles. Each function writes PREFIX-1.png and so on.
#pragma once

#include <string>

#include "data/items.h"

namespace Sheet {

// Each item as a tile and on the heroine, on the fairest and on the deepest skin.
void Items(const ItemList& items, const std::string& prefix);
// Tiles alone, with each of their decorations in turn.
void Tiles(const ItemList& items, const std::string& prefix);
// Each hat over each hair.
void Hats(const ItemList& items, const std::string& prefix);
// Random whole outfits.
void Outfits(const ItemList& items, int count, const std::string& prefix);

}  // namespace Sheet
