#include "cmdline.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace quentor {
namespace {

struct QuoteCase {
  const char* what;
  std::string arg;
  std::string quoted;
};

const QuoteCase kQuoteCases[] = {
    {"plain path", "C:\\Users\\ana\\AppData\\Local\\Orvanta\\Quentor\\OVT_Quentor.html",
     "C:\\Users\\ana\\AppData\\Local\\Orvanta\\Quentor\\OVT_Quentor.html"},
    {"handler entry point", "url.dll,FileProtocolHandler", "url.dll,FileProtocolHandler"},
    {"spaces", "C:\\Users\\Ana Lima\\AppData\\Local\\x.html", "\"C:\\Users\\Ana Lima\\AppData\\Local\\x.html\""},
    {"non-ASCII, no blank", "C:\\Users\\Zoë\\ページ.html", "C:\\Users\\Zoë\\ページ.html"},
    {"non-ASCII and a space", "C:\\Users\\José María\\x.html", "\"C:\\Users\\José María\\x.html\""},
    {"ideographic space is no separator", "C:\\ユーザー\u3000名\\x.html", "C:\\ユーザー\u3000名\\x.html"},
    {"trailing backslash, no blank", "C:\\Temp\\", "C:\\Temp\\"},
    {"trailing backslash with a space", "C:\\Program Files\\", "\"C:\\Program Files\\\\\""},
    {"two trailing backslashes with a space", "C:\\a b\\\\", "\"C:\\a b\\\\\\\\\""},
    {"UNC path with a space", "\\\\server\\share\\a b\\x.html", "\"\\\\server\\share\\a b\\x.html\""},
    {"backslashes inside stay single", "a\\\\b c", "\"a\\\\b c\""},
    {"empty", "", "\"\""},
    {"tab", "a\tb", "\"a\tb\""},
    {"quotes", "say \"hi\"", "\"say \\\"hi\\\"\""},
    {"backslash before a quote", "a\\\"b", "\"a\\\\\\\"b\""},
    {"quote at the end", "x\"", "\"x\\\"\""},
};

// Splits the arguments after the program name the way the Windows C runtime and
// CommandLineToArgvW do; written from their documented rules, independent of the code under test.
std::vector<std::string> splitArgs(const std::string& line) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;  // program name (unquoted here)
  for (;;) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::string arg;
    bool inQuotes = false;
    while (i < line.size() && (inQuotes || (line[i] != ' ' && line[i] != '\t'))) {
      size_t n = 0;
      while (i < line.size() && line[i] == '\\') ++n, ++i;
      if (i < line.size() && line[i] == '"') {
        arg.append(n / 2, '\\');
        if (n % 2 == 1) {
          arg += '"';
        } else if (inQuotes && i + 1 < line.size() && line[i + 1] == '"') {
          arg += '"';
          ++i;
        } else {
          inQuotes = !inQuotes;
        }
        ++i;
      } else {
        arg.append(n, '\\');
        if (i < line.size() && (inQuotes || (line[i] != ' ' && line[i] != '\t'))) arg += line[i++];
      }
    }
    out.push_back(arg);
  }
  return out;
}

void PrintTo(const QuoteCase& c, std::ostream* os) { *os << c.what; }

class Quoting : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(Quoting, QuotesTheArgumentAsExpected) {
  EXPECT_EQ(quoteArg(GetParam().arg), GetParam().quoted);
}

TEST_P(Quoting, ArgumentReadsBackUnchangedFromTheCommandLine) {
  const Command cmd{"rundll32", {"url.dll,FileProtocolHandler", GetParam().arg, "last"}};
  EXPECT_EQ(splitArgs(commandLine(cmd)), cmd.args);
}

// The test's name is the case's description, each run of other characters turned into one '_'.
std::string caseName(const ::testing::TestParamInfo<QuoteCase>& info) {
  std::string name;
  for (const char* p = info.param.what; *p; ++p) {
    const bool word = std::isalnum(static_cast<unsigned char>(*p));
    if (word) name += *p;
    else if (!name.empty() && name.back() != '_') name += '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(AwkwardArguments, Quoting, ::testing::ValuesIn(kQuoteCases), caseName);

TEST(CommandLine, OpenerWithAPathHoldingSpaces) {
  const Command cmd{"rundll32",
                    {"url.dll,FileProtocolHandler",
                     "C:\\Users\\Ana María\\AppData\\Local\\Orvanta\\Quentor\\OVT_Quentor.html"}};
  EXPECT_EQ(commandLine(cmd),
            "rundll32 url.dll,FileProtocolHandler "
            "\"C:\\Users\\Ana María\\AppData\\Local\\Orvanta\\Quentor\\OVT_Quentor.html\"");
}

TEST(QuoteProgram, QuotedOnlyWhenItHoldsBlanks) {
  EXPECT_EQ(quoteProgram("rundll32"), "rundll32");
  EXPECT_EQ(quoteProgram("C:\\Windows\\System32\\rundll32.exe"), "C:\\Windows\\System32\\rundll32.exe");
  // The program name is read up to the next quote with backslashes literal: nothing is escaped.
  EXPECT_EQ(quoteProgram("C:\\Program Files\\Tools\\run.exe"), "\"C:\\Program Files\\Tools\\run.exe\"");
  EXPECT_EQ(quoteProgram(""), "\"\"");
}

}  // namespace
}  // namespace quentor
