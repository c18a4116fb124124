// The shader programs: one for each material's shader, with and without round corners, compiled on first use.
#pragma once

#include "engine/render/material.h"

namespace Shaders {

struct Program {
  unsigned name;
  int toClip, toWorld, roundCore, roundRadius;
};

// The plain shader for no material, and for one that does not compile.
const Program& For(const Material* material, bool roundCorners);

}  // namespace Shaders
