#pragma once

#include <filesystem>
#include <vector>

#include "common/j2000_place.h"

namespace kestrava {

// A camera frame to draw: where it points, its scale and turn, its size.
struct FieldView {
  J2000Place Centre;
  double PositionAngleDeg = 0;  // of the frame's up (last rows), east of north
  double PixelScaleArcsec = 8;
  int Width = 1280;
  int Height = 1024;
};

// A star to draw: its place and magnitude.
struct FieldStar {
  J2000Place Place;
  double Magnitude = 0;
};

// The chart's stars (STAR2.BIN and STAR3.BIN of the data folder) that fall
// in the frame.
std::vector<FieldStar> ChartStarsInView(const std::filesystem::path& dataFolder,
                                        const FieldView& view);

// Writes a 16-bit FITS picture of the stars as Gaussian blobs on a noisy sky
// at their gnomonic projection about the frame's centre, with the sky's
// normal handedness (east to the left of north). No stars gives sky alone.
void WriteStarFieldFits(const std::filesystem::path& file, const FieldView& view,
                        const std::vector<FieldStar>& stars);

// The same picture as an 8-bit grey PNG, its top row (the FITS picture's
// last) first, as a viewer shows a FITS picture.
void WriteStarFieldPng(const std::filesystem::path& file, const FieldView& view,
                       const std::vector<FieldStar>& stars);

// Stars scattered at random over the frame, of no real sky, for a frame no
// index can match.
std::vector<FieldStar> ScatteredStars(const FieldView& view, int count, unsigned seed);

}  // namespace kestrava
