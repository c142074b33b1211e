#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "astro/ephemeris.h"
#include "astro/ephemeris_body.h"
#include "astro/sky_vector.h"
#include "common/messages.h"

namespace kestrava {

// Chebyshev polynomials fitted to the full theories (series_theories.h) over
// short intervals of 1900-2100, as the JPL ephemerides are distributed; a few
// hundred nanoseconds per body and instant. Written by tools/fit_ephemeris.
class ChebyshevEphemeris : public Ephemeris {
 public:
  // One body's table: `Intervals` consecutive spans of `SpanDays` from
  // `FirstJd`, each with `Coefficients` numbers for x, then y, then z.
  struct Table {
    double FirstJd = 0;
    double SpanDays = 0;
    int Coefficients = 0;
    int Intervals = 0;
    std::vector<double> Numbers;
  };

  // Reads data/EPHEM.CHB: only a plain file of at most kLargestFile bytes,
  // opened without waiting. On a missing, unreadable or damaged file reports
  // which and what to the sink and gives nothing.
  static std::optional<ChebyshevEphemeris> Read(const std::filesystem::path& file,
                                                MessageSink& messages);
  // The same from the file's bytes; fileName names it in the message. Every
  // number is checked: the tables' days and counts in range, each
  // coefficient finite and within what the body's distances allow, and
  // neighbouring intervals meeting where one ends and the next begins.
  static std::optional<ChebyshevEphemeris> Parse(std::span<const char> bytes,
                                                 std::string_view fileName, MessageSink& messages);
  // Nearly three times the shipped file, which fits 1900-2100.
  static constexpr std::int64_t kLargestFile = 16 << 20;
  // Writes the tables in the form Read takes back (for tools/fit_ephemeris).
  static bool Write(const std::filesystem::path& file, const std::vector<Table>& tables);

  explicit ChebyshevEphemeris(std::vector<Table> tables) : tables_(std::move(tables)) {}

  // First and last TT Julian Date that every body covers.
  double FirstJd() const;
  double EndJd() const;
  bool Covers(double ttJd) const { return ttJd >= FirstJd() && ttJd <= EndJd(); }

  // Position of the body at ttJd (TT Julian Date): planets and Pluto
  // heliocentric, the Moon geocentric; ICRS axes, au. An instant outside the
  // body's table (or not a number) gives the place at the nearer end, so
  // that the light time at the very ends stays finite; callers check Covers.
  Vector3 PositionAu(EphemerisBody body, double ttJd) const override;

 private:
  std::vector<Table> tables_;  // indexed by EphemerisBody
};

}  // namespace kestrava
