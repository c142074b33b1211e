/*
 * Turns each write into VisibleText before the other buffer gets it: xsputn adds the bytes to
 * held_, and Forward sends on the whole characters while a cut one waits for the next write.
 */
#include "cli/visible_output.h"

#include "common/visible_text.h"

namespace kestrava {

VisibleOutputBuffer::~VisibleOutputBuffer() {
  // Bytes still held at the end lead no whole character and are shown as such.
  Forward(held_.size());
  out_->pubsync();
}

VisibleOutputBuffer::int_type VisibleOutputBuffer::overflow(int_type c) {
  // An eof argument carries no byte, so this succeeds without writing.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize VisibleOutputBuffer::xsputn(const char* text, std::streamsize count) {
  held_.append(text, static_cast<size_t>(count));
  return Forward(WholeCharactersLength(held_)) ? count : 0;
}

int VisibleOutputBuffer::sync() {
  return Forward(WholeCharactersLength(held_)) && out_->pubsync() == 0 ? 0 : -1;
}

bool VisibleOutputBuffer::Forward(size_t length) {
  if (length == 0) return true;
  const std::string shown = VisibleText(std::string_view(held_).substr(0, length));
  // Erased before the write, so bytes that fail to go out are not tried again.
  held_.erase(0, length);
  const auto size = static_cast<std::streamsize>(shown.size());
  return out_->sputn(shown.data(), size) == size;
}

}  // namespace kestrava
