#include "engine/render/texture_shape.h"

namespace {

constexpr int kMostBands = 12, kLeastBandTexels = 16;
// Two bands become one unless that adds more than this share of the picture.
constexpr float kWasteToJoin = 0.02f;

// The texels of a picture that pass a test, grown outwards from its centre a row or a column at a time.
template <class Test>
Rect AroundCentre(const Picture& picture, Test passes) {
  const auto all = [&](int left, int top, int right, int bottom) {
    if (left < 0 || top < 0 || right > picture.width || bottom > picture.height) return false;
    for (int y = top; y < bottom; ++y) {
      if (!std::all_of(&picture.At(left, y), &picture.At(left, y) + (right - left), passes)) return false;
    }
    return true;
  };
  int left = picture.width / 2, top = picture.height / 2, right = left + 1, bottom = top + 1;
  if (!all(left, top, right, bottom)) return {};
  for (bool l = true, t = true, r = true, b = true; l || t || r || b;) {
    left -= l = l && all(left - 1, top, left, bottom);
    right += r = r && all(right, top, right + 1, bottom);
    top -= t = t && all(left, top - 1, right, top);
    bottom += b = b && all(left, bottom, right, bottom + 1);
  }
  // Half a texel from its edge the neighbours are filtered in, except where the picture ends.
  const Vec2 size(picture.width, picture.height);
  return {Vec2(left ? left + 0.5f : 0, top ? top + 0.5f : 0) / size,
          Vec2(right < size.x ? right - 0.5f : right, bottom < size.y ? bottom - 0.5f : bottom) / size};
}

std::vector<Rect> Bands(const Picture& picture) {
  const Vec2 size(picture.width, picture.height);
  const int step = std::max(kLeastBandTexels, picture.height / kMostBands + 1);
  std::vector<Rect> bands;
  for (int top = 0; top < picture.height; top += step) {
    const int bottom = std::min(top + step, picture.height);
    int left = picture.width, right = 0;
    for (int y = std::max(top - 1, 0); y < std::min(bottom + 1, picture.height); ++y) {
      for (int x = 0; x < left; ++x) left = picture.At(x, y).a ? x : left;
      for (int x = picture.width; x > right; --x) right = picture.At(x - 1, y).a ? x : right;
    }
    if (left >= right) continue;
    const Rect band{Vec2(std::max(left - 1, 0), top) / size, Vec2(std::min(right + 1, picture.width), bottom) / size};
    if (!bands.empty() && bands.back().Union(band).Area() - bands.back().Area() - band.Area() < kWasteToJoin) {
      bands.back() = bands.back().Union(band);
    } else {
      bands.push_back(band);
    }
  }
  return bands;
}

}  // namespace

TextureShape TextureShape::Of(const Picture& picture) {
  const Color32 centre = picture.At(picture.width / 2, picture.height / 2);
  return {Bands(picture), AroundCentre(picture, [](Color32 texel) { return texel.a == 255; }),
          AroundCentre(picture, [centre](Color32 texel) { return texel == centre; }), centre};
}
