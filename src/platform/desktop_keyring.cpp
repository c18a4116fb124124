#include <libsecret/secret.h>

#include <future>

#include "engine/core/log.h"
#include "platform/credentials.h"
#include "platform/data_folder.h"

namespace {

// Long enough to type a password into an unlock prompt.
constexpr std::chrono::seconds kPatience{20};

const SecretSchema kSchema = {"game.zovastyle.Credential",
                              SECRET_SCHEMA_NONE,
                              {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

class DesktopKeyring : public Keyring {
 public:
  std::optional<std::string> Find(const std::string& name) override {
    std::optional<std::string> secret;
    Ask([&](GCancellable* cancel, GError** error) {
      gchar* found = secret_password_lookup_sync(&kSchema, cancel, error, "folder", DataFolder::Path().c_str(), "name",
                                                 name.c_str(), nullptr);
      if (found) secret = found;
      secret_password_free(found);
    });
    return secret;
  }

  bool Store(const std::string& name, const std::string& secret) override {
    bool stored = false;
    Ask([&](GCancellable* cancel, GError** error) {
      stored =
          secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Zovastyle login", secret.c_str(), cancel,
                                     error, "folder", DataFolder::Path().c_str(), "name", name.c_str(), nullptr);
    });
    return stored;
  }

 private:
  // A keyring that fails or keeps the game waiting once is left alone for the rest of the run.
  void Ask(const std::function<void(GCancellable*, GError**)>& call) {
    if (!answers_) return;
    const std::unique_ptr<GCancellable, void (*)(gpointer)> cancel(g_cancellable_new(), g_object_unref);
    GError* error = nullptr;
    std::future<void> answer = std::async(std::launch::async, call, cancel.get(), &error);
    if (answer.wait_for(kPatience) == std::future_status::timeout) g_cancellable_cancel(cancel.get());
    answer.get();
    if (!error) return;
    Log::Info("No keyring answers, so the login is kept in the data folder: {}", error->message);
    g_error_free(error);
    answers_ = false;
  }

  bool answers_ = true;
};

}  // namespace

std::unique_ptr<Keyring> MakeDesktopKeyring() { return std::make_unique<DesktopKeyring>(); }
