/*
 * Edits a line of UTF-8 held in `text_`. Typing and keys decode it to code points, change it at
 * `caretAt_` and hand it to `Edit`, which stores it through `SetText` and raises `onValueChanged`
 * if it differs. An edit starts in `OnPointerClick`, which takes the focus, and ends in
 * `OnFocusLost`, which raises `onEndEdit`; `editing_` guards both against repeats. `LateUpdate`
 * places the caret and selection from the label's layout.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/text/numbers.h"
#include "engine/text/unicode.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;
constexpr float kSelectionAlpha = 0.25f;
constexpr float kRefusedPunch = 0.3f, kRefusedSeconds = 0.35f;

}  // namespace

void InputField::Awake() {
  if (Image* image = node->Get<Image>()) image->raycastTarget = true;
  label_->style.rich = false;
  label_->style.wrap = false;
  // A least size set beforehand is kept; otherwise long lines may shrink to half size.
  if (label_->style.minSize == 0) label_->ShrinkToFit(label_->style.size / 2);
  selection_ = label_->node->AddChild("selection")->Add<Image>();
  selection_->SetEnabled(false);
  caret_ = label_->node->AddChild("caret")->Add<Image>();
  caret_->SetEnabled(false);
  SetText({});
}

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  caretAt_ = Unicode::Length(text_);
  allSelected_ = false;
  label_->SetText(text_);
  if (placeholder_) placeholder_->SetEnabled(text_.empty() && !editing_);
  ShowCounter(false);
}

void InputField::Edit(std::string text, std::size_t caretAt) {
  typedAt_ = Time::UnscaledNow();
  const bool changed = text != text_;
  SetText(std::move(text));
  // `SetText` has put the caret at the end, so taking the smaller of the two is also the clamp:
  // Right at the end of 5 characters asks for 6 and gets 5.
  caretAt_ = std::min(caretAt_, caretAt);
  if (changed) onValueChanged.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEvent&) {
  if (std::exchange(editing_, true)) return;
  textBeforeEdit_ = text_;
  typedAt_ = Time::UnscaledNow();
  // The text is the same, but with `editing_` now set this hides the placeholder and shows the
  // counter.
  SetText(text_);
  Input::Focus(this);
}

void InputField::OnText(const std::string& utf8) {
  std::u32string characters = allSelected_ ? std::u32string() : Unicode::Decode(text_);
  std::size_t at = allSelected_ ? 0 : caretAt_;
  bool refused = false;
  for (const char32_t c : Unicode::Decode(utf8)) {
    // Control characters, such as line breaks, are dropped without counting as refused.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) continue;
    // With a limit of 5 and "abc" in the field, "xyz" arriving at once inserts x and y and refuses
    // z.
    const bool room = characterLimit == 0 || characters.size() < characterLimit;
    if (room) characters.insert(at++, 1, c);
    refused |= !room;
  }
  Edit(Unicode::Encode(characters), at);
  // `Edit` has already updated the counter; this call adds the swing if a character was refused.
  ShowCounter(refused);
}

void InputField::OnKey(Key key) {
  if (key == Key::SelectAll) {
    allSelected_ = !text_.empty();
    typedAt_ = Time::UnscaledNow();
    return;
  }
  const bool erasesAll = allSelected_ && (key == Key::Backspace || key == Key::Delete);
  std::u32string characters = Unicode::Decode(key == Key::Escape ? textBeforeEdit_ : erasesAll ? "" : text_);
  std::size_t at = erasesAll ? 0 : caretAt_;
  if (!erasesAll) {
    if (key == Key::Backspace && at > 0) characters.erase(--at, 1);
    if (key == Key::Delete) characters.erase(at, 1);
    if (key == Key::Left && at > 0) --at;
    if (key == Key::Right) ++at;
    if (key == Key::Home) at = 0;
    if (key == Key::End) at = characters.size();
  }
  Edit(Unicode::Encode(characters), at);
  // Comes after `Edit`, so that `onEndEdit` reports the settled text.
  if (key == Key::Escape || key == Key::Enter) Input::Focus(nullptr);
}

void InputField::OnFocusLost() {
  if (!std::exchange(editing_, false)) return;
  caret_->SetEnabled(false);
  selection_->SetEnabled(false);
  SetText(text_);
  onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
  if (editing_) Input::Focus(nullptr);
}

void InputField::ShowCounter(bool refused) {
  if (!counter || characterLimit == 0) return;
  const std::size_t length = Unicode::Length(text_);
  counter->SetEnabled(editing_);
  counter->SetText(Localization::FormatNumber(static_cast<std::int64_t>(length)) + "/" +
                   Localization::FormatNumber(static_cast<std::int64_t>(characterLimit)));
  counter->color = length >= characterLimit ? counterFullColor : counterColor;
  if (!refused) return;
  // A swing cut short would leave the scale off, so it is reset before the next one.
  Tween(counter->node).Kill();
  counter->node->scale = {1, 1};
  Tween(counter->node).PunchScale({kRefusedPunch, kRefusedPunch}, kRefusedSeconds);
}

Rect InputField::CaretPlace() const { return label_->Layout().CaretBefore(caretAt_); }

Rect InputField::OnLabel(Rect place) const {
  if (!label_->node->Mirrored()) return place;
  const float width = label_->node->LocalRect().Width();
  // In a width of 200, a place from 10 to 14 becomes 186 to 190.
  return {{width - place.max.x, place.min.y}, {width - place.min.x, place.max.y}};
}

void InputField::LateUpdate() {
  if (!editing_) return;
  const TextLayout& layout = label_->Layout();
  selection_->SetEnabled(allSelected_);
  if (allSelected_) {
    const Rect box = OnLabel(layout.bounds);
    selection_->node->PlaceCenter(Anchor::BottomLeft, box.Center(), box.Size());
    selection_->color = label_->color.WithAlpha(kSelectionAlpha);
  }
  const Rect place = OnLabel(CaretPlace());
  caret_->node->PlaceCenter(Anchor::BottomLeft, place.Center(), {kCaretWidth, place.Height() * 0.85f});
  caret_->color = label_->color;
  // `Edit` restamps `typedAt_`, so the caret shows for the first half second after a key and then
  // blinks.
  caret_->SetEnabled(!allSelected_ && std::fmod(Time::UnscaledNow() - typedAt_, kBlinkSeconds) < kBlinkSeconds / 2);
}
