/*
 * Looks at the disk once, then answers from memory, and turns each change into a requested write
 * or removal.
 */
#include "services/cloud_marks.h"

#include "engine/core/log.h"
#include "platform/data_folder.h"
#include "platform/disk_writes.h"

bool CloudMark::IsSet() const {
  std::error_code ignored;
  if (!set_) set_ = DataFolder::IsOpen() && std::filesystem::exists(DataFolder::Path() / fileName_, ignored);
  return *set_;
}

void CloudMark::Set(bool set) {
  // Unchanged marks request nothing, so repeated calls cost no writes.
  if (set == IsSet()) return;
  set_ = set;
  if (!DataFolder::IsOpen()) return;
  if (set) {
    DiskWrites::Request(
        fileName_, [] { return std::string(); }, nullptr);
  } else {
    DiskWrites::RequestRemoval(fileName_, nullptr);
  }
}
