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

// Joins a folder and a name with one separator; trailing separators of the folder
// ('/' always, and the platform's own) are dropped first.
std::string joinPath(const std::string& dir, const std::string& name, char sep);

// Writes the page into the user's data folder (or the temporary folder when that fails)
// and starts the opener on it. Returns the path handed to the opener.
std::string placeAndOpen(Platform& platform, std::string_view page);

}  // namespace quentor
