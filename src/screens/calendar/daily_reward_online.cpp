#include "screens/calendar/daily_reward_online.h"


