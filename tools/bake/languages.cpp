// Adds every wearable's name to every language, composed from its garment and its colourway.
#include <fmt/core.h>
#include <unicode/messagepattern.h>
#include <unicode/msgfmt.h>
#include <unicode/uchar.h>

#include <optional>

#include "bake.h"

namespace {

using Terms = std::map<std::string, std::string>;

// One name to compose. An empty colourway means that the garment's name is the whole name.
struct Wearable {
  std::string term;
  std::string title;
  std::string colourway;
};

// Collects the wearables of the three record types below and passes over other records. A record
// without a name or an ID throws.
std::vector<Wearable> WearablesOf(Bake& bake, std::vector<RecordFile>& files) {
  std::vector<Wearable> wearables;
  for (RecordFile& file : files) {
    bake.Try(file.source, [&] {
      for (const Json* record : RecordsOf(file)) {
        const std::string type = record->value("recordType", "");
        if (type != "WearableBody" && type != "WearableHead" && type != "WearableAesthetics") continue;
        const std::string name = record->at("name");
        // The name and ID together make the key: "Coat" with ID 12 gives "Wearables/Coat_12".
        const std::string term = fmt::format("Wearables/{}_{}", name, record->at("ID").get<int64_t>());
        const bool titled = record->contains("title");
        // Without a title the record's own name stands in for the garment, and its colourway is
        // ignored even if it has one.
        wearables.push_back({term, record->value("title", name), titled ? record->value("colourway", "") : ""});
      }
    });
  }
  return wearables;
}

icu::UnicodeString Unicode(const std::string& text) { return icu::UnicodeString::fromUTF8(text); }

// The names of the arguments that a term's pattern reads.
std::set<std::string> ArgumentsOf(const std::string& term, const std::string& pattern) {
  // ICU does nothing when handed a status that already holds a failure, so it must start at zero.
  UErrorCode status = U_ZERO_ERROR;
  const icu::MessagePattern parsed(Unicode(pattern), nullptr, status);
  if (U_FAILURE(status)) throw Fault(fmt::format("{}: \"{}\" cannot be read", term, pattern));
  std::set<std::string> names;
  // The parts form a flat list that also holds arguments nested in the branches of a select. A
  // numbered argument comes out as its digits, such as "0".
  for (int32_t i = 0; i < parsed.countParts(); ++i) {
    const icu::MessagePattern::Part& part = parsed.getPart(i);
    std::string name;
    if (part.getType() == UMSGPAT_PART_TYPE_ARG_NAME || part.getType() == UMSGPAT_PART_TYPE_ARG_NUMBER)
      names.insert(parsed.getSubstring(part).toUTF8String(name));
  }
  return names;
}

// Fills a pattern with text arguments, matched by name; a numbered argument such as {0} goes by
// the name "0". Names and values are parallel arrays, so both must grow together.
std::string Format(const std::string& term, const std::string& pattern,
                   const std::vector<std::pair<std::string, std::string>>& arguments) {
  UErrorCode status = U_ZERO_ERROR;
  UParseError where{};
  const icu::MessageFormat format(Unicode(pattern), icu::Locale::getRoot(), where, status);
  std::vector<icu::UnicodeString> names;
  std::vector<icu::Formattable> values;
  for (const auto& [name, value] : arguments) {
    names.push_back(Unicode(name));
    values.emplace_back(Unicode(value));
  }
  icu::UnicodeString result;
  if (U_SUCCESS(status))
    format.format(names.data(), values.data(), static_cast<int32_t>(values.size()), result, status);
  // One check covers both a pattern that could not be parsed and a failed filling.
  if (U_FAILURE(status))
    throw Fault(fmt::format("{}: \"{}\" cannot be filled: {}", term, pattern, u_errorName(status)));
  std::string text;
  return result.toUTF8String(text);
}

// A name begins with a capital, wherever its pattern puts the garment: "Červené sako".
std::string Capitalised(const std::string& text) {
  icu::UnicodeString name = Unicode(text);
  if (name.isEmpty()) return text;
  const UChar32 first = name.char32At(0);
  // The first character may take two UTF-16 units, so its real length is replaced. Title case
  // differs from upper case for digraphs: "ǆ" becomes "ǅ".
  name.replace(0, U16_LENGTH(first), static_cast<UChar32>(u_totitle(first)));
  std::string capitalised;
  return name.toUTF8String(capitalised);
}

// Composes a name, or gives nothing if a part has no translation. English falls back on the
// record's own words: title "jacket" and colourway "red" fill "{1} {0}" as "red jacket", which
// becomes "Red jacket".
std::optional<std::string> NameOf(const Wearable& wearable, const Terms& terms, bool english) {
  auto translate = [&](const std::string& term, const std::string& englishText) -> std::optional<std::string> {
    // An empty translation counts as a missing one.
    if (auto found = terms.find(term); found != terms.end() && !found->second.empty()) return found->second;
    return english ? std::optional(englishText) : std::nullopt;
  };
  const std::string garmentTerm = "Garment/" + wearable.title;
  const auto garment = translate(garmentTerm, wearable.title);
  // A garment without a colourway keeps its translation exactly, without being capitalised.
  if (!garment || wearable.colourway.empty()) return garment;
  const std::string colourwayTerm = "Colourway/" + wearable.colourway;
  const auto colourway = translate(colourwayTerm, wearable.colourway);
  const auto pattern = translate("ColourwayName", "{1} {0}");
  if (!colourway || !pattern) return std::nullopt;

  // A colourway that agrees with its garment selects by the garment's gender and number.
  std::vector<std::pair<std::string, std::string>> gender;
  // The gender is only demanded when the colourway's pattern reads it, and here English has no
  // fallback either.
  if (ArgumentsOf(colourwayTerm, *colourway).contains("gender")) {
    const auto found = terms.find(garmentTerm + "/Gender");
    if (found == terms.end() || found->second.empty())
      throw Fault(fmt::format("{}/Gender is missing, which {} needs", garmentTerm, colourwayTerm));
    gender.emplace_back("gender", found->second);
  }
  const std::string colour = Format(colourwayTerm, *colourway, gender);
  // The garment goes in as a value, so braces in it are plain text, while the colourway was itself
  // read as a pattern.
  return Capitalised(Format("ColourwayName", *pattern, {{"0", *garment}, {"1", colour}}));
}

}  // namespace

void BakeLanguages(Bake& bake, std::vector<RecordFile>& files) {
  // The jobs run after this function has returned, so they share ownership of the list.
  auto wearables = std::make_shared<const std::vector<Wearable>>(WearablesOf(bake, files));
  for (const fs::path& source : FilesUnder(bake.content / "languages", ".json")) {
    bake.AddJob(source, [&bake, source, wearables] {
      Terms terms = nlohmann::json::parse(ReadFile(source));
      for (const Wearable& wearable : *wearables) {
        // An entry that the source already has for this wearable wins over the composed name,
        // because emplace does not overwrite.
        if (auto name = NameOf(wearable, terms, source.stem() == "English")) terms.emplace(wearable.term, *name);
      }
      bake.output.Write("languages/" + source.filename().string(), nlohmann::json(terms).dump(0) + "\n");
    });
  }
}
