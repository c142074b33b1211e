#pragma once

#include <optional>
#include <span>

#include "astro/sky_vector.h"
#include "common/sky_snapshot.h"

namespace kestrava {

// A point of a view's surface, in its own units, not made whole.
struct ViewPoint {
  double X = 0;
  double Y = 0;
};

// Where a projector puts a place.
struct Projected {
  ViewPoint Point;  // only where the place is placed
  // The point pictures the place, so that a line may end there: above the
  // horizon's rim, on the true chart's plane; anywhere on the classic chart.
  bool Placed = false;
  // The place shows on the view: placed and, on a chart, on its surface at its
  // whole point, edges included.
  bool Shown = false;
};

// How a view maps the sky onto its surface: the horizon's disc, the classic
// chart's grid of right ascension and declination, the true chart's plane.
// Every layer is drawn through one, so that it is written once for all views.
// Places are degrees; a projector keeps the catalogue frame of the sky it
// shows, which takes J2000 places to the places drawn.
class Projector {
 public:
  explicit Projector(const CatalogueFrame& catalogue) : catalogue_(catalogue) {}
  virtual ~Projector() = default;

  // Forward: where a place is drawn. A body is given in the drawn frame, a
  // catalogue place (a star, a mark, the telescope) in J2000.
  virtual Projected Forward(DrawnPlace place) const = 0;
  virtual Projected Forward(J2000Place place) const = 0;
  // The same for a batch of catalogue places in one call, one result each:
  // the stars of a redraw a few hundred at a time.
  virtual void Forward(std::span<const J2000Place> places, std::span<Projected> out) const = 0;
  // A batch given as catalogue unit vectors (x to 0 h on the equator, z to the
  // north pole), as the sky index keeps its stars; the vectors are used as
  // scratch and left in the drawn frame.
  virtual void ForwardAxes(std::span<Vector3> axes, std::span<Projected> out) const;

  // Inverse: the drawn place pictured at a point; nothing where the view
  // pictures no sky (beyond the horizon's rim).
  virtual std::optional<DrawnPlace> Inverse(ViewPoint point) const = 0;
  // Whether a point pictures the sky, Inverse would give a place: cheaper,
  // for asking it of every corner of every label.
  virtual bool Pictures(ViewPoint point) const { return Inverse(point).has_value(); }
  // The catalogue frame the view draws its catalogue places in.
  const CatalogueFrame& Catalogue() const { return catalogue_; }

  // Visibility: false when no part of the circle of `radiusDeg` about a
  // catalogue place can show, true when some may. Cheap, so that a layer
  // leaves most of a catalogue out before projecting anything.
  virtual bool MayShow(J2000Place centre, double radiusDeg) const = 0;
  // Drawing units per degree on the sky at the view's centre: the size an
  // outline is drawn at.
  virtual double UnitsPerDegree() const = 0;

  // Discontinuities. A line is drawn only between two placed points: an end
  // beyond the horizon's rim or off the true chart's plane breaks it. A view
  // with a seam is drawn in pieces, none of which has one inside it (the
  // classic chart in its passes either side of 0 h): every layer is drawn in
  // each piece in turn, and a place shows in one piece at most.
  virtual int PieceCount() const { return 1; }
  virtual const Projector& Piece(int) const { return *this; }
  // The point of a place nearest to `near` among the places it is drawn at,
  // one on either side of a seam: a figure (a frame, an outline, a chain of
  // lines) is drawn whole across 0 h when each of its points is taken near
  // the one before. Where a view has no seam, Forward.
  virtual Projected ForwardNear(DrawnPlace place, ViewPoint) const { return Forward(place); }
  virtual Projected ForwardNear(J2000Place place, ViewPoint) const { return Forward(place); }

 protected:
  // For a projector's batches: each place projected by the projector's own
  // Forward, which a final class calls without a virtual call per place.
  template <typename Concrete>
  static void ForwardEach(const Concrete& projector, std::span<const J2000Place> places,
                          std::span<Projected> out) {
    for (size_t i = 0; i < places.size(); ++i) out[i] = projector.Concrete::Forward(places[i]);
  }

 private:
  CatalogueFrame catalogue_;
};

}  // namespace kestrava
