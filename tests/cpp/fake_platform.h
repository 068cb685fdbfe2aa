#pragma once
#include <chrono>
#include <map>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "platform.h"

namespace quentor {

// One thing in the fake file system: a folder, a file (with its bytes) or a link (with its target).
struct Node {
  enum Kind { kFolder, kFile, kLink } kind = kFile;
  std::string bytes;  // a file's content or a link's target
  unsigned mode = 0;
  Owner owner = Owner::kUser;
  std::chrono::seconds age{0};

  bool operator==(const Node& o) const {
    return kind == o.kind && bytes == o.bytes && mode == o.mode && owner == o.owner && age == o.age;
  }
};

inline void PrintTo(const Node& n, std::ostream* os) {
  static const char* const kinds[] = {"folder", "file", "link"};
  static const char* const owners[] = {"user", "system", "other"};
  *os << kinds[n.kind] << " \"" << n.bytes << "\" mode " << std::oct << n.mode << std::dec << ", "
      << owners[static_cast<int>(n.owner)] << "'s, " << n.age.count() << " s old";
}

inline Node folderNode(Owner owner = Owner::kUser, unsigned mode = 0755) { return {Node::kFolder, "", mode, owner}; }
inline Node fileNode(std::string bytes, Owner owner = Owner::kUser, std::chrono::seconds age = {}) {
  return {Node::kFile, std::move(bytes), 0644, owner, age};
}
inline Node linkNode(std::string target) { return {Node::kLink, std::move(target), 0777}; }

// The step that fails in a folder of the fake.
enum class Fault { kCreateFile, kWrite, kWriteThrows, kClose, kReplace, kRemove };

// An in-memory platform: the file system is a map from full path ('\' between names, drive paths
// only) to node, and each step may be made to fail in a given folder.
class FakePlatform final : public Platform {
 public:
  std::optional<std::string> dataDir = std::string("C:\\Users\\ana\\AppData\\Local");
  std::string temp = "C:\\Temp";
  std::map<std::string, Node> nodes;
  std::map<std::string, Fault> faults;  // by folder path
  std::vector<std::string> created;     // the folder of every file creation asked for, in order
  std::vector<std::string> removed;     // every path removed, in order
  std::vector<Command> started;

  // The files alone, path to bytes, temporary ones included.
  std::map<std::string, std::string> files() const {
    std::map<std::string, std::string> out;
    for (const auto& [path, n] : nodes)
      if (n.kind == Node::kFile) out[path] = n.bytes;
    return out;
  }

  std::optional<std::string> userDataDir() override { return dataDir; }
  std::string tempDir() override { return temp; }
  char separator() const override { return '\\'; }
  bool pathFits(const std::string& path) const override { return path.size() < 260; }

  std::unique_ptr<Folder> openBase(const std::string& path, unsigned mode) override {
    if (path.size() < 3 || path[1] != ':' || path[2] != '\\') return nullptr;
    std::string at = joinPath(path, "", '\\');
    at.pop_back();  // without the trailing separator
    for (size_t pos = at.find('\\', 3);; pos = at.find('\\', pos + 1)) {
      nodes.emplace(at.substr(0, pos), folderNode(Owner::kUser, mode));
      if (pos == std::string::npos) break;
    }
    if (nodes[at].kind == Node::kLink) at = nodes[at].bytes;  // the user's own: followed
    return folderAt(at);
  }

  std::unique_ptr<Folder> openFolder(Folder& parent, const std::string& name, unsigned mode) override {
    const std::string at = in(parent, name);
    nodes.emplace(at, folderNode(Owner::kUser, mode));
    return folderAt(at);
  }

  std::vector<Entry> list(Folder& folder, const std::string& prefix) override {
    std::vector<Entry> out;
    const std::string start = in(folder, prefix);
    for (auto it = nodes.lower_bound(start); it != nodes.end() && it->first.compare(0, start.size(), start) == 0; ++it) {
      const std::string name = it->first.substr(folderPath(folder).size() + 1);
      if (name.find('\\') == std::string::npos)
        out.push_back({name, it->second.kind == Node::kFile, it->second.owner, it->second.age});
    }
    return out;
  }

  NewFile createFile(Folder& folder, const std::string& prefix, const std::string& suffix, unsigned mode) override {
    created.push_back(folderPath(folder));
    if (fails(folder, Fault::kCreateFile)) return {};
    NewFile made;
    do made.name = prefix + std::to_string(++serial_) + suffix;
    while (nodes.count(in(folder, made.name)));
    nodes[in(folder, made.name)] = {Node::kFile, "", mode};
    made.file = std::make_unique<FakeFile>(folderPath(folder), in(folder, made.name));
    return made;
  }

  // A failing write leaves half the bytes in the file, as a full disk would.
  bool write(File& file, std::string_view bytes) override {
    const auto& f = static_cast<FakeFile&>(file);
    const bool throws = fails(f.folder, Fault::kWriteThrows), fail = throws || fails(f.folder, Fault::kWrite);
    nodes[f.path].bytes += std::string(fail ? bytes.substr(0, bytes.size() / 2) : bytes);
    if (throws) throw std::bad_alloc();
    return !fail;
  }

  bool close(File& file) override {
    return !fails(static_cast<FakeFile&>(file).folder, Fault::kClose);
  }

  bool replace(Folder& folder, const std::string& from, const std::string& to) override {
    if (fails(folder, Fault::kReplace) || !nodes.count(in(folder, from))) return false;
    if (nodes.count(in(folder, to)) && nodes[in(folder, to)].kind == Node::kFolder) return false;
    nodes[in(folder, to)] = nodes[in(folder, from)];
    nodes.erase(in(folder, from));
    return true;
  }

  bool remove(Folder& folder, const std::string& name) override {
    const std::string at = in(folder, name);
    if (fails(folder, Fault::kRemove) || !nodes.count(at) || nodes[at].kind == Node::kFolder) return false;
    nodes.erase(at);
    removed.push_back(at);
    return true;
  }

  Command openCommand(const std::string& path) const override {
    return {"rundll32", {"url.dll,FileProtocolHandler", path}};
  }
  void startDetached(const Command& cmd) override { started.push_back(cmd); }

 private:
  struct FakeFolder final : Folder {
    FakeFolder(std::string p, Owner owner) : Folder(owner), path(std::move(p)) {}
    std::string path;
  };
  struct FakeFile final : File {
    FakeFile(std::string dir, std::string p) : folder(std::move(dir)), path(std::move(p)) {}
    std::string folder, path;
  };

  static const std::string& folderPath(Folder& folder) { return static_cast<FakeFolder&>(folder).path; }
  static std::string in(Folder& folder, const std::string& name) { return folderPath(folder) + '\\' + name; }
  bool fails(const std::string& folder, Fault step) const {
    const auto it = faults.find(folder);
    return it != faults.end() && it->second == step;
  }
  bool fails(Folder& folder, Fault step) const { return fails(folderPath(folder), step); }
  // A plain folder at the path, as the platform hands it out; nothing for a link or a file.
  std::unique_ptr<Folder> folderAt(const std::string& at) {
    const auto it = nodes.find(at);
    if (it == nodes.end() || it->second.kind != Node::kFolder) return nullptr;
    return std::make_unique<FakeFolder>(at, it->second.owner);
  }

  unsigned serial_ = 0;
};

}  // namespace quentor
