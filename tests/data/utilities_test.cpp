/*
 * Checks the clock and date helpers, the seeded shuffle, delayed actions and the saved colour. The
 * time tests freeze or shift the wall clock and set environment variables for the whole process
 * without putting them back, so a test that depends on a zone or locale has to set it itself. The
 * delay tests schedule actions on nodes or components and then step frames by hand, which makes
 * the moment of each run exact.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "platform/wall_clock.h"
#include "util/delay.h"
#include "util/numbers_utils.h"
#include "util/time_utils.h"
#include "util/vector4_save.h"

using namespace TimeUtils;

TEST(Time, ThreeClocksFollowTheWallClockAndItsZone) {
  WallClock::Freeze(1000);
  WallClock::FixUtcOffset(2 * kMillisPerHour);
  // Skipping moves the frozen clock to 1500. The second clock adds the two hours of offset,
  // 7'200'000 ms, and the third is the second plus 62'135'596'800'000.
  WallClock::Skip(500);
  EXPECT_EQ(CurrentTimeMillisUnixUtc(), 1500);
  EXPECT_EQ(CurrentTimeMillisUnix(), 7'201'500);
  EXPECT_EQ(CurrentTimeMillis(), 62'135'604'001'500);
  // Arithmetic that wrapped around at the lowest 64-bit value could come out positive; the result
  // has to stay negative.
  EXPECT_LT(RemainingMillis(std::numeric_limits<std::int64_t>::min(), 1000), 0);
}

TEST(Time, CountdownTexts) {
  EXPECT_EQ(ConvertMillisToStringHMS(0), "00:00:00");
  EXPECT_EQ(ConvertMillisToStringHMS(86'399'999), "23:59:59");
  EXPECT_EQ(ConvertMillisToStringHMS(86'400'000), "1 Day");
  // From one day on only whole days are shown, rounded down. The flag in the next check keeps
  // counting hours instead: 90'061 seconds are 25 hours, 1 minute and 1 second.
  EXPECT_EQ(ConvertMillisToStringHMS(2 * 86'400'000 + 1), "2 Days");
  EXPECT_EQ(ConvertMillisToStringHMS(90'061'000, true), "25:01:01");
  EXPECT_EQ(ConvertMillisToStringMS(3'723'000), "62:03");
  EXPECT_EQ(ConvertMillisToStringMS(59'999), "00:59");
}

TEST(Time, ReadsStampsStrictly) {
  EXPECT_EQ(ConvertStringToMillis(" +123456789012345678\n"), 123456789012345678);
  // The whole text must be one number. std::stoll would accept "12a" as 12 and report the 20-digit
  // value as out_of_range; here both are invalid_argument.
  for (const char* text : {"", " ", "12a", "+-1", "1.5", "99999999999999999999"}) {
    EXPECT_THROW(ConvertStringToMillis(text), std::invalid_argument) << text;
  }
}

TEST(Time, ReadsDatesWithAndWithoutAZone) {
  // Without a fixed offset the zone from TZ applies, which can differ between winter and summer.
  WallClock::FixUtcOffset(std::nullopt);
  // In this POSIX form CET-1 means one hour ahead of UTC. Summer time runs from the last Sunday of
  // March to the last Sunday of October.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  CultureFix();
  constexpr std::int64_t kLeapDay = 1'709'164'800'000;  // 2024-02-29T00:00Z
  // The second value is the distance from kLeapDay in UTC. Fractions are cut to milliseconds,
  // .4567 to 456. A text without a zone is local: 12:00 on 31 March is already summer time, so it
  // is 10:00 UTC, 31 days and 10 hours on.
  const std::pair<const char*, std::int64_t> cases[] = {
      {"2024-02-29T00:00:00Z", 0},
      {"2024-02-29T01:02:03.4567Z", 3'723'456},
      {"2024-02-29T05:30+05:30", 0},
      {"20240228T2300-0100", 0},
      {"2024-02-29", -kMillisPerHour},
      {"2024-03-31 01:30:00", 31 * kMillisPerDay + 30 * kMillisPerMinute},  // Just before summer time.
      {"2024-03-31 12:00:00", 31 * kMillisPerDay + 10 * kMillisPerHour}};
  for (const auto& [text, sinceLeapDay] : cases) EXPECT_EQ(FromDateTimeUnix(text), kLeapDay + sinceLeapDay) << text;
  // The C locale writes the month first, so 2/29 is 29 February.
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(FromDateTimeUnix("2/29/2024 10:00:00Z"), FromDateTimeUnix("2024-02-29T10:00Z"));
  for (const char* text : {"", "soon", "2023-02-29", "2024-02-29T25:00", "2024-02-29T10:00Zulu"}) {
    EXPECT_THROW(FromDateTimeUnix(text), std::invalid_argument) << text;
  }
}

TEST(Numbers, ShuffleReachesEveryOrderAndLeavesOneElementAlone) {
  const auto shuffled = [](std::vector<int> list) {
    NumbersUtils::Shuffle(list);
    return list;
  };
  NumbersUtils::SeedShuffle(1);
  const std::vector<int> first = shuffled({1, 2, 3, 4, 5, 6});
  NumbersUtils::SeedShuffle(1);
  // Shuffling a single element must draw no random number; otherwise the next shuffle would differ
  // from first.
  shuffled({1});
  EXPECT_EQ(shuffled({1, 2, 3, 4, 5, 6}), first);

  std::set<std::vector<int>> orders;
  // Three elements have 3! = 6 orders. The fixed seed makes these hundred draws the same on each
  // run, so the check cannot fail by chance.
  for (int i = 0; i < 100; ++i) orders.insert(shuffled({1, 2, 3}));
  EXPECT_EQ(orders.size(), 6U);
}

TEST(Delay, RunsAfterFramesSecondsOrAConditionAndEndsWithItsNode) {
  Node* node = Scenes::Load("Main");
  Node* doomed = node->AddChild("Doomed");
  int frame = 0;
  std::map<std::string, int> ranAt;
  const auto note = [&](const char* name) { return [&ranAt, &frame, name] { ranAt[name] = frame; }; };
  // The type of the last argument picks the kind of delay: an int counts frames, a float seconds.
  // Zero frames runs inside the call, while zero seconds waits for the next frame.
  Delay::Execute(node, note("0 frames"), 0);
  Delay::Execute(node, note("2 frames"), 2);
  Delay::Execute(node, note("0 seconds"), 0.0f);
  // Steps of 0.1 seconds first pass 0.35 at the fourth frame.
  Delay::Execute(node, note("seconds"), 0.35f);
  Delay::Execute(node, note("false"), [] { return false; });
  // The action waits while the condition holds and runs one frame after it is first found false:
  // false at 3, run at 4.
  Delay::Execute(node, note("until 3"), [&] { return frame < 3; });
  Delay::Execute(node, nullptr, 1);
  Delay::Execute(node, note("stopped"), 1).Stop();
  Delay::Execute(doomed, note("deactivated"), 1);
  doomed->SetActive(false);
  for (frame = 1; frame < 9; ++frame) Frame::Step(0.1f);
  // Comparing the whole map also proves that the stopped and deactivated delays never ran.
  EXPECT_EQ(ranAt,
            (std::map<std::string, int>{
                {"0 frames", 0}, {"2 frames", 2}, {"0 seconds", 1}, {"seconds", 4}, {"false", 1}, {"until 3", 4}}));
}

// A delay that a component starts for itself may capture it raw: it ends with the component, though the node stays.
TEST(Delay, GivenAnOwnerEndsWithItAsWellAsItsNode) {
  struct Holder : Component {};
  Node* node = Scenes::Load("Main");
  Holder* kept = node->Add<Holder>();
  Holder* doomed = node->Add<Holder>();
  std::vector<std::string> ran;
  const auto note = [&ran](std::string name) { return [&ran, name] { ran.push_back(name); }; };
  for (Holder* owner : {kept, doomed}) {
    const std::string whose = owner == kept ? "kept " : "doomed ";
    Delay::Execute(*owner, note(whose + "seconds"), 0.2f);
    Delay::Execute(*owner, note(whose + "frames"), 2);
    Delay::Execute(*owner, note(whose + "condition"), [] { return false; });
  }
  Delay::Execute(*kept, note("at once"), 0);
  EXPECT_THAT(ran, testing::ElementsAre("at once"));
  // Destroyed before any frame is stepped, so none of its three delays is due yet and none may run
  // later.
  doomed->Destroy();
  for (int frame = 0; frame < 5; ++frame) Frame::Step(0.1f);
  EXPECT_THAT(ran, testing::UnorderedElementsAre("at once", "kept seconds", "kept frames", "kept condition"));
}

TEST(SavedColor, EqualsNearColoursButNoOtherSavedValue) {
  const Vector4Save white;
  // A difference of 0.005 still counts as equal and 0.01 no longer does.
  EXPECT_TRUE(white.Equals(Color{0.995f, 1, 1, 1}));
  EXPECT_FALSE(white.Equals(Color{0.99f, 1, 1, 1}));
  // A second saved value is unequal even when built the same way; only a Color can match.
  EXPECT_FALSE(white.Equals(Vector4Save()));
  EXPECT_EQ(Vector4Save(0, -0.0f, 0, 0).GetHashCode(), 1621820142);
}
