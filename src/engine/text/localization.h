// The localisation table: one JSON file of terms for each language, read from the content folder on first use.
// Translations are always in reading order. Right-to-left text is put in display order only when it is drawn, so
// nothing here or above needs to reverse anything.
#pragma once

#include <fmt/core.h>

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/action.h"

namespace Localization {

inline constexpr char kDefaultLanguage[] = "English";

// The languages that have a file, in alphabetical order.
std::vector<std::string> Languages();
bool HasLanguage(std::string_view name);

const std::string& CurrentLanguage();
// A language with no file is refused, and the current one stays.
bool SetLanguage(std::string_view name);
bool IsRightToLeft();
// The current language's locale for ICU, as "pt_BR".
const char* CurrentLocale();

// Raised after the language has changed.
Event<>& OnLanguageChanged();

// The term in the current language, else in English, else the term itself. Either fallback is noted as missing.
std::string Translate(std::string_view term);
// The same, but a term that English lacks too gives nothing and is not noted.
std::optional<std::string> Find(std::string_view term);

// "LANGUAGE: TERM" for each term that was asked for and not there.
const std::set<std::string>& MissingTerms();

// Forgets the tables and the missing terms, and goes back to English.
void Reset();

}  // namespace Localization
