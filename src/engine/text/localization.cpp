/*
 * Looks up terms in one table per language, falling back to English and then to the term itself.
 * Tables are read when first needed and kept until Reset. Translate builds on Find, Find on
 * LookUp, and the terms that fall short are gathered in one set along the way. The current
 * language is shared state that each lookup reads afresh.
 */
#include "engine/text/localization.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/text/message.h"

namespace Localization {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

std::string current = kDefaultLanguage;
std::map<std::string, Table> tables;
std::set<std::string> missing;

std::filesystem::path Folder() { return ContentFolder() / "languages"; }

Table ReadTable(const std::string& language) {
  const auto file = Folder() / (language + ".json");
  // The sorted kind of JSON, as the kind that keeps order is slow to read with thousands of members.
  const auto json = nlohmann::json::parse(ReadFile(file).value_or(""), nullptr, false);
  Table table;
  if (!json.is_object()) {
    Log::Error("The language file {} is missing or damaged", file.string());
    return table;
  }
  // Members that are not strings are left out, and so count as missing when asked for.
  for (const auto& [term, text] : json.items())
    if (text.is_string()) table[term] = text.get<std::string>();
  return table;
}

const std::string* LookUp(const std::string& language, std::string_view term) {
  auto table = tables.find(language);
  // The table is kept even when it is empty, so a bad file is read and logged once, not at each
  // lookup. The returned pointer holds until Reset, as a map's entries don't move.
  if (table == tables.end()) table = tables.emplace(language, ReadTable(language)).first;
  const auto entry = table->second.find(term);
  return entry == table->second.end() ? nullptr : &entry->second;
}

void NoteMissing(std::string_view term) {
  // The insertion succeeds only the first time, so each term is warned about once per language.
  if (missing.insert(fmt::format("{}: {}", current, term)).second) Log::Warning("{} lacks the term {}", current, term);
}

}  // namespace

std::vector<std::string> Languages() {
  std::vector<std::string> names;
  std::error_code error;
  // With an error code, a folder that can't be opened gives an empty list instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), error))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::ranges::sort(names);
  return names;
}

bool HasLanguage(std::string_view name) { return std::ranges::count(Languages(), name) > 0; }

const std::string& CurrentLanguage() { return current; }

bool SetLanguage(std::string_view name) {
  if (name == current) return true;
  if (!HasLanguage(name)) {
    Log::Warning("There is no language called \"{}\"", name);
    return false;
  }
  current = name;
  // The new language is already in place, so listeners that translate at once get its texts.
  OnLanguageChanged().Invoke();
  return true;
}

bool IsRightToLeft() { return current == "Arabic"; }

const char* CurrentLocale() {
  static constexpr std::pair<std::string_view, const char*> kLocales[] = {
      {"Arabic", "ar"},  {"French", "fr"}, {"German", "de"},
      {"Italian", "it"}, {"Korean", "ko"}, {"Portuguese (Brazil)", "pt_BR"},
      {"Russian", "ru"}, {"Slovak", "sk"}, {"Spanish", "es"}};
  for (const auto& [language, locale] : kLocales)
    if (current == language) return locale;
  return "en";
}

Event<>& OnLanguageChanged() {
  static Event<> event;
  return event;
}

std::optional<std::string> Find(std::string_view term) {
  if (const std::string* text = LookUp(current, term)) return *text;
  const std::string* english = LookUp(kDefaultLanguage, term);
  // When the current language is English, this second lookup fails like the first, and the noting
  // is left to the caller.
  if (!english) return std::nullopt;
  NoteMissing(term);
  return *english;
}

std::string Translate(std::string_view term) {
  if (term.empty()) return {};
  // Find has already noted a fallback to English, so only a term that both languages lack is noted
  // below.
  if (auto text = Find(term)) return *std::move(text);
  NoteMissing(term);
  return std::string(term);
}

const std::set<std::string>& MissingTerms() { return missing; }

// Raises no event, unlike SetLanguage; the next lookup reads its file again.
void Reset() {
  ForgetMessages();
  current = kDefaultLanguage;
  tables.clear();
  missing.clear();
}

}  // namespace Localization
