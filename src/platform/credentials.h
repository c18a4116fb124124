// Secrets by name, for the data folder that is open: the login token and the device id. They go to the desktop's
// keyring where one answers, and else to a private file outside the data folder (CredentialFile), so that a reinstall
// finds them; never to the preference store or the log. A secret first kept in the file moves to the keyring once it
// answers. The keyring is asked on a thread of its own, and given a few seconds at most.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class Keyring {
 public:
  virtual ~Keyring() = default;

  // Every secret kept for the data folder, by name. Nothing when the keyring does not answer, or would first have to
  // ask the player something, as a new or locked keyring would.
  virtual std::optional<std::map<std::string, std::string>> Read(const std::string& folder) = 0;
  // False in the same cases. An empty secret stands for none.
  virtual bool Store(const std::string& folder, const std::string& name, const std::string& secret) = 0;
};

// The user's keyring, through libsecret. It never shows a prompt.
std::unique_ptr<Keyring> MakeDesktopKeyring();

namespace Credentials {

// How long the start waits for the keyring at most; meanwhile the frames go on.
inline constexpr std::chrono::seconds kKeyringPatience{3};

// Until this is called only the file is used, so tests and the driver never touch the user's keyring. Null gives it up.
void UseKeyring(std::unique_ptr<Keyring> keyring, std::chrono::milliseconds patience = kKeyringPatience);

// Whether the keyring has answered, or has been given up on for this run; at once without one. Until then a secret
// that only the keyring holds reads as empty.
bool Settled();
// The keyring was given up on, and the file says that it holds this secret.
bool Unreachable(const std::string& name);
// The keyring was given up on, and this folder has no secrets elsewhere to say what it holds.
bool KeyringSilentOnUnknownFolder();

// Empty when there is none.
std::string Get(const std::string& name);
void Set(const std::string& name, const std::string& secret);
// Sets it, and calls `done` on the main thread once it is on the disk, or has failed to get there.
void Keep(const std::string& name, const std::string& secret, std::function<void(bool kept)> done);

}  // namespace Credentials
