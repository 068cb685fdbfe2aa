#pragma once
#include <string>
#include <string_view>

#include "platform.h"

namespace quentor {

inline constexpr const char* kVendorDir = "Orvanta";
inline constexpr const char* kProductDir = "Quentor";
inline constexpr const char* kPageName = "OVT_Quentor.html";
inline constexpr unsigned kDirMode = 0755;
inline constexpr unsigned kFileMode = 0644;

// Joins a folder and a name with the platform's separator. The result is cleaned: '/' and the
// platform's separator both count as separators, and a run of them becomes one (except the two
// that open a Windows network path).
std::string joinPath(const std::string& dir, const std::string& name, char sep);

// Writes the page into the user's data folder (or the temporary folder when that fails)
// and starts the opener on it. Returns the path handed to the opener.
std::string placeAndOpen(Platform& platform, std::string_view page);

}  // namespace quentor
