// The quads of one picture, back to front. What lies under opaque ones is cut away, and the rest is gathered into as
// few draw calls as their overlaps allow.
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
    // 0 for the plain colour of its vertices.
    unsigned texture;
    const Material* material;
    Clip clip;
    Rect bounds;
    // Its sides run along the pixels, so it fills its bounds and can be cut.
    bool upright = false;
    // The part that lets nothing through.
    Rect opaque;
    // Round the quad; an upright one starts along x.
    Vertex vertices[4];

    // For upright quads: where it shows that part of its texture, and the piece of it on those pixels.
    Rect PixelsOf(const Rect& uv) const;
    Quad Cut(const Rect& part) const;
  };
  struct Batch {
    unsigned texture;
    const Material* material;
    Clip clip;
    Rect bounds;
    std::vector<Vertex> vertices;
  };

  explicit DrawList(const Rect& viewport) : viewport_(viewport) {}

  void Add(const Quad& quad) { quads_.push_back(quad); }
  // All of an upright quad but a hole.
  void AddAround(const Quad& quad, const Rect& hole);
  // What is added from now on lies under all that was added before, so that a list can be filled from the front.
  void BeginBehind() { behind_.push_back(quads_.size()); }
  // Whether a quad added since BeginBehind hides the whole viewport, so that nothing added later could show.
  bool HidesAllBehind() const;
  std::vector<Batch> Batches() const;

 private:
  std::vector<Quad> Uncovered() const;

  Rect viewport_;
  std::vector<Quad> quads_;
  // Where each run begins; the runs go front to back, and the quads of one back to front.
  std::vector<size_t> behind_;
};
