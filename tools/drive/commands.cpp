/*
 * Turns one line of text into one call on the harness and one JSON answer. A line is read word by
 * word from a single stream: the first word picks the command, and the command takes its arguments
 * from what is left. Bad input is reported by throwing anywhere below, and RunCommand alone turns
 * that into an error answer.
 */
#include "drive/commands.h"

#include <sstream>

#include "drive/harness.h"
#include "engine/core/json.h"

namespace {

constexpr double kLongestStepSeconds = 24 * 3600;

constexpr std::pair<const char*, Key> kKeys[] = {
    {"escape", Key::Escape},      {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"enter", Key::Enter},
    {"left", Key::Left},          {"right", Key::Right},         {"home", Key::Home},     {"end", Key::End},
    {"selectall", Key::SelectAll}};
constexpr char kKeyNames[] = "escape, backspace, delete, enter, left, right, home, end or selectall";

Key KeyNamed(const std::string& name) {
  for (const auto& [named, key] : kKeys)
    if (name == named) return key;
  throw std::invalid_argument(std::string("expected a key: ") + kKeyNames);
}

class Words {
 public:
  explicit Words(const std::string& line) : stream_(line) {}

  // Skips blanks and reads one value of the type asked for. A missing word and one that does not
  // parse both throw, naming what was expected.
  template <class T>
  T Next(const char* what) {
    T value{};
    if (!(stream_ >> value)) throw std::invalid_argument(fmt::format("expected {}", what));
    return value;
  }
  // The braces matter: they evaluate from left to right, so X is read before Y. Ordinary function
  // arguments have no such order.
  Vec2 Position() { return Vec2{Next<float>("X"), Next<float>("Y")}; }
  bool Switch() {
    const auto word = Next<std::string>("on or off");
    if (word != "on" && word != "off") throw std::invalid_argument("expected on or off");
    return word == "on";
  }
  // Takes the rest of the line, inner blanks included, so names, texts and file paths may hold
  // spaces. Leading blanks are dropped, and a line with nothing left throws.
  std::string Rest(const char* what) {
    std::string rest;
    if (!std::getline(stream_ >> std::ws, rest)) throw std::invalid_argument(fmt::format("expected {}", what));
    return rest;
  }

 private:
  std::istringstream stream_;
};

void Give(Harness& game, Words& words) {
  const auto what = words.Next<std::string>("coins, gems, item or all");
  if (what == "coins") return game.GiveCoins(words.Next<int>("an amount"));
  if (what == "gems") return game.GiveGems(words.Next<int>("an amount"));
  if (what == "item") return game.GiveItem(words.Next<std::int64_t>("an item ID"));
  if (what == "all") return game.GiveAll();
  throw std::invalid_argument("expected coins, gems, item or all");
}

void Act(Harness& game, const std::string& command, Words& words) {
  if (command == "step") {
    const double seconds = words.Next<double>("seconds");
    if (seconds < 0 || seconds > kLongestStepSeconds) throw std::invalid_argument("expected seconds, at most a day's");
    return game.Step(static_cast<float>(seconds));
  }
  if (command == "drag") {
    // Read in a statement of its own, because the order in which two arguments of one call are
    // evaluated is not fixed and the ends of the drag could be swapped.
    const Vec2 from = words.Position();
    return game.Drag(from, words.Position());
  }
  if (command == "start") return game.FinishStartUp();
  if (command == "tap") return game.Tap(words.Position());
  if (command == "hold") return game.Hold(words.Position());
  if (command == "press") return game.Press(words.Rest("a target's name or an item ID"));
  // The target found is dropped; the command only waits, and fails if the target never comes.
  if (command == "wait") return static_cast<void>(game.WaitFor(words.Rest("a target's name or an item ID")));
  if (command == "back") return game.Back();
  if (command == "type") return game.Type(words.Rest("a text"));
  if (command == "key") return game.PressKey(KeyNamed(words.Rest("a key")));
  if (command == "focus") return game.SetFocus(words.Switch());
  if (command == "network") return game.SetNetwork(words.Switch());
  if (command == "skip") return game.SkipClock(words.Next<double>("seconds"));
  if (command == "give") return Give(game, words);
  if (command == "shot") return game.Shot(words.Rest("a file"));
  throw std::invalid_argument("unknown command: " + command);
}

}  // namespace

Json RunCommand(Harness& game, const std::string& line) {
  try {
    Words words(line);
    const auto command = words.Next<std::string>("a command");
    // A command that throws abandons this answer, so "ok" and "error" never appear together.
    Json answer = {{"ok", true}};
    if (command == "look") {
      answer.update(ToJson(game.Look()));
    } else if (command == "state") {
      answer.update(game.State());
    } else if (command == "catalogue") {
      answer.update(game.Catalogue());
    } else {
      // The same stream is handed on with the command word already consumed.
      Act(game, command, words);
    }
    return answer;
  } catch (const std::exception& error) {
    return {{"error", error.what()}};
  }
}
