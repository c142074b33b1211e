#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "common/j2000_place.h"
#include "solving/plate_solution.h"

namespace kestrava {

// The range of pixel scales a picture may have, arcseconds per pixel.
struct ScaleHint {
  double LowArcsec = 0;
  double HighArcsec = 0;
};

// Where the picture is thought to point: the solver looks only this far from it.
struct PositionHint {
  J2000Place Centre;
  double RadiusDeg = 0;
};

// The pixel scale of a camera behind a telescope, within 10 % either side for
// a focal length or pixel size known roughly. Reads the focal length in mm and
// the pixel size in micrometres.
ScaleHint ScaleHintFromOptics(double focalMm, double pixelMicrometres);

// The pixel size in micrometres of a sensor of that width in mm and pixels.
double PixelSizeFromSensor(double sensorWidthMm, int widthPixels);

// One picture to solve, and how.
struct SolveRequest {
  std::filesystem::path Picture;
  std::optional<ScaleHint> Scale;
  std::optional<PositionHint> Position;
  std::chrono::milliseconds TimeLimit{std::chrono::seconds(60)};
  // The solver's scratch folder is made in this one and removed afterwards.
  std::filesystem::path ScratchParent;
  // The folders solve-field and its helpers are looked for in, as PATH.
  std::string SearchPath;
  // Where the index files are; Debian's packages put them here.
  std::filesystem::path IndexFolder = "/usr/share/astrometry";
};

enum class SolveStatus {
  Solved,
  SolverMissing,  // no solve-field on the search path
  NoIndexFiles,   // none for the picture's scale in the index folder
  TooFewStars,
  NoSolution,
  TimedOut,
  Cancelled,
  Failed,  // the picture unreadable, the solver broken: Message says how
};

struct SolveResult {
  SolveStatus Status = SolveStatus::Failed;
  std::optional<PlateSolution> Solution;
  // One line for the user, naming what to install or change; empty when solved.
  std::string Message;
  double Seconds = 0;
  // How many stars the solver found in the picture, when it got that far.
  std::optional<int> StarsFound;
  // True when the position hint was given up and the whole sky searched.
  bool Blind = false;
};

// A request to solve the picture with solve-field as this computer has it:
// looked for in the folders of the PATH variable's value (the usual ones
// without it), its scratch folder in the system's temporary directory.
SolveRequest SystemSolveRequest(const std::filesystem::path& picture, const char* pathVariable);

}  // namespace kestrava
