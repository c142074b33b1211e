#include "chart/chart_stars.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "astro/sky_circle.h"
#include "catalog/star_files.h"
#include "layers/star_layer.h"

namespace kestrava {

namespace {

// A strip of right ascension a pass reads, degrees, edges included.
struct RaStrip {
  double Right, Left;
};

// The part of the catalogue a pass reads. For places drawn as they stand it
// is the pass itself. For places of date it is every catalogue place within
// the step's reach of the pass: one strip of right ascension, two when the
// reach crosses 0 h (a star drawn just east of 0 h is catalogued west of it),
// or the whole circle when the reach comes to a pole.
struct CatalogueWindow {
  std::array<RaStrip, 2> Strips{};
  int StripCount = 1;
  double Top = 0, Bottom = 0;
};

CatalogueWindow WindowOf(const ChartFrame& pass, const CatalogueFrame& catalogue) {
  CatalogueWindow w;
  w.Strips[0] = {pass.ChartRightRa, pass.ChartLeftRa};
  w.Top = pass.ChartTopDec;
  w.Bottom = pass.ChartBottomDec;
  if (!catalogue.OfDate()) return w;
  const double reach = catalogue.ReachDeg();
  w.Top += reach;
  w.Bottom -= reach;
  // Within `reach` of a place the right ascension changes most at the
  // declination farthest from the equator.
  const double widest = std::max(std::fabs(pass.ChartTopDec), std::fabs(pass.ChartBottomDec));
  const double spread = CircleHalfWidthDeg(widest, reach);
  if (spread >= 180) {
    w.Strips[0] = {0, 360};
    return w;
  }
  // Drawn places lie within 0..360; a pass's edge beyond that only sets its x.
  const double right = std::max(pass.ChartRightRa, 0.0) - spread;
  const double left = std::min(pass.ChartLeftRa, 360.0) + spread;
  if (left - right >= 360) {
    w.Strips[0] = {0, 360};
  } else if (right < 0) {
    w.Strips = {RaStrip{right + 360, 360}, RaStrip{0, left}};
    w.StripCount = 2;
  } else if (left > 360) {
    w.Strips = {RaStrip{right, 360}, RaStrip{0, left - 360}};
    w.StripCount = 2;
  } else {
    w.Strips[0] = {right, left};
  }
  return w;
}

}  // namespace

StarPassResult PlotZoneStars(const ZonedStarFile& file, const ClassicChartProjector& pass,
                             const StarStyle& style, Surface& surface,
                             std::vector<PlottedStar>& plotted, StarScratch& scratch) {
  StarFileReader reader(file.File, file.RecordSize);
  if (!reader.IsOpen()) return {};

  const CatalogueWindow window = WindowOf(pass.Frame(), pass.Catalogue());
  std::vector<ChartStar> batch;
  batch.reserve(kStarBatch);
  for (int i = 0; i < window.StripCount; ++i) {
    const double left = window.Strips[i].Left;
    const double right = window.Strips[i].Right;
    const auto zone = static_cast<size_t>(std::clamp(std::floor(right), 0.0, 360.0));
    std::int32_t record = file.ZoneStart[zone];
    reader.Seek(record);
    ChartStar star;
    ChartStar previous{-1, 0, 0, 0};
    for (; record < file.EndRecord && reader.Next(star); ++record) {
      // Written so that a record holding no number is passed over.
      if (!(star.Ra >= right)) continue;
      if (!(star.Ra <= left)) break;
      if (!(star.Dec <= window.Top && star.Dec >= window.Bottom)) continue;
      // A run of equal records (a damaged file of zeros) is one star, drawn once.
      if (star.Ra == previous.Ra && star.Dec == previous.Dec &&
          star.Magnitude == previous.Magnitude && star.ColourCode == previous.ColourCode) {
        continue;
      }
      previous = star;
      batch.push_back(star);
      if (batch.size() == kStarBatch) {
        DrawStarBatch(pass, batch, style, surface, &plotted, scratch);
        batch.clear();
      }
    }
  }
  DrawStarBatch(pass, batch, style, surface, &plotted, scratch);
  return {true, reader.RecordsRead()};
}

}  // namespace kestrava
