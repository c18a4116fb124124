// The engine calls game code through this: an error that escapes one callback is logged and the frame goes on.
#pragma once

#include <exception>

#include "engine/core/log.h"

template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    Log::Error("Unhandled error: {}", error.what());
  }
}
