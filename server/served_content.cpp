/*
 * Turns the two authored JSON files into the texts that are handed out. Both public functions pass
 * a lambda to one shared reader, which opens, parses and labels errors, while the lambda picks and
 * shapes the result. Nothing is kept between calls, so no lock or order of calls is needed.
 */
#include "server/served_content.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

using nlohmann::ordered_json;

template <class Reader>
auto ReadAuthored(const std::filesystem::path& file, Reader read) {
  // The reader runs inside the try too, so a bad colour or hour found after parsing is also
  // reported under the file's name.
  try {
    std::ifstream stream(file);
    return read(std::filesystem::exists(file) ? ordered_json::parse(stream) : ordered_json::object());
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.filename().string(), error.what()));
  }
}

ordered_json ColorOf(const ordered_json& outfit, const std::string& name) {
  const std::string text = outfit.value(name, "#FFFFFF");
  // The length is tested first, and the digits here, so that the substr and stoi below cannot
  // fail.
  if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
    throw std::runtime_error(name + " must be written #RRGGBB");
  }
  // As the game's own records write a float: in its shortest form.
  const auto channel = [&](int at) {
    // Parsed back from the float's own text, since a float stored directly widens to a double and
    // dumps extra digits: "80" is 128 / 255 and gives 0.5019608.
    return ordered_json::parse(fmt::format("{}", static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255));
  };
  return {{"x", channel(1)}, {"y", channel(3)}, {"z", channel(5)}, {"w", 1}};
}

ordered_json AnswerFor(const ordered_json& outfit, std::int64_t day) {
  const auto items = outfit.at("items").get<std::vector<std::int64_t>>();
  const int startHour = outfit.at("happyStartHour"), minutes = outfit.at("happydurationMinutes");
  if (items.empty()) throw std::runtime_error("an outfit has no items");
  if (startHour < 0 || startHour > 23 || minutes < 0) throw std::runtime_error("a happy hour is not within the day");
  return {{"data",
           {{"bodyItems", ordered_json::array()},
            {"headItems", ordered_json::array()},
            {"combinedItems", items},
            {"bodyColor", ColorOf(outfit, "bodyColor")},
            {"hairColor", ColorOf(outfit, "hairColor")},
            {"ID", day}}},
          {"happyStartHour", startHour},
          {"happydurationMinutes", minutes},
          {"minVersion", outfit.value("minVersion", 0)},
          {"day", day}};
}

}  // namespace

std::string OutfitOfTheDayText(const std::filesystem::path& contentFolder, std::int64_t day, std::int64_t version) {
  return ReadAuthored(contentFolder / "outfits.json", [&](const ordered_json& file) {
    std::vector<ordered_json> suitable;
    for (const ordered_json& outfit : file.value("outfits", ordered_json::array())) {
      // Built before the version is compared, so one malformed outfit fails the request even when
      // it would not be chosen.
      ordered_json answer = AnswerFor(outfit, day);
      if (answer["minVersion"] <= version) suitable.push_back(std::move(answer));
    }
    // Days rotate through the suitable outfits in file order: with three, day 20000 takes index 2.
    // The empty case must come first, as the remainder by zero is undefined.
    return suitable.empty() ? std::string() : suitable[static_cast<size_t>(day) % suitable.size()].dump();
  });
}

std::map<std::string, std::string> RemoteSettingTexts(const std::filesystem::path& contentFolder,
                                                      const std::string& environment) {
  return ReadAuthored(contentFolder / "remote_settings.json", [&](const ordered_json& file) {
    std::map<std::string, std::string> texts;
    // A named copy, because items() only refers to the object and it must outlive the loop.
    const ordered_json settings = file.value(environment, ordered_json::object());
    for (const auto& [key, value] : settings.items()) {
      // A string is taken bare, as dump() would add quotes; true becomes the text true.
      texts[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return texts;
  });
}
