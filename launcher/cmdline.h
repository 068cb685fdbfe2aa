#pragma once
#include <string>

#include "platform.h"

namespace quentor {

// Windows has no argument vector: a process receives one command-line string, which the
// C runtime (and CommandLineToArgvW) splits again. These build that string so that every
// argument comes back exactly as given. Text is UTF-8 in and out; only ASCII bytes matter
// to the rules, so multi-byte characters pass through untouched.

// One argument: unchanged when it needs no quoting, otherwise in double quotes with the
// backslashes before a quote (or before the closing quote) doubled and inner quotes escaped.
std::string quoteArg(const std::string& arg);

// The program name follows simpler rules (it ends at the next quote, backslashes are literal),
// so it is only wrapped in quotes when it holds blanks. Quotes cannot occur in a file name.
std::string quoteProgram(const std::string& program);

// The whole command line: program, then each argument, separated by single spaces.
std::string commandLine(const Command& cmd);

}  // namespace quentor
