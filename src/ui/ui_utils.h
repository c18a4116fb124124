// Small helpers for placing nodes and binding buttons.
#pragma once

#include "engine/core/action.h"
#include "engine/scene/node.h"

class Button;

namespace RectTransformUtils {

inline void ResizeX(Node* node, float width) { node->size.x = width; }
inline void ResizeY(Node* node, float height) { node->size.y = height; }
inline void SetAnchoredPositionX(Node* node, float x) { node->position.x = x; }
inline void SetAnchoredPositionY(Node* node, float y) { node->position.y = y; }
inline Node* SetLocalPositionZ(Node* node, float depth) {
  node->depth = depth;
  return node;
}

}  // namespace RectTransformUtils

namespace UiUtils {

// Makes the action the button's only listener, and lets touches on the clear parts of its picture miss it.
void OnClick(Button* button, Action action);

}  // namespace UiUtils
