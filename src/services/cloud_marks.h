// What an install remembers about its cloud copies between runs. Each mark is an empty file in the data folder, made at
// once, so that it is on the disk before the save that it speaks for.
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
  mutable std::optional<bool> set_;  // Read on first use.
  bool failed_ = false;              // The file does not agree, so the next Set tries again.
};
