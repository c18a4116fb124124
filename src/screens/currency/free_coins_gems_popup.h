// The offer of free coins or gems for a video.
#pragma once

#include "engine/core/action.h"
#include "engine/scene/component.h"



class FreeCoinsGemsPopup : public Component {
 public:
  bool Visible() const;
  void TryShow();
  void Hide();
};
