// Fills the placeholders of a localised text with fixed arguments. Add it after the node's Localize.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class OnLocalizeStringFormat : public Component {
 public:
  explicit OnLocalizeStringFormat(std::vector<std::string> formatArgs = {}) : formatArgs(std::move(formatArgs)) {}

  // They go in as they are in every language: the text's layout turns what runs right to left, and numbers must not be.
  std::vector<std::string> formatArgs;

  // The arguments with the characters of each line reversed, for a display that does no such turning.
  std::vector<std::string> formatArgs_RTL() const;

 private:
  void Awake() override;
};
