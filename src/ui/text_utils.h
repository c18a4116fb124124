// The text operations that the screens share: the terms of the game's content, coloured attribute words, alignment for
// the reading direction, and numbers that count up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"
#include "engine/core/action.h"

class Text;
struct CampaignItem;
struct EventItem;
struct WearableItem;

namespace TextUtils {

// In lower case; "-----" for NONE.
std::string GetWordForAttribute(EventItemAttribute attribute);
// Every style tag's own word, as written.
std::vector<std::string> StyleTagWords();
// The word as it is inflected in the text: from its first occurrence up to the next blank, full stop or comma.
std::string GetWordVariant(std::string_view text, std::string_view word);
// Colours the words of the given attributes. A text that marks its style words ("<attr=CUTE>милой</attr>") colours
// the marks of those attributes and drops the rest of its marks; any other text is searched for each attribute's word.
std::string ColorizeWords(std::string text, const std::vector<EventItemAttribute>& attributes);
bool HasMarkedWords(std::string_view text);

std::string GetEventTranslation(const EventItem& event, std::int64_t cityID);
std::string GetEventTranslation(std::int64_t eventID, std::int64_t cityID);
// Empty when no city has a title for the event.
std::string GetEventTranslation(std::int64_t eventID, const std::vector<const CampaignItem*>& cities);

std::string GetWearableTranslation(const WearableItem& item);

std::string GetWearableTypeTerm(std::string enumeratorName);
std::string GetWearableTypeTranslation_Common(std::string enumeratorName);
std::string GetWearableTypeTranslation(NamedEnum auto type) {
  return GetWearableTypeTranslation_Common(EnumName(type));
}

std::string FirstLetterToUpperCase(std::string_view text);

// A colour (`COLOR_RED`) in the form that agrees with a garment type (`BOTTOM`), and the two as the recommendation's
// line joins them ("ROTE HOSE", "JUPE ROUGE").
std::string AgreeingColour(std::string_view colorTerm, std::string_view typeName);
std::string ColouredTypeLine(std::string_view colorTerm, std::string_view typeName);

// Not for a text about to be shown: those stay in reading order, and times and numbers in them come out right.
std::string Reverse_NonUtfChars(std::string_view text);

// Aligns a text that is not centred to the side where the language's lines begin, and sets it.
std::string SetText_RTLfix(Text* component, std::string text);

// Shows the number at once, in the language's digits, and again in a new language's.
void ShowNumber(Text* text, std::int64_t value);

// Counts to `value` from the number shown, or from 0, once that delay is over. It replaces a count-up running on the
// same text, whose `onComplete` then never runs.
void AnimateValue(Text* text, int value, float seconds, Action onComplete = {}, bool currValIsOldVal = false,
                  float delaySeconds = 0);
// Counts from 0, with one decimal.
void AnimateValue(Text* text, float value, float seconds, Action onComplete = {});

}  // namespace TextUtils
