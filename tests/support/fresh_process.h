// Runs a part of a test in a fresh process of the test's own program, so that a part can end without warning, as a
// killed game does, and the next finds only what reached the disk. Forking the test's process instead would copy
// threads' locks in whatever state they were.
//
// The fresh process runs the same test again from its start: parts before its own are skipped, its own part runs, and
// the process ends there. The test's temporary folders are the same ones in every process of it (see TempFolder).
// Whatever the test does between its parts is done again before each later part, so a change to a file belongs inside
// a part.
#pragma once

#include <chrono>
#include <functional>

namespace FreshProcess {

// Fails the test, with the output of the part's process, unless the part ran and passed within the time given (or
// ZOVASTYLE_PART_SECONDS, for long forms).
// `afterwards` runs in the test's process once the part has ended, and in place of the part where it is skipped.
void Run(const std::function<void()>& part, const std::function<void()>& afterwards = {},
         std::chrono::seconds limit = std::chrono::seconds(300));

// Whether this process was started for a part of the running test.
bool IsPartProcess();

// Called as each test starts.
void OnTestStart();

}  // namespace FreshProcess
