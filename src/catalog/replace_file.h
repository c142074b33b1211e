#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrava {

// Replaces a file's whole contents safely: the text goes to a temporary file in
// the same directory, which is flushed to the disk and renamed over the old
// file, so the file holds either the old or the new text, never a part. The
// old file's permissions are kept. A symbolic link is followed: its target is
// replaced and the link stays; a link to a name not yet taken makes a file
// there. Only a regular file is replaced: a directory, FIFO, device or socket
// at the name (or at the link's end) is refused before anything is written
// and left as it was. A file whose permission bits deny this user writing is
// kept, also for root. Returns false and sets reason to words for the fault
// ("not a regular file: a FIFO", or the system's); the temporary file is then
// removed.
bool ReplaceFileContents(const std::filesystem::path& file, std::string_view contents,
                         std::string& reason);

}  // namespace kestrava
