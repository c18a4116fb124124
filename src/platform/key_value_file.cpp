/*
 * Keeps the values in a map that the first Find, Set or Erase fills from the file, and turns
 * changes into write requests. A change of data folder empties the map, so the next of these calls
 * reads the new folder's file.
 */
#include "platform/key_value_file.h"

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/json_parsing.h"
#include "engine/core/log.h"
#include "platform/atomic_file.h"
#include "platform/data_folder.h"
#include "platform/disk_writes.h"

KeyValueFile::KeyValueFile(std::string fileName) : fileName_(std::move(fileName)) {
  forgetOnFolderChange_ = DataFolder::Changed().Add([this] {
    values_.clear();
    loaded_ = writeFailed_ = false;
  });
}

const KeyValueFile::Value* KeyValueFile::Find(const std::string& key) {
  Load();
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

void KeyValueFile::Set(const std::string& key, Value value) {
  // An equal value costs no write. Find also loads the file first, so that a later load cannot
  // overwrite the new value.
  if (const Value* old = Find(key); old && *old == value) return;
  values_[key] = std::move(value);
  RequestWrite();
}

void KeyValueFile::Erase(const std::string& key) {
  Load();
  if (values_.erase(key) > 0) RequestWrite();
}

void KeyValueFile::Save() {
  if (writeFailed_) RequestWrite();
}

void KeyValueFile::Load() {
  // The flag goes up before anything is read, so a missing or damaged file is tried once, not at
  // every lookup.
  if (std::exchange(loaded_, true) || !DataFolder::IsOpen()) return;
  const std::filesystem::path file = DataFolder::Path() / fileName_;
  if (std::error_code error; !std::filesystem::exists(file, error)) return;

  const Json json = ParseJsonOrNull(ReadFile(file).value_or(""));
  if (!json.is_object()) return SetFileAside(file);
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (value.is_number_integer() && value.dump() == std::to_string(value.get<int>())) {
      values_[key] = value.get<int>();
    } else {
      Log::Warning("{}: \"{}\" is neither a 32-bit integer nor a text; its default is used", fileName_, key);
    }
  }
}

void KeyValueFile::RequestWrite() {
  DiskWrites::Request(
      fileName_, [this] { return Text(); },
      [this](const std::optional<std::string>& error) { writeFailed_ = error.has_value(); });
}

std::string KeyValueFile::Text() const {
  Json json = Json::object();
  for (const auto& entry : values_) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  // Invalid UTF-8 is replaced here, where the default handler would throw.
  return json.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}
