#include "screens/tasks/task_title.h"

#include "data/color_utils.h"
#include "data/data_manager.h"
#include "engine/text/localization.h"
#include "engine/text/message.h"
#include "player/daily_reward.h"
#include "ui/text_utils.h"

namespace {

// Stands for a parameter that a damaged task lacks.
constexpr char kUnknown[] = "?";

std::string ItemName(std::int64_t id) {
  const WearableItem* item = DataManager::FindItem(id);
  return item ? TextUtils::GetWearableTranslation(*item) : kUnknown;
}

std::string RarityName(std::int64_t wearableID) {
  const WearableItem* item = DataManager::FindWearable(wearableID);
  return item ? Localization::Translate(EnumName(item->rarity)) : kUnknown;
}

std::string SubTypeName(const DailyReward& task) {
  const std::optional<WearableSubType> subType = task.SpecialSubType();
  if (!subType) return kUnknown;
  return std::visit([](auto type) { return TextUtils::GetWearableTypeTranslation(type); }, *subType);
}

std::string ColorName(std::int64_t index) {
  const auto& terms = ColorUtils::colors_LocKeys;
  return index >= 0 && index < std::ssize(terms) ? Localization::Translate(terms[index]) : kUnknown;
}

}  // namespace

// Counts are given as numbers, so that the task's sentence can say them in the plural form they need.
std::string TaskTitle(const DailyReward& task) {
  using enum DailyRewardType;
  using Localization::Message;
  const std::string term = EnumName(task.rewardType);
  const auto part = [&](std::size_t index) { return task.SpecialNumber(index).value_or(0); };
  switch (task.rewardType) {
    case LIVE_OPEN_X_NAME_BOX:
      return Message(term, ItemName(part(0)));
    case LIVE_GET_X_TYPE_FROM_BOX:
    case LIVE_SUBMIT_OUTFIT_WITH_X_TYPE:
      return Message(term, SubTypeName(task));
    case LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR:
      return Message(term, SubTypeName(task), ColorName(part(2)));
    case LIVE_GET_AT_LEAST_X_RATING_FROM_ATTRIB:
      return Message(term, part(0),
                     Localization::Translate("Attrib_" + EnumName(static_cast<EventItemAttribute>(part(1)))));
    case LIVE_GET_X_STARS_FROM_Y_EVENT:
      return Message(term, part(0), TextUtils::GetEventTranslation(part(2), part(1)));
    case LIVE_GET_X_ITEM_FROM_Y_BOX:
      return Message(term, ItemName(part(1)), ItemName(part(0)));
    case LIVE_GET_X_RARITY_FROM_Y_BOX:
      return Message(term, RarityName(part(1)), ItemName(part(0)));
    default:
      return Message(term, task.taskCompletionLimit);
  }
}
