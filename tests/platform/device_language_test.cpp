/*
 * Sets the locale variables case by case and compares the languages that come out, with LANGUAGE
 * asked first, then LC_ALL, then LANG.
 */
#include "platform/device_language.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceLanguage, FollowsTheLocaleVariablesInTheirOrder) {
  const struct {
    const char *list, *all, *lang;
    std::vector<std::string> expected;
  } cases[] = {{"", "", "pt_PT.UTF-8", {"Portuguese (Brazil)"}},
               {"", "ko_KR", "de_DE.UTF-8", {"Korean"}},
               {"cs:sk:en_GB", "", "de@euro", {"Slovak", "English", "German"}},
               {"", "C.UTF-8", "de_DE", {}},
               {"", "", "kok_IN", {}}};
  // No case sets this one, so a value from the shell could alter the results.
  unsetenv("LC_MESSAGES");
  for (const auto& [list, all, lang, expected] : cases) {
    setenv("LANGUAGE", list, 1);
    setenv("LC_ALL", all, 1);
    setenv("LANG", lang, 1);
    EXPECT_EQ(DeviceLanguage::Preferred(), expected) << lang;
  }
}

}  // namespace
