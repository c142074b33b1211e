// Every catalogue file Kestrava reads, replaced by what no catalogue is: a
// link to a process's own memory, which fails to read where a file starts,
// and a sparse file of 4 GiB. Each is refused before anything of it is taken,
// with a message naming the file and the rule it broke.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "catalog/mark_file.h"
#include "catalog/name_files.h"
#include "catalog/sky_star_index.h"
#include "catalog/star_files.h"
#include "catalog/star_tables.h"
#include "catalog/temp_dir.h"

namespace kestrava {
namespace {

namespace fs = std::filesystem;

// The messages a loader of a table or a name list gives, one a line.
template <auto Load>
std::string LoadMessages(const fs::path& file) {
  CollectedMessages messages;
  EXPECT_TRUE(Load(file, messages).empty());
  std::string all;
  for (const std::string& message : messages.All()) all += message + "\n";
  return all;
}

std::string MarkMessage(const fs::path& file) {
  int marks = 0;
  const MarkReading reading = ReadMarkFile(file, [&marks](const Mark&) { ++marks; });
  EXPECT_EQ(marks, 0);
  return MarkReadingMessage(reading, file.string()) + "\n";
}

// The reasons of the true chart's sky index and of the classic chart's zone
// index, each of which the chart names the file with.
std::string StarFileReasons(const fs::path& file) {
  const SkyStarIndex sky = SkyStarIndex::Build(file, kStar2RecordSize);
  EXPECT_FALSE(sky.Opened());
  const ZoneIndex zones = BuildZoneIndex(file, kStar2RecordSize);
  EXPECT_EQ(zones.EndRecord, 1);
  return sky.Fault() + "\n" + zones.Refused + "\n";
}

std::string Filled(std::string text, const std::string& file, const std::string& reason) {
  for (const auto& [key, value] : {std::pair{"{file}", file}, std::pair{"{reason}", reason}}) {
    const size_t length = std::string_view(key).size();
    for (size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, length, value);
  }
  return text;
}

TEST(BadCatalogueFiles, AreRefusedWithTheRuleTheyBreakNeverReadAsEmpty) {
  const struct {
    const char* name;
    std::function<std::string(const fs::path&)> read;
    const char* largest;
    const char* message;  // "{file}" stands for the full name, "{reason}" for the rule broken
  } kinds[] = {
      {"STAR1.TBL", LoadMessages<&LoadStarTable>, "16 MiB",
       "{file}: cannot be read: {reason}; the table stays empty\n"},
      {"CONSTLL.TBL", LoadMessages<&LoadConstellationLines>, "16 MiB",
       "{file}: cannot be read: {reason}; the table stays empty\n"},
      {"DEEPSKY.TBL", LoadMessages<&LoadDeepSkyObjects>, "16 MiB",
       "{file}: cannot be read: {reason}; no names from it\n"},
      {"NEBULA.MRK", MarkMessage, "16 MiB",
       "Mark file \"{file}\" cannot be read: {reason}; its marks are not drawn\n"},
      {"markfile.mrk", MarkMessage, "16 MiB",
       "Mark file \"{file}\" cannot be read: {reason}; its marks are not drawn\n"},
      {"STAR2.BIN", StarFileReasons, "64 MiB", "{reason}\n{reason}\n"},
  };
  TempDir dir;
  for (const auto& kind : kinds) {
    const fs::path file = dir.Path() / kind.name;
    const struct {
      const char* what;
      std::function<void()> make;
      std::string reason;
    } faults[] = {
        {"a link to the reader's own memory", [&] { fs::create_symlink("/proc/self/mem", file); },
         "Input/output error"},
        {"a sparse file of 4 GiB",
         [&] { fs::resize_file(dir.Write(kind.name, ""), std::uintmax_t{4} << 30); },
         std::string("larger than ") + kind.largest + ", which no real file of its kind reaches"},
    };
    for (const auto& fault : faults) {
      SCOPED_TRACE(std::string(kind.name) + " as " + fault.what);
      fs::remove(file);
      fault.make();
      EXPECT_EQ(kind.read(file), Filled(kind.message, file.string(), fault.reason));
    }
  }
}

}  // namespace
}  // namespace kestrava
