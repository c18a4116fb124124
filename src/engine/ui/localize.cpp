/*
 * Looks up a term, lets listeners alter the translation and writes it to the `Text` on the same
 * node: on waking, on a new term and on a change of language.
 */
#include "engine/ui/localize.h"

#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/text/markup.h"
#include "engine/ui/text.h"

namespace {

void RefreshAll() {
  for (Localize* localizer : Scenes::Root()->GetAllWithin<Localize>())
    if (!localizer->Destroyed()) localizer->Refresh();
}

}  // namespace

void Localize::Awake() {
  // Static, so the first `Awake` subscribes once on behalf of all instances.
  static const Subscription refreshing = Localization::OnLanguageChanged().Add(RefreshAll);
  Refresh();
}

void Localize::SetTerm(std::string term) {
  term_ = std::move(term);
  Refresh();
}

void Localize::Refresh() {
  Text* text = node->Get<Text>();
  if (!text || term_.empty() || !Enabled()) return;
  std::string translation = Localization::Translate(term_);
  onLocalize.Invoke(translation);
  text->SetText(case_ == Case::Upper ? Markup::ToUpper(translation) : translation);
}
