/*
 * Reads, writes and evaluates tables of Chebyshev coefficients that give a body's position at an
 * instant. Read loads the whole file and hands its bytes to Parse, which accepts them only if the
 * magic, the ten headers and the total length fit, so PositionAu can rely on the size of Numbers
 * in such tables. The tables stand in the order of EphemerisBody, in the file and in tables_, and
 * neither names the body.
 */
#include "astro/chebyshev_ephemeris.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace kestrava {
namespace {

constexpr char kMagic[8] = {'K', 'S', 'T', 'C', 'H', 'B', '0', '1'};
constexpr uint32_t kMostCoefficients = 64;
constexpr uint32_t kMostIntervals = 1u << 20;

// Copied to and from the file byte for byte, so the order and sizes of these fields are the file
// format; after a change here, files already written no longer match.
struct Header {
  uint32_t Coefficients;
  uint32_t Intervals;
  double FirstJd;
  double SpanDays;
};

// Clenshaw's sum of c[0] T0(x) + ... + c[n-1] T(n-1)(x).
double Clenshaw(const double* c, int n, double x) {
  double b1 = 0, b2 = 0;
  const double x2 = 2 * x;
  // Runs from the highest coefficient down and leaves c[0] to the return: for c = {1, 2, 3} and x
  // = 0.5, b1 ends at 5 and b2 at 3, and the sum is 1 + 2.5 - 3 = 0.5.
  for (int k = n - 1; k > 0; --k) {
    const double b0 = c[k] + x2 * b1 - b2;
    b2 = b1;
    b1 = b0;
  }
  return c[0] + x * b1 - b2;
}

}  // namespace

std::optional<ChebyshevEphemeris> ChebyshevEphemeris::Read(const std::filesystem::path& file,
                                                           MessageSink& messages) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    messages.Report("Cannot open the ephemeris file " + file.string() + ".");
    return std::nullopt;
  }
  const std::vector<char> bytes(std::istreambuf_iterator<char>(stream), {});
  return Parse(bytes, file.string(), messages);
}

std::optional<ChebyshevEphemeris> ChebyshevEphemeris::Parse(std::span<const char> bytes,
                                                            std::string_view fileName,
                                                            MessageSink& messages) {
  size_t at = 0;
  auto take = [&](void* into, size_t size) {
    // at never passes bytes.size(), so this subtraction cannot wrap, whereas at + size could.
    if (bytes.size() - at < size) return false;
    std::memcpy(into, bytes.data() + at, size);
    at += size;
    return true;
  };
  char magic[sizeof kMagic];
  std::vector<Table> tables;
  bool ok = take(magic, sizeof magic) && std::memcmp(magic, kMagic, sizeof kMagic) == 0;
  for (int body = 0; ok && body < kEphemerisBodyCount; ++body) {
    Header h{};
    ok = take(&h, sizeof h) && h.Coefficients > 0 && h.Coefficients <= kMostCoefficients &&
         h.Intervals > 0 && h.Intervals <= kMostIntervals && h.SpanDays > 0 &&
         std::isfinite(h.FirstJd);
    if (!ok) break;
    Table t{h.FirstJd, h.SpanDays, int(h.Coefficients), int(h.Intervals), {}};
    const size_t count = size_t(h.Intervals) * 3 * h.Coefficients;
    // Only as much as the file holds, so a damaged count cannot ask for gigabytes.
    ok = (bytes.size() - at) / sizeof(double) >= count;
    if (!ok) break;
    t.Numbers.resize(count);
    ok = take(t.Numbers.data(), count * sizeof(double));
    tables.push_back(std::move(t));
  }
  // Bytes left over after the last table count as damage too.
  if (!ok || at != bytes.size()) {
    messages.Report("The ephemeris file " + std::string(fileName) +
                    " is damaged or of another version; rebuild it with tools/fit_ephemeris.");
    return std::nullopt;
  }
  return ChebyshevEphemeris(std::move(tables));
}

bool ChebyshevEphemeris::Write(const std::filesystem::path& file,
                               const std::vector<Table>& tables) {
  std::ofstream out(file, std::ios::binary);
  out.write(kMagic, sizeof kMagic);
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
  // With spans of 8 days, day 20 gives floor(2.5) = 2, so i is 2 and x is 2 * (20 - 16) / 8 - 1 =
  // 0, the middle of that interval.
  const double days = ttJd - t.FirstJd;
  // Clamped as a double first, so no instant can overflow the index.
  const int i = int(std::clamp(std::floor(days / t.SpanDays), 0.0, double(t.Intervals - 1)));
  // The end itself passes: the clamp puts it in the last interval, with x = 1.
  assert(days >= 0 && days <= t.Intervals * t.SpanDays);
  // x runs over [-1, 1] across the interval.
  const double x = 2 * (days - i * t.SpanDays) / t.SpanDays - 1;
  // An interval holds 3 * n numbers; with n = 10 and i = 2, c points at number 60, y starts at 70
  // and z at 80.
  const double* c = &t.Numbers[size_t(i) * 3 * t.Coefficients];
  const int n = t.Coefficients;
  return {Clenshaw(c, n, x), Clenshaw(c + n, n, x), Clenshaw(c + 2 * n, n, x)};
}

}  // namespace kestrava
