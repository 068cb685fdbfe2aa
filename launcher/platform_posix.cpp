// Linux and macOS: the XDG data folder, folders below it entered without following a link, an
// atomic replace of the file, and the opener (xdg-open, or open on macOS) found through absolute
// PATH entries only.
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "path.h"
#include "real_platform.h"

extern char** environ;

namespace quentor {
namespace {

// A file descriptor closed when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd& operator=(Fd&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Fd() { close(); }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // Closes now; false when the close reports an error (for a written file, a lost write).
  bool close() {
    if (fd_ < 0) return true;
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// An environment value that is an absolute path; a relative one counts as unset, since it would
// depend on the folder the launcher happens to be started in.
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

// Creates the base folder and its missing parents. Links on the way are followed: this part of
// the path is the user's own choice. Failures are left for the open that follows to find.
void makeParents(const std::string& path, mode_t mode) {
  for (size_t pos = path.find('/', 1);; pos = path.find('/', pos + 1)) {
    const std::string part = path.substr(0, pos);
    if (!part.empty()) ::mkdir(part.c_str(), mode);
    if (pos == std::string::npos) break;
  }
}

// Enters the folder `name` below `parent`, creating it when missing. A link, anything that is not
// a folder, and a folder that belongs to another user are refused.
Fd enterDir(int parent, const std::string& name, mode_t mode) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) return Fd();
  ::mkdirat(parent, name.c_str(), mode);
  Fd dir(::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat st;
  if (!dir || ::fstat(dir.get(), &st) != 0 || st.st_uid != ::geteuid()) return Fd();
  return dir;
}

// The temporary files this launcher writes before moving them over `name`.
bool isTempOf(const std::string& entry, const std::string& name) {
  const std::string prefix = "." + name + ".", suffix = ".tmp";
  return entry.size() > prefix.size() + suffix.size() && entry.compare(0, prefix.size(), prefix) == 0 &&
         entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Removes what a run killed between writing its temporary file and moving it left behind: our own
// regular files, older than a minute (a younger one may belong to a run still writing).
void removeLeftovers(int dirfd, const std::string& name) {
  const int copy = ::fcntl(dirfd, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return;
  DIR* d = ::fdopendir(copy);
  if (d == nullptr) {
    ::close(copy);
    return;
  }
  const std::time_t cutoff = std::time(nullptr) - 60;
  while (const dirent* e = ::readdir(d)) {
    if (!isTempOf(e->d_name, name)) continue;
    struct stat st;
    if (::fstatat(dirfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_mtime <= cutoff) ::unlinkat(dirfd, e->d_name, 0);
  }
  ::closedir(d);
}

// Creates a fresh, exclusive temporary file beside the target; never opens an existing name.
Fd createTemp(int dirfd, const std::string& name, mode_t mode, std::string& tmpName) {
  for (unsigned attempt = 0; attempt < 16; ++attempt) {
    unsigned long salt = static_cast<unsigned long>(std::time(nullptr)) * 2654435761UL +
                         static_cast<unsigned long>(::getpid()) * 40503UL + attempt * 977UL;
    tmpName = "." + name + "." + std::to_string(salt % 1000000007UL) + ".tmp";
    Fd fd(::openat(dirfd, tmpName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (fd || errno != EEXIST) return fd;
  }
  return Fd();
}

// The program's full path, searched in the absolute PATH entries only: an empty or relative entry
// would mean the current folder, where anyone may have left a program of that name.
std::optional<std::string> findProgram(const std::string& name) {
  const char* v = std::getenv("PATH");
  const std::string list = v != nullptr ? v : "/usr/bin:/bin";
  size_t start = 0;
  for (;;) {
    const size_t end = list.find(':', start);
    const std::string dir = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!dir.empty() && dir[0] == '/') {
      const std::string candidate = joinPath(dir, name, '/');
      struct stat st;
      if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
        return candidate;
    }
    if (end == std::string::npos) return std::nullopt;
    start = end + 1;
  }
}

class PosixPlatform final : public Platform {
 public:
  std::optional<std::string> userDataDir() override {
    if (auto xdg = absoluteEnv("XDG_DATA_HOME")) return xdg;
    if (auto home = absoluteEnv("HOME")) return joinPath(joinPath(*home, ".local", '/'), "share", '/');
    return std::nullopt;
  }

  std::string tempDir() override { return absoluteEnv("TMPDIR").value_or("/tmp"); }

  char separator() const override { return '/'; }

  bool placeFile(const Location& where, std::string_view bytes, unsigned dirMode, unsigned fileMode) override {
    if (where.base.empty() || where.base[0] != '/') return false;
    if (where.name.empty() || where.name.find('/') != std::string::npos) return false;
    if (pathOf(where, '/').size() >= PATH_MAX) return false;

    makeParents(where.base, static_cast<mode_t>(dirMode));
    Fd dir(::open(where.base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (const auto& d : where.dirs) {
      if (!dir) return false;
      dir = enterDir(dir.get(), d, static_cast<mode_t>(dirMode));
    }
    // The folder the file lands in is the user's own, or a shared one the system owns (/tmp).
    struct stat st;
    if (!dir || ::fstat(dir.get(), &st) != 0 || (st.st_uid != ::geteuid() && st.st_uid != 0)) return false;

    removeLeftovers(dir.get(), where.name);
    std::string tmpName;
    Fd file = createTemp(dir.get(), where.name, static_cast<mode_t>(fileMode), tmpName);
    if (!file) return false;
    bool ok = writeAll(file.get(), bytes) && ::fchmod(file.get(), static_cast<mode_t>(fileMode)) == 0;
    ok = file.close() && ok;
    // rename replaces a link planted at the target rather than following it.
    ok = ok && ::renameat(dir.get(), tmpName.c_str(), dir.get(), where.name.c_str()) == 0;
    if (!ok) ::unlinkat(dir.get(), tmpName.c_str(), 0);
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
    const std::optional<std::string> program = findProgram(cmd.program);
    if (!program) return;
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
    posix_spawn(&pid, program->c_str(), &fa, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&fa);
  }
};

}  // namespace

std::unique_ptr<Platform> makeRealPlatform() { return std::make_unique<PosixPlatform>(); }

}  // namespace quentor
