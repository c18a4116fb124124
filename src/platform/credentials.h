// Secrets by name. They go to the desktop's keyring where one answers, and else to a file in the data folder that only
// its owner can read; never to the preference store or the log.
#pragma once

#include <memory>
#include <optional>
#include <string>

class Keyring {
 public:
  virtual ~Keyring() = default;

  // Nothing when the secret is not there or the keyring does not answer.
  virtual std::optional<std::string> Find(const std::string& name) = 0;
  // False when the keyring does not answer.
  virtual bool Store(const std::string& name, const std::string& secret) = 0;
};

// The user's keyring, through libsecret. Each data folder has secrets of its own in it.
std::unique_ptr<Keyring> MakeDesktopKeyring();

namespace Credentials {

// Until this is called only the file is used, so tests and the driver never touch the user's keyring.
void UseKeyring(std::unique_ptr<Keyring> keyring);

// Empty when there is none.
std::string Get(const std::string& name);
void Set(const std::string& name, const std::string& secret);

}  // namespace Credentials
