/*
 * Runs jobs on lanes of threads and carries their results back through one numbered map. A thread
 * runs its job unlocked and files the returned action under the job's number; RunCompleted takes
 * the whole map and runs the actions in number order on the calling thread. One mutex guards the
 * shared state, and one condition variable signals new jobs, finished jobs and stopping.
 */
#include "engine/core/workers.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/guarded.h"
#include "engine/core/log.h"

namespace Workers {
namespace {

constexpr int kThreadsPerLane = 4;

struct Job {
  std::uint64_t number;
  std::function<Action()> work;
};

struct Pool {
  std::mutex mutex;
  std::condition_variable changed;
  std::map<Lane, std::deque<Job>> queues;
  std::map<std::uint64_t, Action> completed;
  std::vector<std::thread> threads;
  std::uint64_t nextNumber = 0;
  int unfinished = 0;
  bool stopping = false;

  ~Pool() { Stop(); }

  void Serve(Lane lane) {
    std::unique_lock lock(mutex);
    // A map keeps references to its values valid while other lanes are added, so this one holds
    // until Stop clears the map, after joining the threads.
    std::deque<Job>& queue = queues[lane];
    while (true) {
      changed.wait(lock, [&] { return stopping || !queue.empty(); });
      if (stopping) return;
      Job job = std::move(queue.front());
      queue.pop_front();
      lock.unlock();
      Action result;
      try {
        result = job.work();
      } catch (const std::exception& error) {
        Log::Error("A background job failed: {}", error.what());
      }
      // Destroys what the job captured before it counts as finished, and outside the lock.
      job.work = nullptr;
      lock.lock();
      // A job that threw still files its default Action and is counted off, or WaitIdle would
      // never return.
      completed[job.number] = std::move(result);
      --unfinished;
      changed.notify_all();
    }
  }

  void Stop() {
    std::unique_lock lock(mutex);
    stopping = true;
    changed.notify_all();
    lock.unlock();
    // Joined unlocked, since each thread must take the mutex to see the flag and leave.
    for (std::thread& thread : threads) thread.join();
    lock.lock();
    threads.clear();
    queues.clear();
    completed.clear();
    unfinished = 0;
    stopping = false;
  }
} pool;

}  // namespace

void Start(Lane lane, std::function<Action()> job) {
  std::lock_guard lock(pool.mutex);
  // The queue's presence tells that the lane has threads. Stop clears both, so a later Start makes
  // new ones.
  if (!pool.queues.contains(lane)) {
    for (int i = 0; i < kThreadsPerLane; ++i) pool.threads.emplace_back(&Pool::Serve, &pool, lane);
  }
  pool.queues[lane].push_back({pool.nextNumber++, std::move(job)});
  ++pool.unfinished;
  pool.changed.notify_all();
}

void Post(Action action) {
  std::lock_guard lock(pool.mutex);
  pool.completed[pool.nextNumber++] = std::move(action);
}

void RunCompleted() {
  std::unique_lock lock(pool.mutex);
  // The actions run unlocked and may call Start or Post themselves; what they post waits for the
  // next call.
  auto arrived = std::exchange(pool.completed, {});
  lock.unlock();
  for (auto& [number, action] : arrived) Guarded([&] { Run(std::move(action)); });
}

void WaitIdle() {
  std::unique_lock lock(pool.mutex);
  pool.changed.wait(lock, [] { return pool.unfinished == 0; });
}

void Stop() { pool.Stop(); }

}  // namespace Workers
