// The node on which the services run their tasks. It belongs to no scene, so it lasts for the whole run.
#pragma once

#include "engine/scene/node.h"

Node* ServicesNode();
