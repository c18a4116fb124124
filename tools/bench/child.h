// Another program of this folder, whose standard output is read line by line.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

class Child {
 public:
  Child(const std::string& program, std::vector<std::string> arguments);
  // Waits for its end.
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // Throws when it has ended without one.
  std::string ReadLine();
  void Kill();

 private:
  std::string program_;
  int pid_ = 0;
  std::FILE* output_ = nullptr;
};
