// Linux and macOS: XDG data folder, atomic replace that never follows a link, xdg-open/open.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "place.h"
#include "real_platform.h"

extern char** environ;

namespace quentor {
namespace {

std::optional<std::string> absoluteEnv(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || v[0] != '/') return std::nullopt;
  return std::string(v);
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Creates a fresh, exclusive temporary file beside the target; never opens an existing name.
int createTemp(int dirfd, const std::string& name, unsigned mode, std::string& tmpName) {
  for (unsigned attempt = 0; attempt < 16; ++attempt) {
    unsigned long salt = static_cast<unsigned long>(std::time(nullptr)) * 2654435761UL +
                         static_cast<unsigned long>(::getpid()) * 40503UL + attempt * 977UL;
    tmpName = "." + name + "." + std::to_string(salt % 1000000007UL) + ".tmp";
    int fd = ::openat(dirfd, tmpName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      static_cast<mode_t>(mode));
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

class PosixPlatform final : public Platform {
 public:
  std::optional<std::string> userDataDir() override {
    if (auto xdg = absoluteEnv("XDG_DATA_HOME")) return xdg;
    if (auto home = absoluteEnv("HOME")) return joinPath(joinPath(*home, ".local", '/'), "share", '/');
    return std::nullopt;
  }

  std::string tempDir() override {
    const char* v = std::getenv("TMPDIR");
    return (v != nullptr && v[0] != '\0') ? std::string(v) : std::string("/tmp");
  }

  char separator() const override { return '/'; }

  void makeDirs(const std::string& path, unsigned mode) override {
    for (size_t pos = path.find('/', 1);; pos = path.find('/', pos + 1)) {
      const std::string part = path.substr(0, pos);
      if (!part.empty()) ::mkdir(part.c_str(), static_cast<mode_t>(mode));
      if (pos == std::string::npos) break;
    }
  }

  // Replaces the file atomically: a temporary file in the same folder, renamed over the target.
  // A link planted at the target is replaced, never followed; a linked or foreign folder is refused.
  bool writeFile(const std::string& path, std::string_view bytes, unsigned mode) override {
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) return false;

    int dirfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dirfd < 0) return false;
    struct stat st;
    const bool ours = ::fstat(dirfd, &st) == 0 && (st.st_uid == ::geteuid() || st.st_uid == 0);
    bool ok = false;
    std::string tmpName;
    int fd = ours ? createTemp(dirfd, name, mode, tmpName) : -1;
    if (fd >= 0) {
      ok = writeAll(fd, bytes) && ::fchmod(fd, static_cast<mode_t>(mode)) == 0;
      ok = (::close(fd) == 0) && ok;
      ok = ok && ::renameat(dirfd, tmpName.c_str(), dirfd, name.c_str()) == 0;
      if (!ok) ::unlinkat(dirfd, tmpName.c_str(), 0);
    }
    ::close(dirfd);
    return ok;
  }

  Command openCommand(const std::string& path) const override {
#ifdef __APPLE__
    return {"open", {path}};
#else
    return {"xdg-open", {path}};
#endif
  }

  void startDetached(const Command& cmd) override {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(cmd.program.c_str()));
    for (const auto& a : cmd.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawnattr_t attr;
    if (posix_spawn_file_actions_init(&fa) != 0) return;
    posix_spawnattr_init(&attr);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
#ifdef POSIX_SPAWN_SETSID
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
#endif
    pid_t pid;
    posix_spawnp(&pid, cmd.program.c_str(), &fa, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&fa);
  }
};

}  // namespace

std::unique_ptr<Platform> makeRealPlatform() { return std::make_unique<PosixPlatform>(); }

}  // namespace quentor
