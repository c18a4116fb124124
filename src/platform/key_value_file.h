// Integers and texts by key, kept as one JSON object in a file of the data folder. It is read on first use, and a file
// that cannot be used is set aside. Instances live for the whole run.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/action.h"

class KeyValueFile {
 public:
  using Value = std::variant<int, std::string>;

  explicit KeyValueFile(std::string fileName);
  KeyValueFile(const KeyValueFile&) = delete;
  KeyValueFile& operator=(const KeyValueFile&) = delete;

  const Value* Find(const std::string& key);

  // A change asks for a write by itself.
  void Set(const std::string& key, Value value);
  void Erase(const std::string& key);

  // Asks again for a write that failed.
  void Save();

 private:
  void Load();
  void RequestWrite();
  std::string Text() const;

  std::string fileName_;
  std::map<std::string, Value> values_;
  bool loaded_ = false;
  bool writeFailed_ = false;
  Subscription forgetOnFolderChange_;
};
