#include "chart/chart_pointing.h"

#include "chart/star_readout.h"

namespace kestrava {

ChartTarget ChartTargetAt(const Projector& chart, const std::vector<PlottedStar>& plotted, double x,
                          double y) {
  if (const PlottedStar* star = StarUnder(plotted, x, y)) {
    return {{star->Ra, star->Dec}, true};
  }
  // Every point of a chart pictures a place of the sky.
  return {chart.Catalogue().CatalogueOf(*chart.Inverse({x, y})), false};
}

}  // namespace kestrava
