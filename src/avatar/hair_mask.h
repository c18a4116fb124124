// Fits any hair under a hat. Above the line across the hat's opening the hair is cut away. Below it, the hair is
// gathered in to the line's ends and widens from there, so that it keeps its outline.
#pragma once

#include "engine/core/math.h"
#include "engine/render/material.h"

struct WearableHead;

namespace HairMask {

MaterialPtr NewMaterial();

// `hatToWorld` places the hat's first layer.
void Aim(Material& material, const WearableHead& hat, const Affine& hatToWorld);

}  // namespace HairMask
