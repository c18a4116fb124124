// The quads of one picture, gathered back to front into as few draw calls as their overlaps allow.
#pragma once

#include <vector>

#include "engine/render/visual.h"

class DrawList {
 public:
  struct Vertex {
    Vec2 position, uv, local;
    Color32 color;
  };
  struct Quad {
    unsigned texture;
    const Material* material;
    Clip clip;
    Rect bounds;
    // Fills its bounds and lets nothing through.
    bool solid;
    Vertex vertices[4];
  };
  struct Batch {
    unsigned texture;
    const Material* material;
    Clip clip;
    bool solid;
    Rect bounds;
    std::vector<Vertex> vertices;
  };

  explicit DrawList(const Rect& viewport) : viewport_(viewport) {}

  void Add(Quad quad);
  const std::vector<Batch>& Batches() const { return batches_; }
  const Rect& Viewport() const { return viewport_; }

 private:
  Rect viewport_;
  std::vector<Batch> batches_;
};
