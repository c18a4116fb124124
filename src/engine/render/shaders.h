// The shader programs: one for each material's shader, with and without round corners.
#pragma once

namespace Shaders {

struct Program {
  unsigned name;
  int toClip, toWorld, roundCore, roundRadius;
};

// What shades a quad that has no material: its texture, or only its colour.
extern const char* const kTextured;
extern const char* const kUntextured;

// Compiled on first use. The textured one stands in for a shader that does not compile.
const Program& For(const char* shader, bool roundCorners);

// Compiling takes longer than a frame, so a shader is announced when its material is made, which is behind the loading
// screen. Each is handed out once, to be compiled ahead; null when none is left.
void Announce(const char* shader);
const char* TakeAnnounced();

}  // namespace Shaders
