// Runs commands alternately, many times, and prints for each run its wall time and the peak
// resident memory the kernel accounted to it (its own and that of the children it waited for).
// Usage: spawn_time <runs> <warmup> -- cmd1 args... -- cmd2 args... [-- ...]
// Output: one line per run: "<command index> <microseconds> <max RSS in KiB>".
// The environment is passed through unchanged; standard input and output go to /dev/null.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

struct Result {
  bool ok;
  long long micros;
  long maxRssKiB;
};

Result runOnce(std::vector<char*>& argv) {
  // fork, not posix_spawn: a child that shares our memory until exec would be charged our peak.
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return {false, 0, 0};
  if (pid == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  struct rusage ru;
  std::memset(&ru, 0, sizeof ru);
  while (wait4(pid, &status, 0, &ru) < 0) {
    if (errno != EINTR) return {false, 0, 0};
  }
  const auto t1 = std::chrono::steady_clock::now();
  const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return {ok, std::chrono::duration_cast<std::chrono::microseconds>(t1 - t0).count(), ru.ru_maxrss};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || std::strcmp(argv[3], "--") != 0) {
    std::fprintf(stderr, "usage: spawn_time <runs> <warmup> -- cmd args... [-- cmd args...]\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const int warmup = std::atoi(argv[2]);
  std::vector<std::vector<char*>> cmds;
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) {
      cmds.emplace_back();
    } else {
      cmds.back().push_back(argv[i]);
    }
  }
  for (auto& c : cmds) {
    if (c.empty()) {
      std::fprintf(stderr, "spawn_time: empty command\n");
      return 2;
    }
    c.push_back(nullptr);
  }
  for (int i = 0; i < warmup + runs; ++i) {
    // Alternate the order as well, so that no command always runs right after the same other one.
    for (size_t k = 0; k < cmds.size(); ++k) {
      const size_t j = (i % 2) ? cmds.size() - 1 - k : k;
      const Result r = runOnce(cmds[j]);
      if (!r.ok) {
        std::fprintf(stderr, "spawn_time: command %zu failed\n", j);
        return 1;
      }
      if (i >= warmup) std::printf("%zu %lld %ld\n", j, r.micros, r.maxRssKiB);
    }
  }
  return 0;
}
