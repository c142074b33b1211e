// Any bytes as either chart star file: records decode the same one at a time
// and in blocks from any record, and the zone index meets its definition.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "catalog/star_files.h"
#include "fuzz_check.h"

using namespace kestrava;

namespace {

// The input lives in a memory file, reached by a path like any star file.
const std::string& InputPath() {
  // Made once and kept for the whole run. The descriptor stays open because the path leads to the
  // file only while it is.
  static const std::string path = [] {
    const int fd = ::memfd_create("star-file", 0);
    Require(fd >= 0, "a memory file can be made");
    return "/proc/self/fd/" + std::to_string(fd);
  }();
  return path;
}

void StoreInput(const std::uint8_t* data, std::size_t size) {
  const int fd = std::stoi(InputPath().substr(std::strlen("/proc/self/fd/")));
  // Emptied first, or a shorter input would keep the tail of a longer one: 40 bytes written over
  // 100 would leave 60 old ones.
  Require(::ftruncate(fd, 0) == 0, "the memory file empties");
  Require(::pwrite(fd, data, size, 0) == static_cast<ssize_t>(size), "the memory file fills");
}

// Compares bytes rather than values, because a NaN field is unequal even to itself.
bool SameBits(const ChartStar& a, const ChartStar& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

ChartStar Decode(const std::uint8_t* record, int recordSize) {
  return recordSize == kStar2RecordSize ? DecodeStar2Record(record) : DecodeStar3Record(record);
}

// Works out the expected index and reading order from the bytes in memory, then compares them with
// what the file readers give. StoreInput must already have put the same bytes in the file.
void CheckFile(const std::uint8_t* data, std::size_t size, int recordSize) {
  // The division drops a last partial record.
  const auto count = static_cast<std::int32_t>(size / recordSize);
  std::vector<ChartStar> stars;
  for (std::int32_t i = 0; i < count; ++i)
    stars.push_back(Decode(data + i * recordSize, recordSize));

  const ZoneIndex index = BuildZoneIndex(InputPath(), recordSize);
  // Records are numbered from 1, so three records end at 4 and an empty file at 1.
  Require(index.EndRecord == count + 1, "the end record follows the last whole record");
  bool sorted = true;
  for (std::int32_t i = 0; i < count; ++i) {
    // NaN needs its own test, since every ordering comparison with it is false. Equal neighbours
    // still count as sorted.
    if (std::isnan(stars[i].Ra) || (i > 0 && stars[i].Ra < stars[i - 1].Ra)) sorted = false;
  }
  Require(index.Sorted == sorted, "sorted exactly when no value is NaN or goes backwards");
  // With right ascensions 10.5 and 200.2, entries 0 to 10 are 1, entries 11 to 200 are 2 and the
  // rest are 3, one past the last record.
  for (int k = 0; k <= 360; ++k) {
    std::int32_t first = count + 1;
    for (std::int32_t i = 0; i < count; ++i) {
      if (stars[i].Ra >= k) {
        first = i + 1;
        break;
      }
    }
    Require(index.ZoneStart[k] == first, "entry k is the first record of at least k degrees");
  }

  StarFileReader reader(InputPath(), recordSize);
  Require(reader.IsOpen() && reader.RecordCount() == count, "the reader counts whole records");
  // Record numbers before the first or past the end are held at the ends.
  const std::int32_t start = size > 0 ? static_cast<std::int32_t>(data[0]) - 2 : 1;
  reader.Seek(start);
  std::int32_t record = std::clamp<std::int32_t>(start, 1, count + 1);
  ChartStar star;
  while (reader.Next(star)) {
    // The bound is tested first, so a reader that runs on too long fails here before stars is
    // indexed past its end.
    Require(record <= count && SameBits(star, stars[record - 1]), "record n is read after Seek(n)");
    ++record;
  }
  Require(record == count + 1, "reading runs to the last record");
  Require(reader.RecordsRead() == count + 1 - std::clamp<std::int32_t>(start, 1, count + 1),
          "every record handed over is counted");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StoreInput(data, size);
  CheckFile(data, size, kStar2RecordSize);
  CheckFile(data, size, kStar3RecordSize);
  return 0;
}
