#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "path.h"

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

  // The per-user data folder the page goes under, or nothing when it is unset or not absolute.
  virtual std::optional<std::string> userDataDir() = 0;
  // The temporary folder, always an absolute path.
  virtual std::string tempDir() = 0;
  // The separator used to join path components.
  virtual char separator() const = 0;
  // Places the bytes at the location; true only when the whole file is there.
  //  - The base folder is the user's own: it is created with any missing parents, and links in it
  //    or above it are followed.
  //  - Each folder below it is created when missing (dirMode) and entered without following a
  //    link; a link there, or a folder owned by another user, fails the write.
  //  - A path longer than the system allows fails the write.
  //  - The file is written under a new name beside the target and then moved over it, so a failed
  //    write leaves the old file as it was and no partial file behind. Temporary files that runs
  //    killed before the move left in that folder are removed first.
  virtual bool placeFile(const Location& where, std::string_view bytes, unsigned dirMode, unsigned fileMode) = 0;
  // The command that opens a file in the user's browser.
  virtual Command openCommand(const std::string& path) const = 0;
  // Starts the command detached and hidden; never waits and never reports.
  virtual void startDetached(const Command& cmd) = 0;
};

}  // namespace quentor
