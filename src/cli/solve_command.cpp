#include "cli/solve_command.h"

#include <cstdlib>

#include "cli/angle_text.h"
#include "cli/command_line.h"
#include "cli/command_syntax.h"
#include "common/json_writer.h"
#include "common/number_writer.h"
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
  double focal = 0;
  double pixel = 0;
  double low = 0;
  double high = 0;
  double ra = -1;
  double dec = -91;
  double radius = 5;
  double timeout = 60;
  if (!bounded("focal", 1, 100000, focal) || !bounded("pixel-um", 0.1, 100, pixel) ||
      !bounded("scale-low", 0.01, 36000, low) || !bounded("scale-high", 0.01, 36000, high) ||
      !bounded("ra", 0, 24, ra) || !bounded("dec", -90, 90, dec) ||
      !bounded("radius", 0.1, 180, radius) || !bounded("timeout", 1, 3600, timeout)) {
    return false;
  }
  if ((focal > 0) != (pixel > 0)) {
    error = "give both --focal and --pixel-um";
    return false;
  }
  if ((low > 0) != (high > 0) || low > high) {
    error = "give --scale-low and --scale-high, the low one first";
    return false;
  }
  if (focal > 0 && low > 0) {
    error = "give the optics or the scale, not both";
    return false;
  }
  if ((ra >= 0) != (dec >= -90)) {
    error = "give both --ra and --dec";
    return false;
  }
  if (options.Has("radius") && ra < 0) {
    error = "--radius needs --ra and --dec";
    return false;
  }
  if (focal > 0) request.Scale = ScaleHintFromOptics(focal, pixel);
  if (low > 0) request.Scale = ScaleHint{low, high};
  if (ra >= 0) request.Position = PositionHint{J2000Place::FromHours(ra, dec), radius};
  request.TimeLimit = std::chrono::milliseconds(static_cast<long long>(timeout * 1000));
  return true;
}

void PrintSolution(std::ostream& out, const SolveResult& result) {
  const PlateSolution& solution = *result.Solution;
  out << "centre (J2000)    " << RightAscensionText(solution.Centre.Ra) << "  "
      << DeclinationText(solution.Centre.Dec) << '\n'
      << "position angle    " << FixedText(solution.PositionAngleDeg, 2)
      << " deg east of north" << (solution.Mirrored ? " (mirrored)" : "") << '\n'
      << "pixel scale       " << FixedText(solution.PixelScaleArcsec, 3) << "\"\n"
      << "field             " << FixedText(solution.FieldWidthDeg, 3) << " x "
      << FixedText(solution.FieldHeightDeg, 3) << " deg\n"
      << "solved in         " << FixedText(result.Seconds, 1) << " s"
      << (result.Blind ? ", searching the whole sky" : "") << '\n';
}

std::string SolutionJson(const SolveResult& result) {
  const PlateSolution& solution = *result.Solution;
  std::string text;
  JsonWriter json(text);
  json.BeginObject();
  json.Key("ra").Number(solution.Centre.Ra, 10);
  json.Key("dec").Number(solution.Centre.Dec, 10);
  json.Key("position_angle").Number(solution.PositionAngleDeg, 8);
  json.Key("pixel_scale_arcsec").Number(solution.PixelScaleArcsec, 8);
  json.Key("field_width_deg").Number(solution.FieldWidthDeg, 8);
  json.Key("field_height_deg").Number(solution.FieldHeightDeg, 8);
  json.Key("mirrored").Bool(solution.Mirrored);
  json.Key("solve_seconds").Fixed(result.Seconds, 3);
  json.Key("blind").Bool(result.Blind);
  json.EndObject();
  return text;
}

int Solve(const CommandLine& line, const CommandContext& context) {
  if (line.Words.empty()) return ReportUsageError(context, kCommand, "give a picture to solve");
  SolveRequest request;
  std::string error;
  if (!ReadHints(line.Options, request, error)) return ReportUsageError(context, kCommand, error);
  request.Picture = context.WorkingDirectory / line.Words[0];
  std::error_code noTemp;
  request.ScratchParent = std::filesystem::temp_directory_path(noTemp);
  if (noTemp) request.ScratchParent = "/tmp";
  const char* path = std::getenv("PATH");
  request.SearchPath = path != nullptr ? path : "/usr/bin:/bin";

  const CancelSignal cancel;
  const SolveResult result = SolvePicture(request, cancel);
  if (result.Status != SolveStatus::Solved) {
    CommandMessages(context.Err, kCommand).Report(line.Words[0] + ": " + result.Message);
    return result.Status == SolveStatus::TimedOut ? kTimedOutStatus : 1;
  }
  if (line.Options.Has("json")) {
    context.Out << SolutionJson(result) << '\n';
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
