#include "chart/chart_pointing.h"

#include <algorithm>
#include <cmath>

#include "chart/star_readout.h"
#include "common/angles.h"

namespace kestrava {

ChartTarget ChartTargetAt(const ChartFrame& frame, const CatalogueFrame& catalogue,
                          const std::vector<PlottedStar>& plotted, double x, double y) {
  if (const PlottedStar* star = StarUnder(plotted, x, y)) {
    return {{star->Ra, star->Dec}, true};
  }
  const double ra = NormalisedDegrees(frame.ChartLeftRa - x / frame.ChartScale);
  const double dec = std::clamp(frame.ChartTopDec - y / frame.ChartScale, -90.0, 90.0);
  return {catalogue.CatalogueOf(DrawnPlace{ra, dec}), false};
}

ChartTarget TrueChartTargetAt(const GnomonicChart& chart, const CatalogueFrame& catalogue,
                              const std::vector<PlottedStar>& plotted, double x, double y) {
  if (const PlottedStar* star = StarUnder(plotted, x, y)) {
    return {{star->Ra, star->Dec}, true};
  }
  const SkyPosition place = ChartToSky(chart, {x, y});
  return {catalogue.CatalogueOf(DrawnPlace{place.Ra, place.Dec}), false};
}

}  // namespace kestrava
