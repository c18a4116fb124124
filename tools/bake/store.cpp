/*
 * Keeps each result in a folder named by its recipe's hash, finished once facts.json is there. Get
 * looks for that file, locks the key, looks again, and has the work fill a draft that a rename
 * puts in place. A mutex guards the record of used keys, which DropUnused goes by afterwards.
 */
#include "store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr const char* kFactsFile = "facts.json";

class FileLock {
 public:
  explicit FileLock(const fs::path& file) : descriptor_(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
    if (descriptor_ < 0) throw Fault("cannot write " + file.string());
    // Waits for the holder. Each FileLock opens the file anew, so this also keeps threads of one
    // process apart.
    flock(descriptor_, LOCK_EX);
  }
  ~FileLock() { close(descriptor_); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int descriptor_;
};

}  // namespace

Store::Store(fs::path root) : root_(std::move(root)) { fs::create_directories(root_); }

Store::Result Store::Get(std::string_view recipe, const std::function<Json(const fs::path&)>& make) {
  const std::string key = Hash(recipe);
  const fs::path folder = root_ / key;
  bool made = false;
  if (!fs::exists(folder / kFactsFile)) {
    FileLock lock(root_ / (key + ".lock"));
    // Another holder may have finished the result during the wait.
    if (!fs::exists(folder / kFactsFile)) {
      const fs::path draft = root_ / (key + ".draft");
      // A failed or interrupted run leaves its draft behind.
      fs::remove_all(draft);
      fs::create_directory(draft);
      WriteFile(draft / kFactsFile, make(draft).dump());
      fs::remove_all(folder);
      fs::rename(draft, folder);
      made = true;
    }
  }
  Result result{folder, ReadJson(folder / kFactsFile)};
  std::scoped_lock guard(mutex_);
  used_.insert(key);
  made_ += made;
  return result;
}

// Reads used_ without the mutex, so no Get may be running. Lock and draft files go too, as their
// names are never bare keys. Paths are gathered first, so the folder doesn't change while it is
// being listed.
void Store::DropUnused() {
  std::vector<fs::path> unused;
  for (const auto& entry : fs::directory_iterator(root_)) {
    if (!used_.contains(entry.path().filename().string())) unused.push_back(entry.path());
  }
  for (const fs::path& path : unused) fs::remove_all(path);
}
