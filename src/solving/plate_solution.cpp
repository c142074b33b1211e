#include "solving/plate_solution.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/angles.h"

namespace kestrava {
namespace {

// The CD matrix in degrees per pixel: CD cards, else CDELT times PC.
std::optional<std::array<double, 4>> CdMatrix(const FitsHeader& header) {
  const auto cd11 = header.Number("CD1_1");
  const auto cd22 = header.Number("CD2_2");
  if (cd11 && cd22) {
    return std::array{*cd11, header.Number("CD1_2").value_or(0),
                      header.Number("CD2_1").value_or(0), *cd22};
  }
  const auto cdelt1 = header.Number("CDELT1");
  const auto cdelt2 = header.Number("CDELT2");
  if (!cdelt1 || !cdelt2) return std::nullopt;
  return std::array{*cdelt1 * header.Number("PC1_1").value_or(1),
                    *cdelt1 * header.Number("PC1_2").value_or(0),
                    *cdelt2 * header.Number("PC2_1").value_or(0),
                    *cdelt2 * header.Number("PC2_2").value_or(1)};
}

// The place at standard coordinates (radians, xi east, eta north) about a centre.
J2000Place FromTangentPlane(const J2000Place& centre, double xi, double eta) {
  const double sinDec = std::sin(centre.DecRad());
  const double cosDec = std::cos(centre.DecRad());
  const double denominator = cosDec - eta * sinDec;
  const double ra = centre.RaRad() + std::atan2(xi, denominator);
  const double dec = std::atan2(sinDec + eta * cosDec, std::hypot(xi, denominator));
  return {NormalisedDegrees(RadiansToDegrees(ra)), RadiansToDegrees(dec)};
}

// The angle from one place to another, degrees east of north.
double PositionAngle(const J2000Place& from, const J2000Place& to) {
  const double dRa = to.RaRad() - from.RaRad();
  return RadiansToDegrees(std::atan2(
      std::sin(dRa) * std::cos(to.DecRad()),
      std::cos(from.DecRad()) * std::sin(to.DecRad()) -
          std::sin(from.DecRad()) * std::cos(to.DecRad()) * std::cos(dRa)));
}

// The angle between two places in degrees, by the haversine, exact when small.
double Separation(const J2000Place& one, const J2000Place& other) {
  const double dRa = other.RaRad() - one.RaRad();
  const double dDec = other.DecRad() - one.DecRad();
  const double h = std::pow(std::sin(dDec / 2), 2) +
                   std::cos(one.DecRad()) * std::cos(other.DecRad()) * std::pow(std::sin(dRa / 2), 2);
  return RadiansToDegrees(2 * std::asin(std::min(1.0, std::sqrt(h))));
}

}  // namespace

std::optional<PlateSolution> SolutionFromWcs(const FitsHeader& header, std::string& error) {
  const auto type = header.Text("CTYPE1");
  if (type && !type->starts_with("RA---TAN")) {
    error = "the solution's projection is " + *type + ", not RA---TAN";
    return std::nullopt;
  }
  const auto ra = header.Number("CRVAL1");
  const auto dec = header.Number("CRVAL2");
  const auto crpix1 = header.Number("CRPIX1");
  const auto crpix2 = header.Number("CRPIX2");
  const auto width = header.Number("IMAGEW") ? header.Number("IMAGEW") : header.Number("NAXIS1");
  const auto height = header.Number("IMAGEH") ? header.Number("IMAGEH") : header.Number("NAXIS2");
  const auto cd = CdMatrix(header);
  if (!ra || !dec || !crpix1 || !crpix2 || !width || !height || !cd) {
    error = "the solution lacks its reference point, scale or picture size";
    return std::nullopt;
  }
  const auto [a, b, c, d] = *cd;
  const double determinant = a * d - b * c;
  if (!(std::abs(determinant) > 0)) {
    error = "the solution's CD matrix is singular";
    return std::nullopt;
  }
  const J2000Place reference{NormalisedDegrees(*ra), *dec};
  // The sky at a FITS pixel position (numbered from 1 at pixel centres).
  const auto skyAt = [&](double x, double y) {
    const double dx = x - *crpix1;
    const double dy = y - *crpix2;
    return FromTangentPlane(reference, DegreesToRadians(a * dx + b * dy),
                            DegreesToRadians(c * dx + d * dy));
  };
  const double middleX = (*width + 1) / 2;
  const double middleY = (*height + 1) / 2;

  PlateSolution solution;
  solution.Centre = skyAt(middleX, middleY);
  // North turns across the frame, so up is measured at the middle, not at
  // the reference point the matrix belongs to.
  solution.PositionAngleDeg =
      NormalisedDegrees(PositionAngle(solution.Centre, skyAt(middleX, middleY + 1)));
  solution.PixelScaleArcsec = std::sqrt(std::abs(determinant)) * 3600;
  // Edge to edge through the middle, as angles on the sky.
  solution.FieldWidthDeg = Separation(skyAt(0.5, middleY), skyAt(*width + 0.5, middleY));
  solution.FieldHeightDeg = Separation(skyAt(middleX, 0.5), skyAt(middleX, *height + 0.5));
  solution.Mirrored = determinant > 0;
  return solution;
}

PlateSolution WithTopRowFirst(PlateSolution solution) {
  solution.PositionAngleDeg = NormalisedDegrees(solution.PositionAngleDeg + 180);
  solution.Mirrored = !solution.Mirrored;
  return solution;
}

}  // namespace kestrava
