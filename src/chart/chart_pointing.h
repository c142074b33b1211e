#pragma once

#include <vector>

#include "common/sky_snapshot.h"
#include "layers/projector.h"
#include "layers/star_layer.h"

namespace kestrava {

// What a press on the chart points a telescope at: the star under the
// pointer when one is there, else the point of the sky itself.
struct ChartTarget {
  J2000Place Place;  // degrees
  bool OnStar = false;
};

// The catalogue place of the star that the readout identifies under (x, y)
// (drawing units), else of the place the chart's projector pictures there,
// taken back through its catalogue frame.
ChartTarget ChartTargetAt(const Projector& chart, const std::vector<PlottedStar>& plotted, double x,
                          double y);

}  // namespace kestrava
