/*
 * Passes an address on to the installed opener only if it has the accepted form.
 */
#include "platform/links.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Links {
namespace {

std::function<bool(const std::string&)> opener;

}  // namespace

bool CanOpen(const std::string& address) {
  const size_t hostAt = address.starts_with("https://") ? 8 : address.starts_with("http://") ? 7 : address.size();
  return hostAt < address.size() && std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 127; });
}

bool Open(const std::string& address) {
  if (CanOpen(address) && opener && opener(address)) return true;
  Log::Warning("The link \"{}\" cannot be opened", address);
  return false;
}

void SetOpener(std::function<bool(const std::string&)> newOpener) { opener = std::move(newOpener); }

}  // namespace Links
