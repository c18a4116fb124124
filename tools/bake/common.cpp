/*
 * Helpers for files, hashes and programs that keep no state between calls. Failures leave as
 * exceptions, so callers get either a whole result or none.
 */
#include "common.h"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Fault("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the buffer, so a full disk may only show up here; the check must come after
  // it.
  out.close();
  if (!out) throw Fault("cannot write " + file.string());
}

Json ReadJson(const fs::path& file) { return Json::parse(ReadFile(file)); }

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  // A source folder that does not exist counts as an empty one.
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& file = entry.path();
    if (!entry.is_regular_file() || file.filename().string().starts_with('.')) continue;
    if (extension.empty() || file.extension() == extension) files.push_back(file);
  }
  // The iterator's order is unspecified; sorting makes each run take the files alike.
  std::ranges::sort(files);
  return files;
}

std::string StemUnder(const fs::path& root, const fs::path& file) {
  return file.lexically_relative(root).replace_extension().generic_string();
}

std::string Hash(std::string_view bytes) {
  g_autofree char* digest =
      g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  // Half of the 64 hex digits, so 128 bits of the digest.
  return std::string(digest, 32);
}

std::string Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  // The pointers lead into `command`, which must stay unchanged until the program has ended.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  g_autofree char* out = nullptr;
  g_autofree char* err = nullptr;
  g_autoptr(GError) error = nullptr;
  int status = 0;
  if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &err, &status,
                    &error)) {
    throw Fault(error->message);
  }
  std::string printed = std::string(out) + err;
  // The spawn only fails if the program cannot start; its own failure shows in the status.
  if (status != 0) throw Fault(fmt::format("{} failed: {}", command[0], printed));
  return printed;
}
