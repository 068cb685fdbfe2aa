#include "place.h"

namespace quentor {

std::string joinPath(const std::string& dir, const std::string& name, char sep) {
  std::string out = dir;
  while (!out.empty() && (out.back() == '/' || out.back() == sep)) out.pop_back();
  out += sep;
  out += name;
  return out;
}

std::string placeAndOpen(Platform& platform, std::string_view page) {
  const char sep = platform.separator();
  std::optional<std::string> base = platform.userDataDir();
  if (!base) base = platform.tempDir();

  const std::string folder = joinPath(joinPath(*base, kVendorDir, sep), kProductDir, sep);
  platform.makeDirs(folder, kDirMode);

  std::string target = joinPath(folder, kPageName, sep);
  if (!platform.writeFile(target, page, kFileMode)) {
    target = joinPath(platform.tempDir(), kPageName, sep);
    platform.writeFile(target, page, kFileMode);
  }

  platform.startDetached(platform.openCommand(target));
  return target;
}

}  // namespace quentor
