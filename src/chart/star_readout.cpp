/*
 * Finds the plotted star at a pressed point and words what is known of it. StarUnder searches in
 * drawing units, and IdentifyStar builds its lines from the found star's catalogue values, so the
 * texts do not depend on where exactly the press fell.
 */
#include "chart/star_readout.h"

#include <cmath>
#include <cstdlib>

#include "common/number_text.h"

namespace kestrava {

namespace {

// Half the side of the square around the pointer in which a star is found.
constexpr long kHitReach = 50;

// A value in whole units and whole sixtieths, the sixtieths made whole and a
// full sixty counted into the units.
void SplitSexagesimal(double value, long& units, long& sixtieths) {
  units = static_cast<long>(std::floor(value));
  // Without the carry 11.995 hours would read 11h60m; its 59.7 minutes become 60, which gives
  // 12h0m.
  sixtieths = static_cast<long>(MakeWhole((value - units) * 60));
  if (sixtieths == 60) {
    sixtieths = 0;
    ++units;
  }
}

std::string PositionText(double ra, double dec) {
  long hours, minutes, degrees, arcMinutes;
  SplitSexagesimal(ra / 360 * 24, hours, minutes);
  // The carry can reach 24 hours, as for 23.995, which then reads 0h0m.
  hours %= 24;
  // Split without its sign, because floor would take -0.1 down to -1. The sign is written from
  // `dec` itself, so it survives when the whole degrees are 0.
  SplitSexagesimal(std::fabs(dec), degrees, arcMinutes);
  return std::to_string(hours) + "h" + std::to_string(minutes) + "m " + (dec < 0 ? "-" : "") +
         std::to_string(degrees) + "d" + std::to_string(arcMinutes) + "'";
}

// The magnitude to 0.1, then the class of the star's colour code.
std::string MagnitudeAndClassText(const PlottedStar& star) {
  // A StarInfo of 5.43 becomes 54.3, then 54, and is shown as 5.4.
  return PlainNumberText(MakeWhole(star.StarInfo * 10.0) / 10) + " " +
         std::string(SpectralClassName(star.ColourCode));
}

}  // namespace

std::string_view SpectralClassName(long code) {
  switch (code) {
    case 1:
      return "O-B";
    case 2:
      return "G";
    case 3:
      return "F";
    case 4:
      return "M etc";
    case 5:
      return "K";
    case 7:
      // Codes do not follow the order of the classes, and 6 falls to the default with the other
      // unlisted numbers.
      return "A";
    default:
      return "";
  }
}

const PlottedStar* StarUnder(const std::vector<PlottedStar>& plotted, double x, double y) {
  const auto px = static_cast<long>(MakeWhole(x));
  const auto py = static_cast<long>(MakeWhole(y));
  const PlottedStar* nearest = nullptr;
  long nearestSquare = 0;
  for (const PlottedStar& star : plotted) {
    const long dx = star.X - px;
    const long dy = star.Y - py;
    // The reach is a square: a star 49 units off on both axes counts, while one 50 off on a single
    // axis does not.
    if (std::labs(dx) >= kHitReach || std::labs(dy) >= kHitReach) continue;
    const long square = dx * dx + dy * dy;
    // The strict comparison keeps the earlier star on a tie.
    if (nearest == nullptr || square < nearestSquare) {
      nearest = &star;
      nearestSquare = square;
    }
  }
  // Points into `plotted`, so it holds only while that vector lives and is not changed.
  return nearest;
}

std::optional<StarReadout> IdentifyStar(const std::vector<PlottedStar>& plotted, double x, double y,
                                        const CatalogueFrame& frame) {
  const PlottedStar* nearest = StarUnder(plotted, x, y);
  if (nearest == nullptr) return std::nullopt;
  const J2000Place catalogue{nearest->Ra, nearest->Dec};
  StarReadout readout{PositionText(catalogue.Ra, catalogue.Dec), "",
                      MagnitudeAndClassText(*nearest)};
  // The second line stays empty unless the frame draws of date; only then does the first need its
  // frame named.
  if (frame.OfDate()) {
    const DrawnPlace ofDate = frame.Drawn(catalogue);
    readout.StarPositionLabel += " J2000";
    readout.StarOfDateLabel = PositionText(ofDate.Ra, ofDate.Dec) + " of date";
  }
  return readout;
}

}  // namespace kestrava
