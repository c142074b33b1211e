#pragma once

#include <string>
#include <vector>

#include "chart/chart_frame.h"
#include "chart/chart_stars.h"
#include "chart/gnomonic_chart.h"
#include "common/sky_snapshot.h"

namespace kestrava {

// What a press on the chart points a telescope at: the star under the
// pointer when one is there, else the point of the sky itself.
struct ChartTarget {
  J2000Place Place;  // degrees
  bool OnStar = false;
};

// The catalogue place of the star that the readout identifies under (x, y)
// on a chart of `frame` (drawing units), else of the point drawn there in
// `catalogue`'s frame.
ChartTarget ChartTargetAt(const ChartFrame& frame, const CatalogueFrame& catalogue,
                          const std::vector<PlottedStar>& plotted, double x, double y);

// The same on the true chart.
ChartTarget TrueChartTargetAt(const GnomonicChart& chart, const CatalogueFrame& catalogue,
                              const std::vector<PlottedStar>& plotted, double x, double y);

}  // namespace kestrava
