// The overlay in which a box falls, opens and gives its reward.
#pragma once

#include "engine/core/action.h"
#include "engine/scene/component.h"

struct WearableItemCase;


class CaseOpeningScreen : public Component {
 public:
  static inline bool visible = false;
  Action onComplete;
  void Show(const WearableItemCase* box, bool dontRemove);
};
