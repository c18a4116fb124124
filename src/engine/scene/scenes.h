// The scene tree's root. A scene is a named child of it; any number are loaded side by side.
#pragma once

#include "engine/scene/node.h"

namespace Scenes {

Node* Root();

// A new, empty scene, drawn over the earlier ones where sorting layers don't say otherwise.
Node* Load(std::string name);
void Unload(std::string_view name);
bool IsLoaded(std::string_view name);
void UnloadAll();

// Frees what was destroyed in this frame; the frame loop calls it.
void FreeDestroyed();

}  // namespace Scenes
