// Names the game's JSON value without the cost of the whole library; headers include this one.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/json_object.h"

// Members keep their order and floats print at their shortest, as the saved forms require.
using Json =
    nlohmann::basic_json<JsonDetail::JsonObject, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
