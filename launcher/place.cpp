#include "place.h"

namespace quentor {

std::string joinPath(const std::string& dir, const std::string& name, char sep) {
  const std::string joined = dir + sep + name;
  std::string out;
  out.reserve(joined.size());
  for (size_t i = 0; i < joined.size(); ++i) {
    const char c = joined[i];
    if (c != '/' && c != sep) {
      out += c;
      continue;
    }
    // A Windows network path starts with two separators ("\\server\share"); those two stay.
    const bool networkStart = sep == '\\' && i == 1 && out.size() == 1;
    if (!out.empty() && out.back() == sep && !networkStart) continue;
    out += sep;
  }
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
