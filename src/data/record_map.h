// Owns the records of one kind, finds them by ID and enumerates them, as pointers, in the order they were loaded.
#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

template <class Record>
class RecordMap {
 public:
  // A record whose ID is already there takes the earlier one's place.
  void Put(Record record) {
    Record*& place = byID_[record.ID];
    if (!place) inOrder_.push_back(place = &records_.emplace_back());
    *place = std::move(record);
  }

  const Record* Find(std::int64_t id) const {
    const auto found = byID_.find(id);
    return found == byID_.end() ? nullptr : found->second;
  }

  void Clear() {
    inOrder_.clear();
    byID_.clear();
    records_.clear();
  }

  std::size_t size() const { return inOrder_.size(); }
  auto begin() const { return inOrder_.begin(); }
  auto end() const { return inOrder_.end(); }

 private:
  std::deque<Record> records_;
  std::unordered_map<std::int64_t, Record*> byID_;
  std::vector<const Record*> inOrder_;
};
