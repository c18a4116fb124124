// How many accounts one address may make in a minute. An IPv6 address counts by its /64, which one household or one
// machine holds whole. Any thread may call it.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

class SignUpQuota {
 public:
  // 0 lets any number through.
  explicit SignUpQuota(int perMinute) : perMinute_(perMinute) {}

  // Takes one of the address's sign-ups of the minute that `nowSeconds` falls in; false when none is left.
  bool Take(const std::string& address, std::int64_t nowSeconds);

  // The part of an address that a quota counts by.
  static std::string Holder(const std::string& address);

 private:
  struct Minute {
    std::int64_t number = 0;
    int taken = 0;
  };

  const int perMinute_;
  std::mutex mutex_;
  std::unordered_map<std::string, Minute> minutes_;
};
