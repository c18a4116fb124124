// Counts what the program holds through `new`, so that the fuzzer can bound what one input may take: a reader that
// turns a small text into a huge structure fails there, whatever became of it afterwards.
#pragma once

#include <cstddef>

namespace Allocations {

// From now on, the peak is counted afresh.
void StartCounting();
// The most held at once since the start, above what was held then.
std::size_t PeakBytesSinceStart();

}  // namespace Allocations
