#include "catalog/text_input.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace kestrava {

bool OpenForReading(const std::filesystem::path& file, std::ifstream& in, std::string& reason) {
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) {
    reason = std::strerror(EISDIR);
    return false;
  }
  errno = 0;
  in.open(file, std::ios::binary);
  if (!in.is_open()) {
    reason = std::strerror(errno != 0 ? errno : ENOENT);
    return false;
  }
  return true;
}

bool ReadTextLine(std::istream& in, std::string& line) {
  line.clear();
  std::istream::sentry sentry(in, true);
  if (!sentry) return false;
  std::streambuf* buffer = in.rdbuf();
  using Traits = std::char_traits<char>;
  for (;;) {
    const Traits::int_type c = buffer->sbumpc();
    if (Traits::eq_int_type(c, Traits::eof())) {
      in.setstate(line.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
      return !line.empty();
    }
    if (c == '\n') return true;
    if (c == '\r') {
      if (buffer->sgetc() == '\n') buffer->sbumpc();
      return true;
    }
    line.push_back(Traits::to_char_type(c));
  }
}

}  // namespace kestrava
