// Windows: LocalAppData, the temporary folder, folders below the base entered without following a
// reparse point, an atomic replace of the file, and rundll32 from the system folder, all through
// the wide-character API so that any user folder name (accents, spaces, other scripts) works.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <vector>

#include "cmdline.h"
#include "path.h"
#include "real_platform.h"

namespace quentor {
namespace {

std::wstring widen(const std::string& s) {
  if (s.empty()) return std::wstring();
  const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring w(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
  return w;
}

std::string narrow(const std::wstring& w) {
  if (w.empty()) return std::string();
  const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  if (n <= 0) return std::string();
  std::string s(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

bool isSep(wchar_t c) { return c == L'\\' || c == L'/'; }

// A drive path ("C:\...") or a UNC path ("\\server\share\..."); anything else would depend on
// the current directory, which is no place to put the page.
bool isAbsolute(const std::wstring& p) {
  if (p.size() >= 3 && p[1] == L':' && isSep(p[2]) &&
      ((p[0] >= L'A' && p[0] <= L'Z') || (p[0] >= L'a' && p[0] <= L'z')))
    return true;
  return p.size() >= 3 && isSep(p[0]) && isSep(p[1]) && !isSep(p[2]);
}

// Length of the part of an absolute path that cannot be created: "C:\" or "\\server\share\".
size_t rootLength(const std::wstring& p) {
  if (p.size() >= 2 && p[1] == L':') return std::min<size_t>(3, p.size());
  if (p.size() >= 2 && isSep(p[0]) && isSep(p[1])) {
    size_t pos = 2;
    for (int part = 0; part < 2 && pos < p.size(); ++part) {
      while (pos < p.size() && !isSep(p[pos])) ++pos;
      if (pos < p.size()) ++pos;
    }
    return pos;
  }
  return 0;
}

// The environment value, or nothing when it is unset or empty. Variable names are case-insensitive.
std::optional<std::wstring> envValue(const wchar_t* name) {
  std::wstring buf(256, L'\0');
  for (;;) {
    const DWORD n = GetEnvironmentVariableW(name, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return std::nullopt;
    if (n < buf.size()) {
      buf.resize(n);
      return buf;
    }
    buf.assign(n, L'\0');  // too small: n is the size needed, terminator included
  }
}

// The value when it is an absolute path; a relative one would depend on the folder the launcher
// happens to be started in, so it counts as unset.
std::optional<std::wstring> absoluteEnv(const wchar_t* name) {
  auto v = envValue(name);
  if (!v || !isAbsolute(*v)) return std::nullopt;
  return v;
}

// A handle closed when it goes out of scope.
class Handle {
 public:
  explicit Handle(HANDLE h = INVALID_HANDLE_VALUE) : h_(h) {}
  Handle(Handle&& other) noexcept : h_(other.h_) { other.h_ = INVALID_HANDLE_VALUE; }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { close(); }
  HANDLE get() const { return h_; }
  explicit operator bool() const { return h_ != INVALID_HANDLE_VALUE; }
  // Closes now; false when the close reports an error.
  bool close() {
    if (h_ == INVALID_HANDLE_VALUE) return true;
    const HANDLE h = h_;
    h_ = INVALID_HANDLE_VALUE;
    return CloseHandle(h) != 0;
  }

 private:
  HANDLE h_;
};

bool isPlainDir(DWORD attrs) {
  return attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY) && !(attrs & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Opens a folder below the base without following a reparse point (a junction or a symbolic
// link), refusing anything but a plain folder. The handle shares no deletion, so the folder
// cannot be renamed or swapped for a link while it is held.
Handle holdDir(const std::wstring& path) {
  if (!isPlainDir(GetFileAttributesW(path.c_str()))) return Handle();
  Handle h(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  BY_HANDLE_FILE_INFORMATION info;
  if (!h || !GetFileInformationByHandle(h.get(), &info) || !isPlainDir(info.dwFileAttributes)) return Handle();
  return h;
}

// Creates a folder and its missing parents. Failures are left for the steps that follow to find.
void makeParents(const std::wstring& p) {
  for (size_t i = rootLength(p); i <= p.size(); ++i) {
    if (i == p.size() || isSep(p[i])) {
      if (i > 0 && !isSep(p[i - 1])) CreateDirectoryW(p.substr(0, i).c_str(), nullptr);
    }
  }
}

// The temporary files this launcher writes before moving them over `name`.
bool isTempOf(const std::wstring& entry, const std::wstring& name) {
  const std::wstring prefix = L"." + name + L".", suffix = L".tmp";
  return entry.size() > prefix.size() + suffix.size() && entry.compare(0, prefix.size(), prefix) == 0 &&
         entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) == 0;
}

unsigned long long ticks(const FILETIME& t) {
  return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
}

// Removes what a run killed between writing its temporary file and moving it left behind: plain
// files older than a minute (a younger one may belong to a run still writing).
void removeLeftovers(const std::string& folder, const std::string& name) {
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileW(widen(joinPath(folder, "." + name + ".*.tmp", '\\')).c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) return;
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  const unsigned long long minute = 60ULL * 10000000ULL;  // FILETIME counts 100 ns
  const std::wstring wideName = widen(name);
  do {
    if (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
    if (!isTempOf(entry.cFileName, wideName) || ticks(entry.ftLastWriteTime) + minute > ticks(now)) continue;
    DeleteFileW(widen(joinPath(folder, narrow(entry.cFileName), '\\')).c_str());
  } while (FindNextFileW(find, &entry));
  FindClose(find);
}

// Creates a fresh temporary file beside the target; never opens an existing name.
Handle createTemp(const std::string& folder, const std::string& name, std::wstring& tmpPath) {
  for (unsigned attempt = 0; attempt < 16; ++attempt) {
    const std::string leaf = "." + name + "." + std::to_string(GetCurrentProcessId()) + "-" +
                             std::to_string(GetTickCount()) + "-" + std::to_string(attempt) + ".tmp";
    tmpPath = widen(joinPath(folder, leaf, '\\'));
    Handle h(CreateFileW(tmpPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (h || GetLastError() != ERROR_FILE_EXISTS) return h;
  }
  return Handle();
}

bool writeAll(HANDLE h, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 20));
    DWORD written = 0;
    if (!WriteFile(h, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// The full path of a program in the system folder (normally C:\Windows\System32).
std::string systemProgram(const wchar_t* name) {
  wchar_t dir[MAX_PATH + 1];
  const UINT n = GetSystemDirectoryW(dir, MAX_PATH + 1);
  std::wstring p = (n > 0 && n <= MAX_PATH) ? std::wstring(dir, n) : std::wstring(L"C:\\Windows\\System32");
  if (!isSep(p.back())) p += L'\\';
  return narrow(p + name);
}

class WinPlatform final : public Platform {
 public:
  std::optional<std::string> userDataDir() override {
    auto v = absoluteEnv(L"LOCALAPPDATA");
    if (!v) return std::nullopt;
    return narrow(*v);
  }

  // The variables the system's own temporary-folder lookup reads, in its order, each taken only
  // when it holds an absolute path; then the Windows folder, as that lookup ends too.
  std::string tempDir() override {
    for (const wchar_t* name : {L"TMP", L"TEMP", L"USERPROFILE"}) {
      if (auto v = absoluteEnv(name)) return narrow(*v);
    }
    wchar_t win[MAX_PATH + 1];
    const UINT w = GetWindowsDirectoryW(win, MAX_PATH + 1);
    if (w > 0 && w <= MAX_PATH) return narrow(std::wstring(win, w));
    return "C:\\Windows";
  }

  char separator() const override { return '\\'; }

  // Windows has no permission bits: folders and the file inherit the ACL of their parent, which
  // under LocalAppData and the temporary folder already grants the user alone. Paths of MAX_PATH
  // characters or more fail, as they would for the handler and for programs without long-path
  // support.
  bool placeFile(const Location& where, std::string_view bytes, unsigned /*dirMode*/, unsigned /*fileMode*/) override {
    const std::wstring base = widen(where.base), name = widen(where.name);
    if (!isAbsolute(base) || name.empty() || name.find_first_of(L"\\/") != std::wstring::npos) return false;
    const std::wstring target = widen(pathOf(where, '\\'));
    if (target.size() >= MAX_PATH) return false;

    makeParents(base);
    std::string folderUtf8 = where.base;
    std::vector<Handle> held;  // every folder below the base, pinned until the file is in place
    for (const auto& d : where.dirs) {
      if (d.empty() || d == "." || d == ".." || d.find_first_of("\\/") != std::string::npos) return false;
      folderUtf8 = joinPath(folderUtf8, d, '\\');
      const std::wstring folder = widen(folderUtf8);
      CreateDirectoryW(folder.c_str(), nullptr);
      held.push_back(holdDir(folder));
      if (!held.back()) return false;
    }
    const DWORD attrs = GetFileAttributesW(widen(folderUtf8).c_str());
    if (attrs == INVALID_FILE_ATTRIBUTES || !(attrs & FILE_ATTRIBUTE_DIRECTORY)) return false;

    removeLeftovers(folderUtf8, where.name);
    std::wstring tmpPath;
    Handle file = createTemp(folderUtf8, where.name, tmpPath);
    if (!file) return false;
    bool ok = writeAll(file.get(), bytes);
    ok = file.close() && ok;
    // Moving replaces a link planted at the target rather than writing through it; a locked
    // target refuses the move and keeps its old bytes.
    ok = ok && MoveFileExW(tmpPath.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING);
    if (!ok) DeleteFileW(tmpPath.c_str());
    return ok;
  }

  // rundll32 is taken from the system folder by its full path. A search by name would look in
  // the launcher's own folder and the current folder first, so a rundll32.exe left beside a
  // downloaded launcher would run in its place.
  Command openCommand(const std::string& path) const override {
    return {systemProgram(L"rundll32.exe"), {"url.dll,FileProtocolHandler", path}};
  }

  // The program is started by the path it names, without any search. The window is asked to
  // stay hidden; nothing is waited for or reported.
  void startDetached(const Command& cmd) override {
    const std::wstring program = widen(cmd.program);
    std::wstring line = widen(commandLine(cmd));
    if (program.empty() || line.empty()) return;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION pi{};
    // CreateProcessW may write into the command-line buffer, so it gets a private copy.
    if (CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
      CloseHandle(pi.hThread);
      CloseHandle(pi.hProcess);
    }
  }
};

}  // namespace

std::unique_ptr<Platform> makeRealPlatform() { return std::make_unique<WinPlatform>(); }

}  // namespace quentor
