/*
 * Takes the chart's centre to the drawn frame and back; a centre of date is already as drawn, so
 * it passes unchanged.
 */
#include "chart/given_centre.h"

namespace kestrava {

DrawnPlace GivenCentre::DrawnIn(const CatalogueFrame& frame) const {
  if (OfDate) return {Ra, Dec};
  return frame.Drawn({Ra, Dec});
}

GivenCentre GivenCentre::AtDrawn(DrawnPlace drawn, bool ofDate, const CatalogueFrame& frame) {
  if (ofDate) return {drawn.Ra, drawn.Dec, true};
  const J2000Place j2000 = frame.CatalogueOf(drawn);
  return {j2000.Ra, j2000.Dec, false};
}

}  // namespace kestrava
