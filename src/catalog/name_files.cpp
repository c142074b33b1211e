/*
 * Reads tab-separated tables of stars, deep-sky objects, constellations and star motions into
 * lists. A Load function opens its file through LoadList, which hands the stream to the matching
 * reader; that reader gives ReadTabLines a callback that turns the fields of one line into a
 * record or returns a fault. The first fault is reported to the message sink and ends the list,
 * and the records before it are kept. AttachMotions then joins motion rows to named stars by their
 * Hip number.
 */
#include "catalog/name_files.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

#include "catalog/text_input.h"

namespace kestrava {

namespace {

using Fields = std::vector<std::string_view>;

// The fault of one line, or empty when it is good.
using LineCheck = std::function<std::string(const Fields&)>;

// Empty fields are kept, so n tabs give n + 1 fields and an empty line gives one. The fields are
// views into the line and hold only until the next line is read into the same string.
void SplitTabs(std::string_view line, Fields& fields) {
  fields.clear();
  for (;;) {
    const size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    // This must return before the step below: npos + 1 wraps to 0, nothing would be removed and
    // the loop would not end.
    if (tab == std::string_view::npos) return;
    line.remove_prefix(tab + 1);
  }
}

// The number of fields a line may have: a newer file may add fields at the end.
struct FieldCounts {
  size_t Fewest = 0;
  size_t Most = 0;
};

// Hands each line's fields to onLine; the first fault ends the reading with
// one message.
void ReadTabLines(std::istream& in, std::string_view fileName, FieldCounts counts,
                  MessageSink& messages, const LineCheck& onLine) {
  TextLineReader lines(in);
  std::string line;
  Fields fields;
  size_t lineNumber = 0;
  while (lines.Next(line)) {
    ++lineNumber;
    std::string fault;
    if (lineNumber > kNameFileRecordLimit) {
      fault = "more than " + std::to_string(kNameFileRecordLimit) + " records";
    } else if (line.size() > kNameFileLineLimit) {
      fault = "the line is longer than " + std::to_string(kNameFileLineLimit) + " bytes";
    } else {
      SplitTabs(line, fields);
      if (fields.size() < counts.Fewest || fields.size() > counts.Most) {
        fault = std::to_string(fields.size()) + " fields instead of " +
                std::to_string(counts.Fewest) +
                (counts.Most > counts.Fewest ? " to " + std::to_string(counts.Most) : "");
      } else {
        // The callback must copy what it keeps, since the fields point into a buffer that the next
        // line overwrites.
        fault = onLine(fields);
      }
    }
    if (!fault.empty()) {
      std::ostringstream message;
      message << fileName << ", line " << lineNumber << ": " << fault << "; the list ends after "
              << lineNumber - 1 << " records";
      // Reading stops at the first fault, so all lines before this one were good and their count
      // is the line number less one. Objects that a filter left out are counted too.
      messages.Report(message.str());
      return;
    }
  }
}

// The whole text must be one finite number. from_chars skips no leading blanks and takes no
// leading "+", stops at the "x" of "1.5x", and does parse "inf" and "nan", which the last test
// turns away.
std::optional<double> Number(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// An optional number: empty text gives nothing; sets bad on a malformed one.
std::optional<double> OptionalNumber(std::string_view text, bool& bad) {
  // The flag is set but never cleared here, so one flag can gather the faults of several fields
  // and be tested once after them.
  if (text.empty()) return std::nullopt;
  const std::optional<double> value = Number(text);
  if (!value) bad = true;
  return value;
}

// A whole number from 0 up that fills the text: "12.0", "-3", an empty text and a number too large
// for int all give nothing.
std::optional<int> Whole(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value < 0) return std::nullopt;
  return value;
}

// A position angle in degrees, 0 to 360. An unreadable one is unknown rather
// than the end of the list: the object is still found, only drawn unturned.
std::optional<double> PositionAngleOf(std::string_view text) {
  const std::optional<double> angle = Number(text);
  // 360 is not wrapped to 0 but taken as unknown, like any other angle out of range.
  if (!angle || *angle < 0 || *angle >= 360) return std::nullopt;
  return angle;
}

// Reads a J2000 place; the fault text, or empty when it is good.
std::string ReadPlace(std::string_view raText, std::string_view decText, double& ra, double& dec) {
  const std::optional<double> r = Number(raText);
  const std::optional<double> d = Number(decText);
  if (!r || !d) return "a position is not a number";
  // Right ascension stops short of 360, while both poles are allowed. The two results are written
  // only once both numbers have passed, so a fault leaves them as they were.
  if (!(*r >= 0 && *r < 360) || !(*d >= -90 && *d <= 90)) return "a position is out of range";
  ra = *r;
  dec = *d;
  return {};
}

// The return type is whatever the reader returns, which lets one function serve every list and
// give an empty one when the file does not open. The reader receives the path as its file name, so
// its messages show the path too.
template <typename Read>
auto LoadList(const std::filesystem::path& file, MessageSink& messages, Read read)
    -> decltype(read(std::declval<std::istream&>(), std::string_view(), messages)) {
  InputFile in;
  std::string reason;
  if (!OpenForReading(file, in, reason)) {
    messages.Report(file.string() + ": cannot be read: " + reason + "; no names from it");
    return {};
  }
  return read(in, file.string(), messages);
}

}  // namespace

std::vector<NamedStar> ReadNamedStars(std::istream& in, std::string_view fileName,
                                      MessageSink& messages) {
  std::vector<NamedStar> stars;
  ReadTabLines(in, fileName, {10, 10}, messages, [&stars](const Fields& f) -> std::string {
    NamedStar star;
    const std::optional<int> hip = Whole(f[0]);
    const std::optional<double> magnitude = Number(f[3]);
    // An empty field means the star has no such number and is stored as 0; text that is present
    // but malformed leaves this empty and ends the list.
    const std::optional<int> hd = f[9].empty() ? std::optional<int>(0) : Whole(f[9]);
    if (!hip || !magnitude || !hd) return "a number is malformed";
    if (std::string fault = ReadPlace(f[1], f[2], star.RaJ2000, star.DecJ2000); !fault.empty()) {
      return fault;
    }
    star.Hip = *hip;
    star.Magnitude = *magnitude;
    star.Constellation = f[4];
    star.ProperName = f[5];
    star.Bayer = f[6];
    star.Flamsteed = f[7];
    star.Variable = f[8];
    star.Hd = *hd;
    stars.push_back(std::move(star));
    return {};
  });
  return stars;
}

namespace {

// The shared body of the filtered and unfiltered readers; a null filter keeps every object.
std::vector<DeepSkyObject> ReadDeepSkyObjectsWhere(std::istream& in, std::string_view fileName,
                                                   MessageSink& messages, DeepSkyFilter keep) {
  std::vector<DeepSkyObject> objects;
  // The eleventh field, the position angle, came later: a file without it
  // still reads, its objects without an orientation.
  ReadTabLines(in, fileName, {10, 11}, messages, [&objects, keep](const Fields& f) -> std::string {
    DeepSkyObject object;
    if (f[0].empty()) return "the designation is empty";
    bool bad = false;
    object.Magnitude = OptionalNumber(f[3], bad);
    object.MajorArcmin = OptionalNumber(f[4], bad);
    object.MinorArcmin = OptionalNumber(f[5], bad);
    // An empty magnitude or size passes and stays unknown; only text that is no number is a fault.
    if (bad) return "a number is malformed";
    if (std::string fault = ReadPlace(f[6], f[7], object.RaJ2000, object.DecJ2000);
        !fault.empty()) {
      return fault;
    }
    object.Id = f[0];
    object.OtherId = f[1];
    object.Type = f[2];
    object.Constellation = f[8];
    object.CommonName = f[9];
    // The field exists only on lines of eleven, so the count is tested before it is read. A bad
    // angle does not end the list, unlike the other numbers.
    if (f.size() > 10) object.PositionAngle = PositionAngleOf(f[10]);
    // The filter runs last, on a complete object, so a malformed line ends the list even if its
    // object would have been left out.
    if (keep == nullptr || keep(object)) objects.push_back(std::move(object));
    return {};
  });
  return objects;
}

}  // namespace

std::vector<DeepSkyObject> ReadDeepSkyObjects(std::istream& in, std::string_view fileName,
                                              MessageSink& messages) {
  return ReadDeepSkyObjectsWhere(in, fileName, messages, nullptr);
}

std::vector<ConstellationName> ReadConstellationNames(std::istream& in, std::string_view fileName,
                                                      MessageSink& messages) {
  std::vector<ConstellationName> names;
  ReadTabLines(in, fileName, {5, 5}, messages, [&names](const Fields& f) -> std::string {
    ConstellationName name;
    // The genitive may be empty; only the abbreviation and the name are required.
    if (f[0].empty() || f[1].empty()) return "the abbreviation or the name is empty";
    if (std::string fault = ReadPlace(f[3], f[4], name.RaJ2000, name.DecJ2000); !fault.empty()) {
      return fault;
    }
    name.Abbreviation = f[0];
    name.Name = f[1];
    name.Genitive = f[2];
    names.push_back(std::move(name));
    return {};
  });
  return names;
}

std::vector<NamedStar> LoadNamedStars(const std::filesystem::path& file, MessageSink& messages) {
  return LoadList(file, messages, &ReadNamedStars);
}

std::vector<StarMotionRow> ReadStarMotions(std::istream& in, std::string_view fileName,
                                           MessageSink& messages) {
  std::vector<StarMotionRow> rows;
  ReadTabLines(in, fileName, {7, 7}, messages, [&rows](const Fields& f) -> std::string {
    StarMotionRow row;
    const std::optional<int> hip = Whole(f[0]);
    const std::optional<double> pmRa = Number(f[3]), pmDec = Number(f[4]);
    const std::optional<double> parallax = Number(f[5]), radial = Number(f[6]);
    // All four motion values must be present: an empty field counts as malformed, so an unknown
    // value has to be written as a number.
    if (!hip || !pmRa || !pmDec || !parallax || !radial) return "a number is malformed";
    if (std::string fault = ReadPlace(f[1], f[2], row.RaJ2000, row.DecJ2000); !fault.empty()) {
      return fault;
    }
    row.Hip = *hip;
    // Filled by position, so these four must stay in this order.
    row.Motion = {*pmRa, *pmDec, *parallax, *radial};
    rows.push_back(row);
    return {};
  });
  return rows;
}

std::vector<StarMotionRow> LoadStarMotions(const std::filesystem::path& file,
                                           MessageSink& messages) {
  std::error_code error;
  // Tested first because LoadList would report a missing file. This form of exists returns false
  // on an error instead of throwing; a file that exists but does not open still gets its message.
  if (!std::filesystem::exists(file, error)) return {};
  return LoadList(file, messages, &ReadStarMotions);
}

// Sorts pairs of number and row index, which leaves the rows themselves in place, and finds each
// star's row by binary search. Stars without a row keep the motion they have.
void AttachMotions(const std::vector<StarMotionRow>& rows, std::vector<NamedStar>& stars) {
  std::vector<std::pair<int, size_t>> byHip;
  for (size_t i = 0; i < rows.size(); ++i) byHip.emplace_back(rows[i].Hip, i);
  std::sort(byHip.begin(), byHip.end());
  for (NamedStar& star : stars) {
    // Index 0 is the lowest, so the search lands on the first row in file order when a number
    // repeats: rows numbered 7, 3, 7 sort to (3,1), (7,0), (7,2), and star 7 takes row 0.
    const auto at = std::lower_bound(byHip.begin(), byHip.end(), std::pair<int, size_t>(star.Hip, 0));
    if (at != byHip.end() && at->first == star.Hip) star.Motion = rows[at->second].Motion;
  }
}

std::vector<DeepSkyObject> LoadDeepSkyObjects(const std::filesystem::path& file,
                                              MessageSink& messages) {
  return LoadList(file, messages, &ReadDeepSkyObjects);
}

std::vector<DeepSkyObject> LoadDeepSkyObjectsWhere(const std::filesystem::path& file,
                                                   MessageSink& messages, DeepSkyFilter keep) {
  // The lambda carries the filter along, since LoadList calls its reader with three arguments
  // only.
  return LoadList(file, messages,
                  [keep](std::istream& in, std::string_view fileName, MessageSink& sink) {
                    return ReadDeepSkyObjectsWhere(in, fileName, sink, keep);
                  });
}

std::vector<ConstellationName> LoadConstellationNames(const std::filesystem::path& file,
                                                      MessageSink& messages) {
  return LoadList(file, messages, &ReadConstellationNames);
}

// Codes are compared exactly, case included. For an unknown code the result is the caller's own
// view, so it lives no longer than the text behind it, whereas the words of the table last for the
// whole run.
std::string_view DeepSkyTypeName(std::string_view code) {
  // The type codes of the deep-sky source, in its own words.
  static constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
      {"gg", "galaxy cluster"},
      {"g", "galaxy"},
      {"s", "spiral galaxy"},
      {"s0", "lenticular galaxy"},
      {"sd", "dwarf spheroidal galaxy"},
      {"i", "irregular galaxy"},
      {"e", "elliptical galaxy"},
      {"oc", "open cluster"},
      {"gc", "globular cluster"},
      {"dn", "dark nebula"},
      {"bn", "bright nebula"},
      {"sfr", "star-forming region"},
      {"rn", "reflection nebula"},
      {"en", "emission nebula"},
      {"pn", "planetary nebula"},
      {"snr", "supernova remnant"},
      {"pos", "double star"},
      {"ast", "asterism"},
  };
  for (const auto& [key, words] : kTypes) {
    if (key == code) return words;
  }
  return code;
}

}  // namespace kestrava
