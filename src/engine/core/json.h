// The game's JSON value, for sources that read or write one.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/json_fwd.h"
