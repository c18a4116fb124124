/*
 * Hooks into the Localize on the same node and formats each translation with the stored arguments
 * before it is shown. The arguments are read anew each time, so a change to them takes effect at
 * the next refresh.
 */
#include "ui/on_localize_string_format.h"

#include <algorithm>
#include <charconv>

#include "engine/scene/node.h"
#include "engine/text/localization.h"
#include "engine/text/message.h"
#include "engine/text/unicode.h"
#include "engine/ui/localize.h"

void OnLocalizeStringFormat::Awake() {
  Localize* localizer = node->Get<Localize>();
  if (!localizer) return;
  localizer->onLocalize.Add(*this, [this](std::string& translation) {
    // An argument written as a whole number is given as one, so that it picks the plural forms.
    std::vector<Localization::MessageArgument> arguments;
    for (const std::string& text : formatArgs) {
      // Placeholders are named by position, so the first argument is "0" and the second "1".
      const std::string name = std::to_string(arguments.size());
      long long number = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
      // The number has to use up the whole text: "12" becomes a number, while "12 coins", "1.5"
      // and one too large for the type stay text.
      if (error == std::errc() && end == text.data() + text.size() && !text.empty())
        arguments.emplace_back(name, number);
      else
        arguments.emplace_back(name, text);
    }
    translation = Localization::FormatMessage(translation, arguments);
  });
  // Runs the new handler for the current language too, instead of waiting for a change of it.
  localizer->Refresh();
}

std::vector<std::string> OnLocalizeStringFormat::formatArgs_RTL() const {
  std::vector<std::string> reversed;
  for (const std::string& argument : formatArgs) {
    // Reversing whole code points rather than bytes keeps characters of several bytes intact.
    std::u32string characters = Unicode::Decode(argument);
    for (auto line = characters.begin(); line != characters.end();) {
      // Line breaks stay where they are, so "ab\ncd" becomes "ba\ndc".
      const auto end = std::find(line, characters.end(), U'\n');
      std::reverse(line, end);
      line = end == characters.end() ? end : end + 1;
    }
    reversed.push_back(Unicode::Encode(characters));
  }
  return reversed;
}
