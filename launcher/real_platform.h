#pragma once
#include <memory>

#include "platform.h"

namespace quentor {

// The platform of the machine the launcher was built for (one implementation file per system).
std::unique_ptr<Platform> makeRealPlatform();

}  // namespace quentor
