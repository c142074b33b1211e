#pragma once

#include <optional>
#include <span>
#include <vector>

#include "chart/chart_frame.h"
#include "common/sky_snapshot.h"
#include "layers/projector.h"

namespace kestrava {

// The classic chart of a frame: a place at right ascension a and declination
// d (degrees) is drawn at ((L - a) S, (T - d) S) and shows when that point made
// whole lies on the chart, edges included. A frame across 0 h is drawn in its
// passes (ChartPasses), the pieces either side of the seam, each with x
// measured from its own left edge, so that a place shows in one of them at
// most; the chart as a whole puts a place at the turn of right ascension
// nearest its centre.
class ClassicChartProjector final : public Projector {
 public:
  ClassicChartProjector(const ChartFrame& frame, const CatalogueFrame& catalogue);

  const ChartFrame& Frame() const { return frame_; }

  Projected Forward(DrawnPlace place) const override;
  Projected Forward(J2000Place place) const override { return Forward(Catalogue().Drawn(place)); }
  void Forward(std::span<const J2000Place> places, std::span<Projected> out) const override {
    ForwardEach(*this, places, out);
  }
  Projected ForwardNear(DrawnPlace place, ViewPoint near) const override;
  Projected ForwardNear(J2000Place place, ViewPoint near) const override {
    return ForwardNear(Catalogue().Drawn(place), near);
  }
  // Right ascension in [0, 360), the declination held at the poles.
  std::optional<DrawnPlace> Inverse(ViewPoint point) const override;
  bool MayShow(J2000Place centre, double radiusDeg) const override;
  double UnitsPerDegree() const override { return frame_.ChartScale; }
  int PieceCount() const override { return passes_.empty() ? 1 : static_cast<int>(passes_.size()); }
  const ClassicChartProjector& Piece(int i) const override {
    return passes_.empty() ? *this : passes_[static_cast<size_t>(i)];
  }

 private:
  // One pass of a frame, drawn as it stands.
  struct OnePass {};
  ClassicChartProjector(const ChartFrame& pass, const CatalogueFrame& catalogue, OnePass)
      : Projector(catalogue), frame_(pass) {}

  // The point of a right ascension as it stands, without taking it a turn.
  Projected At(double ra, double dec) const;

  ChartFrame frame_;
  // The passes of a frame across 0 h; none when the frame is its own one pass.
  std::vector<ClassicChartProjector> passes_;
};

}  // namespace kestrava
