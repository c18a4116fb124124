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
  caretAt_ = Unicode::Length(text_);
  label_->SetText(text_);
  if (placeholder_) placeholder_->SetEnabled(text_.empty() && !editing_);
}

void InputField::Edit(std::string text, std::size_t caretAt) {
  typedAt_ = Time::UnscaledNow();
  const bool changed = text != text_;
  SetText(std::move(text));
  caretAt_ = std::min(caretAt_, caretAt);
  if (changed) onValueChanged.Invoke(text_);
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
  std::size_t at = caretAt_;
  for (const char32_t c : Unicode::Decode(utf8)) {
    const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
    if (!control && (characterLimit == 0 || characters.size() < characterLimit)) characters.insert(at++, 1, c);
  }
  Edit(Unicode::Encode(characters), at);
}

void InputField::OnKey(Key key) {
  std::u32string characters = Unicode::Decode(key == Key::Escape ? textBeforeEdit_ : text_);
  std::size_t at = caretAt_;
  if (key == Key::Backspace && at > 0) characters.erase(--at, 1);
  if (key == Key::Delete) characters.erase(at, 1);
  if (key == Key::Left && at > 0) --at;
  if (key == Key::Right) ++at;
  if (key == Key::Home) at = 0;
  if (key == Key::End) at = characters.size();
  Edit(Unicode::Encode(characters), at);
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

// Measured from where the line begins, so it is only near in a line that mixes the two reading directions.
Rect InputField::CaretPlace() const {
  const TextLayout& layout = label_->Layout();
  if (caretAt_ == Unicode::Length(text_)) return layout.caret;
  TextStyle style = label_->style;
  style.size = layout.size;
  const float before = MeasureText(Unicode::Truncate(text_, caretAt_), style, 0).x;
  const bool fromRight = layout.caret.min.x < layout.bounds.Center().x;
  const float x = fromRight ? layout.bounds.max.x - before : layout.bounds.min.x + before;
  return {{x, layout.caret.min.y}, {x, layout.caret.max.y}};
}

void InputField::LateUpdate() {
  if (!editing_) return;
  const Rect place = CaretPlace();
  caret_->node->PlaceCenter(Anchor::BottomLeft, place.Center(), {kCaretWidth, place.Height() * 0.85f});
  caret_->color = label_->color;
  caret_->SetEnabled(std::fmod(Time::UnscaledNow() - typedAt_, kBlinkSeconds) < kBlinkSeconds / 2);
}
