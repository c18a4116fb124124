#include "server/sign_up_quota.h"

#include <arpa/inet.h>

#include <cstring>

bool SignUpQuota::Take(const std::string& address, std::int64_t nowSeconds) {
  // Seconds are whole, so a sign-up still counts in the 61st: then no 60 seconds, however they fall, hold more.
  constexpr std::int64_t kWindowSeconds = 61;
  if (perMinute_ <= 0) return true;
  const std::int64_t since = nowSeconds - kWindowSeconds;
  std::lock_guard lock(mutex_);
  // Only the last minute's sign-ups matter, so the map holds at most the addresses of one minute.
  if (taken_.size() > 4096) std::erase_if(taken_, [&](const auto& entry) { return entry.second.back() <= since; });
  std::deque<std::int64_t>& times = taken_[Holder(address)];
  while (!times.empty() && times.front() <= since) times.pop_front();
  if (times.size() >= static_cast<size_t>(perMinute_)) return false;
  times.push_back(nowSeconds);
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
