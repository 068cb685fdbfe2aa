#pragma once
#include <string_view>

namespace quentor {

// The assembled pages, byte for byte as the build produced them.
std::string_view lessonPage();
std::string_view ionariumPage();

}  // namespace quentor
