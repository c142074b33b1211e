/*
 * Reads, checks, writes and evaluates tables of Chebyshev coefficients that give the positions of
 * bodies over consecutive intervals of equal length. Bytes pass from Read to Parse, which expects
 * a mark and then a header and its coefficients for each body in index order, and refuses the
 * whole file at the first fault. An ephemeris that Parse returns therefore holds one checked table
 * per body, and PositionAu relies on this when it indexes the tables directly. Write puts out the
 * same layout, with the numbers copied as they lie in memory.
 */
#include "astro/chebyshev_ephemeris.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>

#include "common/number_writer.h"
#include "common/regular_file.h"

namespace kestrava {
namespace {

constexpr char kMagic[8] = {'K', 'S', 'T', 'C', 'H', 'B', '0', '1'};
// This bound and the next keep the count of numbers in a table to at most 3 * 64 * 2^20 =
// 201,326,592, so the product fits a size_t and both counts fit an int.
constexpr uint32_t kMostCoefficients = 64;
constexpr uint32_t kMostIntervals = 1u << 20;
// JPL's shortest interval is the Moon's 4 days; no fit needs years.
constexpr double kShortestSpanDays = 1;
constexpr double kLongestSpanDays = 4096;
// The theories behind the fit hold for a few thousand years about J2000.
constexpr int kMostYearsFromJ2000 = 6000;
// A Julian century has 36525 days, so this is 6000 * 365.25 = 2,191,500 days.
constexpr double kMostDaysFromJ2000 = kMostYearsFromJ2000 * (kDaysPerJulianCentury / 100);
// Neighbouring intervals meet within ten times the fit's own error, seen from
// the Earth at the body's nearest; a damaged coefficient moves its
// interval's ends by all of its error.
constexpr double kSeamRad = 0.01 / 206264.806;

// Copied to and from the file as raw bytes, so the order and width of the fields are part of the
// file format: changing either makes existing files unreadable.
struct Header {
  uint32_t Coefficients;
  uint32_t Intervals;
  double FirstJd;
  double SpanDays;
};

// Clenshaw's sum of c[0] T0(x) + ... + c[n-1] T(n-1)(x).
double Clenshaw(const double* c, int n, double x) {
  // Runs from the highest coefficient down, with b1 and b2 holding the last two partial sums, so
  // no T(k) is computed on its own. For n = 3 the loop leaves b1 = c1 + 2x c2 and b2 = c2, and the
  // return gives c0 + x c1 + (2x^2 - 1) c2.
  double b1 = 0, b2 = 0;
  const double x2 = 2 * x;
  for (int k = n - 1; k > 0; --k) {
    const double b0 = c[k] + x2 * b1 - b2;
    b2 = b1;
    b1 = b0;
  }
  return c[0] + x * b1 - b2;
}

std::string DamagedMessage(std::string_view fileName, const std::string& fault) {
  return "The ephemeris file " + std::string(fileName) + " is damaged: " + fault +
         "; rebuild it with tools/fit_ephemeris.";
}

// What is wrong with a table's header, or nothing.
std::string HeaderFault(const Header& h, std::string_view body) {
  const std::string table = "the " + std::string(body) + " table";
  if (h.Coefficients == 0 || h.Coefficients > kMostCoefficients)
    return table + " has " + std::to_string(h.Coefficients) + " coefficients, not 1 to " +
           std::to_string(kMostCoefficients);
  if (h.Intervals == 0 || h.Intervals > kMostIntervals)
    return table + " has " + std::to_string(h.Intervals) + " intervals, not 1 to " +
           std::to_string(kMostIntervals);
  // Written as the negation of the accepted range, so that a NaN, for which every comparison is
  // false, is refused too.
  if (!(h.SpanDays >= kShortestSpanDays && h.SpanDays <= kLongestSpanDays))
    return table + "'s intervals of " + SignificantText(h.SpanDays, 3) + " days are not " +
           SignificantText(kShortestSpanDays, 4) + " to " + SignificantText(kLongestSpanDays, 4);
  const double end = h.FirstJd + h.Intervals * h.SpanDays;
  // The span is positive by now, so testing the first day against the lower bound and the end
  // against the upper one holds the whole table in range. A NaN or infinite first day fails here
  // as well.
  if (!(h.FirstJd >= kJ2000Jd - kMostDaysFromJ2000 && end <= kJ2000Jd + kMostDaysFromJ2000))
    return table + " runs from Julian Date " + SignificantText(h.FirstJd, 10) + " to " +
           SignificantText(end, 10) + ", more than " + std::to_string(kMostYearsFromJ2000) +
           " years from 2000";
  return {};
}

// What is wrong with a table's numbers, or nothing.
std::string NumbersFault(const ChebyshevEphemeris::Table& t, int body) {
  const std::string name(kEphemerisBodyNames[body]);
  const EphemerisBodyReach& reach = kEphemerisBodyReach[body];
  // Interpolated through positions no farther than R, no coefficient exceeds 2R.
  const double largest = 2 * reach.FarthestAu;
  // The negated test also catches a NaN; the message below tells the two cases apart. It finds the
  // interval from the index: with 10 coefficients an interval holds 30 numbers, so index 65 lies
  // in interval 65 / 30 + 1 = 3.
  const auto bad = std::find_if(t.Numbers.begin(), t.Numbers.end(),
                                [largest](double c) { return !(std::fabs(c) <= largest); });
  if (bad != t.Numbers.end())
    return "a coefficient in interval " +
           std::to_string((bad - t.Numbers.begin()) / (3 * t.Coefficients) + 1) + " of the " +
           name + " table" +
           (std::isnan(*bad) ? " is not a number"
                             : " is " + SignificantText(*bad, 3) + ", beyond the " +
                                   SignificantText(largest, 3) + " au its distances allow");
  // A small angle times a distance is a length: 0.01 arcsecond is about 4.85e-8 rad, so a body
  // that comes as near as 0.5 au may jump by about 2.4e-8 au.
  const double seam = kSeamRad * reach.NearestToEarthAu;
  const int n = t.Coefficients;
  // Where interval i begins or ends: at x = -1 every T(k) is (-1)^k, at x = 1 it is 1.
  const auto edge = [&](int i, bool last) {
    Vector3 p{};
    for (int axis = 0; axis < 3; ++axis) {
      // Numbers lie interval by interval, and axis by axis within each: with n = 10, the y numbers
      // of interval 2 start at (2 * 3 + 1) * 10 = 70.
      const double* c = &t.Numbers[(size_t(i) * 3 + axis) * n];
      // The odd terms change sign at the start only: coefficients 5, 2, 1 give 5 - 2 + 1 = 4 there
      // and 5 + 2 + 1 = 8 at the end.
      for (int k = 0; k < n; ++k) p[axis] += last || k % 2 == 0 ? c[k] : -c[k];
    }
    return p;
  };
  const char* centre = body == static_cast<int>(EphemerisBody::Moon) ? "Earth" : "Sun";
  for (int i = 0; i < t.Intervals; ++i) {
    const Vector3 start = edge(i, false);
    const double distance = Length(start);
    if (!(distance >= reach.NearestAu && distance <= reach.FarthestAu))
      return "interval " + std::to_string(i + 1) + " of the " + name + " table starts " +
             SignificantText(distance, 3) + " au from the " + centre + ", not " +
             SignificantText(reach.NearestAu, 3) + " to " + SignificantText(reach.FarthestAu, 3);
    // The first interval has no neighbour before it, so its gap counts as 0 and passes.
    const double apart = i > 0 ? Length(Minus(start, edge(i - 1, true))) : 0;
    if (!(apart <= seam))
      return "intervals " + std::to_string(i) + " and " + std::to_string(i + 1) + " of the " +
             name + " table meet " + SignificantText(apart, 3) + " au apart";
  }
  return {};
}

}  // namespace

std::optional<ChebyshevEphemeris> ChebyshevEphemeris::Read(const std::filesystem::path& file,
                                                           MessageSink& messages) {
  FileBytes bytes;
  std::string reason;
  if (!ReadRegularFile(file, kLargestFile, bytes, reason)) {
    messages.Report("Cannot read the ephemeris file " + file.string() + ": " + reason + ".");
    return std::nullopt;
  }
  // The span only borrows the buffer that bytes owns. Parse copies the numbers into its own
  // tables, so nothing refers to the buffer after the return.
  return Parse({bytes.Data.get(), bytes.Size}, file.string(), messages);
}

std::optional<ChebyshevEphemeris> ChebyshevEphemeris::Parse(std::span<const char> bytes,
                                                            std::string_view fileName,
                                                            MessageSink& messages) {
  size_t at = 0;
  auto take = [&](void* into, size_t size) {
    // Compares with what is left: at never exceeds the size, so the subtraction cannot wrap. A
    // failed take changes neither at nor the target.
    if (bytes.size() - at < size) return false;
    // Copied rather than read through a cast pointer, since the bytes promise no alignment for a
    // Header or a double.
    std::memcpy(into, bytes.data() + at, size);
    at += size;
    return true;
  };
  const auto refuse = [&](const std::string& fault) {
    messages.Report(DamagedMessage(fileName, fault));
    return std::nullopt;
  };
  char magic[sizeof kMagic];
  if (!take(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0)
    return refuse("it does not begin with the mark of this version, " +
                  std::string(kMagic, sizeof kMagic));
  std::vector<Table> tables;
  // The file does not name its tables; their order alone says which body each belongs to, and it
  // becomes the index into tables_.
  for (int body = 0; body < kEphemerisBodyCount; ++body) {
    const std::string_view name = kEphemerisBodyNames[body];
    Header h{};
    if (!take(&h, sizeof h)) return refuse("it ends before the " + std::string(name) + " table");
    // Must come before the counts are used: it is what keeps the conversions to int and the
    // product below in range.
    if (const std::string fault = HeaderFault(h, name); !fault.empty()) return refuse(fault);
    Table t{h.FirstJd, h.SpanDays, int(h.Coefficients), int(h.Intervals), {}};
    const size_t count = size_t(h.Intervals) * 3 * h.Coefficients;
    // Only as much as the file holds, so a damaged count cannot ask for gigabytes.
    if ((bytes.size() - at) / sizeof(double) < count)
      return refuse("it ends inside the " + std::string(name) + " table");
    t.Numbers.resize(count);
    // The length was tested just above, so this take cannot fail.
    take(t.Numbers.data(), count * sizeof(double));
    if (const std::string fault = NumbersFault(t, body); !fault.empty()) return refuse(fault);
    tables.push_back(std::move(t));
  }
  if (at != bytes.size()) return refuse("it goes on after the last table");
  ChebyshevEphemeris ephemeris(std::move(tables));
  // Tables can each be sound and still not overlap: days 0 to 100 and days 100 to 200 give a first
  // day of 100 and an end of 100, which is refused.
  if (!(ephemeris.FirstJd() < ephemeris.EndJd())) return refuse("its tables have no day in common");
  return ephemeris;
}

bool ChebyshevEphemeris::Write(const std::filesystem::path& file,
                               const std::vector<Table>& tables) {
  std::ofstream out(file, std::ios::binary);
  out.write(kMagic, sizeof kMagic);
  // The caller must pass one table per body in the order of the body index, since Parse assigns
  // them by position.
  for (const Table& t : tables) {
    const Header h{uint32_t(t.Coefficients), uint32_t(t.Intervals), t.FirstJd, t.SpanDays};
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(reinterpret_cast<const char*>(t.Numbers.data()),
              std::streamsize(t.Numbers.size() * sizeof(double)));
  }
  return bool(out);
}

double ChebyshevEphemeris::FirstJd() const {
  double first = -INFINITY;
  // The latest start and, in EndJd, the earliest end bound the days that all the tables share.
  for (const Table& t : tables_) first = std::max(first, t.FirstJd);
  return first;
}

double ChebyshevEphemeris::EndJd() const {
  double end = INFINITY;
  for (const Table& t : tables_) end = std::min(end, t.FirstJd + t.Intervals * t.SpanDays);
  return end;
}

Vector3 ChebyshevEphemeris::PositionAu(EphemerisBody body, double ttJd) const {
  const Table& t = tables_[static_cast<int>(body)];
  // Written so that a NaN lands on the first day: the index stays whole and in range.
  const double days =
      std::min(ttJd - t.FirstJd > 0 ? ttJd - t.FirstJd : 0.0, t.Intervals * t.SpanDays);
  // At the very end of the table the quotient equals Intervals, one past the last index; the
  // minimum keeps it in the last interval, where x comes out as 1.
  const int i = std::min(int(days / t.SpanDays), t.Intervals - 1);
  // x runs over [-1, 1] across the interval.
  const double x = 2 * (days - i * t.SpanDays) / t.SpanDays - 1;
  const double* c = &t.Numbers[size_t(i) * 3 * t.Coefficients];
  const int n = t.Coefficients;
  return {Clenshaw(c, n, x), Clenshaw(c + n, n, x), Clenshaw(c + 2 * n, n, x)};
}

}  // namespace kestrava
