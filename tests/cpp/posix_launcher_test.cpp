// Runs the real launcher binary in a private folder tree with a stub opener first on PATH.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeText(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

struct Outcome {
  int status = -1;
  std::string out, err;
  std::vector<std::string> openerArgs;  // empty when the opener never ran
};

class PosixLauncher : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/quentor-test-XXXXXX";
    root = fs::path(mkdtemp(tmpl));
    fs::create_directories(root / "bin");
    fs::create_directories(root / "tmp");
    fs::create_directories(root / "home");
    // The stub records its argument count and arguments, one per line, then renames into place.
    writeText(root / "bin" / "xdg-open",
              "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$STUB_LOG.part\"\n"
              "mv \"$STUB_LOG.part\" \"$STUB_LOG\"\n");
    fs::permissions(root / "bin" / "xdg-open", fs::perms(0755));
    page = readFile(QUENTOR_PAGE);
    env = {{"HOME", (root / "home").string()},
           {"XDG_DATA_HOME", (root / "data").string()},
           {"TMPDIR", (root / "tmp").string()},
           {"PATH", (root / "bin").string() + ":/usr/bin:/bin"},
           {"STUB_LOG", (root / "opened.txt").string()}};
  }
  void TearDown() override { fs::remove_all(root); }

  Outcome run(bool expectOpener = true, std::vector<std::string> args = {}) {
    Outcome r;
    const fs::path out = root / "stdout.txt", err = root / "stderr.txt";
    pid_t pid = fork();
    if (pid == 0) {
      int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(o, 1);
      dup2(e, 2);
      std::vector<std::string> envStrings;
      for (const auto& [k, v] : env) envStrings.push_back(k + "=" + v);
      std::vector<char*> envp, argv{const_cast<char*>(QUENTOR_BIN)};
      for (auto& s : envStrings) envp.push_back(s.data());
      envp.push_back(nullptr);
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execve(QUENTOR_BIN, argv.data(), envp.data());
      _exit(127);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.out = readFile(out);
    r.err = readFile(err);
    const fs::path log = root / "opened.txt";
    // The opener is started detached; give it a moment to leave its record.
    for (int i = 0; expectOpener && i < 200 && !fs::exists(log); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    if (fs::exists(log)) {
      std::istringstream lines(readFile(log));
      std::string count, line;
      std::getline(lines, count);
      while (std::getline(lines, line)) r.openerArgs.push_back(line);
      EXPECT_EQ(std::to_string(r.openerArgs.size()), count);
    }
    return r;
  }

  void expectPlacedAt(const Outcome& r, const fs::path& target) {
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.openerArgs, std::vector<std::string>{target.string()});
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(target))) << target;
    EXPECT_TRUE(readFile(target) == page) << "page at " << target << " differs from the built page";
  }

  fs::path root;
  std::string page;
  std::map<std::string, std::string> env;
};

TEST_F(PosixLauncher, WritesIntoTheDataFolderAndOpensIt) {
  const Outcome r = run(true, {"--help", "ignored"});
  const fs::path target = root / "data" / "Orvanta" / "Quentor" / "OVT_Quentor.html";
  expectPlacedAt(r, target);
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0644));
  EXPECT_EQ(fs::status(target.parent_path()).permissions() & fs::perms(0755), fs::perms(0755));
  // Nothing but the page is left in the folder (no stray temporary file).
  EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(PosixLauncher, BaseFolderFallsBackThroughHomeToTemp) {
  struct Case { const char* xdg; bool home; fs::path under; };
  const Case cases[] = {
      {nullptr, true, root / "home" / ".local" / "share"},
      {"relative/data", true, root / "home" / ".local" / "share"},
      {"", true, root / "home" / ".local" / "share"},
      {nullptr, false, root / "tmp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
    if (c.xdg) env["XDG_DATA_HOME"] = c.xdg; else env.erase("XDG_DATA_HOME");
    if (!c.home) env.erase("HOME");
    fs::remove(root / "opened.txt");
    expectPlacedAt(run(), c.under / "Orvanta" / "Quentor" / "OVT_Quentor.html");
  }
}

TEST_F(PosixLauncher, FolderThatCannotBeMadeSendsThePageToTemp) {
  fs::create_directories(root / "data");
  writeText(root / "data" / "Orvanta", "a file where a folder must be");
  expectPlacedAt(run(), root / "tmp" / "OVT_Quentor.html");
}

TEST_F(PosixLauncher, BothWritesFailingStillOpensTheTempPath) {
  fs::create_directories(root / "data");
  writeText(root / "data" / "Orvanta", "blocker");
  writeText(root / "notadir", "blocker");
  env["TMPDIR"] = (root / "notadir").string();
  const Outcome r = run();
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.openerArgs, std::vector<std::string>{(root / "notadir" / "OVT_Quentor.html").string()});
}

TEST_F(PosixLauncher, PathWithSpacesArrivesAsOneArgument) {
  env["XDG_DATA_HOME"] = (root / "my data" / "dir 2").string();
  expectPlacedAt(run(), root / "my data" / "dir 2" / "Orvanta" / "Quentor" / "OVT_Quentor.html");
}

TEST_F(PosixLauncher, HandEditedCopyIsReplaced) {
  const fs::path target = root / "data" / "Orvanta" / "Quentor" / "OVT_Quentor.html";
  fs::create_directories(target.parent_path());
  writeText(target, "<html>edited by hand</html>");
  expectPlacedAt(run(), target);
}

TEST_F(PosixLauncher, PlantedLinkAtTheTargetIsReplacedNotFollowed) {
  const fs::path target = root / "data" / "Orvanta" / "Quentor" / "OVT_Quentor.html";
  fs::create_directories(target.parent_path());
  writeText(root / "victim.txt", "keep me");
  fs::create_symlink(root / "victim.txt", target);
  expectPlacedAt(run(), target);
  EXPECT_EQ(readFile(root / "victim.txt"), "keep me");
}

TEST_F(PosixLauncher, LinkedFolderIsNotWrittenThrough) {
  fs::create_directories(root / "data" / "Orvanta");
  fs::create_directories(root / "elsewhere");
  fs::create_directory_symlink(root / "elsewhere", root / "data" / "Orvanta" / "Quentor");
  expectPlacedAt(run(), root / "tmp" / "OVT_Quentor.html");
  EXPECT_TRUE(fs::is_empty(root / "elsewhere"));
}

TEST_F(PosixLauncher, NoOpenerOnPathIsSilent) {
  env["PATH"] = (root / "home").string();  // an empty folder
  const Outcome r = run(false);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.openerArgs.empty());
  EXPECT_EQ(readFile(root / "data" / "Orvanta" / "Quentor" / "OVT_Quentor.html"), page);
}

}  // namespace
