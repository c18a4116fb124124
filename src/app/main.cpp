/*
 * Parses the command line, opens the window, builds the app and runs it until the window closes,
 * then saves. A standard exception on the way is printed and ends the run with code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/app.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/window/window.h"
#include "platform/app_version.h"

int main(int argc, char** argv) {
  App::Options options;
  std::vector<int> size{0, 0};
  bool verbose = false;
  CLI::App cli("Zovastyle: a dress-up and fashion-show game.");
  cli.add_option("--data", options.dataFolder, "The folder for saves and settings");
  // "540x960" gives 540 and 960, each checked against the range; without the option both stay 0.
  cli.add_option("--size", size, "The window, as 540x960")->delimiter('x')->expected(2)->check(CLI::Range(180, 8192));
  cli.add_option("--language", options.language, "A language's name, as German");
  cli.add_option("--server", options.server, "A game server's address");
  cli.add_flag("--verbose", verbose, "Print the whole log");
  cli.set_version_flag("--version", AppVersion());
  // Returns from main on --help, --version or a bad argument, before a window opens.
  CLI11_PARSE(cli, argc, argv);
  Log::SetLevel(verbose ? Log::Level::Debug : Log::Level::Info);

  try {
    Window window({.title = "Zovastyle", .size = {size[0], size[1]}});
    if (const auto icon = Picture::Load(ContentFolder() / "sprites/ui/app_icon.png")) window.SetIcon(*icon);
    App app(options);
    const Subscription focus = window.onFocusChanged.Add([&](bool focused) { app.SetFocus(focused); });
    window.Run();
    app.SaveForQuit();
  } catch (const std::exception& error) {
    std::cerr << "The game cannot start: " << error.what() << '\n';
    return 1;
  }
}
