// The login calendar.
#pragma once

#include "engine/core/action.h"
#include "engine/scene/component.h"



class DailyRewardOnline : public Component {
 public:
};
