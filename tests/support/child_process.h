// One of the project's programs in a process of its own, spoken to in lines and killed without warning when the object
// goes.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

class ChildProcess {
 public:
  // A program of the project's by its name, or any other by its absolute path. With a log file, standard error goes
  // there. `environment` adds NAME=VALUE entries to this program's own.
  ChildProcess(const std::string& program, std::vector<std::string> arguments, const std::filesystem::path& log = {},
               std::vector<std::string> environment = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void WriteLine(const std::string& line);
  // Empty once the program has ended. Throws if no line came within the time given.
  std::string ReadLine(std::chrono::seconds limit = std::chrono::seconds(60));
  bool HasEnded() const;

 private:
  std::string program_;
  int id_, input_, output_;
  std::string unread_;
};

// What the games of the tests show to a server program.
inline constexpr char kTestServerKey[] = "the-key-of-the-tests";

// zovastyle-server with the key kTestServerKey, ready for requests.
struct ServerProcess : ChildProcess {
  explicit ServerProcess(const std::filesystem::path& data, const std::string& port = "0",
                         std::vector<std::string> moreArguments = {});

  std::string address;
};
