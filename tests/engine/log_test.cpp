// Lines of the log stay lines: what a file or a server says cannot break one up, fake another or drive the terminal.
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "support/log_capture.h"

namespace {

TEST(LogLines, ControlCharactersAreEscapedAndLengthIsBounded) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"plain words, été, 한국어", "plain words, été, 한국어"},
      {"denied\n12:00:00.000 error: forged", "denied\\n12:00:00.000 error: forged"},
      {"\x1b[2J\x1b[31mred\r\t", "\\x1b[2J\\x1b[31mred\\r\\t"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"\u009b31m and \x7f", "\\x9b31m and \\x7f"},
      {"stray \x9b"
       "31m, cut \xe2\x82"
       " and \xff",
       "stray \\x9b31m, cut \\xe2\\x82 and \\xff"},
  };
  for (const auto& [text, printed] : cases) EXPECT_EQ(Log::Printable(text), printed);

  // A long line is cut before a letter of several bytes, never inside one.
  const std::string longLine = std::string(Log::kMaxLineBytes - 1, 'a') + "é" + std::string(5000, 'b');
  const std::string cut = Log::Printable(longLine);
  EXPECT_EQ(cut, std::string(Log::kMaxLineBytes - 1, 'a') + fmt::format(" ... ({} bytes more)", 5002));

  LogCapture log;
  Log::Warning("The server answered 500: {}", "no\nfake line");
  EXPECT_TRUE(log.Contains("The server answered 500: no\\nfake line"));
  EXPECT_FALSE(log.Contains("\n"));
}

}  // namespace
