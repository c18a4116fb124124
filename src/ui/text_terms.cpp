/*
 * Turns game data into localization terms and looks them up, and colours the style words in
 * descriptions. ColorizeWords is the way into the colouring: a text with marks goes to
 * ColorizeMarkedWords, while any other is searched for the words from GetWordForAttribute, which
 * GetWordVariant widens to the form used in the text. Nothing is cached here, so a result follows
 * what Localization returns at the time of the call.
 */
#include <algorithm>
#include <ranges>

#include "data/campaign.h"
#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "engine/text/message.h"
#include "engine/text/unicode.h"
#include "ui/text_utils.h"

namespace TextUtils {
namespace {

std::string EventTerm(std::int64_t eventID, std::int64_t cityID) {
  return fmt::format("Campaign_{}/{}", cityID, eventID);
}

}  // namespace

std::string GetWordForAttribute(EventItemAttribute attribute) {
  // The range test relies on the order of the enum, with the style tags running from FORMAL to
  // SPECIAL.
  if (attribute < EventItemAttribute::FORMAL || attribute > EventItemAttribute::SPECIAL) return "-----";
  return Unicode::ToLower(Localization::Translate("Attrib_" + EnumName(attribute)));
}

std::vector<std::string> StyleTagWords() {
  std::vector<std::string> words;
  for (const char* name : EnumeratorNames(EventItemAttribute{}) | std::views::drop(1))
    words.push_back(Localization::Translate(std::string("Attrib_") + name));
  return words;
}

std::string AgreeingColour(std::string_view colorTerm, std::string_view typeName) {
  const std::string gender = Localization::Translate(fmt::format("Recommended/{}/Gender", typeName));
  return Localization::Message(fmt::format("Recommended/{}", colorTerm), {{"gender", gender}});
}

std::string ColouredTypeLine(std::string_view colorTerm, std::string_view typeName) {
  return Localization::Message("Recommended/Line",
                               {{"color", AgreeingColour(colorTerm, typeName)},
                                {"type", Localization::Translate(fmt::format("Recommended/{}", typeName))}});
}

std::string GetWordVariant(std::string_view text, std::string_view word) {
  const std::size_t start = text.find(word);
  if (start == text.npos) return std::string(word);
  const std::string_view rest = text.substr(start);
  std::size_t end = rest.find(' ');
  // With no blank after the word its end is not looked for, so "so cute." gives back "cute" as it
  // was passed in.
  if (end == rest.npos || end == 0) return std::string(word);
  // The nearest stop wins: for "cute" in "a cutest, red hat" the blank is at 7 and the comma at 6,
  // counted from the word, which gives "cutest".
  for (const char stop : {'.', ','})
    if (const std::size_t at = rest.find(stop); at > 0 && at < end) end = at;
  return std::string(rest.substr(0, end));
}

namespace {

constexpr std::string_view kMarkOpen = "<attr=", kMarkClose = "</attr>";

// A description may mark its style words as the language inflects them: "<attr=CUTE>милой</attr>". The marks of the
// given attributes become colour, the others plain text.
std::string ColorizeMarkedWords(std::string_view text, const std::vector<EventItemAttribute>& attributes) {
  std::string result;
  while (!text.empty()) {
    const std::size_t open = text.find(kMarkOpen);
    const std::size_t nameEnd = open == text.npos ? text.npos : text.find('>', open);
    const std::size_t close = nameEnd == text.npos ? text.npos : text.find(kMarkClose, nameEnd);
    // A missing part turns the later searches into npos, so this one test covers all three. The
    // unfinished mark and what follows it are then appended as they stand.
    if (close == text.npos) break;
    const std::string_view name = text.substr(open + kMarkOpen.size(), nameEnd - open - kMarkOpen.size());
    const std::string_view word = text.substr(nameEnd + 1, close - nameEnd - 1);
    const bool key = std::ranges::any_of(attributes, [&](EventItemAttribute a) { return EnumName(a) == name; });
    result.append(text.substr(0, open));
    if (key)
      result.append("<color=#FFDB32>").append(word).append("</color>");
    else
      result.append(word);
    // In "A <attr=CUTE>b</attr> c" the mark opens at 2, the name ends at 12 and the closing mark
    // is at 14, so 21 characters go and " c" is left for the next round.
    text.remove_prefix(close + kMarkClose.size());
  }
  return result.append(text);
}

}  // namespace

bool HasMarkedWords(std::string_view text) { return text.find(kMarkOpen) != text.npos; }

std::string ColorizeWords(std::string text, const std::vector<EventItemAttribute>& attributes) {
  if (HasMarkedWords(text)) return ColorizeMarkedWords(text, attributes);
  for (const EventItemAttribute attribute : attributes) {
    const std::string word = GetWordForAttribute(attribute);
    // An empty word would be found at the start of the text and colour its first word or, in a
    // text without blanks, match without end.
    if (word.empty()) continue;
    const std::string form = GetWordVariant(text, word);
    const std::string coloured = "<color=#FFDB32>" + form + "</color>";
    // Steps over the inserted tags too, or the same form would be found inside them again and
    // again.
    for (std::size_t at = 0; (at = text.find(form, at)) != text.npos; at += coloured.size())
      text.replace(at, form.size(), coloured);
  }
  return text;
}

std::string GetEventTranslation(const EventItem& event, std::int64_t cityID) {
  return GetEventTranslation(event.ID, cityID);
}

std::string GetEventTranslation(std::int64_t eventID, std::int64_t cityID) {
  return Localization::Translate(EventTerm(eventID, cityID));
}

std::string GetEventTranslation(std::int64_t eventID, const std::vector<const CampaignItem*>& cities) {
  // The first city with an entry wins, so the order of the list decides.
  for (const CampaignItem* city : cities)
    if (auto title = Localization::Find(EventTerm(eventID, city->ID))) return *title;
  return {};
}

std::string GetWearableTranslation(const WearableItem& item) {
  // Not from the catalogue: the preview of an outfit, whose name is in her language already.
  if (item.ID == 0) return item.name;
  const auto name =
      Localization::Find(fmt::format("{}/{}_{}", item.AsCase() ? "Cases" : "Wearables", item.name, item.ID));
  if (name && !name->empty()) return *name;
  Log::Warning("TextUtils :: Missing Translation? {}", item.name);
  return item.name;
}

std::string GetWearableTypeTerm(std::string enumeratorName) {
  // HAND_BAG becomes "Handbag" and TATTOO becomes "Tattoos". The search minds case, so it matches
  // only a name that begins with that word.
  std::erase(enumeratorName, '_');
  std::string term = FirstLetterToUpperCase(Unicode::ToLower(enumeratorName));
  if (term.find("Tattoo") != term.npos) term += 's';
  return term;
}

std::string GetWearableTypeTranslation_Common(std::string enumeratorName) {
  return Localization::Translate(GetWearableTypeTerm(std::move(enumeratorName)));
}

std::string FirstLetterToUpperCase(std::string_view text) {
  // Works on decoded characters, since a first letter such as "м" takes two bytes in UTF-8.
  const std::u32string characters = Unicode::Decode(text);
  if (characters.empty()) return {};
  return Unicode::ToUpper(Unicode::Encode(characters.substr(0, 1))) + Unicode::Encode(characters.substr(1));
}

std::string Reverse_NonUtfChars(std::string_view text) { return Unicode::Reverse(text); }

}  // namespace TextUtils
