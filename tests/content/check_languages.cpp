/*
 * Checks that each language has a usable text for every English term. CheckLanguages first gathers
 * the terms that the game records refer to and requires them in the English table, which then
 * serves as the reference for the other tables. For each language it compares placeholders and
 * tags, looks for characters that no font has, and then makes that language current to test the
 * event descriptions. The current language is shared state, so it is reset before and after the
 * loop.
 */
#include <set>

#include "content/content_check.h"
#include "data/wardrobe_categories.h"
#include "engine/text/localization.h"
#include "engine/text/message.h"
#include "engine/text/shaping.h"
#include "engine/text/unicode.h"
#include "ui/text_utils.h"

namespace {

// The placeholders and tags, in whatever order a language needs them.
std::multiset<std::string> MarksOf(const std::string& text) {
  std::multiset<std::string> marks;
  // The search resumes one character after each opening sign, not after the closing one, so marks
  // nested in a plural form are found too. "Hi {name}, <b>go</b>" gives {name}, <b> and </b>.
  for (std::size_t start = 0; (start = text.find_first_of("{<", start)) != text.npos; ++start) {
    const std::size_t end = text.find(text[start] == '{' ? '}' : '>', start);
    // An unclosed sign is kept as a mark of one character, so it still shows up as a difference
    // from a correct text.
    const std::string mark = text.substr(start, end == text.npos ? 1 : end - start + 1);
    // Style words are marked where each language puts them.
    if (!mark.starts_with("<attr=") && mark != "</attr>") marks.insert(mark);
  }
  return marks;
}

// A pattern with forms for counts or words has its tags once in each form, and its placeholders inside them.
bool HasForms(const std::string& text) {
  // The match is literal: a pattern needs exactly one space before the keyword and a comma right
  // after it to count as having forms.
  return text.find(", plural,") != text.npos || text.find(", select,") != text.npos;
}

// A set drops the repeats that forms bring: two plural forms with <b>…</b> in each yield one <b>
// and one </b>, the same as a language with four forms or one.
std::set<std::string> TagsOf(const std::string& text) {
  std::set<std::string> tags;
  for (const std::string& mark : MarksOf(text))
    if (mark.starts_with('<')) tags.insert(mark);
  return tags;
}

// Every text with a placeholder is filled as a message, so it must read as one.
void CheckPlaceholders(Problems& problems, const std::string& name, const std::string& text,
                       const std::string& englishText) {
  if (text.find('{') == text.npos && englishText.find('{') == englishText.npos) {
    problems.Require(MarksOf(text) == MarksOf(englishText), name, "its placeholders or tags differ from the English");
    return;
  }
  const auto names = Localization::MessageArgumentNames(text);
  if (!problems.Require(names.has_value(), name, "its message cannot be read")) return;
  // Forms on either side are enough, since one language may need plural forms where another gets
  // by with a flat text.
  const bool forms = HasForms(text) || HasForms(englishText);
  const bool same = names == Localization::MessageArgumentNames(englishText) &&
                    (forms ? TagsOf(text) == TagsOf(englishText) : MarksOf(text) == MarksOf(englishText));
  problems.Require(same, name, "its placeholders or tags differ from the English");
}

std::vector<std::string> TermsOfTheRecords() {
  std::vector<std::string> terms;
  for (const char* attribute : EnumeratorNames(EventItemAttribute{}))
    terms.push_back(std::string("Attrib_") + attribute);
  for (const Wardrobe::Category& category : Wardrobe::kCategories) terms.push_back(category.term);
  // The term contains both name and ID, such as "Wearables/Blue Lolita Dress_42" for an ID of 42,
  // so renaming an item means renaming its term in all language tables.
  for (const WearableItem* item : DataManager::GetAllLoadedHeadBodyAestheticsCaseItems())
    terms.push_back(fmt::format("{}/{}_{}", item->AsCase() ? "Cases" : "Wearables", item->name, item->ID));
  for (const CampaignItem* city : DataManager::loadedCampaignItems) {
    terms.push_back(fmt::format("Campaign_{0}/{0}", city->ID));
    for (const EventItem& event : city->events) {
      terms.push_back(fmt::format("Campaign_{}/{}", city->ID, event.ID));
      terms.push_back(event.eventDescription);
    }
  }
  return terms;
}

void CheckTerms(Problems& problems, const std::string& language, const Json& english) {
  const Json table = ReadContent(problems, "languages/" + language + ".json");
  if (!table.is_object()) return;
  std::map<std::string, std::string> texts = table;
  // Shared by all terms of the language, so each character is tested against the fonts once, and a
  // missing one is reported only under the first term that uses it.
  std::set<char32_t> seen;
  for (const auto& [term, englishText] : english.items()) {
    const std::string name = language + ", " + term;
    // Indexing adds an empty text for an absent term, which lets the next check treat absent and
    // empty alike.
    const std::string& text = texts[term];
    if (!problems.Require(!text.empty(), name, "is missing")) continue;
    CheckPlaceholders(problems, name, text, englishText);

    // Many labels are shown in capitals.
    std::u32string unseen;
    for (const char32_t character : Unicode::Decode(text + Unicode::ToUpper(text)))
      if (seen.insert(character).second) unseen += character;
    const std::u32string missing = Shape(Unicode::Encode(unseen), {.rich = false}).missing;
    problems.Require(missing.empty(), name, "no font has " + Unicode::Encode(missing));
  }
}

// Requires each of an event's three key attributes to be recognisable in its translated
// description. If the description has marked words, the mark with the attribute's enumerator name
// must be there; otherwise the attribute's word itself must appear, with the same spelling and
// case.
void CheckAttributeWords(Problems& problems, const std::string& language) {
  Localization::SetLanguage(language);
  for (const CampaignItem* city : DataManager::loadedCampaignItems) {
    for (const EventItem& event : city->events) {
      const std::string description = Localization::Translate(event.eventDescription);
      const bool marked = TextUtils::HasMarkedWords(description);
      for (const EventItemAttribute attribute : {event.keyAttribute1, event.keyAttribute2, event.keyAttribute3}) {
        const std::string word =
            marked ? "<attr=" + EnumName(attribute) + ">" : TextUtils::GetWordForAttribute(attribute);
        problems.Require(description.find(word) != description.npos, language + ", " + NameOf(*city, event),
                         fmt::format("its description lacks the {} \"{}\"", marked ? "mark" : "word", word));
      }
      if (marked) {
        // Whatever style mark is left after colouring was not understood, for example because its
        // closing half is missing.
        const std::string shown = TextUtils::ColorizeWords(description, {});
        problems.Require(shown.find("<attr=") == shown.npos && shown.find("</attr>") == shown.npos,
                         language + ", " + NameOf(*city, event), "its description has a broken style mark");
      }
    }
  }
}

}  // namespace

void CheckLanguages(Problems& problems) {
  const Json english = ReadContent(problems, "languages/English.json");
  for (const std::string& term : TermsOfTheRecords())
    problems.Require(english.contains(term), "English, " + term, "is missing");

  Localization::Reset();
  for (const std::string& language : Localization::Languages()) {
    CheckTerms(problems, language, english);
    CheckAttributeWords(problems, language);
  }
  Localization::Reset();
}
