#include "support/folders.h"

#include <cstdlib>
#include <stdexcept>

std::filesystem::path SourceFolder() { return ZOVASTYLE_SOURCE_DIR; }

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "zovastyle-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
