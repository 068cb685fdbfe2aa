#pragma once
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform.h"

namespace quentor {

// An in-memory platform: files live in a map keyed by full path, and every request is recorded.
class FakePlatform final : public Platform {
 public:
  std::optional<std::string> dataDir = std::string("C:\\Users\\ana\\AppData\\Local");
  std::string temp = "C:\\Temp";
  std::set<std::string> unwritable;  // paths whose write fails (locked, a link below the base, disk full)
  std::set<std::string> throwing;    // paths whose write throws (out of memory)
  std::map<std::string, std::string> files;
  std::vector<std::string> writes;  // every attempted write, by full path, in order
  std::vector<Command> started;

  std::optional<std::string> userDataDir() override { return dataDir; }
  std::string tempDir() override { return temp; }
  char separator() const override { return '\\'; }
  bool placeFile(const Location& where, std::string_view bytes, unsigned dirMode, unsigned fileMode) override {
    const std::string path = pathOf(where, '\\');
    writes.push_back(path);
    if (dirMode != 0755 || fileMode != 0644) return false;
    if (throwing.count(path)) throw std::bad_alloc();
    if (unwritable.count(path)) return false;
    files[path] = std::string(bytes);
    return true;
  }
  Command openCommand(const std::string& path) const override {
    return {"rundll32", {"url.dll,FileProtocolHandler", path}};
  }
  void startDetached(const Command& cmd) override { started.push_back(cmd); }
};

}  // namespace quentor
