#include "engine/render/draw_list.h"

namespace {

constexpr size_t kBatchesToLookBack = 48;

bool Covers(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

bool TouchesRoundCorner(const Clip& clip, const Rect& bounds) {
  const Rect core = clip.roundRect.Grown(-clip.radius);
  return (bounds.min.x < core.min.x || bounds.max.x > core.max.x) &&
         (bounds.min.y < core.min.y || bounds.max.y > core.max.y);
}

}  // namespace

void DrawList::Add(Quad quad) {
  if (quad.clip.radius == 0 || !TouchesRoundCorner(quad.clip, quad.bounds)) quad.clip = {quad.clip.rect};
  if (quad.clip.radius > 0) quad.solid = false;
  if (Covers(quad.clip.rect, quad.bounds)) quad.clip.rect = viewport_;
  // Nothing behind a full-screen backdrop needs drawing.
  if (quad.solid && Covers(quad.bounds.Grown(0.5f), viewport_)) batches_.clear();

  Batch* home = nullptr;
  for (size_t back = 1; back <= std::min(batches_.size(), kBatchesToLookBack); ++back) {
    Batch& batch = batches_[batches_.size() - back];
    if (batch.texture == quad.texture && batch.material == quad.material && batch.solid == quad.solid &&
        batch.clip == quad.clip) {
      home = &batch;
    }
    if (home || batch.bounds.Overlaps(quad.bounds)) break;
  }
  if (!home) home = &batches_.emplace_back(Batch{quad.texture, quad.material, quad.clip, quad.solid, quad.bounds});
  home->bounds = home->bounds.Union(quad.bounds);
  for (const int corner : {0, 1, 2, 0, 2, 3}) home->vertices.push_back(quad.vertices[corner]);
}
