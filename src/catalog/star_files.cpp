#include "catalog/star_files.h"

#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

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
