/*
 * Holds one retry callback and drops it once it succeeds, so an empty callback means that nothing
 * is missing.
 */
#include "platform/own_server.h"

namespace OwnServer {
namespace {

std::function<bool()> starter;

}  // namespace

void SetStarter(std::function<bool()> start) { starter = std::move(start); }

bool StartIfMissing() {
  if (starter && starter()) starter = nullptr;
  return !starter;
}

}  // namespace OwnServer
