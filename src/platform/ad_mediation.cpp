/*
 * Owns the one ad service in use; installing another destroys the one before, so keep no reference
 * from Get.
 */
#include "platform/ad_mediation.h"

#include "platform/house_ads.h"

namespace {

std::unique_ptr<AdMediation> installed;

}  // namespace

AdMediation& AdMediation::Get() {
  if (!installed) installed = std::make_unique<HouseAds>();
  return *installed;
}

void AdMediation::Install(std::unique_ptr<AdMediation> service) { installed = std::move(service); }
