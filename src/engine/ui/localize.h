// Keeps the Text on its node showing a term in the current language. Add it after the text.
#pragma once

#include <string>

#include "engine/core/action.h"
#include "engine/scene/component.h"

class Localize : public Component {
 public:
  enum class Case { AsWritten, Upper };

  explicit Localize(std::string term = {}, Case letterCase = Case::AsWritten)
      : term_(std::move(term)), case_(letterCase) {}

  // Raised with the translation about to be shown, which a listener may replace.
  Event<std::string&> onLocalize;

  const std::string& Term() const { return term_; }
  // With no term it leaves the text alone, as it does while disabled.
  void SetTerm(std::string term);
  // Translates again; a change of language does so by itself, on inactive nodes too.
  void Refresh();

 private:
  void Awake() override;

  std::string term_;
  Case case_;
};
