/*
 * Cuts away hidden parts of the quads and merges the rest into batches. The quads lie in runs,
 * whose starts are in behind_: each run is behind the one before it, but within a run later quads
 * are in front. Uncovered walks them all from the front, collecting opaque areas and cutting what
 * lies under them; Batches then goes through what is left from the back, in painting order.
 * HidesAllBehind looks at the newest run alone, to tell whether anything further back could show.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <span>

namespace {

using Quad = DrawList::Quad;

constexpr size_t kBatchesToLookBack = 48;
// Below this, more triangles cost more than the pixels that they save.
constexpr float kLeastHiddenPixels = 2500;

bool Covers(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

bool TouchesRoundCorner(const Clip& clip, const Rect& bounds) {
  const Rect core = clip.roundRect.Grown(-clip.radius);
  // Both directions must reach past the core. With a round rectangle from 0 to 100 and radius 10,
  // bounds of 20 to 80 across and 0 to 100 up touch no corner.
  return (bounds.min.x < core.min.x || bounds.max.x > core.max.x) &&
         (bounds.min.y < core.min.y || bounds.max.y > core.max.y);
}

// The hole lies within the whole. Some of the four may be empty.
std::array<Rect, 4> Around(const Rect& whole, const Rect& hole) {
  // Strips below and above take the full width, and those to the left and right only the hole's
  // height, so no two overlap.
  return {{{whole.min, {whole.max.x, hole.min.y}},
           {{whole.min.x, hole.max.y}, whole.max},
           {{whole.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
           {{hole.max.x, hole.min.y}, {whole.max.x, hole.max.y}}}};
}

// The whole pixels whose centres a quad surely paints over.
Rect Cover(const Quad& quad) {
  Rect cover = quad.opaque.Intersection(quad.clip.rect);
  // An inset of about 0.293 of the radius puts the corners on the arc; a third and one pixel more
  // keeps them inside. Radius 30 gives 11, where 8.8 would just do.
  if (quad.clip.radius > 0) cover = cover.Intersection(quad.clip.roundRect.Grown(-quad.clip.radius / 3 - 1));
  constexpr float kNearlyHalf = 0.48f;
  // Pixel 10 has its centre at 10.5. An edge at 10.4 starts the cover at 10, but one at 10.5
  // starts it at 11, since a centre right on the edge may go unpainted.
  return {{std::ceil(cover.min.x - kNearlyHalf), std::ceil(cover.min.y - kNearlyHalf)},
          {std::floor(cover.max.x + kNearlyHalf), std::floor(cover.max.y + kNearlyHalf)}};
}

void AddUncovered(const Quad& quad, const Rect& part, std::span<const Rect> covers, std::vector<Quad>& shown) {
  if (part.Empty()) return;
  for (size_t i = 0; i < covers.size(); ++i) {
    if (Covers(covers[i], part)) return;
    const Rect hidden = part.Intersection(covers[i]);
    // A quad that is not upright cannot be cut into rectangles, so it is either dropped whole or
    // kept whole. An overlap of 50 by 50 pixels is just enough to cut for.
    if (!quad.upright || hidden.Area() < kLeastHiddenPixels) continue;
    // The pieces lie outside this cover, so they go on with the next one.
    for (const Rect& rest : Around(part, hidden)) AddUncovered(quad, rest, covers.subspan(i + 1), shown);
    return;
  }
  shown.push_back(quad.upright && part != quad.bounds ? quad.Cut(part) : quad);
}

}  // namespace

Rect Quad::PixelsOf(const Rect& uv) const {
  // Corners 0 and 2 are opposite each other. The unions put them in order, as a mirrored picture
  // has them reversed.
  const Vertex &from = vertices[0], &to = vertices[2];
  const Rect part = uv.Intersection(Rect{from.uv, from.uv}.Union({to.uv, to.uv}));
  if (part.Empty()) return {};
  // Exact at both ends, so that no seam opens between neighbours.
  const auto pixel = [&](Vec2 at) {
    const Vec2 along = (at - from.uv) / (to.uv - from.uv);
    const Vec2 point{std::lerp(from.position.x, to.position.x, along.x),
                     std::lerp(from.position.y, to.position.y, along.y)};
    return Rect{point, point};
  };
  return pixel(part.min).Union(pixel(part.max));
}

Quad Quad::Cut(const Rect& part) const {
  const Vertex &from = vertices[0], &to = vertices[2];
  Quad piece = *this;
  piece.bounds = part;
  piece.opaque = opaque.Intersection(part);
  // Runs around the rectangle with opposite corners at 0 and 2, as the other methods expect. The
  // quad must be upright and of one colour, since all four vertices take the first one's.
  const Vec2 corners[] = {part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}};
  for (int i = 0; i < 4; ++i) {
    const Vec2 along = (corners[i] - from.position) / (to.position - from.position);
    piece.vertices[i] = {corners[i], from.uv + (to.uv - from.uv) * along, from.local + (to.local - from.local) * along,
                         from.color};
  }
  return piece;
}

void DrawList::AddAround(const Quad& quad, const Rect& hole) {
  for (const Rect& rest : Around(quad.bounds, hole)) {
    if (!rest.Empty()) Add(quad.Cut(rest));
  }
}

bool DrawList::HidesAllBehind() const {
  const auto run = quads_.begin() + static_cast<std::ptrdiff_t>(behind_.empty() ? 0 : behind_.back());
  // One quad must fill the view alone; several that fill it together do not count.
  return std::any_of(run, quads_.end(), [&](const Quad& quad) {
    return quad.opaque.Area() >= kLeastHiddenPixels && Covers(Cover(quad), viewport_);
  });
}

// Front to back.
std::vector<Quad> DrawList::Uncovered() const {
  std::vector<Quad> shown;
  shown.reserve(quads_.size() * 5 / 4);
  std::vector<Rect> covers;
  const auto addRun = [&](size_t begin, size_t end) {
    // Backwards, so that the front quad of the run comes first.
    for (size_t i = end; i-- > begin;) {
      const Quad& quad = quads_[i];
      AddUncovered(quad, quad.bounds.Intersection(viewport_), covers, shown);
      // Added after the quad's own test, so that it hides only what lies behind it.
      if (quad.opaque.Area() >= kLeastHiddenPixels) covers.push_back(Cover(quad));
    }
  };
  // Quads before the first mark are a run of their own, in front of the others.
  if (behind_.empty() || behind_.front() != 0) addRun(0, behind_.empty() ? quads_.size() : behind_.front());
  for (size_t run = 0; run < behind_.size(); ++run) {
    addRun(behind_[run], run + 1 < behind_.size() ? behind_[run + 1] : quads_.size());
  }
  return shown;
}

std::vector<DrawList::Batch> DrawList::Batches() const {
  std::vector<Batch> batches;
  const std::vector<Quad> shown = Uncovered();
  for (auto quad = shown.rbegin(); quad != shown.rend(); ++quad) {
    Clip clip = quad->clip;
    // A clip that does not affect this quad is reduced to a plain one, so that quads from
    // differently clipped places can still share a batch.
    if (clip.radius == 0 || !TouchesRoundCorner(clip, quad->bounds)) clip = {clip.rect};
    if (Covers(clip.rect, quad->bounds)) clip.rect = viewport_;

    Batch* home = nullptr;
    for (size_t back = 1; back <= std::min(batches.size(), kBatchesToLookBack); ++back) {
      Batch& batch = batches[batches.size() - back];
      // Tested before the overlap, as a batch keeps its quads in painting order and may overlap
      // itself.
      if (batch.texture == quad->texture && batch.material == quad->material && batch.clip == clip) home = &batch;
      // A quad may join an older batch only if it touches none painted since, or it would slip
      // beneath them. Of pictures A, B, A the last joins the first unless it overlaps B.
      if (home || batch.bounds.Overlaps(quad->bounds)) break;
    }
    if (!home) home = &batches.emplace_back(Batch{quad->texture, quad->material, clip, quad->bounds});
    home->bounds = home->bounds.Union(quad->bounds);
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (const int corner : {0, 1, 2, 0, 2, 3}) home->vertices.push_back(quad->vertices[corner]);
  }
  return batches;
}
