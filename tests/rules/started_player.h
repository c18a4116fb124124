// A fixture that starts a player on the small catalogue as the game does.
#pragma once

#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "platform/preferences.h"
#include "rules/after_data_loaded.h"
#include "rules/tasks.h"
#include "support/small_catalogue.h"

class StartedPlayer : public SmallCatalogue {
 protected:
  // Forgets what the stores had read, and loads from the files.
  void Start() {
    DataFolder::Open(folder.Path());
    PlayerManager::LoadAtOnce();
    PlayerManager::PrepareLoadedRecords();
  }

  void StartAfterTutorial() {
    DataFolder::Open(folder.Path());
    Preferences::SetInt("tutorialFinished", 1);
    Start();
  }

  void StartTimers() {
    host->Start(PlayerManager::AfterDataLoaded(host));
    Frame::StepFor(0.1f);
  }

  Node* host = Scenes::Load("Main");
};
