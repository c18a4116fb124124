// The four records that have a cloud copy, and how each stands with the server.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene/task.h"
#include "services/cloud_marks.h"
#include "services/save_type.h"

struct CloudRecord {
  SaveType type;
  const char* nameInLog;
  std::string (*toText)();

  // Set once the local record is known to continue the cloud copy: it has been through a load in which no read failed,
  // and has not been lost since. Until then it is never sent, or a new game could overwrite the player's old one.
  CloudMark loaded{std::string(SocialCenter::GetSaveKeyFromType(type)) + ".loaded"};

  bool owed = false;  // It holds a save that the server has not acknowledged.
  int saveCount = 0;
  TaskHandle pending;  // Its send, due a moment after its last save.
};

namespace CloudRecords {

extern CloudRecord inventory, progress, player, avatar;
inline constexpr std::array kAll{&inventory, &progress, &player, &avatar};

// Set while any record is owed. It outlasts the run, so the next start knows that the copies are behind.
extern CloudMark unsent;

// Nothing is sent while a load runs: an acknowledgement would make the texts already read pass for current.
inline bool loadRunning = false;

// From now on the local saves schedule their copies.
void InstallSaveHooks();
void Schedule(CloudRecord& record, bool instant);

}  // namespace CloudRecords
