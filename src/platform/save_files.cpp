/*
 * Reads and writes files of one record each, and can parse them ahead of time on the disk's
 * worker. ReadAhead fills a map by path; Read takes its entry from there or else parses the file
 * on the spot, while Write, SetAside and Remove drop the entry because it would be out of date. A
 * failure to read or parse is stored with the entry and thrown only when Read asks for that file.
 */
#include "platform/save_files.h"

#include <exception>
#include <map>
#include <system_error>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/json_parsing.h"
#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "platform/atomic_file.h"
#include "platform/data_folder.h"

namespace SaveFiles {
namespace {

// A file's parsed text, or why it could not be had.
struct Parsed {
  std::size_t bytes = 0;
  Json json;
  std::exception_ptr failure;
};

// What ReadAhead brought, by path, until Read takes it. Main thread only.
std::map<std::filesystem::path, Parsed> readAhead;

// Runs on the worker as well as on the main thread, so it must not touch `readAhead`. Failures are
// caught into the result, so one bad file does not keep the others from being parsed.
Parsed ReadAndParse(const std::filesystem::path& file) {
  Parsed parsed;
  try {
    const std::optional<std::string> text = ReadFile(file);
    if (!text)
      throw std::system_error(std::make_error_code(std::errc::io_error), "cannot read " + file.filename().string());
    parsed.bytes = text->size();
    parsed.json = ParseJson(*text);
  } catch (...) {
    parsed.failure = std::current_exception();
  }
  return parsed;
}

}  // namespace

bool Exists(const std::string& fileName) {
  std::error_code error;
  // The folder must be open before its path is asked for. With the error code, a failed look-up
  // reads as false instead of throwing.
  return DataFolder::IsOpen() && std::filesystem::exists(DataFolder::Path() / fileName, error);
}

std::size_t Read(const std::string& fileName, const std::string& key,
                 const std::function<void(const std::string& type, const Json& record)>& decode) {
  const std::filesystem::path file = DataFolder::Path() / fileName;
  const auto ahead = readAhead.find(file);
  const Parsed parsed = ahead == readAhead.end() ? ReadAndParse(file) : std::move(ahead->second);
  // The entry goes before the stored failure or `decode` can throw, so it serves one Read; the
  // next one sees the disk again.
  if (ahead != readAhead.end()) readAhead.erase(ahead);
  if (parsed.failure) std::rethrow_exception(parsed.failure);
  const Json& stored = parsed.json.at(key);
  decode(stored.at("type").get<std::string>(), stored.at("value"));
  return parsed.bytes;
}

void ReadAhead(const std::vector<std::string>& fileNames, Action done) {
  std::vector<std::filesystem::path> files;
  for (const std::string& fileName : fileNames) {
    // Paths are worked out here, so the worker has no need of DataFolder. An absent file gets no
    // entry, which would only hold a failure.
    if (Exists(fileName)) files.push_back(DataFolder::Path() / fileName);
  }
  Workers::Start(Workers::Lane::Disk, [files = std::move(files), done = std::move(done)]() -> Action {
    // Behind a shared pointer, copies of the returned action share one map instead of copying
    // every parsed file.
    auto parsed = std::make_shared<std::map<std::filesystem::path, Parsed>>();
    for (const auto& file : files) parsed->emplace(file, ReadAndParse(file));
    return [parsed, done] {
      // Replaces the whole map, so entries left from an earlier ReadAhead are gone before `done`
      // runs.
      readAhead = std::move(*parsed);
      Run(done);
    };
  });
}

void ForgetReadAhead() { readAhead.clear(); }

void Write(const std::string& fileName, const std::string& key, const std::string& type,
           std::function<std::function<Json()>()> take, DiskWrites::Done done) {
  readAhead.erase(DataFolder::Path() / fileName);
  auto takeCopy = [key, type, take = std::move(take)]() -> DiskWrites::Encoder {
    // `take()` runs when the encoder is made, not when it is called. The encoder then builds the
    // Json from that copy alone, so the game may go on changing the record meanwhile.
    return [key, type, record = take()] {
      Json json;
      json[key]["type"] = type;
      json[key]["value"] = record();
      return json.dump();
    };
  };
  DiskWrites::RequestEncoded(fileName, std::move(takeCopy), std::move(done));
}

void SetAside(const std::string& fileName) {
  readAhead.erase(DataFolder::Path() / fileName);
  SetFileAside(DataFolder::Path() / fileName);
}

void Remove(const std::string& fileName) {
  readAhead.erase(DataFolder::Path() / fileName);
  if (Exists(fileName)) DiskWrites::RequestRemoval(fileName, nullptr);
}

}  // namespace SaveFiles
