// How many accounts one address may make in any 60 seconds. An IPv6 address counts by its /64, which one household or
// one machine holds whole. Any thread may call it.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

class SignUpQuota {
 public:
  // 0 lets any number through.
  explicit SignUpQuota(int perMinute) : perMinute_(perMinute) {}

  // Takes one of the address's sign-ups of the 60 seconds up to `nowSeconds`; false when none is left.
  bool Take(const std::string& address, std::int64_t nowSeconds);

  // The part of an address that a quota counts by.
  static std::string Holder(const std::string& address);

 private:
  const int perMinute_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::deque<std::int64_t>> taken_;  // The times of each address's last sign-ups.
};
