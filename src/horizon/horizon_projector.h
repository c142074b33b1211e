#pragma once

#include <optional>
#include <span>

#include "astro/sky_vector.h"
#include "common/sky_snapshot.h"
#include "horizon/view_projection.h"
#include "layers/projector.h"

namespace kestrava {

// The observer's sky at the displayed instant as the main view shows it: a
// place is drawn by ProjectToView at its azimuth and altitude for the
// snapshot (refracted by the true method) and shows when it stands strictly
// above the horizon, the rim beyond which no line is drawn. The snapshot must
// outlive the projector.
class HorizonProjector final : public Projector {
 public:
  HorizonProjector(const ViewState& view, const SkySnapshot& sky);

  Projected Forward(DrawnPlace place) const override;
  Projected Forward(J2000Place place) const override;
  void Forward(std::span<const J2000Place> places, std::span<Projected> out) const override {
    ForwardEach(*this, places, out);
  }
  // Nothing on or beyond the rim.
  std::optional<DrawnPlace> Inverse(ViewPoint point) const override;
  bool Pictures(ViewPoint point) const override;
  bool MayShow(J2000Place centre, double radiusDeg) const override;
  double UnitsPerDegree() const override { return view_.ViewRadius / 90; }

 private:
  Projected At(double altitude, double azimuth) const;

  ViewState view_;
  const SkySnapshot& sky_;
  // The snapshot's turn from the equator of date to the horizon, which the
  // true method draws through, and the inverse takes back.
  Matrix3 turn_;
};

}  // namespace kestrava
