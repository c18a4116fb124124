// The profile avatar's picture in a gold ring, before rays and sparkles.
#pragma once

#include "engine/render/sprite.h"

class Node;

// Fills `stage`; the ring's centre lies `height` above the stage's.
void MakePortraitStage(Node* stage, SpritePtr picture, float diameter, float height);
