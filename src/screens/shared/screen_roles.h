// What a full screen of play is handed: the roles of the game that it calls on, and what it reads of the tutorial and
// the chosen event. The menu and the dressing screen each keep one, rather than six references of their own.
#pragma once

#include "rules/event_choice.h"
#include "rules/tutorial_progress.h"
#include "screens/shared/menu_popups.h"
#include "screens/shared/navigation.h"
#include "screens/shared/tutorial_guide.h"
#include "screens/shared/wallet.h"

struct ScreenRoles {
  Navigation& navigation;
  MenuPopups& popups;
  Wallet& wallet;
  TutorialGuide& guide;
  const TutorialProgress& progress;
  EventChoice& choice;
};
