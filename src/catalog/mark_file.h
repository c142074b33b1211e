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

// What one line of a mark file holds: a mark, nothing (a blank line or a
// heading), or a fault.
struct MarkLine {
  std::optional<Mark> Read;
  // Why a line long enough to be a mark gives no place on the sky ("the hours
  // of right ascension in positions 1-2, "99", are not from 0 to 23"); empty
  // for a mark and for a line that is none.
  std::string Fault;
};

// Reads one mark line by its fixed character positions (counted from 1):
// RA hours 1-2, minutes 4-5, seconds 7-8, declination sign at 10 ("-" south,
// any other character north), degrees 11-12, arc minutes 14-15, the name from
// 17 to the end. A trailing carriage return is dropped first. A line under 14
// characters, or of blanks only, is no mark. Each field holds a number among
// blanks, or blanks only for 0; hours run from 0 to under 24, minutes and
// seconds to under 60, degrees to 90, and the declination stays within the
// poles: any other line is a fault.
MarkLine ReadMarkLine(std::string_view line);

// What the reading of a mark file found.
struct MarkReading {
  // Why the file could not be read; empty when it was.
  std::string Unread;
  int Marks = 0;
  // Lines long enough to be marks that give no place on the sky, and the
  // first of them (numbered from 1) with its fault.
  int RefusedLines = 0;
  int FirstRefusedLine = 0;
  std::string FirstFault;
};

// Reads a mark file from its beginning and hands every mark to onMark in file
// order; nothing of it is kept. The file is opened by OpenForReading. A file
// none of whose lines is a mark while some are refused is no mark file: none
// of it has been drawn, and its message says so.
MarkReading ReadMarkFile(const std::filesystem::path& file,
                         const std::function<void(const Mark&)>& onMark);

// The same reading from an open text, up to its end. Lines may end in LF,
// CR LF or a lone CR.
MarkReading ReadMarks(std::istream& in, const std::function<void(const Mark&)>& onMark);

// The one message for what a reading found wrong, naming the file as `name`
// and its first refused line; empty when all of it was read as marks.
std::string MarkReadingMessage(const MarkReading& reading, std::string_view name);

}  // namespace kestrava
