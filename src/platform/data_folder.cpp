/*
 * Keeps one folder open and locked, in two variables that are set and cleared together. Open
 * closes the previous folder, takes the lock, finishes interrupted file changes and only then
 * publishes the path; Close writes out what is pending before it lets go. Both raise Changed, so a
 * successful Open raises it twice.
 */
#include "platform/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/atomic_file.h"
#include "platform/disk_writes.h"
#include "platform/file_descriptor.h"

namespace fs = std::filesystem;

namespace DataFolder {
namespace {

fs::path openFolder;
FileDescriptor lock;  // The system releases it however the process ends.

// Unset, empty and relative values all give an empty path: with XDG_DATA_HOME=data, Default goes
// on to HOME.
fs::path AbsolutePathIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value == '/' ? value : "";
}

std::runtime_error Unusable(const fs::path& folder, const std::string& reason) {
  return std::runtime_error(fmt::format("Cannot use the data folder {}: {}.", folder.string(), reason));
}

}  // namespace

fs::path Default() {
  if (const fs::path data = AbsolutePathIn("XDG_DATA_HOME"); !data.empty()) return data / "zovastyle";
  if (const fs::path home = AbsolutePathIn("HOME"); !home.empty()) return home / ".local/share/zovastyle";
  throw std::runtime_error("There is no home folder to keep the saves in. Name one with --data.");
}

void Open(const fs::path& folder) {
  Close();
  std::error_code error;
  // True only for a folder made just now, so the permissions of an existing one stay as they are.
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (error) throw Unusable(folder, error.message());

  FileDescriptor file(open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  // Without LOCK_NB a second copy would wait here; with it, flock fails with EWOULDBLOCK.
  if (!file.IsOpen() || flock(file.Number(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) throw Unusable(folder, std::strerror(errno));
    throw std::runtime_error(fmt::format("Zovastyle is already running with the data folder {}.", folder.string()));
  }
  try {
    FinishFileChanges(folder);  // Before anything is read.
  } catch (const std::system_error& failure) {
    throw Unusable(folder, failure.what());
  }
  // Until here the lock belongs to the local `file`, so a throw above releases it and leaves no
  // folder open.
  lock = std::move(file);
  openFolder = fs::canonical(folder);
  Changed().Invoke();
}

void Close() {
  // Has to come first: the flush needs the path and the lock that are cleared below.
  DiskWrites::Flush();
  DiskWrites::ForgetFailed();
  lock = FileDescriptor();
  openFolder.clear();
  Changed().Invoke();
}

bool IsOpen() { return lock.IsOpen(); }

const fs::path& Path() { return openFolder; }

Event<>& Changed() {
  static Event<> event;
  return event;
}

}  // namespace DataFolder
