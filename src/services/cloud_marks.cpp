#include "services/cloud_marks.h"

#include <fstream>

#include "engine/core/log.h"
#include "platform/data_folder.h"

bool CloudMark::IsSet() const {
  std::error_code ignored;
  if (!set_) set_ = DataFolder::IsOpen() && std::filesystem::exists(DataFolder::Path() / fileName_, ignored);
  return *set_;
}

void CloudMark::Set(bool set) {
  if (set == IsSet() && !failed_) return;
  set_ = set;
  if (!DataFolder::IsOpen()) return;

  const std::filesystem::path file = DataFolder::Path() / fileName_;
  std::error_code error;
  if (!set) std::filesystem::remove(file, error);
  failed_ = error || (set && !std::ofstream(file));
  if (failed_) Log::Warning("{} cannot be changed", file.string());
}
