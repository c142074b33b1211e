#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalog/star_files.h"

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

  // Reads a STAR2.BIN or STAR3.BIN file whole (sorted or not) and indexes it.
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
  // Appends the numbers of every record of the cells that the cone touches,
  // band by band only in the right ascensions where `within` meets the band:
  // every star of the quadrilateral, which lies in the cone, and far fewer
  // others than the cone alone (a chart's circle holds about 1.6 times its
  // rectangle). The stars are not looked at one by one: a chart's own test
  // of each is finer, and needs only their unit vectors.
  SkySelection SelectRecords(const SkyCone& cone, const SkyQuadrilateral& within,
                             std::vector<std::int32_t>& records) const;

  // A record's star and its unit vector in the catalogue's frame.
  ChartStar Star(std::int32_t record) const {
    return DecodeRecord(records_.get() + static_cast<std::int64_t>(record) * recordSize_,
                        recordSize_);
  }
  const StarAxis& Axis(std::int32_t record) const { return axes_[record]; }

 private:
  static ChartStar DecodeRecord(const unsigned char* record, int recordSize) {
    return recordSize == kStar2RecordSize ? DecodeStar2Record(record) : DecodeStar3Record(record);
  }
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
  // The records, cell after cell, each cell in file order.
  std::unique_ptr<unsigned char[]> records_;
  // The unit vector of each record, in the same order: a chart projects
  // thousands of them per redraw.
  std::unique_ptr<StarAxis[]> axes_;
  std::int64_t recordCount_ = 0;
  // First record of each cell (column by column, bands within a column), and
  // the record count at the end.
  std::vector<std::int32_t> cellStart_;
};

}  // namespace kestrava
