// Turns the JSON of a content record into the record. Items that it names are looked up in the catalogue, so they must
// be loaded first.
#pragma once

#include <functional>
#include <string>

#include "data/campaign.h"
#include "data/shop_settings.h"
#include "engine/core/json_fwd.h"

class RecordReader {
 public:
  // `complain` hears of a flaw that the record survives: an item that it names and that does not exist is left out.
  explicit RecordReader(std::function<void(const std::string&)> complain) : complain_(std::move(complain)) {}

  // Each throws std::invalid_argument for a record that cannot be used.
  void Read(const Json& json, WearableBody& item) const;
  void Read(const Json& json, WearableHead& item) const;
  void Read(const Json& json, WearableAesthetics& item) const;
  void Read(const Json& json, WearableItemCase& box) const;
  void Read(const Json& json, CampaignItem& city) const;
  void Read(const Json& json, CaseShopSetting& shop) const;
  void Read(const Json& json, RewardShopSetting& shop) const;

 private:
  EventItem ReadEvent(const Json& json) const;
  EventRewards ReadRewards(const Json* json) const;

  template <class Find>
  auto ReadItems(const Json& object, const char* member, Find find) const;

  std::function<void(const std::string&)> complain_;
};
