// What a task asks for, in the player's language.
#pragma once

#include <string>

struct DailyReward;

std::string TaskTitle(const DailyReward& task);
