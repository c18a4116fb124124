// The driver's line protocol; docs/driver.md lists the commands.
#pragma once

#include <string>

#include "engine/core/json_fwd.h"

class Harness;

// Never throws: a command that cannot be carried out answers {"error": ...}.
Json RunCommand(Harness& game, const std::string& line);
