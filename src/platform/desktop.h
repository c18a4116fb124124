// What the user's desktop does for the game. Only the real game is wired to these; tests and driven runs never are.
#pragma once

#include <filesystem>
#include <string>

namespace Desktop {

// Hands a web address or an absolute path to the program that the desktop has for it. False when there is none.
bool Open(const std::string& target);

// Shows a notification, where the desktop has a service for them.
void Notify(const std::string& title, const std::string& text);

std::filesystem::path PicturesFolder();

}  // namespace Desktop
