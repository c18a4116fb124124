// Feeds a reader with damaged copies of good inputs. The damage follows the shape of the text: most of it swaps a
// number, a value or a list entry, so that the result gets past the syntax and reaches what lies behind.
#pragma once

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
};

// Takes the targets in turn, for ZOVASTYLE_FUZZ_INPUTS inputs in all. `words` are pieces worth inserting. The test
// fails when nothing or everything was understood, since the damage then tried only one side of the readers.
void Fuzz(const std::vector<FuzzTarget>& targets, const std::vector<std::string>& words = {});
