// Replaces the game's languages by a few terms of the test's own, for as long as it lives.
#pragma once

#include <fstream>
#include <map>

#include "engine/core/files.h"
#include "engine/text/localization.h"
#include "support/folders.h"

class TestLanguages {
 public:
  // Each language's name and its file's text.
  explicit TestLanguages(const std::map<std::string, std::string>& files) {
    std::filesystem::create_directory(folder_.Path() / "languages");
    for (const auto& [name, json] : files) std::ofstream(folder_.Path() / "languages" / (name + ".json")) << json;
    for (const char* kept : {"fonts", "sprites"})
      std::filesystem::create_directory_symlink(content_ / kept, folder_.Path() / kept);
    SetContentFolder(folder_.Path());
    Localization::Reset();
  }
  ~TestLanguages() {
    SetContentFolder(content_);
    Localization::Reset();
  }

 private:
  std::filesystem::path content_ = ContentFolder();
  TempFolder folder_;
};
