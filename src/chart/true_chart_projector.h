#pragma once

#include <cmath>
#include <optional>
#include <span>

#include "chart/chart_frame.h"
#include "chart/gnomonic_chart.h"
#include "common/number_text.h"
#include "common/sky_snapshot.h"
#include "layers/projector.h"

namespace kestrava {

// The true chart: a place is drawn where the gnomonic projection about the
// chart's centre puts it (SkyToChart) and shows when that point made whole
// lies on the chart, edges included. The plane has no seam at 0 h or at a
// pole; a place 90 degrees or more from the centre, or drawn so far out that
// the plane runs off towards infinity, is not placed.
class TrueChartProjector final : public Projector {
 public:
  TrueChartProjector(const GnomonicChart& chart, const CatalogueFrame& catalogue)
      : Projector(catalogue),
        chart_(chart),
        fieldRadius_(ChartFieldRadius(chart)),
        reach_(catalogue.ReachDeg()) {}

  const GnomonicChart& Chart() const { return chart_; }

  Projected Forward(DrawnPlace place) const override {
    return Placing(SkyToChart(chart_, {place.Ra, place.Dec}));
  }
  Projected Forward(J2000Place place) const override { return Forward(Catalogue().Drawn(place)); }
  void Forward(std::span<const J2000Place> places, std::span<Projected> out) const override {
    ForwardEach(*this, places, out);
  }
  // The vectors are stepped to the drawn frame a batch at a time, so that the
  // projection is a few multiplications and no star needs its angles of date.
  void ForwardAxes(std::span<Vector3> axes, std::span<Projected> out) const override;
  std::optional<DrawnPlace> Inverse(ViewPoint point) const override;
  bool MayShow(J2000Place centre, double radiusDeg) const override;
  double UnitsPerDegree() const override { return chart_.Scale; }
  // One piece, the chart itself.
  const TrueChartProjector& Piece(int) const override { return *this; }

 private:
  static Projected Placing(const std::optional<ViewPoint>& point) {
    if (!point) return {};
    // Most places asked for show: they are tested first.
    if (OnChart(MakeWhole(point->X), MakeWhole(point->Y))) return {*point, true, true};
    // Points farther out than this from the chart are not joined: the plane
    // runs off towards infinity near 90 degrees from the centre.
    constexpr double kFarthestPoint = 1e6;
    if (!(std::fabs(point->X) < kFarthestPoint && std::fabs(point->Y) < kFarthestPoint)) return {};
    return {*point, true, false};
  }

  GnomonicChart chart_;
  double fieldRadius_ = 0;  // degrees
  double reach_ = 0;        // the catalogue frame's, degrees
};

}  // namespace kestrava
