/*
 * Checks that a bad EPHEM.CHB is refused with one exact message, that a date outside the file's
 * years gives no ephemeris, and that positions stay bounded whatever date is asked. The first test
 * writes damaged or odd files into a temporary directory and reads each one back. The second keeps
 * a single EphemerisFile through all its calls, because what it reports depends on the calls
 * before, so their order matters. The third evaluates the shipped file at and beyond both its
 * ends.
 */
#include "astro/ephemeris_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "astro/ephemeris_bytes.h"
#include "catalog/temp_dir.h"

namespace kestrava {
namespace {

TEST(EphemerisFileReading, RefusesEveryBadFileWithTheRuleItBreaks) {
  // Both helpers return a closure that the loop runs later, since all the cases share one path and
  // only one file can stand there at a time. The damage itself is done while the table is built,
  // and the closure keeps its own copy of the bytes; `dir` is held by reference and must outlive
  // the table.
  TempDir dir;
  const auto damaged = [&dir](const std::function<void(EphemerisBytes&)>& damage) {
    // Read afresh for each case, so no damage carries over into the next.
    EphemerisBytes file;
    damage(file);
    return [&dir, bytes = file.Bytes] { dir.Write("EPHEM.CHB", bytes); };
  };
  const auto node = [&dir](const std::function<void(const std::filesystem::path&)>& make) {
    return [&dir, make] { make(dir.Path() / "EPHEM.CHB"); };
  };
  const struct {
    const char* what;
    std::function<void()> make;
    // A part of the expected message, not all of it: some entries stop before a measured number.
    const char* message;
  } cases[] = {
      {"a span of NaN days",
       damaged([](EphemerisBytes& f) { f.SetDouble(f.SpanDaysAt(EphemerisBody::Mercury), NAN); }),
       "damaged: the Mercury table's intervals of nan days are not 1 to 4096"},
      {"an infinite first day",
       damaged([](EphemerisBytes& f) { f.SetDouble(f.FirstJdAt(EphemerisBody::Moon), INFINITY); }),
       "damaged: the Moon table runs from Julian Date inf to inf, more than 6000 years from 2000"},
      {"a NaN coefficient", damaged([](EphemerisBytes& f) {
         // CoefficientAt counts intervals from 0 and the messages from 1, so index 1 here is
         // "interval 2" below.
         f.SetDouble(f.CoefficientAt(EphemerisBody::Moon, 1, 3), NAN);
       }),
       "damaged: a coefficient in interval 2 of the Moon table is not a number"},
      {"a coefficient of 1e308", damaged([](EphemerisBytes& f) {
         // Still a finite number, so only the limit on a coefficient's size can catch it.
         f.SetDouble(f.CoefficientAt(EphemerisBody::Moon, 1, 3), 1e308);
       }),
       "damaged: a coefficient in interval 2 of the Moon table is 1e+308, beyond the 0.0055 au"},
      // The top bit of the exponent makes 0.338 au some 6e307.
      {"the high exponent bit of a Jupiter coefficient", damaged([](EphemerisBytes& f) {
         // Bit 62 is bit 6 of the double's last byte in little-endian order; setting it multiplies
         // the value by 2^1024.
         f.FlipBit(f.CoefficientAt(EphemerisBody::Jupiter, 100, 1), 62);
       }),
       "damaged: a coefficient in interval 101 of the Jupiter table is 6.08e+307"},
      // The low one doubles 0.0027 au, still within what the Moon's can be,
      // but not where its interval starts...
      {"the low exponent bit of a Moon coefficient", damaged([](EphemerisBytes& f) {
         f.FlipBit(f.CoefficientAt(EphemerisBody::Moon, 49, 1), 52);
       }),
       "damaged: interval 50 of the Moon table starts 0.00503 au from the Earth, not 0.00235 to "
       "0.00275"},
      // ...and that of a small one moves the Moon 5 km, seen only where the
      // interval meets its neighbours.
      {"the low exponent bit of a small Moon coefficient", damaged([](EphemerisBytes& f) {
         f.FlipBit(f.CoefficientAt(EphemerisBody::Moon, 49, 6), 52);
       }),
       "damaged: intervals 49 and 50 of the Moon table meet "},
      {"a file cut in half", damaged([](EphemerisBytes& f) { f.Bytes.resize(f.Bytes.size() / 2); }),
       "damaged: it ends inside the Mars table"},
      {"another mark", damaged([](EphemerisBytes& f) { f.Bytes[7] = '2'; }),
       "damaged: it does not begin with the mark of this version, KSTCHB01"},
      {"a directory", node([](const auto& file) { std::filesystem::create_directory(file); }),
       "Is a directory"},
      {"a FIFO", node([](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }),
       "not a regular file"},
      {"a link to /dev/zero",
       node([](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }),
       "not a regular file"},
      {"a link to /proc/self/mem",
       node([](const auto& file) { std::filesystem::create_symlink("/proc/self/mem", file); }),
       "Input/output error"},
      {"a sparse file of 4 GiB", node([](const auto& file) {
         // ftruncate sets the length without writing data, so the file takes next to no disk
         // space. The off_t cast comes before the shift because 4 << 30 does not fit in a 32-bit
         // int.
         const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT, 0644);
         ASSERT_GE(fd, 0);
         EXPECT_EQ(::ftruncate(fd, off_t{4} << 30), 0);
         ::close(fd);
       }),
       "larger than 16 MiB"},
  };
  for (const auto& c : cases) {
    std::error_code ignored;
    // The case before may have left a directory, a FIFO or a link, which the next one could not
    // simply write over. remove_all deletes a link itself and not what it points to, and on the
    // first pass there is nothing to remove.
    std::filesystem::remove_all(dir.Path() / "EPHEM.CHB", ignored);
    c.make();
    CollectedMessages messages;
    EXPECT_FALSE(ChebyshevEphemeris::Read(dir.Path() / "EPHEM.CHB", messages)) << c.what;
    // Exactly one message for each refusal; the assertion also guards the index below.
    ASSERT_EQ(messages.All().size(), 1u) << c.what;
    const std::string& message = messages.All()[0];
    EXPECT_NE(message.find((dir.Path() / "EPHEM.CHB").string()), std::string::npos) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
  }
}

TEST(EphemerisFileReading, AnInstantOutsideTheFilesYearsIsRefusedOnceARun) {
  // The file from J2000.0 (2000-01-01 12:00 TT, 11:58:56 UT) to 2201.
  TempDir dir;
  dir.Write("EPHEM.CHB", EphemerisFromJ2000());
  EphemerisFile file;
  CollectedMessages messages;
  // MJD 51544 is 2000-01-01 00:00, so the two readings of that day lie 56 seconds before and 4
  // seconds after the file's start at 11:58:56.
  const Instant newYear1950{33282, 0}, nextDay{33283, 0},
      utc1158{51544 + 11.0 / 24 + 58.0 / 1440, 0}, utc1159{51544 + 11.0 / 24 + 59.0 / 1440, 0},
      year2242{140000, 0};
  EXPECT_EQ(file.At(dir.Path(), newYear1950, messages), nullptr);
  EXPECT_EQ(file.At(dir.Path(), nextDay, messages), nullptr);
  ASSERT_EQ(messages.All().size(), 1u);
  EXPECT_NE(messages.All()[0].find(
                "covers 2000-01-01 11:59 UTC to 2201-01-11 11:53 UTC, not 1950-01-01 00:00 (UTC)"),
            std::string::npos)
      << messages.All()[0];
  // Where the file starts is told in TT, the instant asked in UT.
  EXPECT_EQ(file.At(dir.Path(), utc1158, messages), nullptr);
  // The first instant inside, which ends the run of refusals.
  EXPECT_NE(file.At(dir.Path(), utc1159, messages), nullptr);
  EXPECT_NE(file.In(dir.Path(), messages), nullptr);
  // An instant inside ends the run: the next one outside is told again.
  EXPECT_EQ(file.At(dir.Path(), year2242, messages), nullptr);
  // Two in all: one for the three refusals before the file's start and one for 2242. The two
  // successful calls added none.
  EXPECT_EQ(messages.All().size(), 2u);
}

TEST(EphemerisFileReading, PositionsStayFiniteAtEveryInstant) {
  // Outside its table a body stays at the nearer end, a thousand days or
  // the largest double away; not a number is the first day.
  CollectedMessages messages;
  const auto fit = ChebyshevEphemeris::Read(KESTRAVA_DATA_DIR "/EPHEM.CHB", messages);
  ASSERT_TRUE(fit) << messages.All().front();
  // Exact equality is asked below, so a date outside must give the very position of the end and
  // not an extrapolated one: a Chebyshev series grows fast outside its interval.
  const double first = fit->FirstJd(), end = fit->EndJd();
  constexpr double kHuge = std::numeric_limits<double>::max();
  constexpr double kInfinite = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  for (int b = 0; b < kEphemerisBodyCount; ++b) {
    const auto body = static_cast<EphemerisBody>(b);
    // NaN needs a case of its own, as it compares false with both ends and would slip through an
    // ordinary clamp.
    for (const double jd : {first - 1, -kHuge, -kInfinite, kNaN})
      EXPECT_EQ(fit->PositionAu(body, jd), fit->PositionAu(body, first)) << b << " at " << jd;
    const Vector3 last = fit->PositionAu(body, end + 1000);
    for (const double jd : {kHuge, kInfinite})
      EXPECT_EQ(fit->PositionAu(body, jd), last) << b << " at " << jd;
    // A NaN coordinate fails this comparison too, so it checks for finite values as well as for
    // the body's greatest distance.
    for (const double coordinate : last)
      EXPECT_LE(std::fabs(coordinate), kEphemerisBodyReach[b].FarthestAu) << b;
  }
}

}  // namespace
}  // namespace kestrava
