/*
 * Keeps a list of texts and sets their font from the current language. A language change applies
 * at once, while registrations go through a delay that restarts with each call.
 */
#include "ui/font_swapper.h"

#include "engine/scene/node.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"

namespace {

constexpr float kSettleSeconds = 0.33f;

}  // namespace

Font FontSwapper::FontFor(const std::string& language) {
  if (language == "Russian") return Font::Russian;
  if (language == "Korean") return Font::Korean;
  return language == "Arabic" ? Font::Arabic : Font::Main;
}

void FontSwapper::Awake() {
  inst = this;
  Localization::OnLanguageChanged().Add(*this, [this] {
    if (Live()) Apply();
  });
}

void FontSwapper::OnDestroy() {
  // A newer swapper may have taken over inst, and must keep it.
  if (inst == this) inst = nullptr;
}

void FontSwapper::RegisterNew(const std::vector<Text*>& texts) {
  if (!inst) return;
  inst->components.insert(inst->components.end(), texts.begin(), texts.end());
  // Restarting the wait lets a run of registrations end in one pass over the list.
  inst->pending_.Stop();
  inst->pending_ = inst->node->Start(inst->ApplyLater());
}

Task FontSwapper::ApplyLater() {
  co_await WaitForSeconds(kSettleSeconds);
  Apply();
}

void FontSwapper::Apply() {
  // Texts destroyed since they registered leave empty handles, which must go before the loop below
  // uses them.
  std::erase_if(components, [](const Handle<Text>& text) { return !text; });
  for (Text* text : components) text->style.font = FontFor(Localization::CurrentLanguage());
}
