// Easing curves: each takes a share of the time, 0 to 1, to a share of the way.
#pragma once

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InBounce,
  OutBounce,
  Default = OutQuad,
};

float Eased(Ease ease, float t);
