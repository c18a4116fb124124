// Opens the web address of a link that is tapped in the Text on its node. Add it after the text.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

class OpenHyperlinks : public Component, public PressHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Awake() override;
};
