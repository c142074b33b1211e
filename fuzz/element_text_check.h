#pragma once

// What every element format's fuzz target checks: one line gives elements
// of an orbit, a fault or nothing (only a blank line or a comment), and a
// whole text gives each of its lines' elements or faults in order, or is
// refused whole with nothing kept.

#include <cstdint>
#include <string>
#include <string_view>

#include "elements/element_fields.h"
#include "elements/element_file.h"
#include "elements/element_lines.h"
#include "fuzz_check.h"

namespace kestrava {

inline void CheckElementLine(const ElementLine& read, std::string_view line) {
  Require(read.Read.has_value() + !read.Fault.empty() <= 1, "elements or a fault, not both");
  if (read.Read) {
    Require(OrbitFault(*read.Read).empty(), "read elements describe an orbit");
    Require(!read.Read->Name.empty() && !read.Read->Designation.empty(),
            "read elements have a name and a designation");
  }
  if (!read.Read && read.Fault.empty()) {
    const std::string_view t = Trimmed(line.substr(0, line.find('\r')));
    Require(t.empty() || t.front() == '#', "only a blank line or a comment is nothing");
  }
}

inline void CheckElementText(std::string_view text) {
  const ElementReading reading = ReadElementText(text);
  if (!reading.Unread.empty()) {
    Require(reading.Elements.empty() && reading.Faults.empty(), "a refused text keeps nothing");
    return;
  }
  Require(!reading.Elements.empty(), "an accepted text has elements");
  int last = 0;
  for (const ElementLineFault& fault : reading.Faults) {
    Require(fault.Line > last && !fault.Reason.empty(), "faults in line order with reasons");
    last = fault.Line;
  }
}

inline void CheckElementInput(const std::uint8_t* data, std::size_t size,
                              ElementLine (*readLine)(std::string_view)) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckElementLine(readLine(text), text);
  CheckElementText(text);
}

}  // namespace kestrava
