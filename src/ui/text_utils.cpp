#include "ui/text_utils.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/text/localization.h"
#include "engine/text/numbers.h"
#include "engine/ui/text.h"

namespace TextUtils {
namespace {

struct CountUp {
  double to = 0;
  float seconds = 0;
  bool fromShown = false, oneDecimal = false;
  Action onComplete;

  void Show(Text* text, double value) const {
    text->SetText(oneDecimal ? Localization::FormatDecimal(value, 1)
                             : Localization::FormatNumber(static_cast<std::int64_t>(value)));
  }
};

// The number shown is kept here, since a grouped number in the language's digits is not read back.
struct Counting : Component {
  TaskHandle task;
  double shown = 0;
};

Task Count(Handle<Text> text, Handle<Counting> counting, CountUp count, float delay) {
  co_await WaitForSeconds(delay);
  if (!text || !counting) co_return;
  const int steps = Time::Delta() > 0 ? static_cast<int>(count.seconds / Time::Delta()) : 0;
  const double start = count.fromShown ? counting->shown : 0;
  for (int k = 0; k < steps; ++k) {
    counting->shown = start + (count.to - start) * k / steps;
    count.Show(text, counting->shown);
    co_await NextFrame();
    if (!text || !counting) co_return;
  }
  counting->shown = count.to;
  count.Show(text, count.to);
  Run(count.onComplete);
}

void Start(Text* text, CountUp count) {
  Node* node = text->node;
  Counting* counting = node->Get<Counting>() ? node->Get<Counting>() : node->Add<Counting>();
  counting->task.Stop();
  // No task runs on a hidden node, and it must not come back showing an old number.
  if (!node->ActiveInHierarchy()) {
    counting->shown = count.to;
    count.Show(text, count.to);
  }
  counting->task = node->Start(Count(text, counting, std::move(count), ANIM_DELAY));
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

void AnimateValue(Text* text, int value, float seconds, Action onComplete, bool currValIsOldVal) {
  Start(text, {static_cast<double>(value), seconds, currValIsOldVal, false, std::move(onComplete)});
}

void AnimateValue(Text* text, float value, float seconds, Action onComplete) {
  Start(text, {value, seconds, false, true, std::move(onComplete)});
}

}  // namespace TextUtils
