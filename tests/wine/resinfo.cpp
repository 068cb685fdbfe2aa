// Reads a program's resources back through the Windows API, as Explorer and the loader see them,
// and prints what it found, one item a line (UTF-8):
//   fixed <file version a.b.c.d> <product version a.b.c.d> <file type> <file OS>
//   string <name>=<value>               each value of the version information's first translation
//   translation <language> <code page>
//   runlevel <n> <uiAccess>             from the activation context the manifest makes (1: as invoker)
//   supportedOS <GUID>                  likewise, one line per entry
//   manifest <text, percent-encoded>
//   icons <number of icons ExtractIconEx counts>
//   icon <asked size> <width>x<height>  the group's best image for each size, loaded as an icon
// Usage: resinfo.exe PROGRAM. Returns 0, or 2 when the program cannot be read at all.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string utf8(const std::wstring& w) {
  if (w.empty()) return std::string();
  const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

std::string percent(const char* p, size_t n) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(p[i]);
    if (c > 0x20 && c < 0x7f && c != '%') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string quad(DWORD hi, DWORD lo) {
  return std::to_string(HIWORD(hi)) + "." + std::to_string(LOWORD(hi)) + "." + std::to_string(HIWORD(lo)) + "." +
         std::to_string(LOWORD(lo));
}

void versionInfo(const std::wstring& file) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
  if (size == 0) return;
  std::vector<char> data(size);
  if (!GetFileVersionInfoW(file.c_str(), 0, size, data.data())) return;

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT len = 0;
  if (VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &len) && fixed) {
    std::printf("fixed %s %s %lu %lu\n", quad(fixed->dwFileVersionMS, fixed->dwFileVersionLS).c_str(),
                quad(fixed->dwProductVersionMS, fixed->dwProductVersionLS).c_str(), fixed->dwFileType,
                fixed->dwFileOS);
  }
  WORD* tr = nullptr;
  if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&tr), &len) ||
      len < 4)
    return;
  std::printf("translation %04x %u\n", tr[0], tr[1]);
  wchar_t block[64];
  swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\", tr[0], tr[1]);
  for (const wchar_t* name : {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName", L"LegalCopyright",
                              L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
    wchar_t* value = nullptr;
    if (VerQueryValueW(data.data(), (std::wstring(block) + name).c_str(), reinterpret_cast<void**>(&value), &len) &&
        value)
      std::printf("string %s=%s\n", utf8(name).c_str(), utf8(value).c_str());
  }
}

void activationContext(const std::wstring& file) {
  ACTCTXW ctx{};
  ctx.cbSize = sizeof ctx;
  ctx.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  ctx.lpSource = file.c_str();
  ctx.lpResourceName = MAKEINTRESOURCEW(1);
  HANDLE h = CreateActCtxW(&ctx);
  if (h == INVALID_HANDLE_VALUE) {
    std::printf("actctx failed %lu\n", GetLastError());
    return;
  }
  ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION run{};
  SIZE_T got = 0;
  if (QueryActCtxW(0, h, nullptr, RunlevelInformationInActivationContext, &run, sizeof run, &got))
    std::printf("runlevel %d %lu\n", static_cast<int>(run.RunLevel), run.UiAccess);

  // The compatibility list in today's layout, with MaxVersionTested in each element (the mingw-w64
  // header still has the older, shorter one).
  struct Element {
    GUID id;
    DWORD type;
    ULONGLONG maxVersionTested;
  };
  struct Compatibility {
    DWORD count;
    Element elements[32];
  } compat{};
  if (QueryActCtxW(0, h, nullptr, CompatibilityInformationInActivationContext, &compat, sizeof compat, &got)) {
    for (DWORD i = 0; i < compat.count && i < 32; ++i) {
      if (compat.elements[i].type != ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS) continue;
      wchar_t guid[64];
      StringFromGUID2(compat.elements[i].id, guid, 64);
      std::printf("supportedOS %s\n", utf8(guid).c_str());
    }
  }
  ReleaseActCtx(h);
}

BOOL CALLBACK firstGroup(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR out) {
  *reinterpret_cast<LPWSTR*>(out) = name;
  return FALSE;  // the first group is the program's icon
}

void manifestAndIcons(const std::wstring& file) {
  HMODULE m = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!m) return;
  if (HRSRC r = FindResourceW(m, MAKEINTRESOURCEW(1), RT_MANIFEST)) {
    const char* text = static_cast<const char*>(LockResource(LoadResource(m, r)));
    std::printf("manifest %s\n", percent(text, SizeofResource(m, r)).c_str());
  }

  LPWSTR group = nullptr;
  EnumResourceNamesW(m, RT_GROUP_ICON, firstGroup, reinterpret_cast<LONG_PTR>(&group));
  HRSRC g = group ? FindResourceW(m, group, RT_GROUP_ICON) : nullptr;
  BYTE* dir = g ? static_cast<BYTE*>(LockResource(LoadResource(m, g))) : nullptr;
  for (int want : {16, 24, 32, 48, 64, 256}) {
    if (!dir) break;
    const int id = LookupIconIdFromDirectoryEx(dir, TRUE, want, want, LR_DEFAULTCOLOR);
    HRSRC r = id ? FindResourceW(m, MAKEINTRESOURCEW(id), RT_ICON) : nullptr;
    if (!r) continue;
    BYTE* bits = static_cast<BYTE*>(LockResource(LoadResource(m, r)));
    HICON icon = CreateIconFromResourceEx(bits, SizeofResource(m, r), TRUE, 0x00030000, want, want, LR_DEFAULTCOLOR);
    ICONINFO info{};
    BITMAP bm{};
    if (icon && GetIconInfo(icon, &info) && GetObjectW(info.hbmColor, sizeof bm, &bm))
      std::printf("icon %d %ldx%ld\n", want, bm.bmWidth, bm.bmHeight);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    if (icon) DestroyIcon(icon);
  }
  FreeLibrary(m);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: resinfo.exe PROGRAM\n");
    return 2;
  }
  const std::wstring file = argv[1];
  if (GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES) {
    std::fprintf(stderr, "resinfo: cannot find the program (error %lu)\n", GetLastError());
    return 2;
  }
  versionInfo(file);
  activationContext(file);
  manifestAndIcons(file);
  std::printf("icons %u\n", ExtractIconExW(file.c_str(), -1, nullptr, nullptr, 0));
  std::fflush(stdout);
  return 0;
}
