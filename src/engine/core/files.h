// Reading whole files, and finding the baked content.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// What the bake wrote: `share/games/zovastyle` beside the program's folder, unless it was set. It is never the data
// folder, which is `~/.local/share/zovastyle` for an install in `~/.local` too.
const std::filesystem::path& ContentFolder();
void SetContentFolder(std::filesystem::path folder);
