// Judges outfits and boxes as a player with a good eye does.
#pragma once

#include "data/campaign.h"

ItemList StartingCloset();

// What the item adds to the event's total score, before the bonus and the dilution of accessories.
int WorthFor(const EventItem& event, const WearableItem& item);

// The few items that can be part of the event's best outfit: the best of each slot, and the best recommended one.
ItemList Shortlist(const EventItem& event, const ItemList& closet);
ItemList BestOutfit(const EventItem& event, const ItemList& closet);

int StarsFor(const EventItem& event, const ItemList& outfit);

// The coins that the box's reward sells for, on average.
float MeanResale(const WearableItemCase& box);
