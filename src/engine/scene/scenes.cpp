/*
 * Keeps scenes as named children of one root node, and holds destroyed objects until FreeDestroyed
 * lets them go.
 */
#include "engine/scene/scenes.h"

namespace {

auto& graveyard = *new std::vector<std::unique_ptr<Object>>;

Node* FindScene(std::string_view name) {
  for (const auto& scene : Scenes::Root()->Children()) {
    if (scene->name == name) return scene.get();
  }
  return nullptr;
}

}  // namespace

void Bury(std::unique_ptr<Object> object) { graveyard.push_back(std::move(object)); }

namespace Scenes {

Node* Root() {
  static Node* root = new Node("root");
  return root;
}

Node* Load(std::string name) { return Root()->AddChild(std::move(name)); }

void Unload(std::string_view name) {
  if (Node* scene = FindScene(name)) scene->Destroy();
}

bool IsLoaded(std::string_view name) { return FindScene(name); }

void UnloadAll() { Root()->DestroyChildren(); }

// The list is swapped out first, so a destructor that buries another object adds to a fresh list,
// freed by the next call.
void FreeDestroyed() { std::exchange(graveyard, {}).clear(); }

}  // namespace Scenes
