/*
 * Finds the current language in a fixed table, shows its flag and name on the settings' button,
 * and moves to the next one at a click. The table's order is the order of the cycle, and its first
 * row is also the fallback.
 */
#include "engine/text/localization.h"
#include "platform/preferences.h"
#include "screens/settings/settings_screen.h"
#include "ui/skin.h"

namespace {

struct Language {
  const char* name;
  const char* flag;
  // Never translated: a player must find her language whichever one is showing.
  const char* ownName;
};

constexpr std::array<Language, 10> kLanguages{{
    {"English", "ui/flag_english", "English"},
    {"German", "ui/flag_german", "Deutsch"},
    {"Arabic", "ui/flag_arabic", "العربية"},
    {"Portuguese (Brazil)", "ui/flag_brazil", "Português"},
    {"French", "ui/flag_french", "Français"},
    {"Italian", "ui/flag_italian", "Italiano"},
    {"Spanish", "ui/flag_spanish", "Español"},
    {"Slovak", "ui/flag_slovak", "Slovenčina"},
    {"Korean", "ui/flag_korean", "한국어"},
    {"Russian", "ui/flag_russian", "Русский"},
}};

// Looks for the table's name inside the current language's name, so a longer name that contains
// "English" still gives row 0. The first match wins, and an unknown language gives 0 as well.
size_t GetIDfromLang() {
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    if (Localization::CurrentLanguage().find(kLanguages[i].name) != std::string::npos) return i;
  }
  return 0;
}

// A language whose file is missing is passed over, or the cycle would stop before it.
const char* NextLanguage() {
  // From Korean, row 8, it tries Russian, row 9. From Russian it would start at 10, past the end,
  // so the cycle returns to English.
  for (size_t i = GetIDfromLang() + 1; i < kLanguages.size(); ++i) {
    if (Localization::HasLanguage(kLanguages[i].name)) return kLanguages[i].name;
  }
  return kLanguages.front().name;
}

}  // namespace

void SettingsScreen::ShowLanguage() {
  const Language& language = kLanguages[GetIDfromLang()];
  languageImg->sprite = ContentStore::Get(language.flag);
  languageName->SetText(language.ownName);
}

void SettingsScreen::ChangeLangOnClick() {
  const std::string next = NextLanguage();
  // The language must change before ShowLanguage and the tab under the settings read it again.
  Localization::SetLanguage(next);
  Preferences::SetString("language", next);
  Preferences::Save();
  ShowLanguage();
  tabs_.RetranslateShownTab();
}
