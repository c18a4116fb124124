// The two authored files the server hands out. They are read at each request, so an operator's edit needs no restart.
// A file that is missing counts as empty; one that does not read throws, naming the file and the fault.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

// The outfit for a UTC day (days since 1970) as the JSON text that the game reads; empty when no outfit suits this
// version of the game.
std::string OutfitOfTheDayText(const std::filesystem::path& contentFolder, std::int64_t day, std::int64_t version);

// An environment's settings, each as a text.
std::map<std::string, std::string> RemoteSettingTexts(const std::filesystem::path& contentFolder,
                                                      const std::string& environment);
