// Where tests find their fixtures and put their files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The root of the checkout.
std::filesystem::path SourceFolder();

// A new empty folder, removed with all it holds when the object goes. In a fresh process that runs a part of a test,
// the test's folders are made in the same order, so each is the one that the test's own process made; only that
// process removes it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // The folders that the running test has made so far, as a fresh process takes them in its environment; and the
  // fresh start of that count as each test starts.
  static std::string MadeInThisTest();
  static void OnTestStart();

 private:
  std::filesystem::path path_;
  bool owned_ = true;
};
