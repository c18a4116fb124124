/*
 * Collects jobs, runs them on all cores and gathers their sprites and faults. Steps add jobs
 * first, RunJobs then works them off, and the index is written last, as it reads the sprites
 * without the lock. One failing job leaves the others running.
 */
#include "bake.h"

#include <atomic>
#include <thread>

Bake::Bake(fs::path content, fs::path baked, fs::path cache)
    : content(std::move(content)), output(std::move(baked)), store(std::move(cache)) {}

bool Bake::Try(const fs::path& source, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& fault) {
    std::scoped_lock guard(mutex_);
    faults_.insert(source.string() + ": " + fault.what());
    return false;
  }
}

void Bake::AddJob(const fs::path& source, std::function<void()> work) {
  jobs_.emplace_back([this, source, work = std::move(work)] { Try(source, work); });
}

void Bake::RunJobs() {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers;
  for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
    workers.emplace_back([&] {
      // The atomic counter hands each index to one worker, so the list needs no lock but must not
      // grow meanwhile.
      for (size_t job = next++; job < jobs_.size(); job = next++) jobs_[job]();
    });
  }
  // Joins the threads; the jobs may be cleared only after that.
  workers.clear();
  jobs_.clear();
}

void Bake::AddSprite(const std::string& path, const fs::path& storedStem, Json facts) {
  output.Link("sprites/" + path + ".png", storedStem.string() + ".png");
  if (facts.contains("thumbnail")) output.Link("sprites/" + path + ".thumb.png", storedStem.string() + ".thumb.png");
  // Jobs call this from several threads, and they share the map.
  std::scoped_lock guard(mutex_);
  sprites_[path] = std::move(facts);
}

void Bake::WriteSpriteIndex() {
  std::string lines;
  for (const auto& [path, facts] : sprites_) {
    lines += (lines.empty() ? "\n" : ",\n") + Json(path).dump() + ":" + facts.dump();
  }
  output.Write("sprites/index.json", "{" + lines + "\n}\n");
}
