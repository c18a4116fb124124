// Adds every wearable's name to every language, composed from its garment and its colourway.
#include <fmt/core.h>

#include <optional>

#include "bake.h"

namespace {

using Terms = std::map<std::string, std::string>;

struct Wearable {
  std::string term;
  std::string title;
  std::string colourway;
};

std::vector<Wearable> WearablesOf(Bake& bake, std::vector<RecordFile>& files) {
  std::vector<Wearable> wearables;
  for (RecordFile& file : files) {
    bake.Try(file.source, [&] {
      for (const Json* record : RecordsOf(file)) {
        const std::string type = record->value("recordType", "");
        if (type != "WearableBody" && type != "WearableHead" && type != "WearableAesthetics") continue;
        const std::string name = record->at("name");
        const std::string term = fmt::format("Wearables/{}_{}", name, record->at("ID").get<int64_t>());
        const bool titled = record->contains("title");
        wearables.push_back({term, record->value("title", name), titled ? record->value("colourway", "") : ""});
      }
    });
  }
  return wearables;
}

std::optional<std::string> NameOf(const Wearable& wearable, const Terms& terms, bool english) {
  auto translate = [&](const std::string& term, const std::string& englishText) -> std::optional<std::string> {
    if (auto found = terms.find(term); found != terms.end() && !found->second.empty()) return found->second;
    return english ? std::optional(englishText) : std::nullopt;
  };
  const auto garment = translate("Garment/" + wearable.title, wearable.title);
  if (!garment || wearable.colourway.empty()) return garment;
  const auto colourway = translate("Colourway/" + wearable.colourway, wearable.colourway);
  const auto pattern = translate("ColourwayName", "{1} {0}");
  if (!colourway || !pattern) return std::nullopt;
  return fmt::format(fmt::runtime(*pattern), *garment, *colourway);
}

}  // namespace

void BakeLanguages(Bake& bake, std::vector<RecordFile>& files) {
  auto wearables = std::make_shared<const std::vector<Wearable>>(WearablesOf(bake, files));
  for (const fs::path& source : FilesUnder(bake.content / "languages", ".json")) {
    bake.AddJob(source, [&bake, source, wearables] {
      Terms terms = nlohmann::json::parse(ReadFile(source));
      for (const Wearable& wearable : *wearables) {
        if (auto name = NameOf(wearable, terms, source.stem() == "English")) terms.emplace(wearable.term, *name);
      }
      bake.output.Write("languages/" + source.filename().string(), nlohmann::json(terms).dump(0) + "\n");
    });
  }
}
