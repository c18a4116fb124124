/*
 * Starts a program that lies beside the running one and reads its output through a pipe. The
 * constructor forks, ReadLine blocks until a line is complete, and the destructor waits for the
 * exit before closing the pipe.
 */
#include "child.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

Child::Child(const std::string& program, std::vector<std::string> arguments) : program_(program) {
  std::string file = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
  // These pointers lead into `file` and `arguments`, which must live until execv.
  std::vector<char*> argv{file.data()};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0 || (pid_ = fork()) < 0) throw std::runtime_error("cannot start " + program);
  if (pid_ == 0) {
    // The child must not outlive a benchmark that is killed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDOUT_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // With this end left open, ReadLine would never see the child's end.
  close(ends[1]);
  output_ = fdopen(ends[0], "r");
}

Child::~Child() {
  // After a failure the child may never finish by itself, and the wait would hang.
  if (std::uncaught_exceptions()) Kill();
  waitpid(pid_, nullptr, 0);
  std::fclose(output_);
}

std::string Child::ReadLine() {
  std::string line;
  for (int c; (c = std::fgetc(output_)) != '\n'; line += static_cast<char>(c)) {
    if (c == EOF) throw std::runtime_error(program_ + " ended without an answer");
  }
  return line;
}

void Child::Kill() { kill(pid_, SIGKILL); }
