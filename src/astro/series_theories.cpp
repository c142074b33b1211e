/*
 * Loads the coefficients of the planetary, lunar and Pluto series from one binary file and sums
 * them into positions. Loading is all or nothing: a reader that remembers its first failure runs
 * through the whole layout, and the result is judged once at the end. Afterwards the object is
 * only read: a request picks the series by body, gets a vector on the J2000 ecliptic in au, and
 * turns it to the ICRS axes with one shared matrix.
 */
#include "astro/series_theories.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/angles.h"
#include "common/regular_file.h"

namespace kestrava {
namespace {

// Spelled as single characters so that there is no closing null and sizeof is exactly the eight
// bytes compared.
constexpr char kMagic[8] = {'K', 'S', 'T', 'S', 'E', 'R', '0', '1'};
constexpr double kArcsecToRad = ERFA_DAS2R;

// Reads the little-endian records of SERIES.BIN, remembering the first fault.
class Reader {
 public:
  // Only a view is held, so the bytes must outlive the reader.
  explicit Reader(std::span<const char> bytes) : bytes_(bytes) {}
  bool Ok() const { return ok_; }
  bool AtEnd() const { return at_ == bytes_.size(); }
  void Fail() { ok_ = false; }
  // Copies the whole size or nothing, and after a failure refuses every later call. at_ never
  // passes the end, so the subtraction cannot wrap. Bytes are copied as they stand, so the machine
  // must share the file's byte order.
  bool Take(void* into, size_t size) {
    if (!ok_ || bytes_.size() - at_ < size) return ok_ = false;
    if (size == 0) return true;  // an empty series: nothing to copy, maybe nowhere to
    std::memcpy(into, bytes_.data() + at_, size);
    at_ += size;
    return true;
  }
  // Gives 0 once anything has failed, so loops and sizes driven by it shrink to nothing and
  // callers need no check of their own.
  uint32_t Count(uint32_t limit) {
    uint32_t n = 0;
    if (Take(&n, sizeof n) && n > limit) ok_ = false;
    return ok_ ? n : 0;
  }
  void Doubles(std::vector<double>& into, size_t count) {
    // Only as much as the file holds, so a damaged count cannot ask for more.
    if (!ok_ || (bytes_.size() - at_) / sizeof(double) < count) {
      ok_ = false;
      return;
    }
    // With 20 bytes left two doubles fit, so a count of 3 has already been refused before any
    // memory is taken.
    into.resize(count);
    Take(into.data(), count * sizeof(double));
  }

 private:
  std::span<const char> bytes_;
  size_t at_ = 0;
  bool ok_ = true;
};

// A template because the coordinate type is private to SeriesTheories: it can be deduced here but
// not named. The numbers are stored as whole rows of `width`, which the summing loops rely on when
// they step by 3 or 6 without a bounds check.
template <typename Coordinate>
void ReadCoordinate(Reader& in, Coordinate& c, int width) {
  c.Powers.resize(in.Count(8));
  for (auto& power : c.Powers) in.Doubles(power.Numbers, size_t(in.Count(100000)) * width);
}

Vector3 FromSpherical(double lon, double lat, double r) {
  return {r * std::cos(lat) * std::cos(lon), r * std::cos(lat) * std::sin(lon), r * std::sin(lat)};
}

// Coefficients run from the constant term upwards. For 1, 2, 3 at t = 2 the sum goes 3, 8, 17;
// with n = 0 it is 0.
double Horner(const double* c, int n, double t) {
  double s = 0;
  for (int i = n - 1; i >= 0; --i) s = s * t + c[i];
  return s;
}

}  // namespace

const Matrix3& EclipticJ2000ToIcrs() {
  static const Matrix3 matrix = [] {
    // VSOP87's own rotation from its dynamical ecliptic of J2000 to the FK5
    // equator (obliquity 23 deg 26' 21.41"), then FK5 to ICRS (ERFA's frame tie).
    double toFk5[3][3] = {{1.0, 0.000000440360, -0.000000190919},
                          {-0.000000479966, 0.917482137087, -0.397776982902},
                          {0.0, 0.397776982902, 0.917482137087}};
    double fk5ToIcrs[3][3], spin[3];
    eraFk5hip(fk5ToIcrs, spin);
    double product[3][3];
    // The product applies the right-hand matrix first: ecliptic to FK5, then FK5 to ICRS.
    eraRxr(fk5ToIcrs, toFk5, product);
    Matrix3 m;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) m[i][j] = product[i][j];
    return m;
  }();
  return matrix;
}

std::optional<SeriesTheories> SeriesTheories::Read(const std::filesystem::path& file,
                                                   MessageSink& messages) {
  // The theories of today's file take 2.5 MiB; four times that leaves room to grow.
  constexpr std::int64_t kLargestTheoryFile = 10 << 20;
  FileBytes bytes;
  std::string reason;
  if (!ReadRegularFile(file, kLargestTheoryFile, bytes, reason)) {
    messages.Report("Cannot read the theory file " + file.string() + ": " + reason + ".");
    return std::nullopt;
  }
  // Parse copies the numbers into the object's own storage, so the buffer may go when this
  // returns.
  return Parse({bytes.Data.get(), bytes.Size}, file.string(), messages);
}

// The reading order is the file's layout: tag, eight planets of three coordinates, the Moon's mean
// longitude, its three coordinates, then the Pluto rows. There are no lengths to skip by, so a
// changed order or width misreads everything after it.
std::optional<SeriesTheories> SeriesTheories::Parse(std::span<const char> bytes,
                                                    std::string_view fileName,
                                                    MessageSink& messages) {
  Reader in(bytes);
  char magic[sizeof kMagic];
  SeriesTheories t;
  if (in.Take(magic, sizeof magic) && std::memcmp(magic, kMagic, sizeof kMagic) == 0) {
    for (auto& planet : t.vsop_)
      for (auto& c : planet.Coords) ReadCoordinate(in, c, 3);
    in.Take(t.elpW1_, sizeof t.elpW1_);
    for (auto& c : t.elp_.Coords) ReadCoordinate(in, c, 6);
    in.Doubles(t.pluto_, size_t(in.Count(1000)) * 9);
  } else {
    // Needed because a file of just eight wrong bytes would otherwise be read to its end without a
    // fault.
    in.Fail();
  }
  // Leftover bytes count as damage too, since they show that the layout was not the one expected.
  if (!in.Ok() || !in.AtEnd()) {
    messages.Report("The theory file " + std::string(fileName) +
                    " is damaged or of another version; rebuild it with "
                    "tools/extract_theories.py.");
    return std::nullopt;
  }
  return t;
}

Vector3 SeriesTheories::VsopEclipticAu(int planet, double ttJd) const {
  // VSOP87 counts time in Julian millennia from J2000.
  const double tau = (ttJd - kJ2000Jd) / (10 * kDaysPerJulianCentury);
  double lbr[3];
  for (int k = 0; k < 3; ++k) {
    const auto& powers = vsop_[planet].Coords[k].Powers;
    double sum = 0;
    // Powers are taken from the highest down, so each pass multiplies by tau once; an empty list
    // gives 0. Rows are amplitude, phase and frequency.
    for (size_t p = powers.size(); p-- > 0;) {
      const auto& n = powers[p].Numbers;
      double s = 0;
      for (size_t i = 0; i < n.size(); i += 3) s += n[i] * std::cos(n[i + 1] + n[i + 2] * tau);
      sum = sum * tau + s;
    }
    lbr[k] = sum;
  }
  return FromSpherical(lbr[0], lbr[1], lbr[2]);
}

Vector3 SeriesTheories::ElpEclipticAu(double ttJd) const {
  const double t = (ttJd - kJ2000Jd) / kDaysPerJulianCentury;
  double lbr[3];
  for (int k = 0; k < 3; ++k) {
    const auto& powers = elp_.Coords[k].Powers;
    double sum = 0;
    for (size_t p = powers.size(); p-- > 0;) {
      const auto& n = powers[p].Numbers;
      double s = 0;
      // A row is an amplitude and the five coefficients of its argument, a polynomial in
      // centuries, hence the step of 6.
      for (size_t i = 0; i < n.size(); i += 6) s += n[i] * std::sin(Horner(&n[i + 1], 5, t));
      sum = sum * t + s;
    }
    lbr[k] = sum;
  }
  // Longitude and latitude are in arcseconds about the mean longitude W1,
  // distance in km; then Laskar's P, Q take the mean ecliptic of date to that
  // of J2000 (Chapront & Francou, ELP/MPP02 notes).
  const double lon = Horner(elpW1_, 5, t) + lbr[0] * kArcsecToRad;
  const double lat = lbr[1] * kArcsecToRad;
  const Vector3 ofDate = FromSpherical(lon, lat, lbr[2] / kKmPerAu);
  const double pc[6] = {0,           0.10180391e-4, 0.47020439e-6, -0.5417367e-9, -0.2507948e-11,
                        0.463486e-14};
  const double qc[6] = {
      0, -0.113469002e-3, 0.12372674e-6, 0.1265417e-8, -0.1371808e-11, -0.320334e-14};
  const double p = Horner(pc, 6, t), q = Horner(qc, 6, t);
  // p and q describe half the tilt between the two ecliptics and sq is the cosine of that half. At
  // J2000 both are 0 and the matrix is the identity; a century later they give a tilt of about 47
  // arcseconds.
  const double sq = std::sqrt(1 - p * p - q * q);
  const Matrix3 toJ2000 = {{{1 - 2 * p * p, 2 * p * q, 2 * p * sq},
                            {2 * p * q, 1 - 2 * q * q, -2 * q * sq},
                            {-2 * p * sq, 2 * q * sq, 1 - 2 * p * p - 2 * q * q}}};
  return Rotated(toJ2000, ofDate);
}

Vector3 SeriesTheories::PlutoEclipticAu(double ttJd) const {
  // Meeus, Astronomical Algorithms, chapter 37: the arguments of Jupiter,
  // Saturn and Pluto in degrees, Julian centuries from J2000.
  const double t = (ttJd - kJ2000Jd) / kDaysPerJulianCentury;
  const double j = 34.35 + 3034.9057 * t, s = 50.08 + 1222.1138 * t, p = 238.96 + 144.96 * t;
  double l = 0, b = 0, r = 0;
  for (size_t i = 0; i < pluto_.size(); i += 9) {
    const double* row = &pluto_[i];
    // The first three numbers of a row are the multiples of the three arguments; the other six are
    // sine and cosine amplitudes for longitude, latitude and distance, which must already be in
    // degrees and au as no scale is applied.
    const double a = DegreesToRadians(row[0] * j + row[1] * s + row[2] * p);
    const double sa = std::sin(a), ca = std::cos(a);
    l += row[3] * sa + row[4] * ca;
    b += row[5] * sa + row[6] * ca;
    r += row[7] * sa + row[8] * ca;
  }
  return FromSpherical(DegreesToRadians(l + 238.958116 + 144.96 * t),
                       DegreesToRadians(b - 3.908239), r + 40.7241346);
}

// Any body other than the Moon and Pluto is used as an index into the eight planets, so its enum
// value must be 0 to 7 in the file's order. The Moon's vector starts at the Earth, the others at
// the Sun, and they are not combined here.
Vector3 SeriesTheories::PositionAu(EphemerisBody body, double ttJd) const {
  Vector3 ecliptic;
  if (body == EphemerisBody::Moon) {
    ecliptic = ElpEclipticAu(ttJd);
  } else if (body == EphemerisBody::Pluto) {
    ecliptic = PlutoEclipticAu(ttJd);
  } else {
    ecliptic = VsopEclipticAu(static_cast<int>(body), ttJd);
  }
  return Rotated(EclipticJ2000ToIcrs(), ecliptic);
}

}  // namespace kestrava
