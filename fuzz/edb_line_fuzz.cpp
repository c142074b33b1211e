// Any text as a line and as a file of XEphem's database format: see element_text_check.h.
#include <cstddef>
#include <cstdint>

#include "element_text_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kestrava::CheckElementInput(data, size, kestrava::ReadEdbLine);
  return 0;
}
