// One line that the player types into. A tap gives it the keyboard; Enter, Escape or a touch elsewhere ends the edit.
// The caret starts at the end of the line and follows the arrow, Home and End keys; it stands where the next character
// goes, in either reading direction. Ctrl+A selects the whole line, which what is typed next replaces. What is typed is
// never read as tags.
#pragma once

#include "engine/core/action.h"
#include "engine/input/pointer.h"
#include "engine/render/visual.h"

class Image;
class Text;

class InputField : public Component, public PressHandler, public KeyboardHandler {
 public:
  // The label shows what is typed, and the placeholder shows while there is nothing. Both lie below the field's node,
  // whose own image takes the touches.
  explicit InputField(Text* label, Text* placeholder = nullptr) : label_(label), placeholder_(placeholder) {}

  // In characters; 0 is no limit.
  std::size_t characterLimit = 0;
  // Shows "characters/limit" while editing, and swings when the limit turns a character away. Set by whoever places it.
  Text* counter = nullptr;
  Color counterColor = kWhite, counterFullColor = kWhite;
  bool interactable = true;
  Event<std::string> onValueChanged;
  // Escape first puts back the text that the edit began with.
  Event<std::string> onEndEdit;

  const std::string& GetText() const { return text_; }
  // Raises no event.
  void SetText(std::string text);
  bool Editing() const { return editing_; }
  bool AllSelected() const { return allSelected_; }
  // Where the caret stands in the label's rectangle, measured from its bottom left.
  Rect CaretPlace() const;

  bool AcceptsPress() const override { return interactable; }
  void OnPointerClick(const PointerEvent&) override;
  void OnText(const std::string& utf8) override;
  void OnKey(Key key) override;
  void OnFocusLost() override;

 private:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void Edit(std::string text, std::size_t caretAt);
  void ShowCounter(bool refused);
  // The label's layout is not mirrored, but the children of a mirrored label are.
  Rect OnLabel(Rect place) const;

  Text* label_;
  Text* placeholder_;
  Image* caret_ = nullptr;
  Image* selection_ = nullptr;
  std::string text_, textBeforeEdit_;
  // How many characters lie before the caret.
  std::size_t caretAt_ = 0;
  bool editing_ = false, allSelected_ = false;
  double typedAt_ = 0;
};
