/*
 * Turns the locale variables of the environment into the game's language names, in order of
 * preference. Unknown languages are dropped, and a language named twice is listed twice.
 */
#include "platform/device_language.h"

#include <cstdlib>
#include <map>
#include <sstream>

namespace DeviceLanguage {
namespace {

const std::map<std::string, std::string> kNameByCode{
    {"ar", "Arabic"},  {"de", "German"},  {"en", "English"}, {"es", "Spanish"},
    {"fr", "French"},  {"it", "Italian"}, {"ko", "Korean"},  {"pt", "Portuguese (Brazil)"},
    {"ru", "Russian"}, {"sk", "Slovak"}};

std::string FirstSet(std::initializer_list<const char*> variables) {
  for (const char* variable : variables) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "";
}

}  // namespace

std::vector<std::string> Preferred() {
  // LANGUAGE is a list, as "sk:de_AT"; the others name one locale, as "pt_BR.UTF-8".
  std::istringstream locales(FirstSet({"LANGUAGE"}) + ':' + FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"}));
  std::vector<std::string> names;
  for (std::string locale; std::getline(locales, locale, ':');) {
    // Only the part before the territory, encoding or modifier counts. LANGUAGE=sk:de_AT with
    // LANG=pt_BR.UTF-8 gives Slovak, German, Portuguese (Brazil); an empty piece or "C" matches
    // nothing.
    const auto known = kNameByCode.find(locale.substr(0, locale.find_first_of("_-.@")));
    if (known != kNameByCode.end()) names.push_back(known->second);
  }
  return names;
}

}  // namespace DeviceLanguage
