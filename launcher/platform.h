#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quentor {

// A program and its arguments, started without a shell.
struct Command {
  std::string program;
  std::vector<std::string> args;
};

// The operating-system services the launcher needs. Paths are UTF-8 text;
// each implementation converts to what its system expects.
class Platform {
 public:
  virtual ~Platform() = default;

  // The per-user data folder the page goes under, or nothing when it is not set.
  virtual std::optional<std::string> userDataDir() = 0;
  // The temporary folder; always answers.
  virtual std::string tempDir() = 0;
  // The separator used to join path components.
  virtual char separator() const = 0;
  // Creates the folder and any missing parents. Failures are left for the write to find.
  virtual void makeDirs(const std::string& path, unsigned mode) = 0;
  // Writes the whole file (creating or replacing it); true when all bytes landed.
  virtual bool writeFile(const std::string& path, std::string_view bytes, unsigned mode) = 0;
  // The command that opens a file in the user's browser.
  virtual Command openCommand(const std::string& path) const = 0;
  // Starts the command detached and hidden; never waits and never reports.
  virtual void startDetached(const Command& cmd) = 0;
};

}  // namespace quentor
