// Lists of IDs that hold each ID once, in the order they were added.
#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

using IdList = std::vector<std::int64_t>;

inline bool ContainsId(const IdList& ids, std::int64_t id) { return std::ranges::find(ids, id) != ids.end(); }

// False when it was there already.
inline bool AddIdOnce(IdList& ids, std::int64_t id) {
  if (ContainsId(ids, id)) return false;
  ids.push_back(id);
  return true;
}

inline IdList DistinctIds(const IdList& ids) {
  IdList distinct;
  std::unordered_set<std::int64_t> seen;
  for (const std::int64_t id : ids) {
    if (seen.insert(id).second) distinct.push_back(id);
  }
  return distinct;
}
