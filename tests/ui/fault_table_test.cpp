// Every data file broken in every way the disk or the user can break it: the
// program either ends with the settings file's message or draws everything
// else and names the broken file once.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QTest>
#include <array>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "catalog/star_files.h"
#include "ui/main_window_support.h"
#include "ui/surface_widget.h"
#include "ui/window_flow.h"

namespace kestrava {
namespace {

namespace fs = std::filesystem;

enum class Fault { kMissing, kEmpty, kTruncated, kRandomBytes, kDirectory, kUnreadable };
constexpr std::array kFaults = {Fault::kMissing,     Fault::kEmpty,     Fault::kTruncated,
                                Fault::kRandomBytes, Fault::kDirectory, Fault::kUnreadable};

const char* FaultName(Fault fault) {
  switch (fault) {
    case Fault::kMissing:
      return "Missing";
    case Fault::kEmpty:
      return "Empty";
    case Fault::kTruncated:
      return "Truncated";
    case Fault::kRandomBytes:
      return "RandomBytes";
    case Fault::kDirectory:
      return "Directory";
    case Fault::kUnreadable:
      return "Unreadable";
  }
  return "";
}

// What the program promises for one broken file.
enum class Outcome {
  kEnds,    // no window is shown; one message names the settings file
  kNamed,   // all is drawn; each window that reads the file names it once
  kSilent,  // all is drawn without a message: the bytes still make a valid file
};
constexpr Outcome E = Outcome::kEnds;
constexpr Outcome N = Outcome::kNamed;
constexpr Outcome S = Outcome::kSilent;

struct DataFile {
  const char* name;
  int recordSize;  // bytes of a binary record; 0 for a text file
  bool readByMain;
  bool readByChart;
  // By fault: missing, empty, truncated, random bytes, directory, unreadable.
  std::array<Outcome, kFaults.size()> outcomes;
};

// An empty file is a valid catalogue with nothing in it, and a mark file cut
// short is still one: its lines are read by position. A mark file of random
// bytes is named, its lines giving no place on the sky. A star file cut
// inside a record, or holding records that are no place on the sky, is named.
// The chart, in its true projection, draws the deep-sky catalogue instead of
// the nebula marks; a line of it that cannot be read is named. It draws its
// stars from STAR4.BIN; without that file, silently from the classic two, and
// with a broken one from them after naming it.
constexpr DataFile kFiles[] = {
    {"KESTRAV.INI", 0, true, false, {E, E, E, E, E, E}},
    {"STAR1.TBL", 0, true, false, {N, S, N, N, N, N}},
    {"CONSTLL.TBL", 0, true, false, {N, S, N, N, N, N}},
    {"NEBULA.MRK", 0, true, false, {N, S, S, N, N, N}},
    {"DEEPSKY.TBL", 0, false, true, {N, S, N, N, N, N}},
    {"markfile.mrk", 0, true, true, {N, S, S, N, N, N}},
    {"STAR2.BIN", 16, false, false, {N, S, N, N, N, N}},
    {"STAR3.BIN", 8, false, false, {N, S, N, N, N, N}},
    {"STAR4.BIN", 28, false, true, {S, N, N, N, N, N}},
};

// A length that cuts the file inside a record: half a binary record past the
// middle one, or halfway along the text line standing at the middle.
size_t MidRecordLength(const std::string& bytes, int recordSize) {
  if (recordSize > 0) {
    return bytes.size() / 2 / recordSize * recordSize + recordSize / 2;
  }
  size_t lineStart = bytes.find_last_of("\r\n", bytes.size() / 2);
  lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
  const size_t lineEnd = std::min(bytes.find_first_of("\r\n", lineStart), bytes.size());
  return lineStart + std::max<size_t>((lineEnd - lineStart) / 2, 1);
}

std::string RandomBytes(size_t count) {
  std::mt19937 generator(20240115);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(byte(generator));
  return bytes;
}

// Root reads past permission bits; for the unreadable case the test drops
// that power from its own effective set for as long as this guard lives.
class WithoutReadOverride {
 public:
  WithoutReadOverride() {
    if (::geteuid() != 0) return;
    if (::syscall(SYS_capget, &header_, saved_.data()) != 0) return;
    auto lowered = saved_;
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    lowered_ = ::syscall(SYS_capset, &header_, lowered.data()) == 0;
  }
  ~WithoutReadOverride() {
    if (lowered_) ::syscall(SYS_capset, &header_, saved_.data());
  }
  WithoutReadOverride(const WithoutReadOverride&) = delete;
  WithoutReadOverride& operator=(const WithoutReadOverride&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> saved_{};
  bool lowered_ = false;
};

void Break(const fs::path& file, const DataFile& data, Fault fault) {
  const std::string bytes = ReadBytes(file);
  auto rewrite = [&file](const std::string& contents) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << contents;
  };
  switch (fault) {
    case Fault::kMissing:
      fs::remove(file);
      break;
    case Fault::kEmpty:
      rewrite("");
      break;
    case Fault::kTruncated:
      rewrite(bytes.substr(0, MidRecordLength(bytes, data.recordSize)));
      break;
    case Fault::kRandomBytes:
      rewrite(RandomBytes(bytes.size()));
      break;
    case Fault::kDirectory:
      fs::remove(file);
      fs::create_directory(file);
      break;
    case Fault::kUnreadable:
      fs::permissions(file, fs::perms::none);
      break;
  }
}

int MessagesNaming(const std::vector<std::string>& messages, size_t from, const char* name) {
  int count = 0;
  for (size_t i = from; i < messages.size(); ++i) {
    if (messages[i].find(name) != std::string::npos) ++count;
  }
  return count;
}

// A drawn chart: more than a handful of pixels off its black background.
bool ShowsChart(const QImage& picture) {
  int drawn = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixelColor(x, y) != QColor(0, 0, 0)) ++drawn;
    }
  }
  return drawn > 50;
}

QAbstractButton* Button(QWidget* window, const char* name) {
  return window->findChild<QAbstractButton*>(QString::fromLatin1(name));
}

using FaultCase = std::tuple<int, Fault>;

class FaultTable : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTable, EndsWithTheSettingsMessageOrDrawsAllElseAndNamesTheFileOnce) {
  const DataFile& data = kFiles[std::get<0>(GetParam())];
  const Fault fault = std::get<1>(GetParam());
  const Outcome outcome = data.outcomes[static_cast<size_t>(fault)];

  ShippedWorkDir dir;
  const fs::path file = dir.Path() / data.name;
  Break(file, data, fault);
  std::optional<WithoutReadOverride> unprivileged;
  if (fault == Fault::kUnreadable) {
    unprivileged.emplace();
    if (std::ifstream(file).is_open()) GTEST_SKIP() << "this user reads past permission bits";
  }

  WindowFlow flow(dir.Path(), FixedClock());
  flow.Messages().SetQuiet(true);
  const std::vector<std::string>& messages = flow.Messages().Shown();
  const bool started = flow.Start();
  if (outcome == Outcome::kEnds) {
    EXPECT_FALSE(started);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(MessagesNaming(messages, 0, data.name), 1) << messages[0];
    // It says what is wrong: the file is unreadable, too short, or garbled.
    EXPECT_TRUE(messages[0].find("cannot be read") != std::string::npos ||
                messages[0].find("ends before") != std::string::npos ||
                messages[0].find("is not a number") != std::string::npos)
        << messages[0];
    EXPECT_EQ(flow.Main(), nullptr);
    return;
  }
  ASSERT_TRUE(started);
  const int named = outcome == Outcome::kNamed ? 1 : 0;

  // The main window with nebulae and marks on, whole sky and zoomed south.
  MainWindow* main = flow.Main();
  QTest::mouseClick(Button(main, "Check2"), Qt::LeftButton);
  QTest::mouseClick(Button(main, "Check4"), Qt::LeftButton);
  QTest::mouseClick(Button(main, "Command1"), Qt::LeftButton);  // "Display"
  EXPECT_TRUE(ShowsSky(main->Picture().Picture()));
  PressSurface(main->Picture(), 600, 900);
  const int mainNamed = data.readByMain ? named : 0;
  EXPECT_EQ(messages.size(), static_cast<size_t>(mainNamed));
  EXPECT_EQ(MessagesNaming(messages, 0, data.name), mainNamed);
  const size_t mainMessages = messages.size();

  // The chart opened from the zoomed view, zoomed in below 10 degrees so the
  // faint stars are read too.
  PressSurface(main->Picture(), 600, 300, Qt::RightButton);
  ChartWindow* chart = flow.Chart();
  ASSERT_NE(chart, nullptr);
  while (chart->View().FieldHeight >= 10) {
    QTest::mouseClick(Button(chart, "Command4"), Qt::LeftButton);  // "+"
  }
  EXPECT_EQ(chart->View().ShowNebulae, true);
  EXPECT_EQ(chart->View().ShowMarks, true);
  EXPECT_TRUE(ShowsChart(chart->findChild<SurfaceWidget*>("Picture1")->Picture()));
  const StarRecordsRead& read = chart->View().LastRedrawRecordsRead;
  EXPECT_GT(read.Deep + read.Star3, 0);
  const int chartNamed = data.readByChart ? named : 0;
  EXPECT_EQ(messages.size() - mainMessages, static_cast<size_t>(chartNamed));
  EXPECT_EQ(MessagesNaming(messages, mainMessages, data.name), chartNamed);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

std::string CaseName(const ::testing::TestParamInfo<FaultCase>& info) {
  std::string name = kFiles[std::get<0>(info.param)].name;
  for (char& c : name) {
    if (c == '.') c = '_';
  }
  return name + "_" + FaultName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryFileAndFault, FaultTable,
                         ::testing::Combine(::testing::Range(0,
                                                             static_cast<int>(std::size(kFiles))),
                                            ::testing::ValuesIn(kFaults)),
                         CaseName);

}  // namespace
}  // namespace kestrava
