/*
 * Solves one picture and prints where it shows the sky. Solve builds a SolveRequest for the file,
 * ReadHints adds the scale, position and time limit from the options, and SolvePicture does the
 * work. The solution is then printed as text or JSON by the shared functions, while a failure goes
 * to the error stream. Hints are checked as a whole before the solver starts, so contradictory
 * options cost no solving time.
 */
#include "cli/solve_command.h"

#include <cstdlib>

#include "cli/command_line.h"
#include "cli/command_syntax.h"
#include "cli/solution_text.h"
#include "cli/solve_options.h"
#include "common/json_writer.h"
#include "solving/plate_solver.h"

namespace kestrava {
namespace {

constexpr const char* kCommand = "solve";
constexpr int kTimedOutStatus = 3;

constexpr auto kOptions =
    JoinedOptions(OptionsOf(OptionKind::Value, "focal", "pixel-um", "scale-low", "scale-high",
                            "ra", "dec", "radius", "timeout"),
                  OptionsOf(OptionKind::Flag, "json"), kHelpOption);

constexpr std::string_view kUsage =
    R"(usage: kestrava-cli solve FILE [--focal MM --pixel-um UM | --scale-low ARCSEC --scale-high ARCSEC]
                          [--ra HOURS --dec DEG [--radius DEG]] [--timeout SECONDS] [--json]

Where the picture FILE (FITS, JPEG or PNG) shows the sky: its centre (J2000),
the angle of its up direction east of north, its pixel scale and field, by
astrometry.net's solve-field (Debian packages astrometry.net and
astrometry-data-tycho2-08, -09 and -10-19) on this computer.

  --focal MM         the focal length and
  --pixel-um UM      the camera's pixel size: the scale within 10 % either way
  --scale-low, --scale-high ARCSEC
                     or the range of the pixel scale itself
  --ra HOURS         J2000 right ascension, 0..24, and
  --dec DEG          declination, -90..90, of where the picture is thought to
                     point, such as the mount's place
  --radius DEG       how far from it to search, 0.1..180 (default: 5); the
                     whole sky is searched when nothing is found there
  --timeout SECONDS  give up after this long, 1..3600 (default: 60)
  --json             one object: ra, dec (J2000 degrees), position_angle,
                     pixel_scale_arcsec, field_width_deg, field_height_deg,
                     solve_seconds, blind

Exits 1 when the picture is not solved, 3 when the time limit passed.
)";

constexpr CommandSyntax kSyntax{kCommand, kOptions, kUsage, {}, 1};

// The hints of the command line into the request; false with the message in error.
bool ReadHints(const ParsedOptions& options, SolveRequest& request, std::string& error) {
  const auto bounded = [&](const char* name, double lowest, double highest, double& value) {
    return ReadBoundedOption(options, name, lowest, highest, value, error);
  };
  // The starting values of focal, pixel, ra and dec lie outside the ranges accepted below, so
  // after reading they tell whether the option was given. An ra of 0 is a valid place, hence -1
  // and not 0.
  double focal = 0;
  double pixel = 0;
  double ra = -1;
  double dec = -91;
  double radius = 5;
  double timeout = 60;
  // The first option that fails stops the chain, and its message is the one left in error.
  if (!bounded("focal", 1, 100000, focal) || !bounded("pixel-um", 0.1, 100, pixel) ||
      !ReadScaleRange(options, request.Scale, error) || !bounded("ra", 0, 24, ra) || !bounded("dec", -90, 90, dec) ||
      !bounded("radius", 0.1, 180, radius) || !bounded("timeout", 1, 3600, timeout)) {
    return false;
  }
  // True when exactly one of the two was given: --focal 500 alone compares true with false and is
  // refused, while both or neither pass.
  if ((focal > 0) != (pixel > 0)) {
    error = "give both --focal and --pixel-um";
    return false;
  }
  if (focal > 0 && request.Scale) {
    error = "give the optics or the scale, not both";
    return false;
  }
  if ((ra >= 0) != (dec >= -90)) {
    error = "give both --ra and --dec";
    return false;
  }
  // radius starts at a valid 5, so its value cannot tell whether it was given and Has is asked
  // instead.
  if (options.Has("radius") && ra < 0) {
    error = "--radius needs --ra and --dec";
    return false;
  }
  // This cannot overwrite a range from --scale-low and --scale-high, as both together were refused
  // above.
  if (focal > 0) request.Scale = ScaleHintFromOptics(focal, pixel);
  if (ra >= 0) request.Position = PositionHint{J2000Place::FromHours(ra, dec), radius};
  // Scaled before the cast, so fractions of a second survive: 1.5 becomes 1500 ms.
  request.TimeLimit = std::chrono::milliseconds(static_cast<long long>(timeout * 1000));
  return true;
}

int Solve(const CommandLine& line, const CommandContext& context) {
  if (line.Words.empty()) return ReportUsageError(context, kCommand, "give a picture to solve");
  SolveRequest request =
      SystemSolveRequest(context.WorkingDirectory / line.Words[0], std::getenv("PATH"));
  std::string error;
  if (!ReadHints(line.Options, request, error)) return ReportUsageError(context, kCommand, error);

  // Nothing triggers this signal, so the solve ends by itself or at the time limit.
  const CancelSignal cancel;
  const SolveResult result = SolvePicture(request, cancel);
  // Solution may be read only past this test. A timeout gets its own status so that scripts can
  // tell it from a picture that was not solved.
  if (result.Status != SolveStatus::Solved) {
    CommandMessages(context.Err, kCommand).Report(line.Words[0] + ": " + result.Message);
    return result.Status == SolveStatus::TimedOut ? kTimedOutStatus : 1;
  }
  if (line.Options.Has("json")) {
    std::string text;
    JsonWriter json(text);
    json.BeginObject();
    AppendSolutionMembers(json, result);
    json.EndObject();
    context.Out << text << '\n';
  } else {
    PrintSolution(context.Out, result);
  }
  return 0;
}

}  // namespace

int RunSolveCommand(std::span<const std::string> args, const CommandContext& context) {
  return RunCommandLine(args, kSyntax, context, Solve);
}

const CommandSyntax& SolveSyntax() { return kSyntax; }

}  // namespace kestrava
