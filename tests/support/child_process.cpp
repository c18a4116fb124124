/*
 * Starts a program with its standard input and output on two pipes and exchanges lines with it.
 * The constructor prepares arguments and environment before it forks; ReadLine gathers output in
 * unread_, where whatever follows the first newline waits for the next call. The server type reads
 * one line while it is being built, so its address is known once the object exists.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <utility>

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments,
                           const std::filesystem::path& log, std::vector<std::string> environment)
    : program_(program) {
  // A bare name is looked up in the bin folder next to the one that holds this executable: run
  // from /b/tests/all, it gives /b/bin/<name>.
  std::string file = program.starts_with('/')
                         ? program
                         : (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / program)
                               .string();
  // These arrays only point into file, arguments and environment, which must stay unchanged until
  // execve. Filling them before the fork spares the child any allocation, which could hang on a
  // lock that another thread held.
  std::vector<char*> words{file.data()};
  for (std::string& argument : arguments) words.push_back(argument.data());
  words.push_back(nullptr);
  std::vector<char*> variables;
  for (char** inherited = environ; *inherited; ++inherited) variables.push_back(*inherited);
  for (std::string& added : environment) variables.push_back(added.data());
  variables.push_back(nullptr);

  // Otherwise a WriteLine to a program that has ended would kill this process.
  std::signal(SIGPIPE, SIG_IGN);
  int input[2], output[2];
  // Close-on-exec keeps these ends out of other children, which would hold the pipes open. The
  // copies that dup2 makes lack the flag, so they survive execve.
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0 || (id_ = fork()) < 0) {
    throw std::runtime_error("cannot start " + program);
  }
  if (id_ == 0) {
    dup2(input[0], STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    if (!log.empty()) dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600), STDERR_FILENO);
    execve(file.c_str(), words.data(), variables.data());
    // Reached only if execve fails; _exit skips the exit handlers and buffered output copied from
    // the parent.
    _exit(1);
  }
  // While the parent held the child's writing end, read would never report the end of output.
  close(input[0]);
  close(output[1]);
  input_ = input[1];
  output_ = output[0];
}

ChildProcess::~ChildProcess() {
  kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
  close(input_);
  close(output_);
}

void ChildProcess::WriteLine(const std::string& line) { dprintf(input_, "%s\n", line.c_str()); }

std::string ChildProcess::ReadLine(std::chrono::seconds limit) {
  // One deadline for the whole call, so output that trickles in without a newline can't extend it.
  const auto end = std::chrono::steady_clock::now() + limit;
  std::size_t lineEnd;
  while ((lineEnd = unread_.find('\n')) == unread_.npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd waiting{.fd = output_, .events = POLLIN};
    if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) == 0) {
      throw std::runtime_error(program_ + " printed no line within " + std::to_string(limit.count()) + " s");
    }
    char block[4096];
    const ssize_t count = read(output_, block, sizeof block);
    if (count < 0 && errno == EINTR) continue;
    // At the end of output an unfinished last line is handed over once; later calls return an
    // empty string.
    if (count <= 0) return std::exchange(unread_, {});
    unread_.append(block, static_cast<std::size_t>(count));
  }
  std::string line = unread_.substr(0, lineEnd);
  unread_.erase(0, lineEnd + 1);
  return line;
}

bool ChildProcess::HasEnded() const {
  siginfo_t ending{};
  // WNOWAIT leaves an ended child for the destructor to reap, so its id can't pass to another
  // process before the kill there. With the child still running, si_pid keeps its zero.
  waitid(P_PID, id_, &ending, WEXITED | WNOHANG | WNOWAIT);
  return ending.si_pid != 0;
}

static std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

ServerProcess::ServerProcess(const std::filesystem::path& data, const std::string& port,
                             std::vector<std::string> moreArguments)
    // The tests' games all sign up from this machine.
    : ChildProcess("zovastyle-server",
                   Joined({"--port=" + port, "--data", data, "--sign-ups-per-minute=0"}, moreArguments), {},
                   {std::string("ZOVASTYLE_SERVER_KEY=") + kTestServerKey}) {
  const std::string line = ReadLine();
  if (!line.starts_with("listening on ")) throw std::runtime_error("the server did not start");
  address = line.substr(line.rfind(' ') + 1);
}
