#include "platform/atomic_file.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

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

}  // namespace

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
