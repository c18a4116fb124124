/*
 * Checks that the seeds are understood, then makes damaged copies of them and gives each to its
 * reader within bounds on time and memory. The damage comes from one seeded generator, so the same
 * seed, targets and words give the same inputs. The calling thread and a watchdog share the
 * current input and its start time under a mutex; the time is set only while an input is being
 * tried. The first input that fails ends the run.
 */
#include "fuzz/fuzzer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include "fuzz/allocations.h"
#include "support/long_form.h"

namespace {

constexpr std::string_view kDigits = "0123456789", kSeparators = ",;|!";
constexpr std::size_t kDeepNesting = 60'000;
// A parser that builds a value for each bracket of a mebibyte takes far beyond the bound on an input below.
constexpr std::size_t kOpenBrackets = 1 << 20;

// clang-format off
constexpr std::array kNumbers{
    "0", "1", "2", "3", "7", "18", "-1", "-0", "255", "65535", "65536", "2147483647", "2147483648", "-2147483648",
    "4294967295", "9223372036854775807", "-9223372036854775808", "18446744073709551615", "99999999999999999999999",
    "0.5", "1e38", "-1e38", "1e39", "1e-45", "1e999", "NaN", "inf", ""};
constexpr std::array kValues{
    "null", "true", "\"\"", "[]", "{}", "[null]", "[[]]", "{\"\":0}", "\"\\u0000\"", "\"\\ud800\"", "\"{0}%s\"",
    "\"\xff\xfe\"", "\"1\"", "-1", "0.5"};
// clang-format on

class Mutator {
 public:
  // Keeps a reference to the words, so the list must outlive the mutator.
  Mutator(int seed, const std::vector<std::string>& words) : random_(seed), words_(words) {}

  std::string Damage(std::string text) {
    do {
      DamageOnce(text);
    } while (Below(5) < 2);
    return text;
  }

 private:
  struct Span {
    std::size_t from, size;
  };

  // The limit must be above zero.
  std::size_t Below(std::size_t limit) { return random_() % limit; }
  std::string AnyOf(const auto& list) { return list[Below(list.size())]; }

  // What follows the next of the characters, from a random place on; the end when there is none.
  std::size_t After(const std::string& text, std::string_view characters) {
    // A miss gives npos, which the minimum turns into the last index, so that one more is the end:
    // in "a:1" a search for ':' from 0 gives 2, and from 2 it gives 3.
    return std::min(text.find_first_of(characters, Below(text.size() + 1)), text.size() - 1) + 1;
  }

  Span AnyNumber(const std::string& text) {
    // A hit inside a number is widened to both sides: from the 2 of "x=-12.5;" it becomes "-12.5".
    // Without a digit ahead, the search starts from the end of the text.
    std::size_t from = std::min(text.find_first_of(kDigits, Below(text.size() + 1)), text.size());
    while (from > 0 && std::string_view("0123456789-.").find(text[from - 1]) != text.npos) --from;
    return {from, std::min(text.find_first_not_of("0123456789-.", from), text.size()) - from};
  }

  // Up to the separator or the closing bracket that ends it.
  static Span EntryAt(const std::string& text, std::size_t from) {
    std::size_t end = from;
    for (int depth = 0; end < text.size(); ++end) {
      // Separators inside brackets don't count: "[1,2],3" gives "[1,2]", while "2],3" stops at the
      // bracket opened before it and gives "2".
      depth += (text[end] == '[' || text[end] == '{') - (text[end] == ']' || text[end] == '}');
      if (depth < 0 || (depth == 0 && kSeparators.find(text[end]) != kSeparators.npos)) break;
    }
    return {from, end - from};
  }

  void DamageOnce(std::string& text) {
    if (text.empty()) text = AnyOf(kValues);
    const auto put = [&](Span span, const std::string& with) { text.replace(span.from, span.size, with); };
    const auto copy = [&](Span span) { return text.substr(span.from, span.size); };
    // The spans are taken before the text changes, and each roll makes one change, so none of them
    // goes stale.
    const Span number = AnyNumber(text), value = EntryAt(text, After(text, ":[="));
    Span entry = EntryAt(text, After(text, kSeparators));
    // Takes in the separator in front, so that doubling the last entry of "1,2" gives "1,2,2" and
    // dropping it gives "1". After() returns at least 1 here, since the text isn't empty.
    entry = {entry.from - 1, entry.size + 1};
    const std::size_t anywhere = Below(text.size());

    // The limits are cumulative thousandths: 300 - 4 = 296 rolls in a thousand swap in a listed
    // number, while 2 nest deeply.
    const std::size_t roll = Below(1000);
    if (roll < 2) return put(value, std::string(kDeepNesting, '[') + std::string(kDeepNesting, ']'));
    if (roll < 4) return put(value, std::string(kOpenBrackets, '['));
    if (roll < 300) return put(number, AnyOf(kNumbers));
    if (roll < 400) return put(number, copy(AnyNumber(text)));
    if (roll < 500) return put(value, AnyOf(kValues));
    if (roll < 550) return put(value, copy(EntryAt(text, After(text, ":[="))));
    if (roll < 630) return put(entry, "");
    if (roll < 710) return put({entry.from, 0}, copy(entry));
    if (roll < 850) return put({anywhere, 0}, words_.empty() ? AnyOf(kNumbers) : AnyOf(words_));
    if (roll < 890) return put({anywhere, 0}, copy({Below(text.size()), Below(40)}));
    if (roll < 920) return put({anywhere, Below(20)}, "");
    if (roll < 940) return text.resize(anywhere);
    text[anywhere] = static_cast<char>(Below(256));
  }

  std::mt19937_64 random_;
  const std::vector<std::string>& words_;
};

}  // namespace

void Fuzz(const std::vector<FuzzTarget>& targets, const std::vector<std::string>& words) {
  for (const FuzzTarget& target : targets) ASSERT_TRUE(target.read(target.seed)) << "a bad seed: " << target.seed;

  const int inputs = FromEnvironment("ZOVASTYLE_FUZZ_INPUTS", 3000);
  const bool printEach = FromEnvironment("ZOVASTYLE_FUZZ_PRINT", 0);
  Mutator mutator(FromEnvironment("ZOVASTYLE_RANDOM_SEED", 1), words);
  // Far above what any reader should need, and far below what would hold up a player or a server.
  const auto inputSeconds = std::chrono::seconds(FromEnvironment("ZOVASTYLE_FUZZ_INPUT_SECONDS", 10));
  const std::size_t maxHeldBytes = std::size_t(FromEnvironment("ZOVASTYLE_FUZZ_INPUT_MB", 48)) << 20;
  // An input that never ends would hold the run until its time-out, with nothing to say which it was.
  std::mutex watched;
  std::string input;
  std::optional<std::chrono::steady_clock::time_point> start;
  // Declared after what it reads, so that it is stopped and joined before those are destroyed.
  const std::jthread watchdog([&](std::stop_token stop) {
    while (!stop.stop_requested()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      const std::lock_guard lock(watched);
      if (start && std::chrono::steady_clock::now() - *start > 3 * inputSeconds) {
        std::cerr << "an input has run for three times its limit: " << testing::PrintToString(input.substr(0, 2000))
                  << std::endl;
        std::abort();
      }
    }
  });
  int understood = 0;
  for (int i = 0; i < inputs; ++i) {
    const FuzzTarget& target = targets[i % targets.size()];
    {
      const std::lock_guard lock(watched);
      input = mutator.Damage(target.seed);
      start = std::chrono::steady_clock::now();
    }
    if (printEach) std::cerr << testing::PrintToString(input) << '\n';
    // Starts after the input is built, so that only what the reader takes on top of it is
    // measured.
    Allocations::StartCounting();
    EXPECT_NO_THROW(understood += target.read(input));
    const auto took = std::chrono::steady_clock::now() - *start;
    {
      const std::lock_guard lock(watched);
      // With no start set, the watchdog passes over the time between inputs.
      start.reset();
    }
    EXPECT_LE(took, inputSeconds) << "the input took " << std::chrono::duration<double>(took).count() << " s";
    const std::size_t held = Allocations::PeakBytesSinceStart();
    EXPECT_LE(held, target.maxHeldBytes ? target.maxHeldBytes : maxHeldBytes)
        << "the input of " << input.size() << " bytes held " << (held >> 20) << " MB at once";
    ASSERT_FALSE(testing::Test::HasFailure()) << "input " << i << ": " << testing::PrintToString(input.substr(0, 2000));
  }
  std::cout << inputs << " inputs, " << understood << " understood\n";
  // Of 3000 inputs more than 150 must be understood, and at least one refused.
  EXPECT_GT(understood, inputs / 20);
  EXPECT_LT(understood, inputs);
}
