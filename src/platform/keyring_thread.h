// Asks a keyring on a thread of its own, one question at a time. A keyring may take seconds to answer, or never answer
// at all, so nothing ever waits for this thread: not a frame, not the end of the game.
#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "engine/core/action.h"

class Keyring;

class KeyringThread {
 public:
  explicit KeyringThread(std::unique_ptr<Keyring> keyring);
  // Hears nothing more, and leaves the thread to end by itself once its question is answered.
  ~KeyringThread();
  KeyringThread(const KeyringThread&) = delete;
  KeyringThread& operator=(const KeyringThread&) = delete;

  // `question` runs on the thread; the action it returns runs on the main thread, unless this is gone by then.
  void Ask(std::function<Action(Keyring&)> question);

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};
