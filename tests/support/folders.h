// Where tests find their fixtures and put their files.
#pragma once

#include <filesystem>

// The root of the checkout.
std::filesystem::path SourceFolder();

// A new empty folder, removed with all it holds when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};
