// The preference store: integers and texts by key, in the data folder's "preferences.json". A change is on its way to
// the disk when the frame is over; DiskWrites::Flush waits for it.
#pragma once

#include <string>

namespace Preferences {

bool HasKey(const std::string& key);

// The fallback stands in for a key that is absent or holds the other kind of value.
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);

// Makes sure that all changes are on their way, those whose write failed included.
void Save();

}  // namespace Preferences
