/*
 * Hands out temporary folders by position. `made` lists those of the current test, and its length
 * picks the next entry of the inherited list; past that list's end, new folders are made.
 */
#include "support/folders.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace {

// The folders that the test's own process made, when this process runs a part of it.
std::vector<std::filesystem::path> Adopted() {
  std::vector<std::filesystem::path> folders;
  std::istringstream lines(std::getenv("ZOVASTYLE_TEST_FOLDERS") ? std::getenv("ZOVASTYLE_TEST_FOLDERS") : "");
  for (std::string line; std::getline(lines, line);) folders.emplace_back(line);
  return folders;
}

std::vector<std::filesystem::path> made;

}  // namespace

std::filesystem::path SourceFolder() { return ZOVASTYLE_SOURCE_DIR; }

TempFolder::TempFolder() {
  static const std::vector<std::filesystem::path> adopted = Adopted();
  // With two inherited folders, the first two objects take them over and the third makes its own.
  if (made.size() < adopted.size()) {
    path_ = adopted[made.size()];
    owned_ = false;
  } else {
    std::string pattern = std::filesystem::temp_directory_path() / "zovastyle-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
  }
  // Adopted folders are recorded too, and none is dropped on destruction, since the length is the
  // index.
  made.push_back(path_);
}

TempFolder::~TempFolder() {
  if (!owned_) return;
  // Taking the error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::MadeInThisTest() {
  std::string lines;
  for (const auto& folder : made) lines += folder.string() + '\n';
  return lines;
}

void TempFolder::OnTestStart() { made.clear(); }
