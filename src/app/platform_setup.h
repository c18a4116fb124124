// Puts the platform together before the first scene, and takes it apart after the last frame.
#pragma once

#include <filesystem>
#include <string>

struct PlatformOptions {
  std::filesystem::path dataFolder;
  // In place of the address in the settings. With neither, the game runs a server of its own.
  std::string serverAddress;
  // A driven run leaves the user's keyring, pictures, browser and notifications alone, and has a network until
  // Reachability::Force says otherwise. Its shared pictures go to `pictures` in the data folder.
  bool driven = false;
};

// Opens the data folder, reads its settings, and starts the embedded server and the connectivity monitor. Throws
// std::runtime_error, with a message for the player, when the folder or the given address cannot be used.
void StartPlatform(const PlatformOptions& options);

// Finishes the saves already made, waits a few seconds at most for their cloud copies, and stops the workers and the
// embedded server. It makes no save of its own, and no frame may follow it.
void ShutDownPlatform();
