#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kestrava {

// Hands every line of `text` to onLine without its line end (LF, CR LF or a
// lone CR), with `ended` false for a last line that has none.
void SplitTextLines(std::string_view text,
                    const std::function<void(std::string_view line, bool ended)>& onLine);

// The same for a file read in blocks of a mebibyte, so that a file of
// hundreds of megabytes is never held whole: a plain file of at most
// `largest` bytes (OpenRegularFile). Returns false with reason set when it
// cannot be opened or read to its end; the lines handed over before a failed
// read are then to be dropped.
bool ReadLinesInBlocks(const std::filesystem::path& file, std::int64_t largest,
                       const std::function<void(std::string_view line, bool ended)>& onLine,
                       std::string& reason);

}  // namespace kestrava
