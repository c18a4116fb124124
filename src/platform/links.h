// Opens web addresses outside the game. The addresses themselves are settings: see `Settings::links`.
#pragma once

#include <functional>
#include <string>

namespace Links {

// Whether this is an http or https address, the only kind that is ever opened. A button without one shows disabled.
bool CanOpen(const std::string& address);

// False, with a warning, when the address is refused or nothing could open it.
bool Open(const std::string& address);

// What shows an address. Until one is set nothing is opened, so a test never reaches the user's browser.
void SetOpener(std::function<bool(const std::string&)> opener);

}  // namespace Links
