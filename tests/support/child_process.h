// One of the project's programs in a process of its own, spoken to in lines and killed without warning when the object
// goes.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

class ChildProcess {
 public:
  // With a log file, standard error goes there.
  ChildProcess(const std::string& program, std::vector<std::string> arguments, const std::filesystem::path& log = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void WriteLine(const std::string& line);
  // Empty once the program has ended.
  std::string ReadLine();
  bool HasEnded() const;

 private:
  int id_, input_;
  std::FILE* output_;
};

// zovastyle-server with the key "k", ready for requests.
struct ServerProcess : ChildProcess {
  explicit ServerProcess(const std::filesystem::path& data, const std::string& port = "0",
                         std::vector<std::string> moreArguments = {});

  std::string address;
};
