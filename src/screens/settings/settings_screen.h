// The settings screen.
#pragma once

#include "engine/core/action.h"
#include "engine/scene/component.h"



class SettingsScreen : public Component {
 public:
  void Init();
  bool Visible() const;
  void SetVisible(bool visible);
};
