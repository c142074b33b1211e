#include "catalog/star_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "catalog/single_precision.h"
#include "catalog/text_input.h"
#include "common/number_text.h"

namespace kestrava {

namespace {

using Record = std::array<double, 4>;

// An empty line counts as blank too, since the search finds nothing in it.
bool IsBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

// `records` counts those already handed on, so it is also the size of the table the caller gets.
void ReportEnd(MessageSink& messages, std::string_view fileName, int line, const std::string& what,
               size_t records) {
  std::ostringstream message;
  message << fileName << ", line " << line << ": " << what << "; the table ends after " << records
          << " records";
  messages.Report(message.str());
}

// Hands every whole record of four numbers to onRecord in file order. Numbers
// are separated by commas or line ends; lines of blanks carry none. The first
// fault ends the reading with one message.
void ReadRecordsOfFour(std::istream& in, std::string_view fileName, MessageSink& messages,
                       const std::function<void(const Record&)>& onRecord) {
  TextLineReader lines(in);
  std::string line;
  int lineNumber = 0;
  int recordLine = 0;
  size_t records = 0;
  Record record{};
  size_t filled = 0;
  while (lines.Next(line)) {
    ++lineNumber;
    if (IsBlankLine(line)) continue;
    // A view into `line`, valid only until the next line is read into it.
    std::string_view rest = line;
    for (;;) {
      const size_t comma = rest.find(',');
      // Without a comma the length is npos, which takes all that is left of the line.
      const std::string_view item = rest.substr(0, comma);
      const std::optional<double> number = ReadSettingsNumber(item);
      if (!number) {
        ReportEnd(messages, fileName, lineNumber, '"' + std::string(item) + "\" is not a number",
                  records);
        return;
      }
      // Lines "1,2,3" and "4,5" give the record 1,2,3,4 and leave 5 pending, with recordLine at 2.
      if (filled == 0) recordLine = lineNumber;
      record[filled++] = *number;
      if (filled == record.size()) {
        // The same array is refilled for the next record, so the callback must copy what it keeps.
        onRecord(record);
        ++records;
        filled = 0;
      }
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  }
  // Six numbers in all give one record and two left over, reported at the line where the
  // unfinished record began.
  if (filled != 0) {
    ReportEnd(messages, fileName, recordLine, "the file ends inside a record", records);
  }
}

bool OpenTable(const std::filesystem::path& file, InputFile& in, MessageSink& messages) {
  std::string reason;
  if (OpenForReading(file, in, reason)) return true;
  messages.Report(file.string() + ": cannot be read: " + reason + "; the table stays empty");
  return false;
}

}  // namespace

std::vector<StarRow> ReadStarTable(std::istream& in, std::string_view fileName,
                                   MessageSink& messages) {
  std::vector<StarRow> rows;
  ReadRecordsOfFour(in, fileName, messages, [&rows](const Record& r) {
    rows.push_back(StarRow{r[0], r[1], r[2], r[3]});
  });
  return rows;
}

std::vector<ConstellationSegment> ReadConstellationLines(std::istream& in,
                                                         std::string_view fileName,
                                                         MessageSink& messages) {
  std::vector<ConstellationSegment> segments;
  ReadRecordsOfFour(in, fileName, messages, [&segments](const Record& r) {
    // Narrowed here, as the parser works in double for both tables.
    segments.push_back(
        ConstellationSegment{ToSingle(r[0]), ToSingle(r[1]), ToSingle(r[2]), ToSingle(r[3])});
  });
  return segments;
}

std::vector<StarRow> LoadStarTable(const std::filesystem::path& file, MessageSink& messages) {
  InputFile in;
  if (!OpenTable(file, in, messages)) return {};
  return ReadStarTable(in, file.string(), messages);
}

std::vector<ConstellationSegment> LoadConstellationLines(const std::filesystem::path& file,
                                                         MessageSink& messages) {
  InputFile in;
  if (!OpenTable(file, in, messages)) return {};
  return ReadConstellationLines(in, file.string(), messages);
}

std::vector<CatalogueMotion> MotionsAtPlaces(const std::vector<StarMotionRow>& rows,
                                             const std::vector<StarRow>& stars) {
  // Places in whole ten-thousandths of a degree, as both files write them.
  auto key = [](double ra, double dec) {
    return std::pair<long, long>(std::lround(ra * 1e4), std::lround(dec * 1e4));
  };
  std::vector<std::pair<std::pair<long, long>, size_t>> byPlace;
  for (size_t i = 0; i < rows.size(); ++i) {
    byPlace.emplace_back(key(rows[i].RaJ2000, rows[i].DecJ2000), i);
  }
  std::sort(byPlace.begin(), byPlace.end());
  std::vector<CatalogueMotion> motions(stars.size());
  for (size_t i = 0; i < stars.size(); ++i) {
    if (!std::isfinite(stars[i].Ra) || !std::isfinite(stars[i].Dec)) continue;
    const auto wanted = key(stars[i].Ra, stars[i].Dec);
    const auto at =
        std::lower_bound(byPlace.begin(), byPlace.end(), std::make_pair(wanted, size_t{0}));
    if (at != byPlace.end() && at->first == wanted) motions[i] = rows[at->second].Motion;
  }
  return motions;
}

}  // namespace kestrava
