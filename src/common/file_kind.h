#pragma once

#include <sys/types.h>

#include <string>

namespace kestrava {

// Words for the kind of file a stat mode gives, for messages about a name
// that holds something other than a regular file or a symbolic link:
// "a FIFO", "a character device", "a directory".
std::string FileKindName(mode_t mode);

}  // namespace kestrava
