#pragma once
#include <chrono>
#include <memory>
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

// Whose a folder or file is, as far as the launcher cares: the user's, the system's (root owns a
// shared temporary folder), or another user's.
enum class Owner { kUser, kSystem, kOther };

// A folder the platform holds open; files are named relative to it, so that nothing swapped in
// above it afterwards changes where they land. Handles go back only to the platform that made them.
class Folder {
 public:
  explicit Folder(Owner owner) : owner_(owner) {}
  virtual ~Folder() = default;
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  Owner owner() const { return owner_; }

 private:
  Owner owner_;
};

// A file the platform holds open for writing; closed when dropped.
class File {
 public:
  File() = default;
  virtual ~File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
};

// A file created under a name nobody used before; `file` is empty when none could be created.
struct NewFile {
  std::string name;
  std::unique_ptr<File> file;
};

// An entry of a folder as a listing finds it, links not followed.
struct Entry {
  std::string name;
  bool plainFile;  // a regular file: not a folder, not a link
  Owner owner;
  std::chrono::seconds age;  // since its last write
};

// The operating-system services the launcher needs: where things go, small file-system steps
// (the placing sequence over them is place_file.h, written once for every system) and the opener.
// Paths and names are UTF-8 text; each implementation converts to what its system expects.
class Platform {
 public:
  virtual ~Platform() = default;

  // The per-user data folder the page goes under, or nothing when it is unset or not absolute.
  virtual std::optional<std::string> userDataDir() = 0;
  // The temporary folder, always an absolute path.
  virtual std::string tempDir() = 0;
  // The separator used to join path components.
  virtual char separator() const = 0;
  // Whether a full path is short enough for the system (and for the programs it is handed to).
  virtual bool pathFits(const std::string& path) const = 0;

  // Opens the base folder, creating it and its missing parents (mode). Links in it and above it
  // are followed: this part of the path is the user's own choice. Nothing when the path is not
  // absolute or no folder can be had there.
  virtual std::unique_ptr<Folder> openBase(const std::string& path, unsigned mode) = 0;
  // Opens the folder `name` in `parent`, creating it (mode) when missing, without following a
  // link. Nothing for a link or anything else that is not a plain folder.
  virtual std::unique_ptr<Folder> openFolder(Folder& parent, const std::string& name, unsigned mode) = 0;
  // The entries of the folder whose names begin with `prefix`.
  virtual std::vector<Entry> list(Folder& folder, const std::string& prefix) = 0;
  // Creates a file named prefix + a part of the platform's choosing + suffix, exclusively: it
  // never opens a name that already stands in the folder.
  virtual NewFile createFile(Folder& folder, const std::string& prefix, const std::string& suffix, unsigned mode) = 0;
  // Writes all the bytes; false when any could not be written.
  virtual bool write(File& file, std::string_view bytes) = 0;
  // Closes the file, with its mode set; false when that fails (for a written file, a lost write).
  virtual bool close(File& file) = 0;
  // Moves the file `from` over `to` in one step; a link standing at `to` is replaced, never followed.
  virtual bool replace(Folder& folder, const std::string& from, const std::string& to) = 0;
  // Removes the file (or link) `name`; never a folder.
  virtual bool remove(Folder& folder, const std::string& name) = 0;

  // The command that opens a file in the user's browser.
  virtual Command openCommand(const std::string& path) const = 0;
  // Starts the command detached and hidden; never waits and never reports.
  virtual void startDetached(const Command& cmd) = 0;
};

}  // namespace quentor
