#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform.h"

namespace quentor {

// An in-memory platform: folders and files live in maps, and every request is recorded.
class FakePlatform final : public Platform {
 public:
  std::optional<std::string> dataDir = std::string("C:\\Users\\ana\\AppData\\Local");
  std::string temp = "C:\\Temp";
  std::set<std::string> unwritable;  // paths whose write fails (locked, no permission, disk full)
  std::map<std::string, std::string> files;
  std::vector<std::string> madeDirs;
  std::vector<std::string> writes;  // every attempted write, in order
  std::vector<Command> started;

  std::optional<std::string> userDataDir() override { return dataDir; }
  std::string tempDir() override { return temp; }
  char separator() const override { return '\\'; }
  void makeDirs(const std::string& path, unsigned) override { madeDirs.push_back(path); }
  bool writeFile(const std::string& path, std::string_view bytes, unsigned) override {
    writes.push_back(path);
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
