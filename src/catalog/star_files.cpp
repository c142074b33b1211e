#include "catalog/star_files.h"

#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

#include "common/angles.h"

#include "common/number_text.h"

namespace kestrava {

namespace {

// Records fetched by one read: 32 KiB of the faint file or 64 KiB of
// STAR2.BIN take one system call.
constexpr size_t kBlockRecords = 4096;

float LittleEndianFloat(const unsigned char* bytes) {
  const std::uint32_t bits =
      static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
      static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Splits a packed value into its 0.01 degree bin and the thousandths stored
// above it.
void SplitPacked(float packed, double& bin, double& thousandths) {
  const double value = packed;
  bin = FloorOf(value * 100) / 100;
  thousandths = (value - bin) * 1000;
}

// The right ascension alone, as the full decoding gives it.
double RecordRa(const unsigned char* record, int recordSize) {
  const double value = LittleEndianFloat(record);
  return recordSize == kStar2RecordSize ? value : FloorOf(value * 100) / 100;
}

}  // namespace

ChartStar DecodeStar2Record(const unsigned char* record) {
  ChartStar star;
  star.Ra = LittleEndianFloat(record);
  star.Dec = LittleEndianFloat(record + 4);
  star.Magnitude = LittleEndianFloat(record + 8);
  star.ColourCode = LittleEndianFloat(record + 12);
  return star;
}

namespace {

template <typename T>
T LittleEndian(const unsigned char* bytes) {
  std::uint64_t bits = 0;
  for (size_t k = 0; k < sizeof(T); ++k) bits |= static_cast<std::uint64_t>(bytes[k]) << (8 * k);
  T value;
  const auto narrow = static_cast<std::make_unsigned_t<T>>(bits);
  std::memcpy(&value, &narrow, sizeof value);
  return value;
}

}  // namespace

DeepStarRecord DecodeDeepStarRecord(const unsigned char* r) {
  DeepStarRecord record;
  for (int k = 0; k < 3; ++k) record.Axis[k] = LittleEndian<std::int32_t>(r + 4 * k);
  record.PmRaMicroArcsec = LittleEndian<std::int32_t>(r + 12);
  record.PmDecMicroArcsec = LittleEndian<std::int32_t>(r + 16);
  record.ParallaxTenthMas = LittleEndian<std::int16_t>(r + 20);
  record.RadialTenthKms = LittleEndian<std::int16_t>(r + 22);
  record.MilliMagnitude = LittleEndian<std::int16_t>(r + 24);
  record.MilliBMinusV = LittleEndian<std::int16_t>(r + 26);
  return record;
}

int ColourCodeOfBMinusV(std::int16_t milli) {
  if (milli == kNoColour) return 6;
  if (milli < 0) return 1;
  if (milli < 300) return 7;
  if (milli < 580) return 3;
  if (milli < 810) return 2;
  if (milli < 1400) return 5;
  return 4;
}

ChartStar DeepChartStar(const DeepStarRecord& record) {
  const double x = record.Axis[0], y = record.Axis[1], z = record.Axis[2];
  ChartStar star;
  star.Ra = RadiansToDegrees(std::atan2(y, x));
  if (star.Ra < 0) star.Ra += 360;
  star.Dec = RadiansToDegrees(std::atan2(z, std::hypot(x, y)));
  star.Magnitude = record.MilliMagnitude / 1000.0;
  star.ColourCode = ColourCodeOfBMinusV(record.MilliBMinusV);
  if (record.MilliBMinusV != kNoColour) star.BMinusV = record.MilliBMinusV / 1000.0;
  return star;
}

bool ReadDeepStarLayout(const unsigned char* bytes, size_t size, DeepStarLayout& layout,
                        std::string& fault) {
  constexpr size_t kHeader = 32;
  constexpr char kMagic[] = "KVSTARS1";
  if (size < kHeader || std::memcmp(bytes, kMagic, 8) != 0) {
    fault = "it is no star file of this kind";
    return false;
  }
  auto header = [bytes](int k) { return LittleEndian<std::uint32_t>(bytes + 8 + 4 * k); };
  layout.Records = header(0);
  layout.Columns = static_cast<int>(header(1));
  layout.Bands = static_cast<int>(header(2));
  layout.FastestMasPerYear = header(4) / 1000.0;
  const std::uint64_t cells = static_cast<std::uint64_t>(layout.Columns) * layout.Bands;
  layout.RecordsOffset = kHeader + 4 * (cells + 1);
  if (header(3) != kDeepStarRecordSize || cells == 0 || cells > (1u << 22) ||
      layout.RecordsOffset + static_cast<std::uint64_t>(layout.Records) * kDeepStarRecordSize !=
          size) {
    fault = "its header does not match its length";
    return false;
  }
  layout.CellStart.resize(cells + 1);
  std::uint32_t previous = 0;
  for (size_t k = 0; k <= cells; ++k) {
    const std::uint32_t start = LittleEndian<std::uint32_t>(bytes + kHeader + 4 * k);
    if (start < previous || start > layout.Records) {
      fault = "its cell table is damaged";
      return false;
    }
    layout.CellStart[k] = static_cast<std::int32_t>(previous = start);
  }
  if (layout.CellStart.front() != 0 || layout.CellStart.back() != layout.Records) {
    fault = "its cell table is damaged";
    return false;
  }
  return true;
}

ChartStar UnpackStar3(float raPacked, float decPacked) {
  ChartStar star;
  SplitPacked(raPacked, star.Ra, star.ColourCode);
  SplitPacked(decPacked, star.Dec, star.Magnitude);
  return star;
}

ChartStar DecodeStar3Record(const unsigned char* record) {
  return UnpackStar3(LittleEndianFloat(record), LittleEndianFloat(record + 4));
}

StarFileReader::StarFileReader(const std::filesystem::path& file, int recordSize)
    : recordSize_(recordSize) {
  assert(recordSize == kStar2RecordSize || recordSize == kStar3RecordSize);
  fd_ = OpenRegularFile(file, kLargestStarFile, fault_);
  if (fd_ < 0) return;
  stamp_ = StampOf(fd_);
  // Record numbers are 32-bit and EndRecord is one past the last.
  const auto records = stamp_.Size / recordSize_;
  endsInsideRecord_ = stamp_.Size % recordSize_ != 0;
  recordCount_ = static_cast<std::int32_t>(
      std::min<std::int64_t>(records, std::numeric_limits<std::int32_t>::max() - 1));
  buffer_.resize(kBlockRecords * static_cast<size_t>(recordSize_));
}

StarFileReader::~StarFileReader() {
  if (fd_ >= 0) ::close(fd_);
}

void StarFileReader::Seek(std::int32_t record) {
  if (fd_ < 0) return;
  nextRecord_ = std::clamp<std::int32_t>(record, 1, recordCount_ + 1);
  bufferPos_ = bufferEnd_ = 0;
  if (::lseek(fd_, static_cast<off_t>(nextRecord_ - 1) * recordSize_, SEEK_SET) < 0) {
    fault_ = std::strerror(errno);
  }
}

bool StarFileReader::Fill() {
  bufferPos_ = bufferEnd_ = 0;
  if (!fault_.empty()) return false;
  const auto wanted = std::min<size_t>(kBlockRecords, recordCount_ - nextRecord_ + 1) *
                      static_cast<size_t>(recordSize_);
  size_t bytes = 0;
  while (bytes < wanted) {
    const ssize_t got = ::read(fd_, buffer_.data() + bytes, wanted - bytes);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      fault_ = std::strerror(errno);
      return false;
    }
    if (got == 0) break;
    bytes += static_cast<size_t>(got);
  }
  // A file that shrank under the reader ends at its last whole record.
  bufferEnd_ = bytes - bytes % recordSize_;
  return bufferEnd_ > 0;
}

const unsigned char* StarFileReader::NextRecord() {
  if (fd_ < 0 || nextRecord_ > recordCount_) return nullptr;
  if (bufferPos_ == bufferEnd_ && !Fill()) {
    nextRecord_ = recordCount_ + 1;
    return nullptr;
  }
  const unsigned char* record = buffer_.data() + bufferPos_;
  bufferPos_ += recordSize_;
  ++nextRecord_;
  ++recordsRead_;
  return record;
}

bool StarFileReader::Next(ChartStar& star) {
  const unsigned char* record = NextRecord();
  if (record == nullptr) return false;
  star = recordSize_ == kStar2RecordSize ? DecodeStar2Record(record) : DecodeStar3Record(record);
  return true;
}

ZoneIndex BuildZoneIndex(const std::filesystem::path& file, int recordSize) {
  // An index of nothing, for a file that is not read.
  auto nothing = [](std::string refused, FileStamp stamp) {
    ZoneIndex index;
    index.ZoneStart.fill(1);
    index.Refused = std::move(refused);
    index.Stamp = stamp;
    return index;
  };
  StarFileReader reader(file, recordSize);
  if (!reader.IsOpen()) {
    std::error_code error;
    return nothing(std::filesystem::exists(file, error) ? reader.Fault() : "", StampOf(file));
  }
  ZoneIndex index;
  index.Stamp = reader.Stamp();
  index.WholeRecords = !reader.EndsInsideRecord();
  // Entry k is set by the first record reaching k degrees; as every record
  // reaching k also reaches k - 1, this holds for an unsorted file too.
  size_t nextZone = 0;
  double previousRa = -std::numeric_limits<double>::infinity();
  std::int32_t record = 0;
  while (const unsigned char* bytes = reader.NextRecord()) {
    ++record;
    const double ra = RecordRa(bytes, recordSize);
    // A NaN orders with nothing: it leaves the zones alone and the file unsorted.
    if (!(ra >= previousRa)) index.Sorted = false;
    if (!std::isnan(ra)) previousRa = ra;
    while (nextZone < index.ZoneStart.size() && ra >= static_cast<double>(nextZone)) {
      index.ZoneStart[nextZone++] = record;
    }
  }
  // Half a file's index would draw the rest of its sky as empty.
  if (!reader.Fault().empty()) return nothing(reader.Fault(), reader.Stamp());
  index.EndRecord = record + 1;
  for (; nextZone < index.ZoneStart.size(); ++nextZone) index.ZoneStart[nextZone] = index.EndRecord;
  return index;
}

}  // namespace kestrava
