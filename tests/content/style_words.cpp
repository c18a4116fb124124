#include "content/style_words.h"

#include <sstream>

#include "engine/text/localization.h"
#include "engine/text/unicode.h"
#include "support/folders.h"
#include "ui/text_utils.h"

namespace {

constexpr std::string_view kMarkClose = "</attr>";

// Only languages with capitals leave their descriptions unmarked, so a cased letter is enough to tell a word's inside.
bool FollowsALetter(std::string_view text, std::size_t at) {
  // Decoded first, because the last character may take several bytes.
  const std::u32string before = Unicode::Decode(text.substr(0, at));
  if (before.empty()) return false;
  const std::string last = Unicode::Encode(before.substr(before.size() - 1));
  // A character without case, such as a space, a digit or a Korean letter, is the same both ways
  // and gives false.
  return Unicode::ToUpper(last) != Unicode::ToLower(last);
}

}  // namespace

StyleStems ParseStyleStems(std::string_view text) {
  StyleStems stems;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string tag;
    // Skips blank lines and those with only a comment.
    if (!(words >> tag)) continue;
    // A tag that stands on two lines gathers the stems of both. One without stems still gets an
    // entry, but IsFormOf then accepts no word for it.
    std::vector<std::string>& list = stems[tag];
    for (std::string stem; words >> stem;) list.push_back(stem);
  }
  return stems;
}

bool IsFormOf(const std::string& coloured, const std::vector<std::string>& stems) {
  std::istringstream words(Unicode::ToLower(coloured));
  for (std::string word; words >> word;)
    for (const std::string& stem : stems)
      if (word.find(Unicode::ToLower(stem)) != word.npos) return true;
  return false;
}

std::filesystem::path StyleStemsFile(const std::string& language) {
  return SourceFolder() / "tests/content/style_stems" / (language + ".txt");
}

std::vector<ColouredWord> ColouredWords(std::string_view description, EventItemAttribute attribute) {
  std::vector<ColouredWord> words;
  // One mark anywhere switches to marks alone: an attribute without a mark of its own then yields
  // no words.
  if (TextUtils::HasMarkedWords(description)) {
    const std::string open = "<attr=" + EnumName(attribute) + ">";
    for (std::size_t at = 0; (at = description.find(open, at)) != description.npos;) {
      at += open.size();
      const std::size_t end = description.find(kMarkClose, at);
      if (end == description.npos) break;  // The content check names a broken mark.
      words.push_back({std::string(description.substr(at, end - at))});
    }
    return words;
  }
  // As the game colours it: the word's form where it is first found, and that form wherever it stands.
  const std::string form = TextUtils::GetWordVariant(description, TextUtils::GetWordForAttribute(attribute));
  // The search is exact, so the same form in other capitals is not listed. In "Be especially
  // fancy", the form "specially" is found right after an "e" and so counts as part of a word.
  for (std::size_t at = 0; (at = description.find(form, at)) != description.npos; at += form.size())
    words.push_back({form, FollowsALetter(description, at)});
  return words;
}

void CheckStyleWords(Problems& problems, const std::string& name, std::string_view description,
                     std::span<const EventItemAttribute> keys, const StyleStems& stems) {
  for (const EventItemAttribute key : keys) {
    const std::string tag = EnumName(key);
    const auto tagStems = stems.find(tag);
    for (const auto& [word, partOfAWord] : ColouredWords(description, key)) {
      const std::string what = fmt::format("the {} word \"{}\" ", tag, word);
      // Must come before the stems: "specially" contains the stem "special" and would pass
      // IsFormOf.
      if (!problems.Require(!partOfAWord, name, what + "is coloured inside a longer word")) continue;
      // A tag missing from the table fails here for each of its words, and the first test keeps
      // the end iterator from being read.
      problems.Require(tagStems != stems.end() && IsFormOf(word, tagStems->second), name,
                       what + fmt::format("is not a form of its tag \"{}\"", Localization::Translate("Attrib_" + tag)));
    }
  }
}
