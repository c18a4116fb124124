// The style words of the shows' descriptions against a table of stems per language. The tutorial tells the player that
// the coloured words match the show's tags, so each coloured word must be a form of its tag's own word: lower-cased in
// the language, one of its words contains one of the tag's stems (an article or a compound around it passes).
#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_check.h"
#include "data/enums.h"

// A tag's name ("FANCY") to its stems.
using StyleStems = std::map<std::string, std::vector<std::string>>;

// Lines "TAG stem [stem...]"; "#" starts a comment.
StyleStems ParseStyleStems(std::string_view text);

// Lower-cased in the current language, one of the words contains one of the stems.
bool IsFormOf(const std::string& coloured, const std::vector<std::string>& stems);

// tests/content/style_stems/LANGUAGE.txt, the language file's own name.
std::filesystem::path StyleStemsFile(const std::string& language);

struct ColouredWord {
  std::string word;
  // Coloured from inside a word ("e" + "specially"), as a text without marks can be.
  bool partOfAWord = false;
};

// What shows in colour for the attribute: its marks, or in a text without marks each place where its word is found.
std::vector<ColouredWord> ColouredWords(std::string_view description, EventItemAttribute attribute);

// Notes, under `name`, each coloured word of the key attributes that is not a form of its tag in the current language.
void CheckStyleWords(Problems& problems, const std::string& name, std::string_view description,
                     std::span<const EventItemAttribute> keys, const StyleStems& stems);
