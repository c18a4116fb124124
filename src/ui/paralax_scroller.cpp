/*
 * Shifts the first layer by a share of its overhang beyond the canvas, and the others by a
 * fraction of that.
 */
#include "ui/paralax_scroller.h"

#include "engine/scene/node.h"
#include "ui/screen_scaling.h"

void ParalaxScroller::SetPosition(float share) {
  if (scrollLayers.empty()) return;
  // A layer 1500 wide on a canvas of 1000 is at -250 for a share of 0.5.
  const float shift = -(scrollLayers[0]->LocalRect().Width() - CanvasUtils::CanvasSize().x) * Clamp01(share);
  scrollLayers[0]->position.x = shift;
  // The second layer moves a third as far and the third 1/4.5: a shift of -900 gives -300 and
  // -200.
  for (std::size_t k = 1; k < scrollLayers.size(); ++k)
    scrollLayers[k]->position.x = shift / (static_cast<float>(k + 1) * 1.5f);
}
