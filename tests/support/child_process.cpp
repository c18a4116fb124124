#include "support/child_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments,
                           const std::filesystem::path& log) {
  std::string file = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / program;
  std::vector<char*> words{file.data()};
  for (std::string& argument : arguments) words.push_back(argument.data());
  words.push_back(nullptr);

  std::signal(SIGPIPE, SIG_IGN);
  int input[2], output[2];
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0 || (id_ = fork()) < 0) {
    throw std::runtime_error("cannot start " + program);
  }
  if (id_ == 0) {
    dup2(input[0], STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    if (!log.empty()) dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600), STDERR_FILENO);
    execv(file.c_str(), words.data());
    _exit(1);
  }
  close(input[0]);
  close(output[1]);
  input_ = input[1];
  output_ = fdopen(output[0], "r");
}

ChildProcess::~ChildProcess() {
  kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
  close(input_);
  std::fclose(output_);
}

void ChildProcess::WriteLine(const std::string& line) { dprintf(input_, "%s\n", line.c_str()); }

std::string ChildProcess::ReadLine() {
  std::string line;
  for (int letter; (letter = std::fgetc(output_)) != EOF && letter != '\n';) line += static_cast<char>(letter);
  return line;
}

bool ChildProcess::HasEnded() const {
  siginfo_t ending{};
  waitid(P_PID, id_, &ending, WEXITED | WNOHANG | WNOWAIT);
  return ending.si_pid != 0;
}

static std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

ServerProcess::ServerProcess(const std::filesystem::path& data, const std::string& port,
                             std::vector<std::string> moreArguments)
    : ChildProcess("zovastyle-server", Joined({"--port=" + port, "--key=k", "--data", data}, moreArguments)) {
  const std::string line = ReadLine();
  if (!line.starts_with("listening on ")) throw std::runtime_error("the server did not start");
  address = line.substr(line.rfind(' ') + 1);
}
