// The loading scene. It shows a bar while it loads the main scene and the game's data, and then unloads itself.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/task.h"

class Text;

class StartupScene : public Component {
 public:
  static constexpr const char* kSceneName = "loading";
  static constexpr float maxBarSize = 534;

  static void Load();

  Node* loadingBarRt = nullptr;
  Text *downloadedText = nullptr, *deviceUserIdText = nullptr;
  Node* girlsRT = nullptr;
  std::array<Node*, 2> girlsVariant{};

 private:
  void Awake() override;
  void Start() override;
  Task LoadSceneAsync();
  Task LoadMainScene(std::string phrase);
  void ShowProgress(float share, std::string status);
};
