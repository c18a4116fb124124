/*
 * Runs a part of a test in a child process and turns the way the child ends into a pass or a
 * failure of the parent's test. FreshProcess::Run numbers its calls with nextPart, starts the same
 * executable for the running test alone, and passes the number in the environment; the child goes
 * through the test again until its own count gets there, runs the part and exits. The count must
 * restart through OnTestStart, or parent and child would number the parts differently.
 * ForkedCopy::Run forks instead, and shares the guard, the wait and the exit codes.
 */
#include "support/part_processes.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/core/files.h"
#include "support/folders.h"
#include "support/long_form.h"

extern char** environ;

namespace FreshProcess {
namespace {

// Neither is 0 or 1, the usual results of a test program that runs to its end, so a child that
// ends without reaching its part is not taken for one that passed or failed it.
constexpr int kPassed = 40, kFailed = 41;
constexpr const char* kPartVariable = "ZOVASTYLE_TEST_PART";

int nextPart = 0;

// Null in the test's own process, which is how the two kinds of process are told apart.
const char* OwnPart() { return std::getenv(kPartVariable); }

// This process's environment for the part's, less what would make it run other tests or write the report of these.
std::vector<std::string> PartEnvironment(int part) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view text = *variable;
    // The inherited values go first, so that the ones added below are the only entries of their
    // names. The tests match prefixes: a longer name that begins with the part's variable is
    // dropped too.
    if (text.starts_with("GTEST_") || text.starts_with(kPartVariable) || text.starts_with("ZOVASTYLE_TEST_FOLDERS="))
      continue;
    variables.emplace_back(text);
  }
  variables.push_back(std::string(kPartVariable) + "=" + std::to_string(part));
  variables.push_back("ZOVASTYLE_TEST_FOLDERS=" + TempFolder::MadeInThisTest());
  return variables;
}

// The pointers lead into the words themselves, so the words must stay alive and unchanged while
// the result is in use. The null at the end is what the spawn call stops at.
std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

// An exception must not leave the child's part, or the child would go on with the test as if it
// were the parent. As a recorded failure it reaches the exit code instead.
void RunGuarded(const std::function<void()>& part) {
  try {
    part();
  } catch (const std::exception& error) {
    ADD_FAILURE() << "the part threw: " << error.what();
  } catch (...) {
    ADD_FAILURE() << "the part threw";
  }
  // _exit does not flush the stdio buffers, so the failure's text would be lost without this.
  std::fflush(nullptr);
}

std::string Outcome(int status, const std::string& part) {
  // This goes first, since an exit code means something only for a process that ended by itself.
  if (WIFSIGNALED(status)) return fmt::format("{} was ended by signal {}", part, WTERMSIG(status));
  if (WEXITSTATUS(status) == kFailed) return part + " failed";
  return fmt::format("{} was not reached again (exit code {}): the test must do the same before each part", part,
                     WEXITSTATUS(status));
}

std::chrono::seconds Limit(std::chrono::seconds limit) {
  return std::chrono::seconds(FromEnvironment("ZOVASTYLE_PART_SECONDS", static_cast<int>(limit.count())));
}

// Waits for the part's process within the limit, and fails the test unless the part passed.
bool Waited(pid_t child, const std::string& part, std::chrono::seconds limit,
            const std::function<std::string()>& printed) {
  const auto end = std::chrono::steady_clock::now() + limit;
  int status = 0;
  pid_t ended = 0;
  // With WNOHANG the result is 0 while the child runs, its id once it has ended and -1 on an
  // error, so the loop goes on for 0 alone.
  while ((ended = waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (ended == 0) {
    kill(child, SIGKILL);
    // Blocks until the killed child is really gone, which also keeps it from staying behind as a
    // zombie.
    waitpid(child, &status, 0);
    ADD_FAILURE() << part << " had not ended after " << limit.count() << " s, and was stopped:\n" << printed();
    return false;
  }
  // Called for a part that passed as well, because for a fresh process it also removes the output
  // file.
  const std::string output = printed();
  if (WIFEXITED(status) && WEXITSTATUS(status) == kPassed) return true;
  ADD_FAILURE() << Outcome(status, part) << (output.empty() ? "" : ":\n") << output;
  return false;
}

// Whether this process was started for a part of the running test.
bool IsPartProcess() { return OwnPart() != nullptr; }

}  // namespace

void OnTestStart() { nextPart = 0; }

void Run(const std::function<void()>& part, const std::function<void()>& afterwards, std::chrono::seconds limit) {
  const int index = nextPart++;
  limit = Limit(limit);
  if (IsPartProcess()) {
    // For part 2, the child's calls 0 and 1 run only their `afterwards`, call 2 runs the part, and
    // later calls are not reached.
    if (index == std::atoi(OwnPart())) {
      RunGuarded(part);
      // _exit unwinds nothing and runs no static destructors, so the fixture does not tidy up and
      // the disk stays as the part left it.
      _exit(testing::Test::HasFailure() ? kFailed : kPassed);
    }
    if (afterwards) afterwards();
    return;
  }

  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  // mkstemp writes the name it chose over the X's in this string, which is then the path to read
  // and remove.
  std::string output = (std::filesystem::temp_directory_path() / "zovastyle-part-XXXXXX").string();
  const int outputFile = mkstemp(output.data());
  ASSERT_GE(outputFile, 0) << "cannot make a file for the part's output";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Both streams share one open file and so one offset: errors and normal output follow each other
  // instead of overwriting.
  posix_spawn_file_actions_adddup2(&actions, outputFile, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, outputFile, STDERR_FILENO);
  // The command line is not inherited, so the flag for disabled tests is given again; without it a
  // disabled test that was asked for would not run in the child.
  std::vector<std::string> arguments{std::filesystem::read_symlink("/proc/self/exe").string(),
                                     fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name()),
                                     "--gtest_also_run_disabled_tests"};
  std::vector<std::string> variables = PartEnvironment(index);
  pid_t child = 0;
  std::fflush(nullptr);
  // The temporary pointer lists live until the call returns, which is long enough. An error comes
  // back as the result, not in errno.
  const int started = posix_spawn(&child, arguments[0].c_str(), &actions, nullptr, Pointers(arguments).data(),
                                  Pointers(variables).data());
  posix_spawn_file_actions_destroy(&actions);
  close(outputFile);
  // Reads and removes in one go, so it has the text to give only once.
  const auto printed = [&] {
    const std::string text = ReadFile(output).value_or("");
    std::filesystem::remove(output);
    return text;
  };
  if (started != 0) {
    ADD_FAILURE() << "cannot start a process for part " << index << ": " << std::strerror(started);
    printed();
    return;
  }

  // `afterwards` may count on the part's work, as it is left out when the part failed, crashed or
  // ran out of time.
  if (Waited(child, fmt::format("part {}", index), limit, printed) && afterwards) afterwards();
}

}  // namespace FreshProcess

namespace ForkedCopy {

namespace {

#if defined(__SANITIZE_THREAD__)
constexpr bool kThreadSanitizer = true;
#elif defined(__has_feature)
constexpr bool kThreadSanitizer = __has_feature(thread_sanitizer);
#else
constexpr bool kThreadSanitizer = false;
#endif

// The thread sanitizer starts a thread of its own with the process's first new thread, keeps it to the end, and makes
// a fork safe for it. So it is started as the program starts, to be there whatever ran before, and is not counted.
int SanitizerThreads() {
  if (!kThreadSanitizer) return 0;
  std::thread([] {}).join();
  return 1;
}

const int sanitizerThreads = SanitizerThreads();

}  // namespace

int Threads() {
  // The folder has one entry for each thread. Under the thread sanitizer a process with no threads
  // of its own has two entries, less one, which gives the 1 that Run asks for.
  return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {})) - sanitizerThreads;
}

void Run(const std::function<void()>& part, std::chrono::seconds limit) {
  ASSERT_EQ(Threads(), 1) << "a process that runs threads must not be forked: their locks would stay as they were";
  // Text still in the buffers would be copied by the fork and written twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0) << "cannot fork: " << std::strerror(errno);
  if (child == 0) {
    FreshProcess::RunGuarded(part);
    // Ends as a program does, so that what the part left is destroyed as it would be.
    std::exit(testing::Test::HasFailure() ? FreshProcess::kFailed : FreshProcess::kPassed);
  }
  // The copy writes straight to the parent's output, so there is nothing to add to a failure.
  FreshProcess::Waited(child, "the forked copy", FreshProcess::Limit(limit), [] { return std::string(); });
}

}  // namespace ForkedCopy
