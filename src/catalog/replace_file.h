#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrava {

// Replaces a file's whole contents safely: the text goes to a temporary file in
// the same directory, which is flushed to the disk and renamed over the old
// file, so the file holds either the old or the new text, never a part. The
// old file's permissions are kept. A symbolic link is followed: its target is
// replaced and the link stays. A file whose permission bits deny this user
// writing is kept, also for root. Returns false and sets reason to the
// system's words for the fault; the temporary file is then removed.
bool ReplaceFileContents(const std::filesystem::path& file, std::string_view contents,
                         std::string& reason);

}  // namespace kestrava
