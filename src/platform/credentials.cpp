#include "platform/credentials.h"

#include <map>

#include "platform/data_folder.h"
#include "platform/key_value_file.h"

namespace Credentials {
namespace {

struct Stores {
  Stores() : forgetOnFolderChange(DataFolder::Changed().Add([this] { known.clear(); })) {}

  KeyValueFile file{"credentials.json"};
  std::unique_ptr<Keyring> keyring;
  // Every save sets the credentials again, and the keyring is too slow to be asked each time.
  std::map<std::string, std::string> known;
  Subscription forgetOnFolderChange;
};

Stores& TheStores() {
  static Stores stores;
  return stores;
}

std::string Read(Stores& stores, const std::string& name) {
  // The file holds a secret only while the keyring has none or an older one.
  if (const auto* secret = std::get_if<std::string>(stores.file.Find(name))) return *secret;
  return stores.keyring ? stores.keyring->Find(name).value_or("") : "";
}

}  // namespace

void UseKeyring(std::unique_ptr<Keyring> keyring) {
  TheStores().keyring = std::move(keyring);
  TheStores().known.clear();
}

std::string Get(const std::string& name) {
  Stores& stores = TheStores();
  if (!stores.known.contains(name)) stores.known[name] = Read(stores, name);
  return stores.known[name];
}

void Set(const std::string& name, const std::string& secret) {
  Stores& stores = TheStores();
  if (Get(name) == secret) return stores.file.Save();
  stores.known[name] = secret;
  if (stores.keyring && stores.keyring->Store(name, secret)) {
    stores.file.Erase(name);
  } else {
    stores.file.Set(name, secret);
  }
}

}  // namespace Credentials
