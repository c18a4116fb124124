#include "platform/atomic_file.h"

#include <fcntl.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <system_error>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/json_parsing.h"
#include "engine/core/log.h"
#include "platform/file_descriptor.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChunkBytes = 16 * 1024;

std::function<bool()> injectedFault;

// Makes one system call, again when a signal interrupts it.
template <class Call>
auto Step(const char* what, const fs::path& file, Call call) {
  const auto failure = [&](int code) {
    return std::system_error(code, std::generic_category(), fmt::format("cannot {} {}", what, file.string()));
  };
  if (injectedFault && injectedFault()) throw failure(EIO);
  for (;;) {
    const auto result = call();
    if (result >= 0) return result;
    if (errno != EINTR) throw failure(errno);
  }
}

void WriteDurably(const fs::path& file, std::string_view bytes) {
  const FileDescriptor out(
      Step("create", file, [&] { return open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); }));
  while (!bytes.empty()) {
    bytes.remove_prefix(
        Step("write", file, [&] { return write(out.Number(), bytes.data(), std::min(bytes.size(), kChunkBytes)); }));
  }
  Step("sync", file, [&] { return fsync(out.Number()); });
}

void SyncFolder(const fs::path& folder) {
  const FileDescriptor handle(
      Step("open", folder, [&] { return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
  Step("sync", folder, [&] { return fsync(handle.Number()); });
}

// The list of a change that has been made but may not be finished. Written last and removed first, so while it is
// there every file that it names is either still waiting beside its old one, or already in place.
constexpr char kChangeList[] = "changes.list";
constexpr char kWaiting[] = ".waiting";

// A change's new files wait under a name of their own, so that a list that outlives its change never takes the files
// of a later one.
fs::path Waiting(const fs::path& folder, const std::string& fileName, const std::string& change) {
  return folder / fmt::format("{}.{}{}", fileName, change, kWaiting);
}

std::string NextChange() {
  static std::int64_t last = std::chrono::system_clock::now().time_since_epoch().count();
  return std::to_string(++last);
}

void Remove(const fs::path& file) {
  Step("remove", file, [&] { return unlink(file.c_str()) == 0 || errno == ENOENT ? 0 : -1; });
}

// Puts every file of a made change in place, and then forgets the change.
void Finish(const fs::path& folder, const Json& list) {
  const std::string change = list.at("change").get<std::string>();
  bool removed = false;
  for (const auto& [fileName, replaced] : list.at("files").items()) {
    const fs::path file = folder / fileName;
    if (!replaced.get<bool>()) {
      Remove(file);
      removed = true;
      continue;
    }
    const fs::path waiting = Waiting(folder, fileName, change);
    Step("replace", file, [&] {
      return std::rename(waiting.c_str(), file.c_str()) == 0 || errno == ENOENT ? 0 : -1;  // ENOENT: in place.
    });
  }
  SyncFolder(folder);
  Remove(folder / kChangeList);
  // A list that came back after a crash would remove a file that a later change made again.
  if (removed) SyncFolder(folder);
}

// Finishes the change whose list is there, if one is. Answers false for a list that cannot be read.
bool FinishMade(const fs::path& folder) {
  const fs::path listFile = folder / kChangeList;
  const std::optional<std::string> text = ReadFile(listFile);
  if (!text) return true;
  try {
    Finish(folder, ParseJsonOrNull(*text));
    Log::Info("A change of the saves that was cut short has been finished");
    return true;
  } catch (const Json::exception&) {
    // It is put in place whole, so only a damaged disk makes one that cannot be read.
    Log::Warning("The list of a change of the saves is damaged, so the saves stay as they were before it");
    SetFileAside(listFile);
    return false;
  }
}

void ReplaceOne(const fs::path& folder, const FileChange& change) {
  const fs::path file = folder / change.fileName;
  if (change.bytes) return ReplaceFile(file, *change.bytes);
  Remove(file);
  SyncFolder(folder);
}

}  // namespace

void ReplaceFiles(const fs::path& folder, const std::vector<FileChange>& changes) {
  FinishMade(folder);
  if (changes.size() <= 1) {
    for (const FileChange& change : changes) ReplaceOne(folder, change);
    return;
  }
  const std::string change = NextChange();
  Json list = {{"change", change}, {"files", Json::object()}};
  try {
    for (const FileChange& each : changes) {
      list["files"][each.fileName] = each.bytes.has_value();
      if (each.bytes) WriteDurably(Waiting(folder, each.fileName, change), *each.bytes);
    }
    ReplaceFile(folder / kChangeList, list.dump());
  } catch (const std::system_error&) {
    unlink((folder / kChangeList).c_str());
    for (const FileChange& each : changes) unlink(Waiting(folder, each.fileName, change).c_str());
    throw;
  }
  Finish(folder, list);
}

void FinishFileChanges(const fs::path& folder) {
  const bool listRead = FinishMade(folder);
  unlink((folder / fmt::format("{}.new", kChangeList)).c_str());
  std::vector<fs::path> waiting;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() == kWaiting) waiting.push_back(entry.path());
  }
  // Of a change that was never made, or kept beside a damaged list for whoever looks into it.
  for (const fs::path& file : waiting) {
    if (listRead) {
      unlink(file.c_str());
    } else {
      SetFileAside(file);
    }
  }
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
  const fs::path fresh = fs::path(file) += ".new";
  unlink(fresh.c_str());  // A crash may have left one.
  try {
    WriteDurably(fresh, bytes);
    Step("replace", file, [&] { return std::rename(fresh.c_str(), file.c_str()); });
  } catch (const std::system_error&) {
    unlink(fresh.c_str());
    throw;
  }
  SyncFolder(fs::absolute(file).parent_path());
}

void SetFileAside(const fs::path& file) {
  std::error_code error;
  fs::path aside = fs::path(file) += ".damaged";
  for (int n = 2; fs::exists(aside, error); ++n) aside = fs::path(file) += fmt::format(".{}.damaged", n);
  fs::rename(file, aside, error);
  if (error) {
    Log::Error("Cannot set {} aside: {}", file.string(), error.message());
  } else {
    Log::Warning("{} cannot be used and is kept as {}", file.string(), aside.filename().string());
  }
}

void SetFileFault(std::function<bool()> fault) { injectedFault = std::move(fault); }
