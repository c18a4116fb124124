// The catalogue's operations over lists of any element type.
#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/log.h"
#include "util/numbers_utils.h"

namespace DataManager {

// Nothing for an empty list: null where the elements are pointers, else an empty optional.
template <class T>
auto GetRandomItemFromList(const std::vector<T>& list) {
  using Result = std::conditional_t<std::is_pointer_v<T>, T, std::optional<T>>;
  return list.empty() ? Result{} : Result{NumbersUtils::GetRandomItemFromList(list)};
}

// Distinct elements in the order they were drawn. Throws std::out_of_range when the list holds too few.
template <class T>
std::vector<T> GetRandomItemsFromList(const std::vector<T>& list, int numberOfRandomItems) {
  if (std::ssize(list) < numberOfRandomItems) throw std::out_of_range("List too short");
  std::vector<bool> drawn(list.size());
  std::vector<T> picks;
  while (std::ssize(picks) < numberOfRandomItems) {
    const int index = Random::Range(0, static_cast<int>(list.size()));
    if (!drawn[index]) picks.push_back(list[index]);
    drawn[index] = true;
  }
  return picks;
}

// Of an ID or a colour; -1, with an error in the log, when it is not there.
template <class Collection>
int GetIndexOfItem(const Collection& collection, const typename Collection::value_type& item) {
  const auto found = std::ranges::find(collection, item);
  if (found != collection.end()) return static_cast<int>(found - collection.begin());
  std::string text;
  if constexpr (std::is_same_v<typename Collection::value_type, Color32>) {
    text = fmt::format("RGBA({}, {}, {}, {})", item.r, item.g, item.b, item.a);
  } else {
    text = fmt::format("{}", item);
  }
  Log::Error("DataManager : GetIndexOfItem - NOT FOUND! :: ItemToFind: {}", text);
  return -1;
}

}  // namespace DataManager
