#include "platform/save_files.h"

#include <system_error>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/json_parsing.h"
#include "engine/core/log.h"
#include "platform/atomic_file.h"
#include "platform/data_folder.h"

namespace SaveFiles {

bool Exists(const std::string& fileName) {
  std::error_code error;
  return DataFolder::IsOpen() && std::filesystem::exists(DataFolder::Path() / fileName, error);
}

std::size_t Read(const std::string& fileName, const std::string& key,
                 const std::function<void(const std::string& type, const Json& record)>& decode) {
  const std::optional<std::string> text = ReadFile(DataFolder::Path() / fileName);
  if (!text) throw std::system_error(std::make_error_code(std::errc::io_error), "cannot read " + fileName);
  const Json json = ParseJson(*text);
  const Json& stored = json.at(key);
  decode(stored.at("type").get<std::string>(), stored.at("value"));
  return text->size();
}

void Write(const std::string& fileName, const std::string& key, const std::string& type,
           std::function<std::function<Json()>()> take, DiskWrites::Done done) {
  auto takeCopy = [key, type, take = std::move(take)]() -> DiskWrites::Encoder {
    return [key, type, record = take()] {
      Json json;
      json[key]["type"] = type;
      json[key]["value"] = record();
      return json.dump();
    };
  };
  DiskWrites::RequestEncoded(fileName, std::move(takeCopy), std::move(done));
}

void SetAside(const std::string& fileName) { SetFileAside(DataFolder::Path() / fileName); }

void Remove(const std::string& fileName) {
  if (!Exists(fileName)) return;
  std::error_code error;
  std::filesystem::remove(DataFolder::Path() / fileName, error);
  if (error) Log::Warning("Cannot remove {}: {}", fileName, error.message());
}

}  // namespace SaveFiles
