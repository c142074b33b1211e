#include "chart/true_chart_projector.h"

namespace kestrava {

void TrueChartProjector::ForwardAxes(std::span<Vector3> axes, std::span<Projected> out) const {
  Catalogue().StepAll(axes, axes);
  for (size_t i = 0; i < axes.size(); ++i) out[i] = Placing(DirectionToChart(chart_, axes[i]));
}

std::optional<DrawnPlace> TrueChartProjector::Inverse(ViewPoint point) const {
  const SkyPosition place = ChartToSky(chart_, point);
  return DrawnPlace{place.Ra, place.Dec};
}

bool TrueChartProjector::MayShow(J2000Place centre, double radiusDeg) const {
  // The chart lies within its field's radius of its centre, and a catalogue
  // place within the frame's reach of its drawn place: most of a catalogue
  // lies outside that band of declination.
  return std::fabs(centre.Dec - chart_.Plane.Centre().Dec) <= fieldRadius_ + radiusDeg + reach_;
}

}  // namespace kestrava
