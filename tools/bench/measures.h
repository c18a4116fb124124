// The parts of the benchmark. Each gives its figures by their JSON names, and tells the details on standard error.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using Figures = std::map<std::string, double>;

// These two run the game, so each needs a process to itself. The first leaves a save with every item in the folder;
// the second returns as soon as the home menu has been drawn.
Figures MeasurePlay(const std::filesystem::path& data, bool withMemory);
void RunToHomeMenu(const std::filesystem::path& data, void (*onShown)());

Figures MeasureServer(const std::filesystem::path& data);

using Clock = std::chrono::steady_clock;

inline double MillisSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The least value that this share of them does not exceed.
inline double Percentile(std::vector<double> values, double share) {
  if (values.empty()) throw std::runtime_error("nothing was measured");
  std::ranges::sort(values);
  return values[static_cast<size_t>(std::ceil(share * values.size())) - 1];
}

inline double Median(const std::vector<double>& values) { return Percentile(values, 0.5); }
