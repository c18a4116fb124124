// Parts of a test in processes of their own, so that a part can end without warning, as a killed game does, and the
// next finds only what reached the disk. Every wait for one is bounded.
#pragma once

#include <chrono>
#include <functional>

// A fresh process of the test's own program, for a test whose process runs threads: a fork would copy their locks in
// whatever state they were.
//
// The fresh process runs the same test again from its start: parts before its own are skipped, its own part runs, and
// the process ends there. The test's temporary folders are the same ones in every process of it (see TempFolder).
// Whatever the test does between its parts is done again before each later part, so a change to a file belongs inside
// a part, and so does any check of one.

namespace FreshProcess {

// Fails the test, with the output of the part's process, unless the part ran and passed within the time given (or
// ZOVASTYLE_PART_SECONDS, for long forms).
// `afterwards` runs in the test's process once the part has ended, and in place of the part where it is skipped.
void Run(const std::function<void()>& part, const std::function<void()>& afterwards = {},
         std::chrono::seconds limit = std::chrono::seconds(300));

// Called as each test starts.
void OnTestStart();

}  // namespace FreshProcess

// A forked copy of the test's process, which starts from the test's state as it is. The process must run no thread
// but its own, or the test fails.
namespace ForkedCopy {

// Fails the test unless the part ran and passed within the time given (or ZOVASTYLE_PART_SECONDS).
void Run(const std::function<void()>& part, std::chrono::seconds limit = std::chrono::seconds(300));

// The threads that this process runs now.
int Threads();

}  // namespace ForkedCopy
