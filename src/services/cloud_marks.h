// What an install remembers about its cloud copies between runs. Each mark is an empty file in the data folder, made or
// removed along with the other writes of the frame, so that it lands with the save that it speaks for.
#pragma once

#include <optional>
#include <string>

class CloudMark {
 public:
  explicit CloudMark(const std::string& name) : fileName_("cloud." + name) {}

  bool IsSet() const;
  void Set(bool set);

 private:
  std::string fileName_;
  mutable std::optional<bool> set_;  // Read on first use; a write that fails is tried again by DiskWrites.
};
