// Puts a variable of the game's back as it was when the guard goes.
#pragma once

#include <utility>

template <class T>
class Kept {
 public:
  explicit Kept(T& variable) : variable_(variable), value_(variable) {}
  ~Kept() { variable_ = std::move(value_); }
  Kept(const Kept&) = delete;
  Kept& operator=(const Kept&) = delete;

 private:
  T& variable_;
  T value_;
};
