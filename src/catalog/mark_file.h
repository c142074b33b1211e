#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "common/data_files.h"

namespace kestrava {

// One named point of a mark file.
struct Mark {
  double Ra = 0;   // degrees
  double Dec = 0;  // degrees
  std::string Name;
};

// Reads one mark line by its fixed character positions (counted from 1):
// RA hours 1-2, minutes 4-5, seconds 7-8, declination sign at 10 ("-" south),
// degrees 11-12, arc minutes 14-15, the name from 17 to the end. A trailing
// carriage return is dropped first. A line under 14 characters is not a mark.
std::optional<Mark> ReadMarkLine(std::string_view line);

// Reads a mark file from its beginning and hands every mark to onMark in file
// order; nothing of it is kept. Returns false when the file cannot be opened
// (missing, a directory, no permission).
bool ReadMarkFile(const std::filesystem::path& file,
                  const std::function<void(const Mark&)>& onMark);

// The same reading from an open text, up to its end. Lines may end in LF,
// CR LF or a lone CR.
void ReadMarks(std::istream& in, const std::function<void(const Mark&)>& onMark);

}  // namespace kestrava
