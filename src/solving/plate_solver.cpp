/*
 * Solves a picture by running solve-field and turning what it leaves behind into a SolveResult.
 * SolvePicture first checks for the program, a readable picture and a suitable index file, so that
 * each of these failures gets its own message before a process is started. RunSolver then does one
 * complete run: scratch folder, configuration, child process, outcome. A run with a position hint
 * that ends in NoSolution is followed by one without it, and both share the request's time limit.
 */
#include "solving/plate_solver.h"

#include <stdlib.h>

#include <charconv>
#include <fstream>

#include "common/number_writer.h"
#include "solving/child_process.h"
#include "solving/index_scales.h"
#include "solving/picture_size.h"

namespace kestrava {
namespace {

using Clock = std::chrono::steady_clock;

// A picture in which the solver finds fewer stars than this can hardly make
// the quads it matches, and is reported as having too few.
constexpr int kFewestStars = 10;
// The solver's own limit lies beyond ours, so that ours, which kills it, is
// the one that tells a time limit from a failure.
constexpr int kSolverLimitMarginSeconds = 5;

// A scratch folder under parent, removed with its contents when dropped.
class ScratchFolder {
 public:
  // mkdtemp replaces the X's in the string itself, so it needs a writable copy. On failure path_
  // stays empty, which RunSolver tests and the destructor takes as nothing to remove.
  explicit ScratchFolder(const std::filesystem::path& parent) {
    std::string pattern = (parent / "kestrava-solve-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  // A copy would own the same folder, and the first of the two dropped would delete it under the
  // other.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// "simplexy: found N sources." from the solver's output.
std::optional<int> StarsFoundIn(const std::string& output) {
  constexpr std::string_view kMark = "simplexy: found ";
  // The last count in the output is the one used. From "simplexy: found 812 sources." the parse
  // stops at the blank after 812.
  const size_t at = output.rfind(kMark);
  // In a picture without a star the detector gives no count, only this.
  constexpr std::string_view kNothing = "No pixels were marked as significant";
  if (at == std::string::npos) {
    // No count and no such notice means the number is unknown, which is kept apart from zero.
    return output.find(kNothing) == std::string::npos ? std::nullopt : std::optional<int>(0);
  }
  int count = 0;
  const char* start = output.data() + at + kMark.size();
  const auto [end, error] = std::from_chars(start, output.data() + output.size(), count);
  if (error != std::errc()) return std::nullopt;
  return count;
}

// The message when no installed index file suits the picture's scale, else
// empty. Without a scale any installed file will do.
std::string MissingIndexMessage(const SolveRequest& request) {
  const std::vector<int> installed = InstalledIndexScales(request.IndexFolder);
  std::vector<IndexScale> needed = TychoIndexScales();
  std::string scale;
  std::string error;
  const auto size = ReadPictureSize(request.Picture, error);
  if (request.Scale && size) {
    // The upper end of the scale range gives the widest field possible. With 6000 pixels at up to
    // 1.2 arcseconds that is 6000 * 1.2 / 60 = 120', and scales 7 to 11 are wanted.
    const double widthArcmin = size->Width * request.Scale->HighArcsec / 60;
    needed = ScalesForField(widthArcmin);
    scale = " for a field " + FixedText(widthArcmin / 60, 2) + " deg wide";
  }
  for (const IndexScale& wanted : needed) {
    for (const int have : installed) {
      // One suitable scale is enough to go ahead; the others wanted may be absent.
      if (have == wanted.Number) return {};
    }
  }
  // The narrowest Tycho-2 quads span 22': a field needs to be wider.
  if (needed.empty()) return "no astrometry.net Tycho-2 index solves a field this narrow" + scale;
  // Reached only when none of the wanted scales is installed, so the message names the packages of
  // them all.
  const std::vector<std::string> packages = PackagesOf(needed);
  return "no astrometry.net index files" + scale + " in " + request.IndexFolder.string() +
         ": install the Debian package" + (packages.size() > 1 ? "s " : " ") + Joined(packages);
}

std::vector<std::string> SolverArguments(const SolveRequest& request,
                                         const std::filesystem::path& scratch,
                                         const std::filesystem::path& config, bool useHint) {
  // Output and temporary files all go to the scratch folder and vanish with it. The outputs set to
  // none are not needed, and the path after --wcs must stay the one RunSolver looks for
  // afterwards.
  std::vector<std::string> args{"--no-plots",  "--overwrite",       "--dir",       scratch.string(),
                                "--temp-dir",  scratch.string(),    "--config",    config.string(),
                                "--crpix-center", "--new-fits",     "none",        "--corr",
                                "none",        "--rdls",            "none",        "--match",
                                "none",        "--index-xyls",      "none",        "--wcs",
                                (scratch / "solution.wcs").string()};
  if (request.Scale) {
    // The scale limits apply with and without the hint, so the second search is wider in position
    // but not in scale.
    args.insert(args.end(), {"--scale-units", "arcsecperpix", "--scale-low",
                             SignificantText(request.Scale->LowArcsec, 8), "--scale-high",
                             SignificantText(request.Scale->HighArcsec, 8)});
  }
  if (useHint && request.Position) {
    args.insert(args.end(), {"--ra", SignificantText(request.Position->Centre.Ra, 10), "--dec",
                             SignificantText(request.Position->Centre.Dec, 10), "--radius",
                             SignificantText(request.Position->RadiusDeg, 6)});
  }
  // The picture is the one argument that belongs to no option, and it follows them all.
  args.push_back(request.Picture.string());
  return args;
}

// One run of the solver with or without the position hint, in the time left.
SolveResult RunSolver(const SolveRequest& request, const std::filesystem::path& program,
                      std::chrono::milliseconds timeLeft, bool useHint,
                      const CancelSignal& cancel) {
  SolveResult result;
  // The folder lives until this function returns, so the solution has to be read into the result
  // before then.
  const ScratchFolder scratch(request.ScratchParent);
  if (scratch.Path().empty()) {
    result.Message = "cannot make a scratch folder in " + request.ScratchParent.string();
    return result;
  }
  const std::filesystem::path config = scratch.Path() / "astrometry.cfg";
  {
    // Rounded up to whole seconds before the margin is added: 1500 ms left becomes 2, and the
    // limit written is 7.
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(timeLeft).count();
    // The stream's scope ends before the child starts, so the configuration is complete and closed
    // when solve-field reads it.
    std::ofstream out(config);
    // autoindex makes the solver take the index files it finds in the add_path folder, without a
    // line for each.
    out << "cpulimit " << seconds + kSolverLimitMarginSeconds << "\nadd_path "
        << request.IndexFolder.string() << "\nautoindex\n";
    if (!out.flush()) {
      result.Message = "cannot write " + config.string();
      return result;
    }
  }
  // LC_ALL=C keeps the output in the untranslated wording that StarsFoundIn searches for.
  const std::vector<std::string> environment{"PATH=" + request.SearchPath,
                                             "TMPDIR=" + scratch.Path().string(), "LC_ALL=C"};
  const ChildResult child =
      RunChild(program, SolverArguments(request, scratch.Path(), config, useHint), environment,
               scratch.Path(), timeLeft, cancel);
  // Taken before the outcome is sorted out, so a run that timed out or was cancelled can still
  // report its stars.
  result.StarsFound = StarsFoundIn(child.Output);
  switch (child.End) {
    case ChildEnd::TimedOut:
      result.Status = SolveStatus::TimedOut;
      result.Message = "the solver found no solution within its time limit of " +
                       SignificantText(std::chrono::duration<double>(request.TimeLimit).count(), 4) +
                       " s";
      return result;
    case ChildEnd::Cancelled:
      result.Status = SolveStatus::Cancelled;
      result.Message = "the solve was cancelled";
      return result;
    case ChildEnd::NotStarted:
      // For a child that never started, Output carries the reason instead of the solver's text.
      result.Message = child.Output;
      return result;
    case ChildEnd::Killed:
      result.Message = "solve-field ended on a signal";
      return result;
    case ChildEnd::Exited:
      break;
  }
  std::string error;
  const std::filesystem::path wcs = scratch.Path() / "solution.wcs";
  std::error_code missing;
  // The solution file decides before the exit status does. Without one, a status other than 0 is a
  // failure, and 0 means the search ended without a match.
  if (std::filesystem::exists(wcs, missing)) {
    const auto header = ReadFitsHeader(wcs, error);
    if (header) result.Solution = SolutionFromWcs(*header, error);
    // solve-field numbers rows as they are stored, up the last of them.
    const auto size = ReadPictureSize(request.Picture, error);
    if (result.Solution && size && size->TopRowFirst) {
      // Reading the rows from the other end turns up around and swaps the handedness: an angle of
      // 30 degrees becomes 210, and Mirrored is inverted.
      result.Solution = WithTopRowFirst(*result.Solution);
    }
    if (result.Solution) {
      result.Status = SolveStatus::Solved;
    } else {
      result.Message = "cannot read the solver's solution: " + error;
    }
    return result;
  }
  if (child.ExitStatus != 0) {
    // Its last line says why, such as a picture it cannot read.
    std::string last = child.Output;
    while (!last.empty() && last.back() == '\n') last.pop_back();
    // Without a line break rfind gives npos, and npos + 1 wraps to 0, so a single line is kept
    // whole.
    last = last.substr(last.rfind('\n') + 1);
    result.Message = "solve-field failed: " + last;
    return result;
  }
  // Nine stars give TooFewStars, ten give NoSolution, and so does an unknown count. The difference
  // matters to SolvePicture, which searches again only after NoSolution.
  if (result.StarsFound && *result.StarsFound < kFewestStars) {
    result.Status = SolveStatus::TooFewStars;
    result.Message = "too few stars in the picture to solve it (" +
                     std::to_string(*result.StarsFound) + " found, " +
                     std::to_string(kFewestStars) + " or more needed)";
  } else {
    result.Status = SolveStatus::NoSolution;
    result.Message = "no solution: the stars of the picture match no part of the sky searched";
  }
  return result;
}

}  // namespace

SolveResult SolvePicture(const SolveRequest& request, const CancelSignal& cancel) {
  // Taken before the checks, so their time counts towards what the second run has left. A steady
  // clock is not moved by changes of the system time.
  const Clock::time_point start = Clock::now();
  SolveResult result;
  const auto program = FindProgram("solve-field", request.SearchPath);
  std::string error;
  if (!program) {
    result.Status = SolveStatus::SolverMissing;
    result.Message = "solve-field is not installed: install the Debian package astrometry.net";
  } else if (!ReadPictureSize(request.Picture, error)) {
    result.Message = error;
  } else if (std::string missing = MissingIndexMessage(request); !missing.empty()) {
    result.Status = SolveStatus::NoIndexFiles;
    result.Message = missing;
  } else {
    // Without a position in the request this run is already unhinted, and the condition below then
    // rules out a second one.
    result = RunSolver(request, *program, request.TimeLimit, true, cancel);
    const auto used = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    // After a timeout, a cancel or too few stars no second run follows. With a limit of 60 s and
    // 25 s used, the second run gets 35 s; the comparison keeps that remainder above zero.
    if (result.Status == SolveStatus::NoSolution && request.Position && used < request.TimeLimit) {
      result = RunSolver(request, *program, request.TimeLimit - used, false, cancel);
      // Set after the assignment, which replaces the whole result of the first run. It marks that
      // the unhinted search took place, whether or not it found anything.
      result.Blind = true;
    }
  }
  // Covers the checks and both runs, and is filled in for failures too.
  result.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return result;
}

}  // namespace kestrava
