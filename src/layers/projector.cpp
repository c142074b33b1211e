#include "layers/projector.h"

#include <vector>

#include "astro/sky_places.h"

namespace kestrava {

void Projector::ForwardAxes(std::span<Vector3> axes, std::span<Projected> out) const {
  // A view that draws from angles takes each vector back to its catalogue place.
  std::vector<J2000Place> places(axes.size());
  for (size_t i = 0; i < axes.size(); ++i) places[i] = PlaceOf<J2000Place>(axes[i]);
  Forward(places, out);
}

}  // namespace kestrava
