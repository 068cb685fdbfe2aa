#pragma once
#include <string_view>

namespace quentor {

// The assembled lesson page, byte for byte as the build produced it.
std::string_view page();

}  // namespace quentor
