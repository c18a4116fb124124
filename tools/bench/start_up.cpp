// The game as it is launched, on its own frame loop and the real clock.
#include "app/app.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/window/window.h"
#include "game/game_controller.h"
#include "game/startup/startup_scene.h"
#include "measures.h"

namespace {

Task AwaitHomeMenu(void (*onShown)()) {
  while (!GameController::INIT_PASSED || Scenes::IsLoaded(StartupScene::kSceneName)) co_await NextFrame();
  co_await EndOfFrame();
  onShown();
  Window::Quit();
}

}  // namespace

void RunToHomeMenu(const std::filesystem::path& data, void (*onShown)()) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Window window({.size = {540, 960}, .offScreen = true});
  App app({.dataFolder = data, .driven = true});
  Scenes::Root()->Start(AwaitHomeMenu(onShown));
  window.Run();
  app.SaveForQuit();
}
