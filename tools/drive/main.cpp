/*
 * Runs the game from standard input: each line goes to RunCommand, and its JSON answer is printed
 * on one line until the input ends. The forced device id and the log level are set before the
 * Harness is built.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/commands.h"
#include "drive/harness.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "platform/device_identifier.h"

int main(int argc, char** argv) {
  HarnessOptions options;
  std::vector<int> size{540, 960};
  bool verbose = false;
  CLI::App cli("Zovastyle with a stepped clock and no display. One command a line; see docs/driver.md.");
  cli.add_option("--data", options.data, "The player's data folder")->required();
  cli.add_option("--size", size, "The screen, as 540x960")->delimiter('x')->expected(2)->check(CLI::Range(64, 8192));
  cli.add_option("--seed", options.seed, "The seed of every random draw");
  cli.add_option("--language", options.language, "A language's name, as German");
  cli.add_option("--server", options.server, "A game server's address");
  cli.add_option("--clock", options.clockMillis, "Where the wall clock starts, in UTC milliseconds");
  std::string machine;
  cli.add_option("--machine", machine, "Stands for another machine: the device id that earlier versions worked out");
  cli.add_flag("--skip-tutorial", options.skipTutorial, "Start a new player after the tutorial");
  cli.add_flag("--verbose", verbose, "Print the whole log");
  CLI11_PARSE(cli, argc, argv);
  options.size = {size[0], size[1]};
  if (!machine.empty()) DeviceIdentifier::Force(machine);
  Log::SetLevel(verbose ? Log::Level::Debug : Log::Level::Info);

  const auto answer = [](const Json& json) {
    // An indent of -1 keeps the answer on one line, and invalid UTF-8 is replaced instead of
    // throwing. The flush of endl lets a program waiting on a pipe read each answer at once.
    std::cout << json.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  };
  try {
    Harness game(options);
    for (std::string line; std::getline(std::cin, line);) answer(RunCommand(game, line));
  } catch (const std::exception& error) {
    // An exception ends the session with one last JSON line and exit code 1.
    answer({{"error", error.what()}});
    return 1;
  }
}
