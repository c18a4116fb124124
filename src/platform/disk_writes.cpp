#include "platform/disk_writes.h"

#include <fmt/ranges.h>

#include <map>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "platform/atomic_file.h"
#include "platform/data_folder.h"

namespace DiskWrites {
namespace {

struct Write {
  std::string fileName;
  std::function<Encoder()> take;  // Kept for a write that fails, to make it again.
  Done done;
  std::filesystem::path file;
  Encoder encode;
  std::optional<std::string> error;
};

struct Failed {
  std::function<Encoder()> take;
  Done done;
};

// Main thread only.
std::vector<Write> requested;
std::map<std::string, Failed> failed;  // By file name.

std::mutex listsMutex;
// Never destroyed, since a worker may still be writing while the program exits.
std::vector<Write>& queued = *new std::vector<Write>;
std::vector<Write>& finished = *new std::vector<Write>;
std::vector<std::string>& complaints = *new std::vector<std::string>;  // One for each change that failed.

// Held while writing, so that an older content never lands after a newer one.
std::mutex diskMutex;

void PutReplacing(std::vector<Write>& writes, Write write) {
  const auto same = std::ranges::find(writes, write.fileName, &Write::fileName);
  if (same == writes.end()) {
    writes.push_back(std::move(write));
  } else {
    *same = std::move(write);
  }
}

template <class T>
std::vector<T> Take(std::vector<T>& list) {
  std::lock_guard lock(listsMutex);
  return std::exchange(list, {});
}

void QueueRequested() {
  for (Write& write : std::exchange(requested, {})) {
    if (DataFolder::IsOpen()) {
      write.file = DataFolder::Path() / write.fileName;
      write.encode = write.take();
    }
    std::lock_guard lock(listsMutex);
    PutReplacing(queued, std::move(write));
  }
}

// What the file would become, or nothing when it already holds that.
std::optional<FileChange> ChangeOf(const Write& write, std::optional<std::string> bytes) {
  const std::optional<std::string> now = ReadFile(write.file);
  if (now == bytes) return std::nullopt;
  return FileChange{write.file.filename().string(), std::move(bytes)};
}

// The writes that were taken together land together, in one change for each folder.
void WriteQueued() {
  std::lock_guard disk(diskMutex);
  std::vector<Write> writes = Take(queued);
  std::map<std::filesystem::path, std::vector<FileChange>> changes;
  for (Write& write : writes) {
    if (!write.encode) continue;
    std::optional<FileChange> change = ChangeOf(write, std::exchange(write.encode, nullptr)());
    if (change) changes[write.file.parent_path()].push_back(std::move(*change));
  }
  std::vector<std::string> failures;
  for (const auto& [folder, inFolder] : changes) {
    try {
      ReplaceFiles(folder, inFolder);
    } catch (const std::system_error& error) {
      std::vector<std::string> names;
      for (Write& write : writes) {
        if (write.file.parent_path() != folder) continue;
        write.error = error.what();
        names.push_back(write.fileName);
      }
      failures.push_back(fmt::format("ERROR WHILE SAVING :: {}; not saved: {}", error.what(), fmt::join(names, ", ")));
    }
  }
  std::lock_guard lock(listsMutex);
  for (Write& write : writes) finished.push_back(std::move(write));
  for (std::string& failure : failures) complaints.push_back(std::move(failure));
}

// Every failed file goes along with what is written next, unless a newer request has taken its place.
void RequestFailed() {
  for (const auto& [fileName, write] : failed) {
    if (std::ranges::find(requested, fileName, &Write::fileName) == requested.end())
      requested.push_back({fileName, write.take, write.done});
  }
}

void ReportFinished() {
  const bool wasFailing = Failing();
  for (const std::string& complaint : Take(complaints)) Log::Warning("{}", complaint);
  for (const Write& write : Take(finished)) {
    if (write.error) {
      failed.insert_or_assign(write.fileName, Failed{write.take, write.done});
    } else {
      failed.erase(write.fileName);
    }
    if (write.done) write.done(write.error);
  }
  if (Failing() != wasFailing) FailingChanged().Invoke(Failing());
}

void StartWriting() {
  if (requested.empty()) return;
  RequestFailed();
  QueueRequested();
  Workers::Start(Workers::Lane::Disk, []() -> Action {
    WriteQueued();
    return ReportFinished;
  });
}

}  // namespace

void Request(const std::string& fileName, std::function<std::string()> content, Done done) {
  RequestEncoded(
      fileName, [content = std::move(content)] { return [bytes = content()] { return std::optional(bytes); }; },
      std::move(done));
}

void RequestEncoded(const std::string& fileName, std::function<Encoder()> take, Done done) {
  if (requested.empty()) Workers::Post(StartWriting);
  PutReplacing(requested, {fileName, std::move(take), std::move(done)});
}

void RequestRemoval(const std::string& fileName, Done done) {
  RequestEncoded(
      fileName, [] { return [] { return std::optional<std::string>(); }; }, std::move(done));
}

void Flush() {
  RequestFailed();
  QueueRequested();
  WriteQueued();
  ReportFinished();
}

bool Failing() { return !failed.empty(); }

Event<bool>& FailingChanged() {
  static Event<bool> event;
  return event;
}

void ForgetFailed() {
  if (std::exchange(failed, {}).empty()) return;
  FailingChanged().Invoke(false);
}

}  // namespace DiskWrites
