// The baked folder. A file that is already right is left alone, a changed one is replaced in one step, and what this
// run did not put there is stale. Any thread may add files.
#pragma once

#include <mutex>
#include <set>

#include "common.h"

class Output {
 public:
  explicit Output(fs::path root) : root_(std::move(root)) {}

  void Write(const std::string& name, std::string_view bytes);
  void Copy(const std::string& name, const fs::path& source);
  // For a file of the store, which never changes: shares its bytes where the file system can.
  void Link(const std::string& name, const fs::path& stored);
  // A symbolic link to a file that another package owns, so that it is not copied into the game.
  void Point(const std::string& name, const fs::path& target);

  void RemoveStale();

 private:
  fs::path Claim(const std::string& name);

  fs::path root_;
  std::mutex mutex_;
  std::set<fs::path> claimed_;
};
