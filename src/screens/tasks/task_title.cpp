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

// The name of the task's garment type, as the terms know it: "SHOES".
std::optional<std::string> TypeOf(const DailyReward& task) {
  const std::optional<WearableSubType> subType = task.SpecialSubType();
  if (!subType) return std::nullopt;
  return std::visit([](auto type) { return std::string(EnumName(type)); }, *subType);
}

// The garment type as a task's sentence says it, with the article the language puts before it: "a hat".
std::string TypePhrase(const DailyReward& task) {
  const std::optional<std::string> type = TypeOf(task);
  return type ? Localization::Translate("Task/" + *type) : kUnknown;
}

// The same with a colour that agrees with it: "an orange top". Tasks ask for the colour of tops, bottoms, dresses and
// shoes; a task of another type, from a damaged record, is named as the recommendation names it.
std::string ColouredTypePhrase(const DailyReward& task, std::int64_t index) {
  const std::optional<std::string> type = TypeOf(task);
  const auto& colors = ColorUtils::colors_LocKeys;
  if (!type || index < 0 || index >= std::ssize(colors)) return kUnknown;
  const std::string phrase = "Task/Coloured/" + *type;
  if (!Localization::Find(phrase)) return TextUtils::ColouredTypeLine(colors[index], *type);
  return Localization::Message(phrase, {{"color", TextUtils::AgreeingColour(colors[index], *type)}});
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
      return Message(term, ItemName(part(0)), task.taskCompletionLimit);
    case LIVE_GET_X_TYPE_FROM_BOX:
    case LIVE_SUBMIT_OUTFIT_WITH_X_TYPE:
      return Message(term, TypePhrase(task));
    case LIVE_SUBMIT_X_TYPE_WITH_Y_COLOR:
      return Message(term, ColouredTypePhrase(task, part(2)));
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
