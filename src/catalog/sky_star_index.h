#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalog/star_files.h"
#include "common/star_step.h"

namespace kestrava {

// A circle on the sky: its centre and angular radius, degrees.
struct SkyCone {
  double Ra = 0;
  double Dec = 0;
  double Radius = 0;
};

// A convex piece of the sky bounded by four great circles, as a chart's
// rectangle is on the sphere: its corners' unit vectors (x to RA 0, z to the
// north pole) in order round it, either way, spanning less than a hemisphere.
struct SkyQuadrilateral {
  std::array<std::array<double, 3>, 4> Corners{};
};

// A star's catalogue unit vector (x to RA 0, z to the north pole) in single
// precision: a few milliarcseconds, finer than the files' places.
using StarAxis = std::array<float, 3>;

// What a selection did: the records it looked at and the stars it kept.
struct SkySelection {
  std::int64_t RecordsRead = 0;
  std::int64_t StarsKept = 0;
};

// One star file's records held in memory in cells of the sky, so that a
// field anywhere, a pole included, reads only the cells it touches instead
// of whole strips of right ascension. Cells are bands of declination split
// into columns of right ascension; the columns are the same in every band,
// so the records of one column lie together in a file sorted by right
// ascension and the index is built in one pass that stays in the cache.
class SkyStarIndex {
 public:
  // An index of nothing, as for a missing file.
  SkyStarIndex() = default;

  // Reads a STAR2.BIN or STAR3.BIN file whole (sorted or not) and indexes it;
  // a STAR4.BIN file (kDeepStarRecordSize) is the index built, read as it is
  // after its header and cell table are checked (ReadDeepStarLayout).
  // A file that ReadRegularFile does not read whole within kLargestStarFile
  // bytes (missing, no plain file, too large, failing to read) gives an index
  // of nothing that is not Opened, with Fault saying why. Records whose
  // position is no place on the sky (not a number, or a declination beyond a
  // pole) are left out and counted.
  static SkyStarIndex Build(const std::filesystem::path& file, int recordSize);

  bool Opened() const { return opened_; }
  const std::string& Fault() const { return fault_; }
  int RecordSize() const { return recordSize_; }
  std::int64_t RecordCount() const { return recordCount_; }
  std::int64_t LeftOut() const { return leftOut_; }
  // False when the file ended inside a record.
  bool WholeFile() const { return wholeFile_; }

  // Appends to `stars` every star of the cells the cone touches that lies in
  // the cone's band of declination and, band by band, in the right ascensions
  // the cone reaches there: every star of the cone, and few others.
  SkySelection Select(const SkyCone& cone, std::vector<ChartStar>& stars) const;
  // Appends the numbers of every record of the cells that the cone touches
  // (in a file that keeps each cell brightest first, STAR4.BIN, only those of
  // magnitude `faintest` or brighter),
  // band by band only in the right ascensions where `within` meets the band:
  // every star of the quadrilateral, which lies in the cone, and far fewer
  // others than the cone alone (a chart's circle holds about 1.6 times its
  // rectangle). The stars are not looked at one by one: a chart's own test
  // of each is finer, and needs only their unit vectors.
  SkySelection SelectRecords(const SkyCone& cone, const SkyQuadrilateral& within,
                             double faintest, std::vector<std::int32_t>& records) const;

  // A record's star at its catalogue place.
  ChartStar Star(std::int32_t record) const { return DecodeRecord(Bytes(record), recordSize_); }
  // A record's unit vector in the catalogue's frame and its space motion
  // (none for the files without motions).
  void AxisAndMotion(std::int32_t record, std::array<double, 3>& axis, StarMotion& motion) const;
  // Whether the records hold space motions (STAR4.BIN).
  bool HoldsMotions() const { return recordSize_ == kDeepStarRecordSize; }
  // The fastest proper motion of the file's stars, degrees a year.
  double FastestMotionDeg() const { return fastestDegPerYear_; }

 private:
  static ChartStar DecodeRecord(const unsigned char* record, int recordSize) {
    if (recordSize == kDeepStarRecordSize) return DeepChartStar(DecodeDeepStarRecord(record));
    return recordSize == kStar2RecordSize ? DecodeStar2Record(record) : DecodeStar3Record(record);
  }
  const unsigned char* Bytes(std::int32_t record) const {
    return records_ + static_cast<std::int64_t>(record) * recordSize_;
  }
  static SkyStarIndex BuildDeep(const std::filesystem::path& file);
  // Calls `cell(first, end, span)` for each cell the cone touches (within
  // the quadrilateral's reach when there is one), with its records and the
  // band's declinations and right ascensions it is looked at in.
  template <typename PerCell>
  void VisitCells(const SkyCone& cone, const SkyQuadrilateral* within, PerCell cell) const;

  bool opened_ = false;
  std::string fault_;
  bool wholeFile_ = true;
  int recordSize_ = kStar3RecordSize;
  std::int64_t leftOut_ = 0;
  // The records, cell after cell, each cell in file order (brightest first
  // in STAR4.BIN), in `storage_`.
  std::unique_ptr<unsigned char[]> storage_;
  const unsigned char* records_ = nullptr;
  bool brightestFirst_ = false;
  double fastestDegPerYear_ = 0;
  // The unit vector of each record, in the same order: a chart projects
  // thousands of them per redraw. STAR4.BIN's records hold their own.
  std::unique_ptr<StarAxis[]> axes_;
  std::int64_t recordCount_ = 0;
  // First record of each cell (column by column, bands within a column), and
  // the record count at the end.
  std::vector<std::int32_t> cellStart_;
};

}  // namespace kestrava
