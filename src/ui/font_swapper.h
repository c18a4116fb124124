// Gives the texts registered with it the current language's own font for all their characters. Any other text takes
// that font only for the characters that the main font lacks. Outlines belong to the text, so a swap keeps them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "engine/text/text_style.h"

class Text;

class FontSwapper : public Component {
 public:
  static inline FontSwapper* inst = nullptr;

  std::vector<Handle<Text>> components;

  // They get their font a moment after the last registration. Without a swapper in the scene nothing happens.
  static void RegisterNew(const std::vector<Text*>& texts);
  static void RegisterNew(Text* text) { RegisterNew(std::vector{text}); }
  // The font that it gives them in that language.
  static Font FontFor(const std::string& language);

 private:
  void Awake() override;
  void Start() override { Apply(); }
  void OnDestroy() override;
  void Apply();
  Task ApplyLater();

  TaskHandle pending_;
};
