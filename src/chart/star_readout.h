#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/sky_snapshot.h"
#include "layers/star_layer.h"

namespace kestrava {

// The readout lines of an identified star.
struct StarReadout {
  std::string StarPositionLabel;   // position, e.g. "5h7m 12d30'" or "23h59m -0d5'"
  std::string StarOfDateLabel;     // its place of date, when the chart draws of date
  std::string StarMagnitudeLabel;  // magnitude and class, e.g. "5.4 F" or "8.5 M etc"
};

// The plotted star nearest to the pressed point (drawing units) among those
// less than 50 units from it on both axes, the first drawn on a tie; null
// when no star is that close.
const PlottedStar* StarUnder(const std::vector<PlottedStar>& plotted, double x, double y);

// Looks for the plotted star nearest to the pressed point (drawing units) among
// those less than 50 units from it on both axes; on a tie the first drawn.
// Nothing when no star is that close. The position is the star's catalogue
// place; when `frame` draws of date (the true method) it is named J2000,
// "5h7m 12d30' J2000", and the place of date follows on a line of its own,
// "5h8m 12d32' of date". The classic sky's places are shown as they stand.
std::optional<StarReadout> IdentifyStar(const std::vector<PlottedStar>& plotted, double x, double y,
                                        const CatalogueFrame& frame);

// The spectral class shown for a colour code; empty for a code without one.
std::string_view SpectralClassName(long code);

}  // namespace kestrava
