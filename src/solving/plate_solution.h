#pragma once

#include <optional>
#include <string>

#include "common/j2000_place.h"
#include "solving/fits_header.h"

namespace kestrava {

// Where a picture shows the sky, as its solution's WCS gives it.
struct PlateSolution {
  // The sky at the middle of the picture.
  J2000Place Centre;
  // The angle of the picture's up direction as it is shown, degrees east of
  // north, in [0, 360).
  double PositionAngleDeg = 0;
  double PixelScaleArcsec = 0;
  double FieldWidthDeg = 0;   // along the rows
  double FieldHeightDeg = 0;  // along the columns
  // True when east lies clockwise from north, as in a picture seen in a mirror.
  bool Mirrored = false;
};

// The solution of a gnomonic (TAN) WCS header as solve-field writes it:
// CRVAL1/2, CRPIX1/2, the CD matrix (or CDELT with PC) and IMAGEW/IMAGEH or
// NAXIS1/2 for the picture's size, up towards the last row as FITS numbers
// rows. Nothing with the reason in error when a card is missing or the
// matrix is singular.
std::optional<PlateSolution> SolutionFromWcs(const FitsHeader& header, std::string& error);

// The same solution with up towards the first row, for a picture that stores
// its top row first (a JPEG or PNG): turned half a turn and mirrored.
PlateSolution WithTopRowFirst(PlateSolution solution);

}  // namespace kestrava
