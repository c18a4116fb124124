/*
 * Keeps secrets in the Secret Service through libsecret, one item for each pair of folder and
 * name. Read searches by folder alone and collects what it finds; Store replaces the item that has
 * both attributes. Each call fetches the service anew and blocks until it answers, so neither
 * belongs on the main thread. Failures end in Failed, which logs the reason and gives the empty
 * result.
 */
#include <libsecret/secret.h>

#include <memory>
#include <mutex>

#include "engine/core/log.h"
#include "platform/credentials.h"

namespace {

// These attributes are what items are found by. With SECRET_SCHEMA_NONE the schema's name has to
// match as well, so a change to any of these names would hide the secrets already stored.
const SecretSchema kSchema = {"game.zovastyle.Credential",
                              SECRET_SCHEMA_NONE,
                              {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// The deleter takes a gpointer, as g_object_unref does; release functions with a typed parameter
// are cast to fit.
template <class T>
using Owned = std::unique_ptr<T, void (*)(gpointer)>;

// What GLib and libsecret would print by themselves (a missing message bus, say) goes to the debug log: the player
// reads the game's own line about it instead.
GLogWriterOutput ToDebugLog(GLogLevelFlags, const GLogField* fields, gsize count, gpointer) {
  for (gsize i = 0; i < count; ++i) {
    // A negative length marks a null-terminated string; only such a value can be logged as text.
    if (std::string_view(fields[i].key) == "MESSAGE" && fields[i].length < 0) {
      Log::Debug("GLib: {}", static_cast<const char*>(fields[i].value));
    }
  }
  return G_LOG_WRITER_HANDLED;
}

// GLib allows the writer function to be set only once in a process, hence the flag.
void HandOverGLibMessages() {
  static std::once_flag once;
  std::call_once(once, [] { g_log_set_writer_func(ToDebugLog, nullptr, nullptr); });
}

// Every call is made without a prompt: a keyring that would first have to ask the player, to unlock it or to choose a
// password for a new one, counts as one that does not answer.
class DesktopKeyring : public Keyring {
 public:
  std::optional<std::map<std::string, std::string>> Read(const std::string& folder) override {
    GError* error = nullptr;
    const Owned<SecretService> service = Service(&error);
    if (!service) return Failed(error);
    const Owned<GHashTable> attributes(secret_attributes_build(&kSchema, "folder", folder.c_str(), nullptr),
                                       reinterpret_cast<void (*)(gpointer)>(g_hash_table_unref));
    // Without SECRET_SEARCH_ALL only one match would come back. SECRET_SEARCH_UNLOCK is left out,
    // as it could prompt.
    GList* items = secret_service_search_sync(service.get(), &kSchema, attributes.get(),
                                              static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS),
                                              nullptr, &error);
    // A null list is also what a search without matches returns, so only the error tells failure
    // from an empty keyring.
    if (error) return Failed(error);
    // Starts as an empty map, not as nothing: a keyring that answers but holds no secrets for this
    // folder is a valid result.
    std::optional<std::map<std::string, std::string>> found{std::in_place};
    for (GList* each = items; each; each = each->next) {
      auto* item = static_cast<SecretItem*>(each->data);
      SecretValue* value = secret_item_get_secret(item);
      const Owned<GHashTable> itemAttributes(secret_item_get_attributes(item),
                                             reinterpret_cast<void (*)(gpointer)>(g_hash_table_unref));
      const auto* name = static_cast<const char*>(g_hash_table_lookup(itemAttributes.get(), "name"));
      if (secret_item_get_locked(item) || !value) {
        // One locked item voids the whole result, so a partial set never passes for the full one.
        // The loop still runs on to release the remaining values.
        found.reset();  // Locked: reading it would take a prompt.
      } else if (name && found) {
        (*found)[name] = secret_value_get_text(value) ? secret_value_get_text(value) : "";
      }
      if (value) secret_value_unref(value);
    }
    g_list_free_full(items, g_object_unref);
    if (!found) Log::Debug("The keyring is locked");
    return found;
  }

  bool Store(const std::string& folder, const std::string& name, const std::string& secret) override {
    GError* error = nullptr;
    const Owned<SecretService> service = Service(&error);
    if (!service) return Failed(error).has_value();
    const Owned<SecretCollection> collection(
        secret_collection_for_alias_sync(service.get(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr,
                                         &error),
        g_object_unref);
    // The collection is null without an error when no default one exists yet.
    if (!collection || secret_collection_get_locked(collection.get())) {
      if (error) return Failed(error).has_value();
      Log::Debug("The keyring has no open collection to keep secrets in, and making one would take a prompt");
      return false;
    }
    const Owned<GHashTable> attributes(
        secret_attributes_build(&kSchema, "folder", folder.c_str(), "name", name.c_str(), nullptr),
        reinterpret_cast<void (*)(gpointer)>(g_hash_table_unref));
    const Owned<SecretValue> value(secret_value_new(secret.c_str(), -1, "text/plain"),
                                   reinterpret_cast<void (*)(gpointer)>(secret_value_unref));
    // SECRET_ITEM_CREATE_REPLACE overwrites the item with equal attributes, so storing a name
    // twice leaves one item.
    const Owned<SecretItem> item(
        secret_item_create_sync(collection.get(), &kSchema, attributes.get(), "Zovastyle login", value.get(),
                                SECRET_ITEM_CREATE_REPLACE, nullptr, &error),
        g_object_unref);
    if (!item) return Failed(error).has_value();
    return true;
  }

 private:
  static Owned<SecretService> Service(GError** error) {
    return Owned<SecretService>(secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, error), g_object_unref);
  }

  // Takes ownership of the error and frees it, so callers must return without touching it again.
  // Store turns the empty optional into false with has_value.
  static std::optional<std::map<std::string, std::string>> Failed(GError* error) {
    Log::Debug("The keyring does not answer: {}", error ? error->message : "no reason given");
    if (error) g_error_free(error);
    return std::nullopt;
  }
};

}  // namespace

std::unique_ptr<Keyring> MakeDesktopKeyring() {
  // Comes before any use of libsecret, so that messages from the first call are caught too.
  HandOverGLibMessages();
  return std::make_unique<DesktopKeyring>();
}
