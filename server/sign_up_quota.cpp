#include "server/sign_up_quota.h"

#include <arpa/inet.h>

#include <cstring>

bool SignUpQuota::Take(const std::string& address, std::int64_t nowSeconds) {
  if (perMinute_ <= 0) return true;
  const std::int64_t minute = nowSeconds / 60;
  std::lock_guard lock(mutex_);
  // Only this minute's counts matter, so the map holds at most the addresses of one minute.
  if (minutes_.size() > 4096) std::erase_if(minutes_, [&](const auto& entry) { return entry.second.number != minute; });
  Minute& counted = minutes_[Holder(address)];
  if (counted.number != minute) counted = {minute, 0};
  if (counted.taken >= perMinute_) return false;
  ++counted.taken;
  return true;
}

std::string SignUpQuota::Holder(const std::string& address) {
  in6_addr v6{};
  if (inet_pton(AF_INET6, address.c_str(), &v6) != 1 || IN6_IS_ADDR_V4MAPPED(&v6)) return address;
  std::memset(v6.s6_addr + 8, 0, 8);
  char text[INET6_ADDRSTRLEN] = "";
  inet_ntop(AF_INET6, &v6, text, sizeof text);
  return std::string(text) + "/64";
}
