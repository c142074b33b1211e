#include "elements/line_blocks.h"

#include <unistd.h>

#include "common/regular_file.h"

namespace kestrava {
namespace {

// Hands the complete lines of `text` over and returns what is left after the
// last line end. Unless the text is the last, a CR at its end waits for the
// next block, which may begin with the LF of a CR LF.
std::string_view SplitLines(std::string_view text, bool last,
                            const std::function<void(std::string_view, bool)>& onLine) {
  size_t start = 0;
  while (true) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos || (!last && end + 1 == text.size() && text[end] == '\r'))
      return text.substr(start);
    onLine(text.substr(start, end - start), true);
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
}

}  // namespace

void SplitTextLines(std::string_view text,
                    const std::function<void(std::string_view line, bool ended)>& onLine) {
  const std::string_view rest = SplitLines(text, true, onLine);
  if (!rest.empty()) onLine(rest, false);
}

bool ReadLinesInBlocks(const std::filesystem::path& file, std::int64_t largest,
                       const std::function<void(std::string_view line, bool ended)>& onLine,
                       std::string& reason) {
  const int fd = OpenRegularFile(file, largest, reason);
  if (fd < 0) return false;
  constexpr size_t kBlock = 1 << 20;
  std::string carried;
  std::string block(kBlock, '\0');
  while (true) {
    const ssize_t got = ::read(fd, block.data(), kBlock);
    if (got < 0) {
      ::close(fd);
      reason = "cannot be read to its end";
      return false;
    }
    if (got == 0) break;
    carried.append(block.data(), static_cast<size_t>(got));
    carried.erase(0, carried.size() - SplitLines(carried, false, onLine).size());
  }
  ::close(fd);
  SplitTextLines(carried, onLine);
  return true;
}

}  // namespace kestrava
