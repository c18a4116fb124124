// Reads JSON that comes from a player's files or from a server. Nesting is bounded, since copying a value nested
// thousands deep would overflow the stack.
#pragma once

#include <string_view>

#include "engine/core/json_fwd.h"

// Throws a Json::exception for a text that does not read.
Json ParseJson(std::string_view text);

// Null for a text that does not read.
Json ParseJsonOrNull(std::string_view text);
