/*
 * Puts files into the baked folder by way of a draft beside them, which is then renamed over the
 * old file. Each name is claimed first, and RemoveStale deletes what was not claimed, so it must
 * come after all the jobs have finished.
 */
#include "output.h"

#include <algorithm>

namespace {

void ReplaceIfDifferent(const fs::path& file, std::string_view bytes) {
  if (fs::is_regular_file(file) && fs::file_size(file) == bytes.size() && ReadFile(file) == bytes) return;
  const fs::path draft = file.string() + ".draft";
  // Writing into the old file directly would also change the store's copy where Link has joined
  // the two.
  WriteFile(draft, bytes);
  fs::rename(draft, file);
}

}  // namespace

fs::path Output::Claim(const std::string& name) {
  fs::path file = root_ / name;
  std::scoped_lock guard(mutex_);
  // Two sources with one name would also share a draft file.
  if (!claimed_.insert(file).second) throw Fault("another source also bakes to " + name);
  fs::create_directories(file.parent_path());
  return file;
}

void Output::Write(const std::string& name, std::string_view bytes) { ReplaceIfDifferent(Claim(name), bytes); }

void Output::Copy(const std::string& name, const fs::path& source) { Write(name, ReadFile(source)); }

void Output::Link(const std::string& name, const fs::path& stored) {
  const fs::path file = Claim(name);
  std::error_code error;
  if (fs::equivalent(file, stored, error)) return;
  const fs::path draft = file.string() + ".draft";
  // A draft left by an interrupted run would make the link fail.
  fs::remove(draft);
  fs::create_hard_link(stored, draft, error);
  // Hard links cannot cross file systems; then the bytes are copied.
  if (error) {
    ReplaceIfDifferent(file, ReadFile(stored));
  } else {
    fs::rename(draft, file);
  }
}

void Output::Point(const std::string& name, const fs::path& target) {
  const fs::path file = Claim(name);
  // Compares where the link leads, not what the target holds.
  if (fs::is_symlink(file) && fs::read_symlink(file) == target) return;
  const fs::path draft = file.string() + ".draft";
  fs::remove(draft);
  fs::create_symlink(target, draft);
  fs::rename(draft, file);
}

void Output::RemoveStale() {
  std::vector<fs::path> paths(fs::recursive_directory_iterator(root_), {});
  std::ranges::reverse(paths);  // a folder after its files
  for (const fs::path& path : paths) {
    if (claimed_.contains(path)) continue;
    if (!fs::is_directory(path) || fs::is_empty(path)) fs::remove(path);
  }
}
