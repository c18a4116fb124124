/*
 * Brings the platform up, settles the language and loads the startup scene, then takes it all down
 * on destruction. In between it passes on focus changes and makes the last save.
 */
#include "app/app.h"

#include "app/platform_setup.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "game/game_controller.h"
#include "game/startup/app_controller.h"
#include "game/startup/startup_scene.h"
#include "platform/data_folder.h"
#include "platform/device_language.h"
#include "player/player_manager.h"
#include "screens/settings/no_internet_dialog.h"
#include "screens/settings/storage_dialog.h"
#include "ui/palette.h"

static void UseDeviceLanguage() {
  for (const std::string& language : DeviceLanguage::Preferred()) {
    if (Localization::HasLanguage(language) && Localization::SetLanguage(language)) return;
  }
}

App::App(const Options& options) {
  // Checked before the platform starts, because a constructor that throws runs no destructor, and
  // so no ShutDownPlatform.
  if (!options.language.empty() && !Localization::HasLanguage(options.language)) {
    throw std::runtime_error("There is no language called \"" + options.language + "\".");
  }
  StartPlatform({.dataFolder = options.dataFolder.empty() ? DataFolder::Default() : options.dataFolder,
                 .serverAddress = options.server,
                 .driven = options.driven});
  Log::Info("Saves are kept in {}", DataFolder::Path().string());
  // The order sets the precedence: the device's language gives way to the save's, and both to the
  // one asked for.
  if (!options.driven) UseDeviceLanguage();
  PlayerManager::ChangeLanguageFromSave();
  if (!options.language.empty()) Localization::SetLanguage(options.language);
  Camera::Main().clearColor = Palette::kShade;
  NoInternetDialog::Load();
  StorageDialog::Load();
  StartupScene::Load();
}

App::~App() {
  // Goes first, so that the workers have stopped before the scenes are unloaded.
  ShutDownPlatform();
  Scenes::UnloadAll();
  Scenes::FreeDestroyed();
}

void App::SetFocus(bool focused) {
  AudioSource::PauseAll(!focused);
  AppController::OnApplicationFocus(focused);
}

void App::SaveForQuit() {
  // Quitting while the game is still loading saves nothing.
  if (GameController::INIT_PASSED) PlayerManager::Save(true);
}
