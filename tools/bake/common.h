// What every step of the bake needs: files, hashes, JSON and other programs. Failures are thrown as `Fault`.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Fault = std::runtime_error;

std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view bytes);
Json ReadJson(const fs::path& file);

// Every file under a folder, in order, without hidden ones. An empty extension takes them all.
std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension = {});

// "ui/panel" for ROOT/ui/panel.svg.
std::string StemUnder(const fs::path& root, const fs::path& file);

std::string Hash(std::string_view bytes);

// Runs a program without a shell and returns all that it printed.
std::string Run(std::vector<std::string> command);
