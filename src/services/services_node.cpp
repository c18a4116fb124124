/*
 * Adds the node at the first call, and again if the handle has become empty.
 */
#include "services/services_node.h"

#include "engine/scene/scenes.h"

Node* ServicesNode() {
  static Handle<Node> node;
  if (!node) node = Scenes::Root()->AddChild("Services");
  return node;
}
