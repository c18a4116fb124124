/*
 * Reads files in blocks and holds the one content path, which is worked out from the running
 * program on first use.
 */
#include "engine/core/files.h"

#include <cstdio>
#include <memory>

namespace {

std::filesystem::path& TheContentFolder() {
  // A program at /usr/bin/game gives /usr/share/games/zovastyle.
  static std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/games/zovastyle";
  return folder;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "rbe"), std::fclose);
  if (!stream) return std::nullopt;
  std::string bytes;
  char block[1 << 16];
  while (const size_t count = std::fread(block, 1, sizeof block, stream.get())) bytes.append(block, count);
  // fread returns 0 both at the end and on an error; after an error the partial bytes are dropped.
  if (std::ferror(stream.get())) return std::nullopt;
  return bytes;
}

const std::filesystem::path& ContentFolder() { return TheContentFolder(); }

void SetContentFolder(std::filesystem::path folder) { TheContentFolder() = std::move(folder); }
