#include "ui/text_utils.h"

#include <charconv>

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/text/localization.h"
#include "engine/text/message.h"
#include "engine/ui/text.h"

namespace TextUtils {
namespace {

struct CountUp {
  double to = 0;
  float seconds = 0;
  bool fromShown = false, oneDecimal = false;
  Action onComplete;
  float delaySeconds = 0;

  void Show(Text* text, double value) const {
    text->SetText(oneDecimal ? Localization::FormatDecimal(value, 1) : std::to_string(static_cast<int>(value)));
  }
};

struct Counting : Component {
  TaskHandle task;
};

int ShownNumber(const std::string& text) {
  int number = 0;
  const char* end = text.data() + text.size();
  return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

Task Count(Handle<Text> text, CountUp count) {
  co_await WaitForSeconds(count.delaySeconds);
  if (!text) co_return;
  const int steps = Time::Delta() > 0 ? static_cast<int>(count.seconds / Time::Delta()) : 0;
  const double start = count.fromShown ? ShownNumber(text->GetText()) : 0;
  for (int k = 0; k < steps; ++k) {
    count.Show(text, start + (count.to - start) * k / steps);
    co_await NextFrame();
    if (!text) co_return;
  }
  count.Show(text, count.to);
  Run(count.onComplete);
}

void Start(Text* text, CountUp count) {
  Node* node = text->node;
  Counting* counting = node->Get<Counting>() ? node->Get<Counting>() : node->Add<Counting>();
  counting->task.Stop();
  // No task runs on a hidden node, and it must not come back showing an old number.
  if (!node->ActiveInHierarchy()) count.Show(text, count.to);
  counting->task = node->Start(Count(text, std::move(count)));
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
