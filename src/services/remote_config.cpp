/*
 * Turns the texts of the fetched settings into typed records and hands them over in one
 * RemoteConfig. Each key is read by itself through ReadKey, which catches what the readers throw,
 * so they can reject a bad value simply by throwing.
 */
#include "services/remote_config.h"

#include "engine/core/json.h"
#include "engine/core/json_parsing.h"
#include "engine/core/log.h"
#include "platform/remote_settings.h"
#include "util/time_utils.h"

namespace {

template <class Record>
std::optional<Record> ReadKey(const std::string& key, std::optional<Record> (*read)(const Json&)) {
  const std::string text = RemoteSettings::GetText(key, "{}");
  if (text.empty()) return std::nullopt;
  try {
    const Json record = ParseJson(text);
    return record.is_null() ? std::nullopt : read(record);
  } catch (const std::exception& error) {
    Log::Warning("The remote setting {} is skipped: {}", key, error.what());
    return std::nullopt;
  }
}

int WholeNumber(const Json& record, const std::string& name) {
  if (!record.is_object()) throw std::invalid_argument("it is not a JSON object");
  if (!record.contains(name)) return 0;
  const Json& number = record[name];
  // The comparison catches numbers that do not fit an int: 3000000000 is a JSON integer, but it
  // changes in the conversion and no longer equals the original.
  if (!number.is_number_integer() || number != number.get<int>())
    throw std::invalid_argument(name + " is not an integer");
  return number;
}

std::optional<RemoteConfig::CoinsSale> ReadCoinsSale(const Json& record) {
  const int price = WholeNumber(record, "value");
  // Returns before "end" is looked up, so the default "{}" means no sale and raises no warning. A
  // positive price without an "end" throws in at() and the key is skipped.
  if (price <= 0) return std::nullopt;
  return RemoteConfig::CoinsSale{price, TimeUtils::FromDateTimeUnix(record.at("end").get<std::string>())};
}

std::optional<RemoteConfig::RateDialog> ReadRateDialog(const Json& record) {
  return RemoteConfig::RateDialog{WholeNumber(record, "minLevel"), WholeNumber(record, "minResultStars")};
}

}  // namespace

void RemoteConfig::Fetch(std::function<void(const RemoteConfig&)> apply) {
  RemoteSettings::Fetch([apply = std::move(apply)](RemoteSettings::Origin origin) {
    if (origin == RemoteSettings::Origin::Default) {
      return Log::Debug("No settings loaded this session; using default values.");
    }
    Log::Debug("ApplyRemoteSettings: {}", origin == RemoteSettings::Origin::Cached ? "Cached" : "Remote");
    RemoteConfig config;
    for (size_t pack = 0; pack < config.coinSales.size(); ++pack) {
      // Keys count from one: pack 0 reads "coins1" and pack 4 reads "coins5".
      config.coinSales[pack] = ReadKey(fmt::format("coins{}", pack + 1), ReadCoinsSale);
    }
    config.rateDialog = ReadKey("ratePopupShowConfig", ReadRateDialog);
    if (config.rateDialog) Log::Debug("NEW POPUP RATE SETTINGS: ");
    apply(config);
  });
}
