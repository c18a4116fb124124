// zovastyle-sheet: writes contact sheets of the wardrobe as PNG files. It needs no display and touches no saves.
#include <CLI/CLI.hpp>

#include "data/data_manager.h"
#include "engine/core/random.h"
#include "engine/window/window.h"
#include "sheet.h"

namespace {

ItemList Choose(const std::string& match, bool everyColourway) {
  ItemList items;
  std::set<std::string> drawings;
  for (const WearableItem* item : DataManager::GetAllLoadedHeadBodyAestheticsItems()) {
    const std::string path = item->sprites.empty() ? "" : item->sprites[0].spritePath;
    if (path.find(match) == std::string::npos && item->name.find(match) == std::string::npos) continue;
    // Drawings are told apart by the folder of their first sprite: hat/a/red and hat/a/blue share
    // hat/a, so only the first passes unless every colourway is wanted. The match is tested
    // earlier, so an item that fails it does not use up its folder.
    if (drawings.insert(path.substr(0, path.rfind('/'))).second || everyColourway) items.push_back(item);
  }
  return items;
}

}  // namespace

int main(int argc, char** argv) {
  std::string kind, prefix, match;
  bool everyColourway = false;
  int count = 12;
  std::uint64_t seed = 1;
  CLI::App app("Writes contact sheets of the wardrobe");
  app.add_option("kind", kind)->required()->check(CLI::IsMember({"items", "tiles", "hats", "outfits"}));
  app.add_option("prefix", prefix, "The sheets are PREFIX-1.png, PREFIX-2.png...")->required();
  app.add_option("--match", match, "Only items with this in their name or drawing, such as hat/ or Gown");
  app.add_flag("--colourways", everyColourway, "Every colourway, not only the first of each drawing");
  app.add_option("--count", count, "The number of outfits");
  app.add_option("--seed", seed);
  CLI11_PARSE(app, argc, argv);

  try {
    // The window lives to the end of the try block, so it outlasts all drawing of the sheets.
    const Window window({.size = {64, 64}, .offScreen = true});
    // Seeding comes before any outfit is drawn, so the same seed, options and data repeat the same
    // outfits.
    Random::Seed(seed);
    DataManager::LoadDataAtOnce();
    // Outfits draw from every colourway, with or without the flag.
    const ItemList items = Choose(match, everyColourway || kind == "outfits");
    if (items.empty()) throw std::runtime_error("no item matches");
    // The parser admits just these four kinds, so exactly one of the calls runs.
    if (kind == "items") Sheet::Items(items, prefix);
    if (kind == "tiles") Sheet::Tiles(items, prefix);
    if (kind == "hats") Sheet::Hats(items, prefix);
    if (kind == "outfits") Sheet::Outfits(items, count, prefix);
  } catch (const std::exception& error) {
    fmt::print(stderr, "zovastyle-sheet: {}\n", error.what());
    return 1;
  }
}
