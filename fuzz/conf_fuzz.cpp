// Any text as kestrava.conf: reading never fails, and the settings read,
// written into that same text and read again, come back unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "catalog/conf_settings.h"
#include "fuzz_check.h"

using namespace kestrava;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CollectedMessages messages;
  const ConfSettings read = ParseConfText(text, kConfFileName, messages);
  const std::string written = ConfFileText(text, read, read);
  const ConfSettings reread = ParseConfText(written, kConfFileName, messages);
  Require(reread.PlaceName == read.PlaceName, "the place name reads back");
  Require(reread.ElevationMetres == read.ElevationMetres, "the elevation reads back");
  Require(reread.Zone == read.Zone, "the zone reads back");
  Require(reread.Method == read.Method, "the method reads back");
  Require(ConfFileText(written, reread, reread) == written, "a second save changes nothing");
  return 0;
}
