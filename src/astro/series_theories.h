#pragma once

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

// The full analytical theories as published: VSOP87B for Mercury..Neptune,
// ELP/MPP02 (fitted to DE405) for the Moon, Meeus's series for Pluto. About a
// millisecond for all bodies at one instant; the program evaluates the
// Chebyshev fit of these (chebyshev_ephemeris.h), which tests and the fitting
// tool check against them.
class SeriesTheories : public Ephemeris {
 public:
  // Reads data/SERIES.BIN (written by tools/extract_theories.py). On a missing
  // or damaged file reports which and what to the sink and gives nothing.
  static std::optional<SeriesTheories> Read(const std::filesystem::path& file,
                                            MessageSink& messages);
  // The same from the file's bytes; fileName names it in the message.
  static std::optional<SeriesTheories> Parse(std::span<const char> bytes, std::string_view fileName,
                                             MessageSink& messages);

  // Position of the body at ttJd (TT Julian Date; TDB taken as TT): planets
  // and Pluto heliocentric, the Moon geocentric; ICRS axes, au.
  Vector3 PositionAu(EphemerisBody body, double ttJd) const override;

 private:
  // One power of time of one coordinate: rows of `width` numbers.
  struct Power {
    std::vector<double> Numbers;
  };
  struct Coordinate {
    std::vector<Power> Powers;
  };
  struct Theory {
    Coordinate Coords[3];  // longitude, latitude, distance
  };

  Vector3 VsopEclipticAu(int planet, double ttJd) const;
  Vector3 ElpEclipticAu(double ttJd) const;
  Vector3 PlutoEclipticAu(double ttJd) const;

  Theory vsop_[8];
  double elpW1_[5] = {};
  Theory elp_;
  std::vector<double> pluto_;  // rows of 9: i, j, k, lA, lB, bA, bB, rA, rB
};

// The rotation from the mean ecliptic and equinox of J2000 of VSOP87 (and of
// ELP/MPP02 and Meeus's Pluto) to the ICRS axes.
const Matrix3& EclipticJ2000ToIcrs();

}  // namespace kestrava
