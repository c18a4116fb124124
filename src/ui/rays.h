// The rays that turn behind a reward.
#pragma once

#include "engine/core/color.h"

class Node;

Node* MakeRays(Node* parent, Vec2 position, float diameter, Color tint = kWhite);

// From rotation 0, by five degrees in that time, for ever. It leaves the node's other tweens running.
void TurnRays(Node* rays, float secondsPerStep);
// Kills all its tweens and turns it back to 0.
void StopRays(Node* rays);
