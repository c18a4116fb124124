/*
 * Overlays the default settings with the values of a JSON file, one at a time. LoadSettings
 * prepares and parses the text, then hands each value with its dotted name to Apply, which finds
 * the string it belongs to and the form it must fit. A value that does not fit is logged and
 * leaves the default alone. Loading does not put the result in use: until SetCurrentSettings is
 * called, CurrentSettings gives the plain defaults.
 */
#include "platform/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/json_parsing.h"
#include "engine/core/log.h"
#include "platform/http.h"
#include "platform/links.h"

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";
constexpr std::string_view kTokenLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
constexpr int kMaxTimeoutSeconds = 120;

Settings current;

using Text = const std::string&;

// True for an empty text as well, so a form that needs content has to check for that, or for a
// length, itself.
bool MadeOf(Text text, std::string_view letters) { return text.find_first_not_of(letters) == text.npos; }

// Turns every hexadecimal digit into 0 and compares the outcome, which checks the length, the
// digits and the places of the hyphens in one go.
bool IsGuid(Text text) {
  std::string shape = text;
  std::ranges::replace_if(
      shape, [](char c) { return kHexDigits.find(c) != kHexDigits.npos; }, '0');
  return shape == "00000000-0000-0000-0000-000000000000";
}

// Keeps a check next to the words that end the sentence "it must be ..." in the log. `fits` is a
// plain function pointer, so the lambdas below cannot capture anything.
struct Form {
  const char* description;
  bool (*fits)(Text);
};

constexpr Form kServerAddress{"an https address, or an http one on loopback",
                              [](Text t) { return t.empty() || Http::IsAllowed(t); }};
constexpr Form kKey{"a text of printable ASCII",
                    [](Text t) { return std::ranges::all_of(t, [](char c) { return c >= ' ' && c <= '~'; }); }};
// Only shows that the file can be read now; what it contains is not checked.
constexpr Form kFile{"the path of a readable file", [](Text t) { return t.empty() || ReadFile(t).has_value(); }};
// Empty is refused here, unlike for the GUID: the remote settings are asked for by this name when
// there is no id.
constexpr Form kName{"letters, digits, - or _", [](Text t) { return !t.empty() && MadeOf(t, kNameLetters); }};
constexpr Form kGuid{"a GUID", [](Text t) { return t.empty() || IsGuid(t); }};
constexpr Form kAdKey{"86 letters, digits, - or _",
                      [](Text t) { return t.empty() || (t.size() == 86 && MadeOf(t, kNameLetters)); }};
constexpr Form kAdUnit{"16 hexadecimal digits", [](Text t) { return t.size() == 16 && MadeOf(t, kHexDigits); }};
constexpr Form kToken{"six lower-case letters or digits",
                      [](Text t) { return t.size() == 6 && MadeOf(t, kTokenLetters); }};
constexpr Form kLink{"an http or https address", [](Text t) { return t.empty() || Links::CanOpen(t); }};
constexpr Form kAnyText{"a text", [](Text) { return true; }};

// `value` refers into the Settings that the table was made from, so the table must not outlive
// them.
struct TextSetting {
  std::string& value;
  Form form;
};

// Each key is a group and a field of the file joined by a dot. A text field without a row here is
// reported as unknown when the file sets it, so a new one needs a row. `server.own` and
// `server.socket` have none, which keeps the file from setting them.
std::map<std::string, TextSetting> TextSettingsOf(Settings& s) {
  return {
      {"server.address", {s.server.address, kServerAddress}},
      {"server.key", {s.server.key, kKey}},
      {"server.trustedCertificates", {s.server.trustedCertificates, kFile}},
      {"remoteSettings.environmentName", {s.remoteSettings.environmentName, kName}},
      {"remoteSettings.environmentId", {s.remoteSettings.environmentId, kGuid}},
      {"ads.serviceKey", {s.ads.serviceKey, kAdKey}},
      {"ads.interstitialUnitId", {s.ads.interstitialUnitId, kAdUnit}},
      {"ads.rewardedUnitId", {s.ads.rewardedUnitId, kAdUnit}},
      {"ads.platformName", {s.ads.platformName, kAnyText}},
      {"analytics.applicationId", {s.analytics.applicationId, kGuid}},
      {"analytics.adRevenueToken", {s.analytics.adRevenueToken, kToken}},
      {"analytics.tutorialFinishedToken", {s.analytics.tutorialFinishedToken, kToken}},
      {"analytics.rewarded1Token", {s.analytics.rewarded1Token, kToken}},
      {"analytics.rewarded5Token", {s.analytics.rewarded5Token, kToken}},
      {"analytics.rewarded10Token", {s.analytics.rewarded10Token, kToken}},
      {"analytics.rewarded20Token", {s.analytics.rewarded20Token, kToken}},
      {"analytics.rewarded50Token", {s.analytics.rewarded50Token, kToken}},
      {"links.socialPage1", {s.links.socialPage1, kLink}},
      {"links.socialPage2", {s.links.socialPage2, kLink}},
      {"links.socialPage3", {s.links.socialPage3, kLink}},
      {"links.website", {s.links.website, kLink}},
      {"links.support", {s.links.support, kLink}},
      {"links.privacyPolicy", {s.links.privacyPolicy, kLink}},
      {"links.termsAndConditions", {s.links.termsAndConditions, kLink}},
      {"links.chatGroup", {s.links.chatGroup, kLink}},
      {"links.storePage", {s.links.storePage, kLink}},
  };
}

// Never quotes the value, which may be a key.
void Reject(const std::string& name, const std::string& wanted) {
  Log::Warning("The setting {} is ignored: it must be {}", name, wanted);
}

void Apply(const std::string& name, const Json& value, Settings& settings) {
  if (name == "server.timeoutSeconds") {
    // The type is tested before the range, so 8.5 and "8" are both refused, while 1 and 120 still
    // pass.
    if (!value.is_number_integer() || value < 1 || value > kMaxTimeoutSeconds) {
      return Reject(name, fmt::format("a whole number from 1 to {}", kMaxTimeoutSeconds));
    }
    settings.server.timeoutSeconds = value;
    return;
  }
  const auto texts = TextSettingsOf(settings);
  const auto known = texts.find(name);
  if (known == texts.end()) return Log::Warning("The setting {} is ignored: there is no such setting", name);
  const auto& [target, form] = known->second;
  // The type test has to come first, because `get` throws on a value that is not a string.
  if (!value.is_string() || !form.fits(value.get<std::string>())) return Reject(name, form.description);
  // The table is const, but `target` is a reference to the string in `settings`, so this changes
  // the setting itself.
  target = value;
}

// The game's JSON holds numbers as floats, and a number beyond their range would fail the whole file. Such a number
// becomes a text here, which its setting then refuses by name.
std::string WithHugeNumbersAsTexts(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char letter = text[i];
    // Looked at only outside strings, where a JSON number can begin in no other way. The letters
    // of true, false and null are thus copied one by one, and the "e" in them is not taken for an
    // exponent.
    const bool startsNumber = letter == '-' || (letter >= '0' && letter <= '9');
    if (inString || !startsNumber) {
      out += letter;
      // The letter after a backslash is copied unexamined, so an escaped quote does not end the
      // string and digits behind it stay part of the text.
      if (inString && letter == '\\' && i + 1 < text.size()) out += text[++i];
      if (letter == '"') inString = !inString;
      continue;
    }
    const std::size_t end = text.find_first_not_of("0123456789+-.eE", i);
    const std::string number(text.substr(i, end - i));
    // `strtof` gives infinity beyond the range of a float: 1e39 is replaced, 3e38 stays. A number
    // too close to zero stays finite and is kept.
    const bool huge = !std::isfinite(std::strtof(number.c_str(), nullptr));
    out += huge ? "\"a number out of range\"" : number;
    // Stops on the number's last letter, since the loop's own step moves past it. For "120" at
    // index 5, `i` becomes 7 and the next round starts at 8. The number is never empty, as its
    // first letter was matched above.
    i += number.size() - 1;
  }
  return out;
}

}  // namespace

Settings LoadSettings(const std::filesystem::path& file) {
  Settings settings;
  std::error_code ignored;
  // With the error code, a look-up that fails counts as no file and gives the defaults without a
  // warning.
  if (!std::filesystem::exists(file, ignored)) return settings;

  // A file that exists but cannot be read becomes an empty text, which is no JSON object and so
  // leads to the warning below.
  const Json groups = ParseJsonOrNull(WithHugeNumbersAsTexts(ReadFile(file).value_or("")));
  if (!groups.is_object()) {
    Log::Warning("{} is ignored: it does not read as a JSON object", file.string());
    return settings;
  }
  for (const auto& [groupName, group] : groups.items()) {
    if (!group.is_object()) {
      Reject(groupName, "a group of settings");
      continue;
    }
    for (const auto& [name, value] : group.items()) Apply(groupName + "." + name, value, settings);
  }
  // Can be judged only after the whole file is applied, since either id may still be a default. A
  // file that sets just the interstitial id to "0000000000000002" already collides with the
  // default rewarded id.
  if (settings.ads.rewardedUnitId == settings.ads.interstitialUnitId) {
    Reject("ads.rewardedUnitId", "different from ads.interstitialUnitId");
    // Both unit ids are left out, so both return to their defaults, which differ from each other.
    // The other two fields have to be carried over by name, and so would a new one.
    settings.ads = {.serviceKey = settings.ads.serviceKey, .platformName = settings.ads.platformName};
  }
  return settings;
}

// The reference stays bound to the one current object, so a caller that holds it across
// SetCurrentSettings sees the new values.
const Settings& CurrentSettings() { return current; }
void SetCurrentSettings(Settings settings) { current = std::move(settings); }
