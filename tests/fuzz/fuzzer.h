// Feeds a reader with damaged copies of good inputs. The damage follows the shape of the text: most of it swaps a
// number, a value or a list entry, so that the result gets past the syntax and reaches what lies behind.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"

// Above every level: thousands of inputs draw a complaint each.
constexpr Log::Level kNoLog{4};

struct FuzzTarget {
  // An input that `read` is known to understand.
  std::string seed;
  // Returns whether the input was understood. It must not throw.
  std::function<bool(const std::string& input)> read;
  // In place of the fuzzer's bound on what one input may hold at once, for a reader that needs more by its nature.
  std::size_t maxHeldBytes = 0;
};

// Takes the targets in turn, for ZOVASTYLE_FUZZ_INPUTS inputs in all. An input fails that takes longer than
// ZOVASTYLE_FUZZ_INPUT_SECONDS (10) or holds more than ZOVASTYLE_FUZZ_INPUT_MB (48) at once through `new`. `words` are
// pieces worth inserting. The test fails when nothing or everything was understood, since the damage then tried only
// one side of the readers.
void Fuzz(const std::vector<FuzzTarget>& targets, const std::vector<std::string>& words = {});
