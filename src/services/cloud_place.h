// Which server and account the cloud marks of the data folder were made with. A folder that meets another one, or that
// was last used before the marks knew their place, must be met anew before any of its records is sent.
#pragma once

#include <optional>
#include <string>

struct CloudPlace {
  std::string server;   // The address, or "own" for the game's own server.
  std::string account;  // The user id; empty while the game is not signed in.

  bool operator==(const CloudPlace&) const = default;
};

namespace CloudPlaces {

CloudPlace Current();
// Nothing when the folder has not recorded one.
const std::optional<CloudPlace>& Marked();
void Mark(const CloudPlace& place);

// Whether the marks speak of the current server and, once signed in, of its account.
bool MarksAreForHere();

}  // namespace CloudPlaces
