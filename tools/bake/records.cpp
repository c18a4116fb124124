/*
 * Loads the record files, gives access to their records and writes them back under the same
 * relative paths.
 */
#include "bake.h"

// A file holds one record or a list of them. The pointers lead into the file, so changes through
// them reach WriteRecords.
std::vector<Json*> RecordsOf(RecordFile& file) {
  if (file.records.is_object()) return {&file.records};
  std::vector<Json*> records;
  for (Json& record : file.records) records.push_back(&record);
  return records;
}

std::vector<RecordFile> ReadRecords(Bake& bake) {
  std::vector<RecordFile> files;
  for (const fs::path& source : FilesUnder(bake.content / "records", ".json")) {
    bake.Try(source, [&] {
      RecordFile file{source, ReadJson(source)};
      for (const Json* record : RecordsOf(file)) {
        // Later steps look up keys in each record, which throws on anything but an object.
        if (!record->is_object()) throw Fault("holds something that is not a record");
      }
      files.push_back(std::move(file));
    });
  }
  return files;
}

void WriteRecords(Bake& bake, const std::vector<RecordFile>& files) {
  for (const RecordFile& file : files) {
    bake.output.Write(file.source.lexically_relative(bake.content).generic_string(), file.records.dump() + "\n");
  }
}
