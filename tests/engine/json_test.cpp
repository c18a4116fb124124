// The game's JSON value: members in the order they came, and reading that stays linear however many there are.
#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "engine/core/json_parsing.h"

namespace {

// The names are a shuffle of 0 to members - 1.
std::int64_t NameOf(std::int64_t i, std::int64_t members) { return i * 7919 % members; }

std::string ObjectText(int members) {
  std::string text = "{";
  for (int i = 0; i < members; ++i) text += fmt::format(R"({}"{}":{})", i == 0 ? "" : ",", NameOf(i, members), i);
  return text + "}";
}

// Half a million members: a search through the members for each one read would make some 10^11 comparisons and not end
// within the test's ten minutes; read through the index, it takes well under a second.
TEST(JsonObjects, AHugeObjectReadsLinearlyAndWritesBackByteForByte) {
  constexpr int kMembers = 500'000;
  const std::string text = ObjectText(kMembers);
  const Json json = ParseJson(text);
  ASSERT_EQ(json.size(), static_cast<std::size_t>(kMembers));
  for (int i = 0; i < kMembers; i += 997) EXPECT_EQ(json.at(std::to_string(NameOf(i, kMembers))), i);
  EXPECT_EQ(json.dump(), text);
}

TEST(JsonObjects, KeepTheirOrderThroughEveryChange) {
  struct Case {
    std::string text;
    std::function<void(Json&)> change;
    const char* result;
  };
  const std::vector<Case> cases{
      // A name given twice keeps its first place and its last value, few members or many.
      {R"({"b":1,"a":2,"b":3})", [](Json&) {}, R"({"b":3,"a":2})"},
      {R"({"b":1,"a":2,"b":3,"c":4,"d":5,"e":6,"f":7,"g":8,"h":9,"b":0})", [](Json&) {},
       R"({"b":0,"a":2,"c":4,"d":5,"e":6,"f":7,"g":8,"h":9})"},
      // Taking members out of a large object leaves the others where they were, and still found by name.
      {ObjectText(12),
       [](Json& j) {
         j.erase("3");
         j.erase(j.begin());
         j["late"] = 1;
         j["5"] = j.at("11");
       },
       R"({"11":1,"10":2,"9":3,"8":4,"7":5,"6":6,"5":1,"4":8,"2":10,"1":11,"late":1})"},
      {"{}",
       [](Json& j) {
         j.emplace("x", 1);
         j.emplace("x", 2);
       },
       R"({"x":1})"},
  };
  for (const Case& c : cases) {
    Json json = ParseJson(c.text);
    c.change(json);
    EXPECT_EQ(json.dump(), c.result) << c.text;
    for (const auto& [name, value] : json.items()) EXPECT_EQ(json.at(name), value) << name;
    EXPECT_EQ(ParseJson(json.dump()), json);
  }
}

}  // namespace
