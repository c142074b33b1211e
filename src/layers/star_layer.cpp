/*
 * Projects a batch of catalogue stars in one call and passes the results to DrawShownStars.
 */
#include "layers/star_layer.h"

namespace kestrava {

void DrawStarBatch(const Projector& projector, std::span<const ChartStar> stars,
                   const StarStyle& style, Surface& surface, std::vector<PlottedStar>* plotted,
                   StarScratch& scratch) {
  scratch.Places.clear();
  for (const ChartStar& star : stars) scratch.Places.push_back({star.Ra, star.Dec});
  // Forward writes through a span, which cannot grow, so the results need their room first.
  scratch.Points.resize(stars.size());
  projector.Forward(scratch.Places, scratch.Points);
  DrawShownStars(
      scratch.Points, [&stars](size_t i) { return stars[i]; }, style, surface, plotted,
      scratch.Dots);
}

}  // namespace kestrava
