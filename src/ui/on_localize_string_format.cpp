#include "ui/on_localize_string_format.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/text/localization.h"
#include "engine/text/unicode.h"
#include "engine/ui/localize.h"

void OnLocalizeStringFormat::Awake() {
  Localize* localizer = node->Get<Localize>();
  if (!localizer) return;
  localizer->onLocalize.Add(
      *this, [this](std::string& translation) { translation = Localization::FormatList(translation, formatArgs); });
  localizer->Refresh();
}

std::vector<std::string> OnLocalizeStringFormat::formatArgs_RTL() const {
  std::vector<std::string> reversed;
  for (const std::string& argument : formatArgs) {
    std::u32string characters = Unicode::Decode(argument);
    for (auto line = characters.begin(); line != characters.end();) {
      const auto end = std::find(line, characters.end(), U'\n');
      std::reverse(line, end);
      line = end == characters.end() ? end : end + 1;
    }
    reversed.push_back(Unicode::Encode(characters));
  }
  return reversed;
}
