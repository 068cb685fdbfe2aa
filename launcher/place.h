#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "place_file.h"
#include "platform.h"

namespace quentor {

inline constexpr const char* kVendorDir = "Orvanta";
inline constexpr const char* kProductDir = "Quentor";
inline constexpr const char* kPageName = "OVT_Quentor.html";
inline constexpr const char* kCompanionDir = "ionarium";
inline constexpr const char* kCompanionName = "index.html";
inline constexpr unsigned kDirMode = 0755;
inline constexpr unsigned kFileMode = 0644;

// The pages the launcher carries: the lesson, which it opens, and its companion, placed beside it.
struct Pages {
  std::string_view lesson;
  std::string_view companion;
};

// Writes the lesson into the user's data folder (or the temporary folder when that fails), the
// companion beside it, and starts the opener on the lesson. Returns the path handed to the
// opener, or nothing when no copy of the lesson could be written (then nothing is opened).
std::optional<std::string> placeAndOpen(Platform& platform, const Pages& pages);

}  // namespace quentor
