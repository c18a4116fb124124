// What a fashion show pays.
#pragma once

#include "data/campaign.h"

// Pays every star level first reached by this show, and the zero-star bundle with the event's first reward. A show
// that improves nothing pays, as its coins, a tenth of those of the level it reached.
EventRewards RewardFor(const EventItem& event, int newStarCount, int previousStarCount, bool addZeroStarsReward);
