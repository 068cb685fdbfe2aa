#pragma once
#include <string_view>

#include "path.h"
#include "platform.h"

namespace quentor {

// Places the bytes at the location; true only when the whole file is there. The same sequence
// on every system, over the platform's small steps:
//  - The base folder is the user's own: it is created with any missing parents, and links in it
//    or above it are followed.
//  - Each folder below it is created when missing (dirMode) and entered without following a
//    link; a link there, or a folder that is not the user's, fails the write. The folder the file
//    lands in may also be the system's (a shared temporary folder), never another user's.
//  - A path longer than the system allows fails the write.
//  - Temporary files that runs killed before their move left in that folder (the user's own,
//    older than a minute) are removed first.
//  - The file is written under a new name beside the target and then moved over it, so a failed
//    write leaves the old file as it was and no partial file behind.
bool placeFile(Platform& platform, const Location& where, std::string_view bytes, unsigned dirMode, unsigned fileMode);

}  // namespace quentor
