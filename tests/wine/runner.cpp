// Starts the launcher under Wine with an environment of our choosing. Wine resets LOCALAPPDATA,
// TEMP and TMP from its prefix for the first Windows process, so they are set here, on the
// Windows side, and inherited by the launcher (and by the opener it starts).
//
// Usage: runner.exe LAUNCHER [set NAME VALUE | unset NAME | lock PATH | arg TEXT]...
// Every operand is percent-encoded UTF-8, so any text survives the trip from the Unix side.
// "lock" holds PATH open without sharing while the launcher runs, as an editor or a second
// program holding the file would. Prints "exit <status>" and returns 0; 2 on a setup fault.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <string>
#include <vector>

namespace {

std::wstring decode(const wchar_t* s) {
  std::string bytes;
  for (const wchar_t* p = s; *p; ++p) {
    if (*p == L'%' && iswxdigit(p[1]) && iswxdigit(p[2])) {
      const wchar_t hex[3] = {p[1], p[2], 0};
      bytes += static_cast<char>(wcstoul(hex, nullptr, 16));
      p += 2;
    } else {
      bytes += static_cast<char>(*p);  // the encoded form is plain ASCII
    }
  }
  if (bytes.empty()) return std::wstring();
  const int n = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring w(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), w.data(), n);
  return w;
}

// Quotes for the C runtime's argument splitting (the launcher ignores its arguments anyway).
std::wstring quote(const std::wstring& a) {
  std::wstring out = L"\"";
  size_t bs = 0;
  for (wchar_t c : a) {
    if (c == L'\\') { ++bs; continue; }
    out.append(c == L'"' ? 2 * bs + 1 : bs, L'\\');
    bs = 0;
    out += c;
  }
  out.append(2 * bs, L'\\');
  return out + L"\"";
}

int fail(const char* what) {
  std::fprintf(stderr, "runner: %s (error %lu)\n", what, GetLastError());
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return fail("usage: runner.exe LAUNCHER [set N V | unset N | lock P | arg T]...");
  const std::wstring launcher = decode(argv[1]);
  std::wstring line = quote(launcher);
  std::vector<HANDLE> locks;

  for (int i = 2; i < argc; ++i) {
    const std::wstring op = argv[i];
    if (op == L"set" && i + 2 < argc) {
      if (!SetEnvironmentVariableW(decode(argv[i + 1]).c_str(), decode(argv[i + 2]).c_str())) return fail("set");
      i += 2;
    } else if (op == L"unset" && i + 1 < argc) {
      SetEnvironmentVariableW(decode(argv[++i]).c_str(), nullptr);
    } else if (op == L"lock" && i + 1 < argc) {
      HANDLE h = CreateFileW(decode(argv[++i]).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
      if (h == INVALID_HANDLE_VALUE) return fail("lock");
      locks.push_back(h);
    } else if (op == L"arg" && i + 1 < argc) {
      line += L" " + quote(decode(argv[++i]));
    } else {
      return fail("unknown operation");
    }
  }

  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(launcher.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return fail("CreateProcess");
  CloseHandle(pi.hThread);
  if (WaitForSingleObject(pi.hProcess, 60000) != WAIT_OBJECT_0) {
    TerminateProcess(pi.hProcess, 1);  // our own child; the test reports the hang
    return fail("launcher did not end");
  }
  DWORD status = 0;
  GetExitCodeProcess(pi.hProcess, &status);
  CloseHandle(pi.hProcess);
  for (HANDLE h : locks) CloseHandle(h);
  std::printf("exit %lu\n", status);
  return 0;
}
