#pragma once
#include <string>
#include <vector>

namespace quentor {

// Where a file is placed: a base folder, the folders below it (entered one by one, in order),
// and the file's name.
struct Location {
  std::string base;
  std::vector<std::string> dirs;
  std::string name;
};

// Joins a folder and a name with the platform's separator. The result is cleaned: '/' and the
// platform's separator both count as separators, and a run of them becomes one (except the two
// that open a Windows network path).
std::string joinPath(const std::string& dir, const std::string& name, char sep);

// The full, cleaned path of a location: base, each folder, then the name.
std::string pathOf(const Location& where, char sep);

}  // namespace quentor
