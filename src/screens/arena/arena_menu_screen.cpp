#include "screens/arena/arena_menu_screen.h"


