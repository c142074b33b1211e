#pragma once

#include <filesystem>
#include <istream>
#include <string_view>
#include <vector>

#include "catalog/name_files.h"
#include "common/data_files.h"
#include "common/messages.h"

namespace kestrava {

// One record of the bright-star table, as written in the file.
struct StarRow {
  double Ra = 0;         // degrees, 0..360 (not hours)
  double Dec = 0;        // degrees, north positive
  double Magnitude = 0;  // visual; smaller is brighter
  double Colour = 0;     // palette index, used as a whole number
};

// One constellation segment, in single precision as stored.
struct ConstellationSegment {
  float Ra1 = 0;  // degrees
  float Dec1 = 0;
  float Ra2 = 0;
  float Dec2 = 0;
};

// Both tables hold their records in file order: element 0 is the file's first
// record (which the horizon view never draws), so StarCount is size().
// Numbers are separated by commas or line breaks, four to a record; a record
// may spread over lines. A missing or unreadable file gives an empty table and
// a message; a malformed number or a record cut short ends the table at the
// last whole record, with a message naming the file and line.
std::vector<StarRow> LoadStarTable(const std::filesystem::path& file, MessageSink& messages);
std::vector<ConstellationSegment> LoadConstellationLines(const std::filesystem::path& file,
                                                         MessageSink& messages);

// The motion of each star of a table, in its order: that of the row at its
// place (both files hold the same source's places to 0.0001 degrees), else
// at rest.
std::vector<CatalogueMotion> MotionsAtPlaces(const std::vector<StarMotionRow>& rows,
                                             const std::vector<StarRow>& stars);

// The same readings from an open text; fileName names the file in messages.
std::vector<StarRow> ReadStarTable(std::istream& in, std::string_view fileName,
                                   MessageSink& messages);
std::vector<ConstellationSegment> ReadConstellationLines(std::istream& in,
                                                         std::string_view fileName,
                                                         MessageSink& messages);

}  // namespace kestrava
