/*
 * Loads the JSON content records in a fixed series of steps, one per frame in LoadData or all in
 * one call in LoadDataAtOnce. Parsing puts each record into `waiting`; Take then reads those of
 * one type and removes them, so what is left for Finish lay in the wrong folder or had the wrong
 * type. A record that cannot be read is reported through Complain and skipped, while the others
 * still load. The state is shared by the whole namespace and Begin empties it, so pointers from an
 * earlier load must not be used after a new one starts.
 */
#include <deque>

#include "data/data_manager.h"
#include "data/record_reader.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/task.h"
#include "util/json_fields.h"

namespace fs = std::filesystem;

namespace DataManager {

RecordMap<WearableBody> loadedWearableBody;
RecordMap<WearableHead> loadedWearableHead;
RecordMap<WearableAesthetics> loadedWearableAesthetics;
RecordMap<WearableItemCase> loadedWearableCases;
std::vector<const CampaignItem*> loadedCampaignItems;
std::optional<CaseShopSetting> loadedCaseShopSetting;
std::optional<RewardShopSetting> loadedRewardShopSetting;

namespace {

// A record that was parsed and waits for the step that loads its type.
struct Source {
  std::string file, name, recordType;
  Json json;
};

std::vector<Source> waiting;
// A deque, because adding at the end leaves earlier cities where they are; loadedCampaignItems
// holds pointers to them.
std::deque<CampaignItem> cities;
ItemList allWearables, allItems;
std::vector<std::string> problems;

fs::path RecordsFolder() { return ContentFolder() / "records"; }

void Complain(const std::string& file, const std::string& reason) {
  problems.push_back(file + ": " + reason);
  Log::Error("Content record {}", problems.back());
}

void Complain(const Source& source, const std::string& reason) {
  Complain(source.file, source.name.empty() ? reason : fmt::format("\"{}\": {}", source.name, reason));
}

// `usualType` stands in where a record leaves its `recordType` out.
void ParseFile(const fs::path& path, const std::string& usualType) {
  // Forward slashes on every platform, because Take compares this path with prefixes such as
  // "Wearables/".
  const std::string file = path.lexically_relative(RecordsFolder()).generic_string();
  const std::optional<std::string> text = ReadFile(path);
  if (!text) return Complain(file, "cannot be read");
  Json json;
  try {
    json = Json::parse(*text);
  } catch (const Json::exception& error) {
    return Complain(file, error.what());
  }
  // A file may hold one bare record or an array; a bare one becomes an array of one.
  if (!json.is_array()) json = Json::array({std::move(json)});
  for (Json& record : json) {
    Source source{file, "", usualType, std::move(record)};
    // Caught per record, so one bad record does not cost the file its others.
    try {
      ReadMember(source.json, "name", source.name);
      ReadMember(source.json, "recordType", source.recordType);
      waiting.push_back(std::move(source));
    } catch (const std::invalid_argument& error) {
      Complain(source, error.what());
    }
  }
}

void ParseFolder(const char* folder, const std::string& usualType = "") {
  std::vector<fs::path> files;
  std::error_code error;
  // With an error code the iterator does not throw: a missing folder or a failed step ends the
  // loop, and the files found so far are still parsed.
  for (fs::recursive_directory_iterator it(RecordsFolder() / folder, error), end; it != end; it.increment(error)) {
    if (it->path().extension() == ".json") files.push_back(it->path());
  }
  if (error) Complain(folder, error.message());
  // The file system promises no order; sorting makes ties, such as two cities unlocked at the same
  // stars, come out alike on each load.
  std::ranges::sort(files);
  for (const fs::path& file : files) ParseFile(file, usualType);
}

// Reads the waiting records of one type under a folder and hands each sound one to `keep`.
template <class Record, class Keep>
void Take(std::string_view recordType, std::string_view folder, Keep keep) {
  const auto wanted = [&](const Source& source) {
    return source.recordType == recordType && source.file.starts_with(folder);
  };
  for (const Source& source : waiting) {
    if (!wanted(source)) continue;
    try {
      Record record;
      RecordReader([&](const std::string& reason) { Complain(source, reason); }).Read(source.json, record);
      keep(source, std::move(record));
    } catch (const std::invalid_argument& error) {
      Complain(source, error.what());
    }
  }
  // Removes the records that failed as well, so Finish does not report them a second time. It
  // waits until the loop is over, since erasing inside it would upset the iteration.
  std::erase_if(waiting, wanted);
}

template <class Item>
void TakeItems(RecordMap<Item>& map, std::string_view folder) {
  Take<Item>(EnumName(Item().Type()), folder, [&](const Source& source, Item item) {
    // Looked up before Put, or the item would find itself. A repeated ID is reported, yet the item
    // is still handed to the map.
    if (const auto* other = FindItem(item.ID)) Complain(source, fmt::format("has the ID of \"{}\"", other->name));
    map.Put(std::move(item));
  });
}

template <class Setting>
void LoadSetting(std::optional<Setting>& setting, const std::string& name) {
  ParseFile(RecordsFolder() / (name + ".json"), name);
  // If the file holds several settings, the last one stays.
  Take<Setting>(name, name, [&](const Source&, Setting read) { setting = std::move(read); });
}

void LoadCities() {
  ParseFolder("Campaigns", "CampaignItem");
  Take<CampaignItem>("CampaignItem", "Campaigns/", [](const Source& source, CampaignItem city) {
    if (const auto* other = GetCampaignByID(city.ID))
      Complain(source, fmt::format("has the ID of \"{}\"", other->name));
    loadedCampaignItems.push_back(&cities.emplace_back(std::move(city)));
  });
  std::ranges::stable_sort(loadedCampaignItems, {}, &CampaignItem::unlockedAtStars);
}

void Begin() {
  loadedWearableBody.Clear();
  loadedWearableHead.Clear();
  loadedWearableAesthetics.Clear();
  loadedWearableCases.Clear();
  loadedCampaignItems.clear();
  loadedCaseShopSetting.reset();
  loadedRewardShopSetting.reset();
  cities.clear();
  allWearables.clear();
  allItems.clear();
  waiting.clear();
  problems.clear();
  // Parsed once for the three wearable steps to draw from. No usual type is given here, so a
  // wearable must name its own; one that does not is reported by Finish.
  ParseFolder("Wearables");
}

void Finish() {
  for (const Source& source : std::exchange(waiting, {})) {
    Complain(source, fmt::format("the recordType \"{}\" does not belong in this folder", source.recordType));
  }
  const auto append = [](ItemList& list, const auto& map) { list.insert(list.end(), map.begin(), map.end()); };
  append(allWearables, loadedWearableBody);
  append(allWearables, loadedWearableHead);
  append(allWearables, loadedWearableAesthetics);
  allItems = allWearables;
  append(allItems, loadedWearableCases);

  Log::Debug("Loaded Wearables - BODY: {} HEAD: {} AESTHETICS: {} CASES: {} CAMPAIGNS: {}", loadedWearableBody.size(),
             loadedWearableHead.size(), loadedWearableAesthetics.size(), loadedWearableCases.size(),
             loadedCampaignItems.size());
  Log::Debug("CaseShopSetting loaded? {} ", loadedCaseShopSetting ? "True" : "False");
}

// Whatever a record can name is loaded before it.
constexpr std::array<void (*)(), 7> kSteps{
    [] { TakeItems(loadedWearableBody, "Wearables/"); },
    [] { TakeItems(loadedWearableHead, "Wearables/"); },
    [] { TakeItems(loadedWearableAesthetics, "Wearables/Aesthetics/"); },
    [] {
      ParseFolder("Cases", "WearableItemCase");
      TakeItems(loadedWearableCases, "Cases/");
    },
    LoadCities,
    [] { LoadSetting(loadedCaseShopSetting, "CaseShopSetting"); },
    [] { LoadSetting(loadedRewardShopSetting, "RewardShopSetting"); },
};

}  // namespace

Task LoadData() {
  Begin();
  for (const auto step : kSteps) {
    // Between steps other code can run and see a half-filled catalogue; the two combined lists
    // stay empty until Finish.
    step();
    co_await NextFrame();
  }
  Finish();
}

void LoadDataAtOnce() {
  Begin();
  for (const auto step : kSteps) step();
  Finish();
}

// The next load clears the list behind this reference.
const std::vector<std::string>& LoadProblems() { return problems; }

const ItemList& GetAllLoadedHeadBodyAestheticsItems() { return allWearables; }

const ItemList& GetAllLoadedHeadBodyAestheticsCaseItems() { return allItems; }

}  // namespace DataManager
