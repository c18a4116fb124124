/*
 * Moves the player record between memory and two stores, the preferences and the credential
 * storage. Reader and Writer are visitors for the shared field lists, and the type of each value
 * picks the overload that stores it. Both must treat a type and the asText mark alike, or a saved
 * value would not be found in the form it is looked for.
 */
#include "player/player_preferences.h"

#include "engine/core/log.h"
#include "platform/credentials.h"
#include "platform/preferences.h"
#include "player/player_fields.h"
#include "util/delimited_text.h"

namespace {

constexpr char kConsentKey[] = "gdpr_consent";
constexpr char kConsentAnsweredKey[] = "gdpr_consent_answered";

// Each field holds its default when it is read.
struct Reader {
  void operator()(PlayerField field, MaskedInt& value) const { value = MaskedValues::GetInt(field.key, value); }
  void operator()(PlayerField field, std::string& value) const { value = Preferences::GetString(field.key, value); }
  void operator()(PlayerField field, std::int64_t& value) const { ReadDecimalText(field.key, value); }
  void operator()(PlayerField field, int& value) const {
    if (field.asText) return ReadDecimalText(field.key, value);
    value = Preferences::GetInt(field.key, value);
  }

  // The default is passed on as text, so an absent key parses back to the default: a timer that
  // starts at -1 yields "-1" and stays -1. Only text that is present but does not parse gets to
  // the warning, and then `value` is left as it was.
  template <class T>
  static void ReadDecimalText(const char* key, T& value) {
    const std::string text = Preferences::GetString(key, std::to_string(value));
    if (const std::optional<T> number = DelimitedText::Parse<T>(text)) {
      value = *number;
    } else {
      Log::Warning("The preference \"{}\" is not a number (\"{}\"); its default is used", key, text);
    }
  }
};

struct Writer {
  void operator()(PlayerField field, const MaskedInt& value) const { MaskedValues::SetInt(field.key, value); }
  void operator()(PlayerField field, const std::string& value) const { Preferences::SetString(field.key, value); }
  // The converted text goes to the std::string overload, so 1500 is stored as "1500".
  void operator()(PlayerField field, std::int64_t value) const { (*this)(field, std::to_string(value)); }
  void operator()(PlayerField field, int value) const {
    if (field.asText) return (*this)(field, std::to_string(value));
    Preferences::SetInt(field.key, value);
  }
};

}  // namespace

PlayerData ReadPlayerData() {
  // The constructor runs before the reads because Reader falls back on what the fields hold. An
  // absent "sounds" therefore gives 1, not 0.
  PlayerData data;
  ForEachCloudField(data, Reader());
  ForEachDeviceField(data, Reader());
  data.gdprConsent = Preferences::GetInt(kConsentKey);
  data.gdprConsentAnswered = Preferences::GetInt(kConsentAnsweredKey);
  data.sessionSaved = Credentials::Get(kLoginTokenName);
  data.sessionDeviceId = Credentials::Get(kDeviceIdName);
  data.sessionDeviceIdNext = Credentials::Get(kNextDeviceIdName);
  return data;
}

void WriteSignInKeys(const PlayerData& data) {
  Preferences::SetInt(kConsentKey, data.gdprConsent);
  Preferences::SetInt(kConsentAnsweredKey, data.gdprConsentAnswered);
  Credentials::Set(kLoginTokenName, data.sessionSaved);
  Credentials::Set(kDeviceIdName, data.sessionDeviceId);
  Credentials::Set(kNextDeviceIdName, data.sessionDeviceIdNext);
}

// The consent flags and the credentials are in neither list, so a complete save needs
// WriteSignInKeys as well.
void WriteOtherKeys(const PlayerData& data) {
  ForEachCloudField(data, Writer());
  ForEachDeviceField(data, Writer());
}
