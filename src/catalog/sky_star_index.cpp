#include "catalog/sky_star_index.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "astro/sky_circle.h"
#include "astro/sky_places.h"
#include "astro/sky_vector.h"
#include "astro/star_places.h"
#include "common/angles.h"

namespace kestrava {

namespace {

// Half a degree square at the equator: a 9.6 degree field touches a few
// hundred cells and reads little beyond its own stars.
constexpr double kCellDegrees = 0.5;
constexpr int kBands = static_cast<int>(180 / kCellDegrees);
constexpr int kColumns = static_cast<int>(360 / kCellDegrees);
constexpr int kCells = kBands * kColumns;
// Added to a cone's reach so that rounding in its sines loses no star on
// its edge: far below the catalogues' 0.01 degree.
constexpr double kSlack = 1e-7;

int BandOf(double dec) {
  return std::clamp(static_cast<int>(std::floor((dec + 90) / kCellDegrees)), 0, kBands - 1);
}

int ColumnOf(double ra) {
  return std::clamp(static_cast<int>(std::floor(ra / kCellDegrees)), 0, kColumns - 1);
}

// The declinations and right ascensions, inside 0..360, of a cell's part
// that a selection looks at.
struct CellSpan {
  double Low, High;
  double From, To;
};

// The cell of a star, or -1 when it is no place on the sky.
int CellOf(const ChartStar& star) {
  if (!std::isfinite(star.Ra) || !(star.Dec >= -90 && star.Dec <= 90)) return -1;
  return ColumnOf(NormalisedDegrees(star.Ra)) * kBands + BandOf(star.Dec);
}

// The widest right ascension, either side of the centre, that a cone reaches
// at a declination (degrees); 180 where it holds the whole parallel. In
// haversines, which keep their precision for the smallest cones.
double ConeHalfWidthAt(const SkyCone& cone, double dec) {
  auto haversine = [](double degrees) {
    const double half = std::sin(DegreesToRadians(degrees / 2));
    return half * half;
  };
  const double across = std::cos(DegreesToRadians(dec)) * std::cos(DegreesToRadians(cone.Dec));
  if (across < 1e-12) return 180;
  const double v = (haversine(cone.Radius) - haversine(dec - cone.Dec)) / across;
  if (v >= 1) return 180;
  if (v <= 0) return 0;
  return 2 * RadiansToDegrees(std::asin(std::sqrt(v)));
}

// The same over a range of declinations inside the cone's own: greatest at
// the declination where the cone's edge runs north-south, else at an end.
double ConeHalfWidthOver(const SkyCone& cone, double low, double high) {
  // A cone of a hemisphere or more reaches round every band it meets.
  if (cone.Radius >= 90) return 180;
  const double r = DegreesToRadians(cone.Radius);
  const double sinTurn = std::sin(DegreesToRadians(cone.Dec)) / std::cos(r);
  if (std::abs(sinTurn) < 1) {
    const double turn = RadiansToDegrees(std::asin(sinTurn));
    if (turn >= low && turn <= high) return CircleHalfWidthDeg(cone.Dec, cone.Radius);
  }
  return std::max(ConeHalfWidthAt(cone, low), ConeHalfWidthAt(cone, high));
}

// Right ascensions as offsets from a centre's, degrees, with the least and
// greatest offset of the points seen so far.
struct RaReach {
  double CentreRa = 0;
  double From = 180;
  double To = -180;

  void Add(const Vector3& p) {
    double offset = RadiansToDegrees(std::atan2(p[1], p[0])) - CentreRa;
    if (offset > 180) offset -= 360;
    if (offset <= -180) offset += 360;
    From = std::min(From, offset);
    To = std::max(To, offset);
  }
};

// Adds the points where the great-circle arc from `a` to `b` crosses the
// parallel whose z (the sine of its declination) is `z`.
void AddCrossings(const Vector3& a, const Vector3& b, double z, RaReach& reach) {
  // The arc as a cos t + w sin t, 0 <= t <= its length, w at right angles to a.
  const Vector3 normal = Cross(a, b);
  const double sine = std::sqrt(Dot(normal, normal));
  if (sine == 0) return;
  const Vector3 w = Cross(normal, a);
  const double length = std::atan2(sine, Dot(a, b));
  // Its z is a[2] cos t + w[2] sin t / sine = amplitude cos(t - phase).
  const double wz = w[2] / sine;
  const double amplitude = std::hypot(a[2], wz);
  if (amplitude == 0 || std::abs(z) > amplitude) return;
  const double phase = std::atan2(wz, a[2]);
  const double half = std::acos(z / amplitude);
  for (double t : {phase - half, phase + half}) {
    t = std::remainder(t, 2 * kPi);
    if (t < 0) t += 2 * kPi;
    if (t > length) continue;
    const double c = std::cos(t), s = std::sin(t) / sine;
    reach.Add({a[0] * c + w[0] * s, a[1] * c + w[1] * s, a[2] * c + w[2] * s});
  }
}

// Whether a direction lies on the inner side of every side of a quadrilateral.
bool Holds(const SkyQuadrilateral& q, const Vector3& p) {
  const auto& c = q.Corners;
  const Vector3 middle = {c[0][0] + c[1][0] + c[2][0] + c[3][0],
                          c[0][1] + c[1][1] + c[2][1] + c[3][1],
                          c[0][2] + c[1][2] + c[2][2] + c[3][2]};
  for (int k = 0; k < 4; ++k) {
    const Vector3 side = Cross(c[k], c[(k + 1) % 4]);
    if (Dot(side, p) * Dot(side, middle) < 0) return false;
  }
  return true;
}

// For a quadrilateral holding a pole, column by column the tangent of the
// least declination of its points there (counted towards that pole: `side`
// is 1 for the north pole, -1 for the south). Each side bounds a hemisphere
// holding the pole, left once along every meridian; along a side the pole's
// distance is greatest at a corner, so a column's farthest point lies on one
// of its two meridians or is a corner.
struct PolarColumns {
  std::array<double, kColumns> LowestTan{};
};

void FillPolarColumns(const SkyQuadrilateral& q, double side, PolarColumns& columns) {
  std::array<Vector3, 4> inward;
  for (int k = 0; k < 4; ++k) {
    inward[k] = Cross(q.Corners[k], q.Corners[(k + 1) % 4]);
    if (inward[k][2] * side < 0) inward[k] = {-inward[k][0], -inward[k][1], -inward[k][2]};
  }
  // Along the meridian cos d (cos a, sin a, 0) + sin d (0, 0, side) a side's
  // bound n.p >= 0 holds while tan d >= -(n.m) / (n.z side).
  auto leaving = [&inward, side](int meridian) {
    const double ra = DegreesToRadians(meridian * kCellDegrees);
    const double x = std::cos(ra), y = std::sin(ra);
    double most = -std::numeric_limits<double>::infinity();
    for (const Vector3& n : inward) most = std::max(most, -(n[0] * x + n[1] * y) / (n[2] * side));
    return most;
  };
  double left = leaving(0);
  for (int column = 0; column < kColumns; ++column) {
    const double right = leaving(column + 1);
    columns.LowestTan[column] = std::min(left, right);
    left = right;
  }
  for (const Vector3& corner : q.Corners) {
    const int column =
        ColumnOf(NormalisedDegrees(RadiansToDegrees(std::atan2(corner[1], corner[0]))));
    const double tan = corner[2] * side / std::hypot(corner[0], corner[1]);
    columns.LowestTan[column] = std::min(columns.LowestTan[column], tan);
  }
}

// The right ascensions, as offsets from `centreRa`, where a quadrilateral
// meets the band of declinations from `low` to `high`: over its sides'
// pieces in the band and the parallels' pieces in it, whose ends are its
// corners in the band and its sides' crossings of the two parallels. From
// greater than To when it misses the band; the whole circle when it holds a
// pole.
RaReach QuadrilateralReachOver(const SkyQuadrilateral& q, double centreRa, double low,
                               double high) {
  RaReach reach{centreRa};
  if (Holds(q, {0, 0, 1}) || Holds(q, {0, 0, -1})) {
    reach.From = -180;
    reach.To = 180;
    return reach;
  }
  const double zLow = std::sin(DegreesToRadians(low)), zHigh = std::sin(DegreesToRadians(high));
  for (int k = 0; k < 4; ++k) {
    const Vector3& corner = q.Corners[k];
    if (corner[2] >= zLow && corner[2] <= zHigh) reach.Add(corner);
    const Vector3& next = q.Corners[(k + 1) % 4];
    AddCrossings(corner, next, zLow, reach);
    AddCrossings(corner, next, zHigh, reach);
  }
  return reach;
}

}  // namespace

SkyStarIndex SkyStarIndex::BuildDeep(const std::filesystem::path& file) {
  // Two hundred million bytes, four times the shipped file.
  constexpr std::int64_t kLargestDeepFile = 200'000'000;
  SkyStarIndex index;
  index.recordSize_ = kDeepStarRecordSize;
  FileBytes bytes;
  if (!ReadRegularFile(file, kLargestDeepFile, bytes, index.fault_)) return index;
  index.opened_ = true;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.Data.get());
  DeepStarLayout layout;
  if (!ReadDeepStarLayout(data, bytes.Size, layout, index.fault_) ||
      layout.Columns != kColumns || layout.Bands != kBands) {
    if (index.fault_.empty()) index.fault_ = "its cells are not the index's";
    index.opened_ = false;
    return index;
  }
  index.storage_.reset(reinterpret_cast<unsigned char*>(bytes.Data.release()));
  index.records_ = index.storage_.get() + layout.RecordsOffset;
  index.recordCount_ = layout.Records;
  index.cellStart_ = std::move(layout.CellStart);
  index.brightestFirst_ = true;
  index.fastestDegPerYear_ = layout.FastestMasPerYear / 3.6e6;
  return index;
}

void SkyStarIndex::AxisAndMotion(std::int32_t record, std::array<double, 3>& axis,
                                 StarMotion& motion) const {
  if (recordSize_ != kDeepStarRecordSize) {
    const StarAxis& a = axes_[record];
    axis = {a[0], a[1], a[2]};
    motion = {};
    return;
  }
  const DeepStarRecord r = DecodeDeepStarRecord(Bytes(record));
  for (int k = 0; k < 3; ++k) axis[k] = r.Axis[k] * kDeepAxisUnit;
  motion = StarMotionOf(axis, r.PmRaMicroArcsec * 1e-3, r.PmDecMicroArcsec * 1e-3,
                        r.ParallaxTenthMas * 0.1, r.RadialTenthKms * 0.1);
}

SkyStarIndex SkyStarIndex::Build(const std::filesystem::path& file, int recordSize) {
  assert(recordSize == kStar2RecordSize || recordSize == kStar3RecordSize ||
         recordSize == kDeepStarRecordSize);
  if (recordSize == kDeepStarRecordSize) return BuildDeep(file);
  SkyStarIndex index;
  index.recordSize_ = recordSize;
  FileBytes bytes;
  if (!ReadRegularFile(file, kLargestStarFile, bytes, index.fault_)) return index;
  index.opened_ = true;
  const std::int64_t records = static_cast<std::int64_t>(bytes.Size) / recordSize;
  index.wholeFile_ = bytes.Size % recordSize == 0;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.Data.get());

  // A counting sort by cell: count, turn counts into starts, then place.
  const auto cells = std::make_unique_for_overwrite<std::int32_t[]>(static_cast<size_t>(records));
  std::vector<std::int32_t> next(kCells + 1, 0);
  for (std::int64_t n = 0; n < records; ++n) {
    const int cell = CellOf(SkyStarIndex::DecodeRecord(data + n * recordSize, recordSize));
    cells[n] = cell;
    if (cell < 0) {
      ++index.leftOut_;
    } else {
      ++next[cell + 1];
    }
  }
  for (int cell = 0; cell < kCells; ++cell) next[cell + 1] += next[cell];
  index.cellStart_ = next;
  index.recordCount_ = next[kCells];
  index.storage_ = std::make_unique_for_overwrite<unsigned char[]>(
      static_cast<size_t>(index.recordCount_) * recordSize);
  index.records_ = index.storage_.get();
  // Record sizes as constants, so that each copy is one move of 8 or 16 bytes.
  auto place = [&](auto size) {
    for (std::int64_t n = 0; n < records; ++n) {
      if (cells[n] < 0) continue;
      std::memcpy(index.storage_.get() + static_cast<size_t>(next[cells[n]]++) * size,
                  data + n * size, size);
    }
  };
  if (recordSize == kStar2RecordSize) {
    place(std::integral_constant<size_t, kStar2RecordSize>{});
  } else {
    place(std::integral_constant<size_t, kStar3RecordSize>{});
  }
  index.axes_ = std::make_unique_for_overwrite<StarAxis[]>(static_cast<size_t>(index.recordCount_));
  for (std::int32_t n = 0; n < index.recordCount_; ++n) {
    const ChartStar star = index.Star(n);
    const Vector3 axis = DirectionOf(DegreesToRadians(star.Ra), DegreesToRadians(star.Dec));
    index.axes_[n] = {static_cast<float>(axis[0]), static_cast<float>(axis[1]),
                      static_cast<float>(axis[2])};
  }
  return index;
}

template <typename PerCell>
void SkyStarIndex::VisitCells(const SkyCone& cone, const SkyQuadrilateral* within,
                              PerCell cell) const {
  if (recordCount_ == 0) return;
  const double low = std::max(cone.Dec - cone.Radius - kSlack, -90.0);
  const double high = std::min(cone.Dec + cone.Radius + kSlack, 90.0);
  const double centreRa = NormalisedDegrees(cone.Ra);
  // Round a pole held by the quadrilateral, the columns it reaches in each band.
  const double poleSide = !within                      ? 0
                          : Holds(*within, {0, 0, 1})  ? 1
                          : Holds(*within, {0, 0, -1}) ? -1
                                                       : 0;
  PolarColumns polar;
  if (poleSide != 0) FillPolarColumns(*within, poleSide, polar);
  for (int band = BandOf(low); band <= BandOf(high); ++band) {
    const double bandLow = std::max(low, -90 + band * kCellDegrees);
    const double bandHigh = std::min(high, -90 + (band + 1) * kCellDegrees);
    const double halfWidth = std::min(ConeHalfWidthOver(cone, bandLow, bandHigh) + kSlack, 180.0);
    double from = centreRa - halfWidth;
    double to = centreRa + halfWidth;
    if (within) {
      const RaReach reach = QuadrilateralReachOver(*within, centreRa, bandLow, bandHigh);
      from = std::max(from, centreRa + reach.From - kSlack);
      to = std::min(to, centreRa + reach.To + kSlack);
      if (from > to) continue;
    }
    // The band's right ascensions as one or two spans inside 0..360, looked
    // at against the cone's declinations, not the band's: a star on a band's
    // edge can fall in its neighbour by rounding.
    CellSpan spans[2];
    int spanCount = 0;
    if (to - from >= 360) {
      spans[spanCount++] = {low, high, 0, 360};
    } else {
      if (from < 0) spans[spanCount++] = {low, high, from + 360, 360};
      if (to >= 360) spans[spanCount++] = {low, high, 0, to - 360};
      spans[spanCount++] = {low, high, std::max(from, 0.0), std::min(to, 360.0)};
    }
    // The band's edge nearest the held pole, as the tangent of its distance
    // from the equator; a band that reaches the pole meets every column.
    const double nearest = (poleSide > 0 ? bandHigh : -bandLow) + kSlack;
    const double nearestTan = nearest >= 90 ? std::numeric_limits<double>::infinity()
                                            : std::tan(DegreesToRadians(nearest));
    for (int s = 0; s < spanCount; ++s) {
      const CellSpan& span = spans[s];
      for (int column = ColumnOf(span.From); column <= ColumnOf(span.To); ++column) {
        if (poleSide != 0 && polar.LowestTan[column] > nearestTan) continue;
        const int at = column * kBands + band;
        cell(cellStart_[at], cellStart_[at + 1], span);
      }
    }
  }
}

SkySelection SkyStarIndex::Select(const SkyCone& cone, std::vector<ChartStar>& stars) const {
  SkySelection selection;
  VisitCells(cone, nullptr, [&](std::int32_t first, std::int32_t end, const CellSpan& span) {
    selection.RecordsRead += end - first;
    for (std::int32_t n = first; n < end; ++n) {
      const ChartStar star = Star(n);
      const double ra = NormalisedDegrees(star.Ra);
      if (star.Dec < span.Low || star.Dec > span.High || ra < span.From || ra > span.To) continue;
      stars.push_back(star);
      ++selection.StarsKept;
    }
  });
  return selection;
}

SkySelection SkyStarIndex::SelectRecords(const SkyCone& cone, const SkyQuadrilateral& within,
                                         double faintest, std::vector<std::int32_t>& records) const {
  SkySelection selection;
  // Thousandths, as the records hold them.
  const double limit = std::min(faintest * 1000, 1e9);
  VisitCells(cone, &within, [&](std::int32_t first, std::int32_t end, const CellSpan&) {
    if (brightestFirst_) {
      std::int32_t n = first;
      for (; n < end; ++n) {
        if (DeepStarMilliMagnitude(Bytes(n)) > limit) break;
        records.push_back(n);
      }
      end = n;
    } else {
      for (std::int32_t n = first; n < end; ++n) records.push_back(n);
    }
    selection.RecordsRead += end - first;
  });
  selection.StarsKept = selection.RecordsRead;
  return selection;
}

}  // namespace kestrava
