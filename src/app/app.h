// One run of the game: the platform put together on a data folder, and the loading scene, which brings up the rest.
// Whoever makes it steps the frames.
#pragma once

#include <filesystem>
#include <string>

class App {
 public:
  struct Options {
    // Empty for the player's usual one.
    std::filesystem::path dataFolder;
    // In place of the address in the settings file, and of the saved language.
    std::string server, language;
    // Keeps away from the desktop: its keyring, browser, pictures and notifications.
    bool driven = false;
  };

  // Throws std::runtime_error with a message for the player, as when another copy has the folder.
  explicit App(const Options& options);
  ~App();

  void SetFocus(bool focused);
  // Saves everything and sends the cloud copies; the window is closing.
  void SaveForQuit();
};
