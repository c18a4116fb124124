#include "ui/text_utils.h"

#include <charconv>

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/text/localization.h"
#include "engine/text/numbers.h"
#include "engine/ui/text.h"

namespace TextUtils {
namespace {

// The number that a count-up last wrote is kept beside the text, since a grouped number in the language's digits is
// not read back. A text that someone else has set since counts on from its plain digits, else from 0.
struct Counting : Component {
  TaskHandle task;
  double shown = 0;
  std::string written;

  double Shown(const Text& text) const {
    if (text.GetText() == written) return shown;
    int number = 0;
    const std::string& plain = text.GetText();
    const char* end = plain.data() + plain.size();
    return std::from_chars(plain.data(), end, number).ptr == end ? number : 0;
  }
};

struct CountUp {
  double to = 0;
  float seconds = 0;
  bool fromShown = false, oneDecimal = false;
  Action onComplete;
  float delaySeconds = 0;

  void Show(Text* text, Counting& counting, double value) const {
    counting.shown = value;
    counting.written = oneDecimal ? Localization::FormatDecimal(value, 1)
                                  : Localization::FormatNumber(static_cast<std::int64_t>(value));
    text->SetText(counting.written);
  }
};

Task Count(Handle<Text> text, Handle<Counting> counting, CountUp count) {
  co_await WaitForSeconds(count.delaySeconds);
  if (!text || !counting) co_return;
  const int steps = Time::Delta() > 0 ? static_cast<int>(count.seconds / Time::Delta()) : 0;
  const double start = count.fromShown ? counting->Shown(*text) : 0;
  for (int k = 0; k < steps; ++k) {
    count.Show(text, *counting, start + (count.to - start) * k / steps);
    co_await NextFrame();
    if (!text || !counting) co_return;
  }
  count.Show(text, *counting, count.to);
  Run(count.onComplete);
}

void Start(Text* text, CountUp count) {
  Node* node = text->node;
  Counting* counting = node->Get<Counting>() ? node->Get<Counting>() : node->Add<Counting>();
  counting->task.Stop();
  // No task runs on a hidden node, and it must not come back showing an old number.
  if (!node->ActiveInHierarchy()) count.Show(text, *counting, count.to);
  counting->task = node->Start(Count(text, counting, std::move(count)));
}

}  // namespace

std::string SetText_RTLfix(Text* component, std::string text) {
  Align& align = component->style.align;
  // A mirrored layout already turns a text's start to the right; only a text outside one is turned here.
  const bool turnHere = Localization::IsRightToLeft() && !component->node->Mirrored();
  if (align != Align::Center) align = turnHere ? Align::Right : Align::Left;
  component->SetText(text);
  return text;
}

void AnimateValue(Text* text, int value, float seconds, Action onComplete, bool currValIsOldVal, float delaySeconds) {
  Start(text, {static_cast<double>(value), seconds, currValIsOldVal, false, std::move(onComplete), delaySeconds});
}

void AnimateValue(Text* text, float value, float seconds, Action onComplete) {
  Start(text, {value, seconds, false, true, std::move(onComplete)});
}

}  // namespace TextUtils
