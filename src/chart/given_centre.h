#pragma once

#include "common/place_frames.h"
#include "common/sky_snapshot.h"

namespace kestrava {

// The chart's centre as it was given (typed, pressed or opened on), in the
// frame the centre boxes name: the catalogues' J2000 or, when OfDate, the
// apparent place of date that the true sky draws. Kept unrounded; the boxes
// round only what they show. Under the classic sky both frames are the
// catalogue's own.
struct GivenCentre {
  double Ra = 0;   // degrees, [0, 360)
  double Dec = 0;  // degrees, [-90, 90]
  bool OfDate = false;

  // The place the chart is drawn about in the frame of a sky's catalogue.
  DrawnPlace DrawnIn(const CatalogueFrame& frame) const;
  // The centre in the frame `ofDate` names that is drawn at `drawn`.
  static GivenCentre AtDrawn(DrawnPlace drawn, bool ofDate, const CatalogueFrame& frame);
};

}  // namespace kestrava
