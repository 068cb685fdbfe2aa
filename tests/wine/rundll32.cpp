// Stands in for Windows' rundll32. It opens nothing: it records how it was started in opened.txt,
// in the folder named by QUENTOR_STUB_DIR (or beside itself when that is unset), UTF-8, one item a line:
//   show <1 when the show state was given> <wShowWindow>
//   <its own full path, so a test can tell which copy ran>
//   <the raw command line>
//   <argv[0]>, <argv[1]>, ... as CommandLineToArgvW splits them
// The record is renamed into place when complete, so a reader never sees half of it.
#include <windows.h>
#include <shellapi.h>

#include <string>

namespace {

std::string utf8(const std::wstring& w) {
  if (w.empty()) return std::string();
  const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

}  // namespace

int main() {
  STARTUPINFOW si{};
  si.cb = sizeof si;
  GetStartupInfoW(&si);
  const std::wstring raw = GetCommandLineW();

  wchar_t self[32768];
  const DWORD n = GetModuleFileNameW(nullptr, self, 32768);
  const std::wstring module(self, n);

  std::string out = "show " + std::to_string((si.dwFlags & STARTF_USESHOWWINDOW) ? 1 : 0) + " " +
                    std::to_string(si.wShowWindow) + "\n" + utf8(module) + "\n" + utf8(raw) + "\n";
  int argc = 0;
  if (wchar_t** argv = CommandLineToArgvW(raw.c_str(), &argc)) {
    for (int i = 0; i < argc; ++i) out += utf8(argv[i]) + "\n";
    LocalFree(argv);
  }

  std::wstring dir = module;
  dir.resize(dir.find_last_of(L'\\') + 1);
  wchar_t given[32768];
  const DWORD g = GetEnvironmentVariableW(L"QUENTOR_STUB_DIR", given, 32768);
  if (g > 0 && g < 32768) dir = std::wstring(given, g) + L"\\";
  const std::wstring part = dir + L"opened.txt.part", done = dir + L"opened.txt";

  HANDLE h = CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  const BOOL ok = WriteFile(h, out.data(), static_cast<DWORD>(out.size()), &written, nullptr);
  CloseHandle(h);
  if (!ok || written != out.size()) return 1;
  return MoveFileExW(part.c_str(), done.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
