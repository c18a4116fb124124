/*
 * Replaces the global `new` and `delete` so that a block is added to a running total when taken
 * and subtracted when given back, with the highest total kept in `peak`. Sizes come from
 * malloc_usable_size on both sides, not from the request, so the two cancel out exactly. The
 * counters are atomic because several threads may allocate at once.
 */
#include "fuzz/allocations.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> held = 0, peak = 0, atStart = 0;

void* Counted(void* block) {
  if (!block) return nullptr;
  const std::size_t now = held += malloc_usable_size(block);
  // A failed exchange reloads `seen`, so the loop ends once this total is stored or another thread
  // has stored one as high.
  for (std::size_t seen = peak; now > seen && !peak.compare_exchange_weak(seen, now);) {
  }
  return block;
}

void* Take(std::size_t size) {
  // malloc(0) may return null, which would pass for a failure here.
  void* block = Counted(std::malloc(size ? size : 1));
  if (!block) throw std::bad_alloc();
  return block;
}

void* TakeAligned(std::size_t size, std::align_val_t alignment) {
  void* block = nullptr;
  if (posix_memalign(&block, std::max(sizeof(void*), static_cast<std::size_t>(alignment)), size ? size : 1) != 0) {
    throw std::bad_alloc();
  }
  return Counted(block);
}

void Give(void* block) noexcept {
  if (!block) return;
  held -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

namespace Allocations {

void StartCounting() { peak = atStart = held.load(); }
// With 100 bytes held at the start and 130 at the peak, this is 30. The minimum keeps the unsigned
// difference from wrapping if `atStart` is ahead of `peak`.
std::size_t PeakBytesSinceStart() { return peak - std::min(atStart.load(), peak.load()); }

}  // namespace Allocations

// clang-format off
void* operator new(std::size_t size) { return Take(size); }
void* operator new[](std::size_t size) { return Take(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Counted(std::malloc(size ? size : 1)); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Counted(std::malloc(size ? size : 1)); }
void* operator new(std::size_t size, std::align_val_t alignment) { return TakeAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return TakeAligned(size, alignment); }
void operator delete(void* block) noexcept { Give(block); }
void operator delete[](void* block) noexcept { Give(block); }
void operator delete(void* block, std::size_t) noexcept { Give(block); }
void operator delete[](void* block, std::size_t) noexcept { Give(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Give(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Give(block); }
void operator delete(void* block, std::align_val_t) noexcept { Give(block); }
void operator delete[](void* block, std::align_val_t) noexcept { Give(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { Give(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { Give(block); }
// clang-format on
