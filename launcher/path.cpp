#include "path.h"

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

std::string pathOf(const Location& where, char sep) {
  std::string path = where.base;
  for (const auto& d : where.dirs) path = joinPath(path, d, sep);
  return joinPath(path, where.name, sep);
}

}  // namespace quentor
