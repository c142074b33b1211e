#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "common/data_files.h"
#include "common/regular_file.h"

namespace kestrava {

inline constexpr int kStar2RecordSize = 16;
inline constexpr int kStar3RecordSize = 8;
// STAR4.BIN's records: the true method's stars with their space motions.
inline constexpr int kDeepStarRecordSize = 28;
// Eight million faint stars, far beyond any catalogue the chart is meant for:
// a larger star file is taken for a damaged one and not read at all.
inline constexpr std::int64_t kLargestStarFile = 64 << 20;

// One star of the chart's files, unpacked.
struct ChartStar {
  double Ra = 0;          // degrees, 0 <= value < 360
  double Dec = 0;         // degrees
  double Magnitude = 0;   // visual
  double ColourCode = 0;  // spectral colour code (1 O-B, 2 G, 3 F, 4 M, 5 K, 7 A, 6 unknown)
  double BMinusV = std::numeric_limits<double>::quiet_NaN();  // colour index; NaN when unknown
};

// One record of STAR4.BIN as stored (data/README.md): the J2000 unit vector
// in 2^-30, proper motions in microarcseconds a year (the one in right
// ascension times cos Dec), parallax in 0.1 mas, radial velocity in 0.1 km/s,
// V and B-V in thousandths (kNoColour when unknown).
struct DeepStarRecord {
  std::int32_t Axis[3];
  std::int32_t PmRaMicroArcsec, PmDecMicroArcsec;
  std::int16_t ParallaxTenthMas, RadialTenthKms, MilliMagnitude, MilliBMinusV;
};
inline constexpr std::int16_t kNoColour = -32768;
inline constexpr double kDeepAxisUnit = 1.0 / (1 << 30);
DeepStarRecord DecodeDeepStarRecord(const unsigned char* record);
// The V of a record in thousandths, alone, for choosing stars by it.
inline int DeepStarMilliMagnitude(const unsigned char* record) {
  return static_cast<std::int16_t>(record[24] | record[25] << 8);
}
// The record as a chart star, at its J2000 place.
ChartStar DeepChartStar(const DeepStarRecord& record);
// The chart's colour code of a B-V in thousandths (6 for kNoColour).
int ColourCodeOfBMinusV(std::int16_t milliBMinusV);

// STAR4.BIN's header and cell table: the file is the sky index built.
struct DeepStarLayout {
  std::int64_t Records = 0;
  int Columns = 0, Bands = 0;
  double FastestMasPerYear = 0;
  std::vector<std::int32_t> CellStart;  // Columns * Bands + 1 entries, from 0
  size_t RecordsOffset = 0;             // where the records start, bytes
};
// The layout of a file's bytes, or false with `fault` saying what is wrong:
// a header of another kind, a cell table that runs backwards or past the
// records, or a length that is not the header's.
bool ReadDeepStarLayout(const unsigned char* bytes, size_t size, DeepStarLayout& layout,
                        std::string& fault);

// A 16-byte record of four little-endian floats: Ra, Dec, Magnitude, ColourCode.
ChartStar DecodeStar2Record(const unsigned char* record);

// An 8-byte record of two little-endian floats packing position and class:
// Ra = floor(RaPacked * 100) / 100, ColourCode = (RaPacked - Ra) * 1000;
// Dec = floor(DecPacked * 100) / 100, Magnitude = (DecPacked - Dec) * 1000,
// in double arithmetic on the stored floats.
ChartStar UnpackStar3(float raPacked, float decPacked);
ChartStar DecodeStar3Record(const unsigned char* record);

// For every whole degree k of right ascension the number of the first record
// (numbered from 1) whose right ascension is at least k, and the record number
// at which reading stops (record count + 1), built by one scan of a file.
struct ZoneIndex {
  std::array<std::int32_t, 361> ZoneStart{};
  std::int32_t EndRecord = 1;
  bool Sorted = true;        // false when a right ascension went backwards or is NaN
  bool WholeRecords = true;  // false when the file ends inside a record: it was cut short
  // Why a file that is there is not read (not a plain file, implausibly
  // large, failing to read); empty when it is read or missing. A file not
  // read gives an index of nothing.
  std::string Refused;
  // The file as it was indexed; a different stamp means the index is stale.
  FileStamp Stamp;
};

// Reads one star file sequentially from a given record, in blocks. A partial
// last record is ignored. Opened for one pass and closed at its end. A file
// that OpenRegularFile refuses within kLargestStarFile bytes (missing, no
// plain file, too large, unreadable at its end) leaves it closed, and a read
// that fails ends it: Fault says why, and Next then gives false.
class StarFileReader {
 public:
  StarFileReader(const std::filesystem::path& file, int recordSize);
  ~StarFileReader();
  StarFileReader(const StarFileReader&) = delete;
  StarFileReader& operator=(const StarFileReader&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  const std::string& Fault() const { return fault_; }
  // The open file's stamp.
  const FileStamp& Stamp() const { return stamp_; }
  std::int32_t RecordCount() const { return recordCount_; }
  // True when the file's length is no whole number of records.
  bool EndsInsideRecord() const { return endsInsideRecord_; }
  // Positions the reader so that Next returns record n (1-based) first.
  void Seek(std::int32_t record);
  // The next record decoded, or false at the end of the file.
  bool Next(ChartStar& star);
  // The bytes of the next record (recordSize of them, valid until the next
  // call), or nullptr at the end of the file; counted like Next.
  const unsigned char* NextRecord();
  // How many records this reader has decoded.
  std::int64_t RecordsRead() const { return recordsRead_; }

 private:
  bool Fill();

  int fd_ = -1;
  int recordSize_;
  std::string fault_;
  FileStamp stamp_;
  std::int32_t recordCount_ = 0;
  bool endsInsideRecord_ = false;
  std::vector<unsigned char> buffer_;
  size_t bufferPos_ = 0;
  size_t bufferEnd_ = 0;
  std::int32_t nextRecord_ = 1;
  std::int64_t recordsRead_ = 0;
};

// The zone index of a star file by one scan; a missing file gives an empty
// index (EndRecord 1, every entry 1). The entries meet their definition in an
// unsorted file too; a record whose right ascension is NaN starts no degree
// and makes the file count as unsorted.
ZoneIndex BuildZoneIndex(const std::filesystem::path& file, int recordSize);

// One star file with the zone index the classic chart's passes read it by.
struct ZonedStarFile {
  std::filesystem::path File;
  int RecordSize = 0;
  // First record of each whole degree 0..360, and the record where reading stops.
  std::span<const std::int32_t, 361> ZoneStart;
  std::int32_t EndRecord = 1;
};

}  // namespace kestrava
