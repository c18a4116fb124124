/*
 * Puts typed reads and writes over a single key-value file, which is opened by the first call that
 * needs it. Reads share one template that turns an absent key or a value of another type into the
 * caller's fallback; writes go straight to the store.
 */
#include "platform/preferences.h"

#include "engine/core/log.h"
#include "platform/key_value_file.h"

namespace Preferences {
namespace {

KeyValueFile& Store() {
  static KeyValueFile store("preferences.json");
  return store;
}

// Nothing is converted: a stored text "5" read as an int is logged and gives the fallback,
// although HasKey is true for it.
template <class T>
T Get(const std::string& key, const T& fallback) {
  const KeyValueFile::Value* value = Store().Find(key);
  if (!value) return fallback;
  if (const T* typed = std::get_if<T>(value)) return *typed;
  Log::Warning("The preference \"{}\" holds the wrong kind of value; its default is used", key);
  return fallback;
}

}  // namespace

bool HasKey(const std::string& key) { return Store().Find(key) != nullptr; }

int GetInt(const std::string& key, int fallback) { return Get(key, fallback); }

std::string GetString(const std::string& key, const std::string& fallback) { return Get(key, fallback); }

void SetInt(const std::string& key, int value) { Store().Set(key, value); }

void SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }

void Save() { Store().Save(); }

}  // namespace Preferences
