// One screen alone on a stage, with the real catalogue, a new player, and fakes of everything it may ask of the game:
// no controller and no other screen is built.
#pragma once

#include "data/data_manager.h"
#include "engine/render/content_store.h"
#include "player/player_manager.h"
#include "rules/event_choice.h"
#include "rules/tutorial_progress.h"
#include "support/fake_roles.h"
#include "support/folders.h"
#include "support/stage.h"
#include "ui/top_panel.h"

class ScreenStage : public Stage {
 protected:
  ScreenStage() {
    ContentStore::SetDecodeAhead(false);
    DataManager::LoadDataAtOnce();
    PlayerManager::LoadAtOnce();
  }

  // On a node of its own that fills the stage, handed what the test chooses.
  template <class Screen, class... Roles>
  Screen* Make(Roles&... roles) {
    return canvas->AddChild("screen")->Stretch()->Add<Screen>(roles...);
  }

  AskedLog log;
  TopPanel* topBar = TopPanel::Build(canvas);
  FakeNavigation navigation{log};
  FakeMenuTabs tabs{log};
  FakeMenuPopups popups{log, canvas};
  FakeWallet wallet{log, *topBar};
  FakeTutorialGuide guide{log};
  TutorialProgress progress;
  EventChoice choice;
};
