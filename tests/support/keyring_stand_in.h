// A keyring that keeps its secrets in a file of the test's, so that it outlives the data folder and the processes of
// a test, as the desktop's does. One that is told not to answer behaves as a locked or missing keyring.
#pragma once

#include <filesystem>
#include <mutex>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/json_parsing.h"
#include "platform/atomic_file.h"
#include "platform/credentials.h"

class KeyringStandIn : public Keyring {
 public:
  explicit KeyringStandIn(std::filesystem::path file, bool answers = true)
      : file_(std::move(file)), answers_(answers) {}

  std::optional<std::map<std::string, std::string>> Read(const std::string& folder) override {
    std::lock_guard lock(mutex_);
    if (!answers_) return std::nullopt;
    std::map<std::string, std::string> found;
    const Json held = Held().value(folder, Json::object());
    for (const auto& [name, secret] : held.items()) {
      if (!secret.get<std::string>().empty()) found[name] = secret;
    }
    return found;
  }

  bool Store(const std::string& folder, const std::string& name, const std::string& secret) override {
    std::lock_guard lock(mutex_);
    if (!answers_) return false;
    Json held = Held();
    held[folder][name] = secret;
    ReplaceFile(file_, held.dump());
    return true;
  }

  // What it holds for the folder that is open, by name.
  static Json HeldFor(const std::filesystem::path& file, const std::filesystem::path& folder) {
    const Json held = ParseJsonOrNull(ReadFile(file).value_or("{}"));
    return held.is_object() ? held.value(folder.string(), Json::object()) : Json::object();
  }

 private:
  Json Held() const {
    const Json held = ParseJsonOrNull(ReadFile(file_).value_or("{}"));
    return held.is_object() ? held : Json::object();
  }

  std::mutex mutex_;
  std::filesystem::path file_;
  bool answers_;
};
