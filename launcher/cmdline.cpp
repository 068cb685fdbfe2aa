#include "cmdline.h"

namespace quentor {
namespace {

bool needsQuotes(const std::string& s) {
  return s.empty() || s.find_first_of(" \t\n\v\"") != std::string::npos;
}

}  // namespace

std::string quoteArg(const std::string& arg) {
  if (!needsQuotes(arg)) return arg;
  std::string out = "\"";
  size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') {
      // 2n+1 backslashes: the n originals survive and the quote stays a literal character.
      out.append(2 * backslashes + 1, '\\');
    } else {
      out.append(backslashes, '\\');
    }
    backslashes = 0;
    out += c;
  }
  // Before the closing quote, 2n backslashes read back as n.
  out.append(2 * backslashes, '\\');
  out += '"';
  return out;
}

std::string quoteProgram(const std::string& program) {
  if (!program.empty() && program.find_first_of(" \t") == std::string::npos) return program;
  return "\"" + program + "\"";
}

std::string commandLine(const Command& cmd) {
  std::string line = quoteProgram(cmd.program);
  for (const auto& a : cmd.args) {
    line += ' ';
    line += quoteArg(a);
  }
  return line;
}

}  // namespace quentor
