/*
 * Questions join a queue that one thread empties in order, posting each answer to the main thread.
 * The mutex guards the queue and both flags, which the owner and the thread share.
 */
#include "platform/keyring_thread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "platform/credentials.h"

struct KeyringThread::Shared {
  std::mutex mutex;
  std::condition_variable asked;
  std::deque<std::function<Action(Keyring&)>> questions;
  std::unique_ptr<Keyring> keyring;
  bool over = false, busy = false;

  void Serve() {
    std::unique_lock lock(mutex);
    while (true) {
      asked.wait(lock, [&] { return over || !questions.empty(); });
      if (over) return;
      auto question = std::move(questions.front());
      questions.pop_front();
      busy = true;
      // The lock is off while the keyring works, or Ask and the destructor would wait for it.
      lock.unlock();
      Action answer;
      try {
        // A question that throws leaves the answer empty, and nothing is posted.
        answer = question(*keyring);
      } catch (const std::exception& error) {
        Log::Debug("The keyring failed: {}", error.what());
      }
      lock.lock();
      busy = false;
      // Under the lock, so that nothing arrives once the owner has gone.
      if (!over && answer) Workers::Post(std::move(answer));
    }
  }
};

KeyringThread::KeyringThread(std::unique_ptr<Keyring> keyring) : shared_(std::make_shared<Shared>()) {
  shared_->keyring = std::move(keyring);
  // The thread holds its own share of the state, which it still needs if it is detached and
  // outlives the owner.
  thread_ = std::thread([shared = shared_] { shared->Serve(); });
}

// A thread that is between questions ends at once, so that none is left over where threads are counted.
KeyringThread::~KeyringThread() {
  std::unique_lock lock(shared_->mutex);
  // Questions still in the queue are dropped unasked.
  shared_->over = true;
  shared_->asked.notify_all();
  const bool answering = shared_->busy;
  lock.unlock();
  answering ? thread_.detach() : thread_.join();
}

void KeyringThread::Ask(std::function<Action(Keyring&)> question) {
  std::lock_guard lock(shared_->mutex);
  shared_->questions.push_back(std::move(question));
  shared_->asked.notify_all();
}
