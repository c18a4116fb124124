// The arena tab.
#pragma once

#include "engine/core/action.h"
#include "engine/scene/component.h"



class ArenaMenuScreen : public Component {
 public:
};
