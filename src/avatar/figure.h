// The heroine's own pictures and measures, shared by the rig and by the tiles that show an item on her.
#pragma once

#include "engine/core/math.h"

namespace Figure {

// In world units from the body anchor. Head and aesthetics items are placed from here.
constexpr Vec2 kHeadAnchor{0, 4.4f};

struct Layer {
  const char* path;
  float depth;
};

constexpr Layer kBody{"figure/body/body", 0};
constexpr Layer kEyes{"figure/base_eyes/eyes", -0.029f};  // just behind the eyes that replace them
constexpr Layer kHair{"figure/base_hair/hair", -0.249f};
constexpr Layer kTopCover{"figure/cover/top", -0.049f};
constexpr Layer kBottomCover{"figure/cover/bottom", -0.049f};

// Sprite paths that stand for her own pictures in the layers of an outfit's preview.
constexpr const char* kCoveredBodyPath = "BODY";
constexpr const char* kBareBodyPath = "BODY_NAKED";
constexpr const char* kBaseHairPath = "DEF_HAIR";

}  // namespace Figure
