// Windows: LocalAppData, the temporary folder, whole-file writes and rundll32, all through the
// wide-character API so that any user folder name (accents, spaces, other scripts) works.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>

#include "cmdline.h"
#include "place.h"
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
    auto v = envValue(L"LOCALAPPDATA");
    if (!v || !isAbsolute(*v)) return std::nullopt;
    return narrow(*v);
  }

  std::string tempDir() override {
    wchar_t buf[MAX_PATH + 2];
    const DWORD n = GetTempPathW(MAX_PATH + 2, buf);
    if (n > 0 && n <= MAX_PATH + 1) return narrow(std::wstring(buf, n));
    // GetTempPathW falls back to the Windows folder itself; do the same if it ever fails.
    wchar_t win[MAX_PATH + 1];
    const UINT w = GetWindowsDirectoryW(win, MAX_PATH + 1);
    if (w > 0 && w <= MAX_PATH) return narrow(std::wstring(win, w));
    return "C:\\Windows";
  }

  char separator() const override { return '\\'; }

  // Windows has no permission bits: the folder inherits the ACL of its parent, which under
  // LocalAppData and the temporary folder already grants the user alone.
  void makeDirs(const std::string& path, unsigned /*mode*/) override {
    const std::wstring p = widen(path);
    for (size_t i = rootLength(p); i <= p.size(); ++i) {
      if (i == p.size() || isSep(p[i])) {
        if (i > 0 && !isSep(p[i - 1])) CreateDirectoryW(p.substr(0, i).c_str(), nullptr);
      }
    }
  }

  // Creates the file or truncates it, then writes every byte. The file is shared for reading
  // only while it is written, so two launchers never interleave their bytes: the second is
  // refused and takes the fallback path. True only when all bytes landed and the close succeeded.
  bool writeFile(const std::string& path, std::string_view bytes, unsigned /*mode*/) override {
    const std::wstring p = widen(path);
    if (p.empty()) return false;
    HANDLE h = CreateFileW(p.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    while (ok && !bytes.empty()) {
      const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 20));
      DWORD written = 0;
      ok = WriteFile(h, bytes.data(), chunk, &written, nullptr) && written > 0;
      if (ok) bytes.remove_prefix(written);
    }
    ok = CloseHandle(h) && ok;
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
