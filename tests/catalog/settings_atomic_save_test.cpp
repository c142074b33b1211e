// A confirmed settings dialog whose save fails part-way, as on a full disk,
// keeps the previous settings file byte for byte, says so once and ends the
// program. The write is stopped for real by the file size limit, which holds
// for root too.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "catalog/settings_file.h"
#include "catalog/settings_form.h"
#include "catalog/temp_dir.h"

namespace kestrava {
namespace {

// Lets no write of this process reach past `bytes` into a file while it
// lives; the write then fails with "File too large" instead of a signal.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &saved_), 0);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previousHandler_)(int);
};

struct Handed {
  int accepted = 0;
  int closes = 0;
  int ends = 0;
  SettingsFormHooks Hooks() {
    return {[this](const std::string&) { ++accepted; }, [this] { ++closes; }, [this] { ++ends; }};
  }
};

const Settings kPrevious{1, 2, "old.mrk", 0.5, 1, 1};
const Settings kConfirmed{140, 35, "new.mrk", 0.5, 0.7, 0.5f};

// Opens the dialog over a directory holding the previous file, types the
// confirmed values and clicks "Change" with the size limit given, if any.
void ConfirmDialog(const TempDir& dir, std::optional<rlim_t> limit, CollectedMessages& messages,
                   Handed& handed) {
  ObservingStore store(dir.Path());
  TakeSettings(kPrevious, store.State());
  SettingsForm form(store, messages, handed.Hooks(), PathStyle{'/', false});
  form.Drives = {"/"};
  form.Open();
  form.MarkFilePathBox = kConfirmed.MarkFileName;
  form.LongitudeBox = "140";
  form.LatitudeBox = "35";
  form.FrameWidthBox = "0.7";
  form.FrameHeightBox = "0.5";
  std::optional<FileSizeLimit> cap;
  if (limit) cap.emplace(*limit);
  form.SaveSettings();
}

size_t EntriesIn(const std::filesystem::path& directory) {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(directory),
                                           std::filesystem::directory_iterator()));
}

TEST(SettingsAtomicSave, ConfirmationCutShortAnywhereKeepsThePreviousFile) {
  const std::string previous = SettingsFileText(kPrevious);
  const std::string confirmed = SettingsFileText(kConfirmed);
  // Nothing written, one byte, half, and all but the last line end.
  for (const rlim_t limit :
       {rlim_t{0}, rlim_t{1}, rlim_t{confirmed.size() / 2}, rlim_t{confirmed.size() - 1}}) {
    SCOPED_TRACE(limit);
    TempDir dir;
    const std::filesystem::path file = dir.Write(kSettingsFileName, previous);
    CollectedMessages messages;
    Handed handed;
    ConfirmDialog(dir, limit, messages, handed);

    EXPECT_EQ(ReadBytes(file), previous);
    ASSERT_EQ(messages.All().size(), 1u);
    EXPECT_NE(messages.All()[0].find("KESTRAV.INI: cannot be saved: File too large"),
              std::string::npos)
        << messages.All()[0];
    EXPECT_EQ(handed.ends, 1);
    EXPECT_EQ(handed.accepted, 0);
    EXPECT_EQ(handed.closes, 0);
    // No half-written temporary file is left beside it.
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
  }
}

// The same confirmation with room for the whole text replaces the file, so
// the cases above failed only for the limit.
TEST(SettingsAtomicSave, ConfirmationWithRoomReplacesTheFileWhole) {
  TempDir dir;
  const std::filesystem::path file = dir.Write(kSettingsFileName, SettingsFileText(kPrevious));
  const std::string confirmed = SettingsFileText(kConfirmed);
  CollectedMessages messages;
  Handed handed;
  ConfirmDialog(dir, confirmed.size(), messages, handed);

  EXPECT_EQ(ReadBytes(file), confirmed);
  EXPECT_TRUE(messages.All().empty());
  EXPECT_EQ(handed.ends, 0);
  EXPECT_EQ(handed.accepted, 1);
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

}  // namespace
}  // namespace kestrava
