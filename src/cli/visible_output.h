#pragma once

#include <streambuf>
#include <string>

namespace kestrava {

// Passes what a stream writes on to another stream's buffer as VisibleText, so
// that nothing kestrava-cli prints, an argument or a file's text echoed
// included, can drive the terminal. A character cut between two writes is
// held until its other bytes come.
class VisibleOutputBuffer : public std::streambuf {
 public:
  explicit VisibleOutputBuffer(std::streambuf* out) : out_(out) {}
  ~VisibleOutputBuffer() override;
  VisibleOutputBuffer(const VisibleOutputBuffer&) = delete;
  VisibleOutputBuffer& operator=(const VisibleOutputBuffer&) = delete;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  // Writes the first `length` held bytes on; false when the other buffer fails.
  bool Forward(size_t length);

  std::streambuf* out_;
  std::string held_;
};

}  // namespace kestrava
