/*
 * Checks plate solving from end to end: star fields are drawn into picture files, solve-field is
 * run on them, and the centre, angle and scale found are compared with those drawn. Further cases
 * cover a frame without stars, the time limit, cancelling from another thread, and the messages
 * shown when the solver or its index files are absent. Tests that run the solver share a fixture
 * that skips them where the program or the needed index files are not installed. Picture and
 * scratch folders are kept apart, so that leftover files and processes can be told by the scratch
 * folder alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>

#include "catalog/temp_dir.h"
#include "solving/background_solve.h"
#include "solving/child_process.h"
#include "solving/index_scales.h"
#include "solving/plate_solver.h"
#include "solving/star_field_picture.h"

namespace kestrava {
namespace {

using namespace std::chrono_literals;

constexpr const char* kIndexFolder = "/usr/share/astrometry";

std::string SystemSearchPath() {
  // getenv gives null when PATH is not set; the usual system folders are used then.
  const char* path = std::getenv("PATH");
  return path != nullptr ? path : "/usr/bin:/bin";
}

// True while a process's command line names the folder, as the solver's does.
bool ProcessNames(const std::filesystem::path& folder) {
  // With an error code the iterator does not throw when /proc cannot be opened; it is then at its
  // end, and the answer is false.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    // Entries that are not processes, or whose process has just ended, have no readable cmdline
    // and give an empty text. The arguments are separated by zero bytes, so the file is read
    // whole, not by lines.
    std::ifstream in(entry.path() / "cmdline", std::ios::binary);
    const std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (line.find(folder.string()) != std::string::npos) return true;
  }
  return false;
}

bool FolderIsEmpty(const std::filesystem::path& folder) {
  std::error_code error;
  // Gives false on an error too, so a folder that is gone does not count as empty.
  return std::filesystem::is_empty(folder, error);
}

// A 3 x 2.4 deg frame in Cygnus's Milky Way, 33 of the chart's stars in it.
const FieldView kCygnus{{300, 35}, 30, 8.5};

class PlateSolverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test's body from running.
    if (!FindProgram("solve-field", SystemSearchPath())) {
      GTEST_SKIP() << "solve-field is not installed (Debian package astrometry.net)";
    }
    // Quads of 18' to 180' solve the frames drawn here.
    const std::vector<int> installed = InstalledIndexScales(kIndexFolder);
    for (const int needed : {10, 11, 12}) {
      if (std::find(installed.begin(), installed.end(), needed) == installed.end()) {
        GTEST_SKIP() << "no index file of scale " << needed << " in " << kIndexFolder
                     << " (Debian package astrometry-data-tycho2-10-19)";
      }
    }
  }

  // Makes a request without hints; tests add the scale, position or time limit they need. The
  // picture is written here, so a second call in one test overwrites the first frame.
  SolveRequest RequestFor(const FieldView& view, const std::vector<FieldStar>& stars) {
    const std::filesystem::path picture = pictures_.Path() / "frame.fits";
    WriteStarFieldFits(picture, view, stars);
    SolveRequest request;
    request.Picture = picture;
    request.ScratchParent = scratch_.Path();
    request.SearchPath = SystemSearchPath();
    request.IndexFolder = kIndexFolder;
    return request;
  }

  TempDir pictures_;
  // Given to the solver as the parent of its working files. Its path in a command line is what
  // ProcessNames looks for.
  TempDir scratch_;
};

struct KnownFrame {
  const char* Name;
  FieldView View;
  bool ScaleHint;
  bool PositionHint;
  bool Png;  // its top row first: the angle is still of its top as shown
};

const KnownFrame kKnownFrames[] = {
    {"BothHints", kCygnus, true, true, false},
    {"ScaleAlone", {{83, -5}, 200, 8.5}, true, false, false},
    {"Blind", {{300, 35}, 305, 9}, false, false, false},
    {"Png", {{83, -5}, 100, 8.5}, true, true, true},
};

// Takes the skipping and the folders from PlateSolverTest and adds the frame as a parameter.
class KnownFrameTest : public PlateSolverTest, public ::testing::WithParamInterface<KnownFrame> {};

TEST_P(KnownFrameTest, SolvesToTheFramesCentreAngleAndScale) {
  const KnownFrame& c = GetParam();
  const std::vector<FieldStar> stars = ChartStarsInView(KESTRAVA_DATA_DIR, c.View);
  SolveRequest request = RequestFor(c.View, stars);
  if (c.Png) {
    request.Picture = pictures_.Path() / "frame.png";
    WriteStarFieldPng(request.Picture, c.View, stars);
  }
  // As the optics give it: 5.2 um pixels at 126 mm make 8.5"; and a mount a degree off.
  if (c.ScaleHint) request.Scale = ScaleHintFromOptics(126.2, 5.2 * c.View.PixelScaleArcsec / 8.5);
  // For the Cygnus frame this is nearly a degree, some 3500 arcsec, from the true centre, so a
  // solution that merely repeated the hint would fail the limit of 30 arcsec below.
  if (c.PositionHint) request.Position = PositionHint{{c.View.Centre.Ra + 1, c.View.Centre.Dec - 0.5}, 3};
  const CancelSignal cancel;
  const SolveResult result = SolvePicture(request, cancel);
  ASSERT_EQ(result.Status, SolveStatus::Solved) << result.Message;
  ASSERT_TRUE(result.Solution);
  const PlateSolution& solution = *result.Solution;
  // A step in right ascension covers less sky away from the equator: at declination 35, 0.01 deg
  // is 36 x 0.819 = 29.5 arcsec.
  const double cosDec = std::cos(c.View.Centre.DecRad());
  const double raErrorArcsec = SignedDegrees(solution.Centre.Ra - c.View.Centre.Ra) * cosDec * 3600;
  const double decErrorArcsec = (solution.Centre.Dec - c.View.Centre.Dec) * 3600;
  EXPECT_LT(std::hypot(raErrorArcsec, decErrorArcsec), 30)
      << "off by " << raErrorArcsec << "\" in RA, " << decErrorArcsec << "\" in Dec";
  // The difference is judged as an angle, since values a full turn apart, such as 305 and -55,
  // mean the same direction.
  EXPECT_NEAR(SignedDegrees(solution.PositionAngleDeg - c.View.PositionAngleDeg), 0, 0.5);
  EXPECT_NEAR(solution.PixelScaleArcsec, c.View.PixelScaleArcsec, 0.05);
  // The frames are 1280 pixels wide: at 8.5 arcsec each, 3.02 deg.
  EXPECT_NEAR(solution.FieldWidthDeg, 1280 * c.View.PixelScaleArcsec / 3600, 0.02);
  EXPECT_FALSE(solution.Mirrored);
  // Expected false even for the frame without hints, so this flag does not simply say that no hint
  // was given.
  EXPECT_FALSE(result.Blind);
  EXPECT_TRUE(FolderIsEmpty(scratch_.Path())) << "the scratch folder is left";
}

// The frame's name becomes part of the test's name, where googletest accepts only letters, digits
// and underscores and no duplicates.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutHints, KnownFrameTest, ::testing::ValuesIn(kKnownFrames),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PlateSolverTest, AStarlessFrameHasTooFewStars) {
  SolveRequest request = RequestFor(kCygnus, {});
  // A range around the true 8.5, so the lack of stars is the only reason to fail.
  request.Scale = ScaleHint{8, 9};
  const CancelSignal cancel;
  const SolveResult result = SolvePicture(request, cancel);
  EXPECT_EQ(result.Status, SolveStatus::TooFewStars);
  EXPECT_NE(result.Message.find("too few stars"), std::string::npos) << result.Message;
}

// Scattered stars match no sky: a blind search goes on through every index.
TEST_F(PlateSolverTest, TheTimeLimitKillsTheSolverAndSaysSo) {
  SolveRequest request = RequestFor(kCygnus, ScatteredStars(kCygnus, 80, 3));
  request.TimeLimit = 1s;
  const CancelSignal cancel;
  const SolveResult result = SolvePicture(request, cancel);
  EXPECT_EQ(result.Status, SolveStatus::TimedOut) << result.Message;
  EXPECT_NE(result.Message.find("time limit of 1 s"), std::string::npos) << result.Message;
  EXPECT_FALSE(ProcessNames(scratch_.Path())) << "a solver process is left";
  EXPECT_TRUE(FolderIsEmpty(scratch_.Path()));
}

TEST_F(PlateSolverTest, ASolveInTheBackgroundIsCancelledFromAnotherThread) {
  SolveRequest request = RequestFor(kCygnus, ScatteredStars(kCygnus, 80, 3));
  // Far longer than the wait below, so the end can only come from the cancelling and not from the
  // time limit.
  request.TimeLimit = 300s;
  // Declared before the solve, so it is destroyed after it: the callback holds a reference to it
  // and may run on another thread.
  std::promise<SolveResult> finished;
  BackgroundSolve solve(request, [&](SolveResult result) { finished.set_value(std::move(result)); });
  // Cancelled once the solver runs, so that a running child is what is stopped.
  for (int look = 0; look < 1000 && !ProcessNames(scratch_.Path()); ++look) {
    // Up to 1000 looks, 10 ms apart, give the solver about 10 s to appear.
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_TRUE(ProcessNames(scratch_.Path())) << "the solver did not start";
  solve.Cancel();
  // Waits until the callback has delivered the result, so the process check below comes after the
  // solve has ended.
  const SolveResult result = finished.get_future().get();
  EXPECT_EQ(result.Status, SolveStatus::Cancelled) << result.Message;
  EXPECT_FALSE(ProcessNames(scratch_.Path())) << "a solver process is left";
}

TEST_F(PlateSolverTest, ASolveInTheBackgroundGivesItsResultToItsCaller) {
  std::promise<SolveResult> finished;
  BackgroundSolve solve(RequestFor(kCygnus, ChartStarsInView(KESTRAVA_DATA_DIR, kCygnus)),
                        [&](SolveResult result) { finished.set_value(std::move(result)); });
  const SolveResult result = finished.get_future().get();
  EXPECT_EQ(result.Status, SolveStatus::Solved) << result.Message;
}

// These need no solver: they stop before it would run.
TEST(PlateSolverMessages, NameTheDebianPackageToInstall) {
  const TempDir folder;
  const FieldView narrow{{300, 35}, 0, 2};
  WriteStarFieldFits(folder.Path() / "frame.fits", narrow, {});
  SolveRequest request;
  request.Picture = folder.Path() / "frame.fits";
  request.ScratchParent = folder.Path();
  request.IndexFolder = folder.Path();
  // The upper end decides the width named in the message below: 1280 x 2.1 / 3600 = 0.747, shown
  // as 0.75 deg.
  request.Scale = ScaleHint{1.9, 2.1};
  const CancelSignal cancel;

  // A search path without solve-field.
  request.SearchPath = folder.Path().string();
  // The folder has no index files either, but the absent solver is reported first.
  SolveResult result = SolvePicture(request, cancel);
  EXPECT_EQ(result.Status, SolveStatus::SolverMissing);
  EXPECT_NE(result.Message.find("install the Debian package astrometry.net"), std::string::npos)
      << result.Message;

  // A solver, a stand-in that is never run, and no index file: a 0.75 deg
  // field takes quads of 4.5' to 45'.
  const std::filesystem::path solver = folder.Path() / "solve-field";
  folder.Write("solve-field", "#!/bin/sh\nexit 3\n");
  // Made executable, as a program on a search path has to be, so that the request gets past the
  // check for the solver and on to the index files.
  std::filesystem::permissions(solver, std::filesystem::perms::owner_all);
  result = SolvePicture(request, cancel);
  EXPECT_EQ(result.Status, SolveStatus::NoIndexFiles);
  EXPECT_NE(result.Message.find("for a field 0.75 deg wide"), std::string::npos) << result.Message;
  EXPECT_NE(result.Message.find("astrometry-data-tycho2-07 astrometry-data-tycho2-08"),
            std::string::npos)
      << result.Message;
  // The package of the wide scales is not named for so narrow a field.
  EXPECT_EQ(result.Message.find("10-19"), std::string::npos) << result.Message;
}

}  // namespace
}  // namespace kestrava
