#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/text/unicode.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;

}  // namespace

void InputField::Awake() {
  if (Image* image = node->Get<Image>()) image->raycastTarget = true;
  label_->style.rich = false;
  label_->style.wrap = false;
  if (label_->style.minSize == 0) label_->ShrinkToFit(label_->style.size / 2);
  caret_ = label_->node->AddChild("caret")->Add<Image>();
  caret_->SetEnabled(false);
  SetText({});
}

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  label_->SetText(text_);
  if (placeholder_) placeholder_->SetEnabled(text_.empty() && !editing_);
}

void InputField::Edit(std::string text) {
  typedAt_ = Time::UnscaledNow();
  if (text == text_) return;
  SetText(std::move(text));
  onValueChanged.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEvent&) {
  if (std::exchange(editing_, true)) return;
  textBeforeEdit_ = text_;
  typedAt_ = Time::UnscaledNow();
  SetText(text_);
  Input::Focus(this);
}

void InputField::OnText(const std::string& utf8) {
  std::u32string characters = Unicode::Decode(text_);
  for (const char32_t c : Unicode::Decode(utf8)) {
    const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
    if (!control && (characterLimit == 0 || characters.size() < characterLimit)) characters += c;
  }
  Edit(Unicode::Encode(characters));
}

void InputField::OnKey(Key key) {
  if (key == Key::Backspace && !text_.empty()) Edit(Unicode::Truncate(text_, Unicode::Length(text_) - 1));
  if (key == Key::Escape) Edit(textBeforeEdit_);
  if (key == Key::Escape || key == Key::Enter) Input::Focus(nullptr);
}

void InputField::OnFocusLost() {
  if (!std::exchange(editing_, false)) return;
  caret_->SetEnabled(false);
  SetText(text_);
  onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
  if (editing_) Input::Focus(nullptr);
}

void InputField::LateUpdate() {
  if (!editing_) return;
  const Rect place = label_->Layout().caret;
  caret_->node->PlaceCenter(Anchor::BottomLeft, place.Center(), {kCaretWidth, place.Height() * 0.85f});
  caret_->color = label_->color;
  caret_->SetEnabled(std::fmod(Time::UnscaledNow() - typedAt_, kBlinkSeconds) < kBlinkSeconds / 2);
}
