/*
 * Carries out one request to a mount and camera through an INDI server and prints the result.
 * ReadRequest turns the arguments into a Request, its target already in J2000, before any
 * connection is made. RunTelescopeCommand then checks the horizon, connects, waits until the mount
 * is ready and calls Perform, which sends through IndiLink and reads the effect from the snapshots
 * of SnapshotWaiter. Centre calls Perform again for its slews and syncs. status, failure and
 * Outcome are passed by reference, and Outcome keeps finished rounds even when the request fails.
 * Printing comes last, after the link is closed.
 */
#include "cli/telescope_command.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

#include "catalog/observing_state.h"
#include "catalog/user_folder.h"
#include "cli/command_line.h"
#include "cli/command_syntax.h"
#include "cli/named_target.h"
#include "common/angle_text.h"
#include "cli/solution_text.h"
#include "cli/solve_options.h"
#include "common/angles.h"
#include "common/json_writer.h"
#include "common/number_writer.h"
#include "devices/camera_frame.h"
#include "devices/indi_link.h"
#include "devices/snapshot_waiter.h"
#include "devices/target_sky.h"
#include "devices/true_frames.h"
#include "solving/captured_picture.h"
#include "solving/fits_header.h"
#include "solving/plate_solver.h"

namespace kestrava {
namespace {

constexpr const char* kCommand = "telescope";

constexpr auto kOptions = JoinedOptions(
    OptionsOf(OptionKind::Value, "host", "port", "device", "camera", "ra", "dec", "longitude",
              "latitude", "focal-length", "timeout", "dir", "pixel-um", "scale-low",
              "scale-high", "radius", "exposure", "binning", "folder", "tolerance"),
    OptionsOf(OptionKind::Flag, "allow-below-horizon", "of-date", "json"), kHelpOption);

constexpr std::string_view kUsage =
    R"(usage: kestrava-cli telescope status|goto|sync|abort|park|unpark [NAME] [OPTIONS]
       kestrava-cli telescope solve|sync-solved FILE [OPTIONS]
       kestrava-cli telescope capture [--exposure S] [--binning N] [OPTIONS]
       kestrava-cli telescope centre NAME [--tolerance ARCSEC] [OPTIONS]

Drives the mount of an INDI server and prints where it points when it has done.

  status             the mount's position and state (and the camera's frame)
  goto               slew to NAME or --ra/--dec with tracking on, and wait to arrive
  sync               tell the mount it points at NAME or --ra/--dec
  abort              stop any motion
  park, unpark       park the mount or make it ready again
  solve              where the camera's picture FILE (FITS, JPEG or PNG) shows
                     the sky, searched about the mount's place, and how far
                     the mount is off it
  sync-solved        solve FILE so and tell the mount it points at its centre
  capture            take a picture with the camera and save it as FITS, the
                     mount's J2000 place and the time in its header
  centre             slew to NAME or --ra/--dec, then capture, solve and sync
                     until the picture's centre is within the tolerance of
                     it, at most 5 rounds, each printed

  --host HOST        the INDI server (default: localhost)
  --port PORT        its port (default: 7624)
  --device NAME      the mount (default: the first mount of the server)
  --camera NAME      the camera (default: the first camera of the server)
  --ra HOURS         J2000 right ascension, 0..24, for goto and sync
  --dec DEG          J2000 declination, -90..90, for goto and sync
  --of-date          --ra and --dec are the apparent place of date instead
  --longitude DEG    the place sent to the mount, east positive, -180..360
  --latitude DEG     north positive, -90..90 (default for both: from KESTRAV.INI)
  --focal-length MM  for the camera's frame when neither camera nor mount gives one
  --timeout SECONDS  how long to wait for the mount or the solver, 1..3600
                     (default: 120)
  --pixel-um UM      the camera's pixel size, for the scale of a solve when
                     the camera does not give it
  --scale-low, --scale-high ARCSEC
                     the picture's pixel scale, for one not taken with the
                     camera's sensor at its focal length
  --radius DEG       how far from the mount's place a solve searches first,
                     0.1..180 (default: 5)
  --exposure S       the picture's exposure, 0.001..3600 s (default: 1)
  --binning N        the camera's binning both ways, 1..16 (default: 1)
  --folder DIR       where the picture goes (default: $XDG_PICTURES_DIR,
                     else ~/Pictures)
  --tolerance ARCSEC how near the target centre brings the picture's centre,
                     1..3600 (default: 30)
  --allow-below-horizon
                     goto or centre on a target below the horizon of the place
                     (refused without)
  --dir DIR          where KESTRAV.INI, EPHEM.CHB and the name files are
                     (default: the window's folder, $XDG_DATA_HOME/kestrava)

NAME is any name or designation kestrava-cli find knows (Vega, "M 31",
"NGC 224", "alpha Lyr"); the best match is taken.
  --json             one JSON object instead of the table

Exits 1 when the server, the mount or the request fails, 3 when the mount has
not done within the timeout.
)";

// The name is every word after the action that is no option and no option's value.
constexpr CommandSyntax kSyntax{kCommand, kOptions, kUsage, {}, kAnyNumberOfWords};

enum class Action { Status, GoTo, Sync, Abort, Park, Unpark, Solve, SyncSolved, Capture, Centre };

// One row of the action table. ReadRequest decides by the two flags what the words after the
// action mean and which options it refuses, so a new action needs a row here and a case in
// Perform.
struct ActionName {
  std::string_view Word;
  Action Value;
  bool TakesTarget;
  bool TakesPicture = false;
};

constexpr std::array kActions{
    ActionName{"status", Action::Status, false}, ActionName{"goto", Action::GoTo, true},
    ActionName{"sync", Action::Sync, true},      ActionName{"abort", Action::Abort, false},
    ActionName{"park", Action::Park, false},     ActionName{"unpark", Action::Unpark, false},
    ActionName{"solve", Action::Solve, false, true},
    ActionName{"sync-solved", Action::SyncSolved, false, true},
    ActionName{"capture", Action::Capture, false},
    ActionName{"centre", Action::Centre, true},
};

// How long WithCamera waits for the sensor and a focal length after its wait for the camera's
// name; the two waits together take at most about 4 seconds.
constexpr std::chrono::milliseconds kCameraPatience{3000};
// How long a camera may take to announce itself after the mount, on a busy
// machine: a server's drivers start side by side.
constexpr std::chrono::milliseconds kCameraAnnouncement{1000};

// A sync has taken, or a slew arrived, when the mount reports the place
// within an arcminute.
constexpr double kSyncToleranceDeg = 1.0 / 60;
// Checked once after a slew has ended, while kSyncToleranceDeg is a condition that is waited for.
constexpr double kArrivalToleranceDeg = 1.0 / 60;
// Centring gives up after this many pictures.
constexpr int kMostCentreRounds = 5;

// The order of the tests decides when several flags are set: a parked mount reads "parked" even if
// it is also marked slewing or tracking, and a slewing one reads "slewing" whatever its tracking.
// The JSON form gives the parked and tracking flags beside this word.
std::string MotionText(const MountState& mount) {
  if (mount.Parked) return "parked";
  if (mount.Slewing) return "slewing";
  return mount.Tracking ? "tracking" : "stopped";
}

// "18h 36m 56.3s  (18.615649 h)": a place's angle as read and as a number.
std::string AngleLine(const std::string& read, double value, const char* unit) {
  return read + "  (" + FixedText(value, 6) + unit + ")\n";
}

// frame is null when the camera's frame is not known.
void PrintTable(std::ostream& out, const DevicesSnapshot& snapshot, const CameraFrame* frame) {
  const MountState& mount = snapshot.Mount;
  // The place of date is in hours and RightAscensionText is given degrees, so 6 h becomes 90.
  // J2000.Ra is in degrees already.
  const double raOfDateDeg = HoursToDegrees(mount.OfDate.RaHours);
  out << "Mount        " << mount.Device << '\n'
      << "RA  J2000    "
      << AngleLine(RightAscensionText(mount.J2000.Ra), mount.J2000.RaHours(), " h")
      << "Dec J2000    " << AngleLine(DeclinationText(mount.J2000.Dec), mount.J2000.Dec, "\u00b0")
      << "RA  of date  " << AngleLine(RightAscensionText(raOfDateDeg), mount.OfDate.RaHours, " h")
      << "Dec of date  "
      << AngleLine(DeclinationText(mount.OfDate.DecDeg), mount.OfDate.DecDeg, "\u00b0")
      << "State        " << MotionText(mount) << '\n';
  if (frame) {
    out << "Camera       " << snapshot.Camera.Device << ", frame " << FixedText(frame->WidthDeg, 4)
        << "\u00b0 x " << FixedText(frame->HeightDeg, 4) << "\u00b0\n";
  }
}

// `at` is the instant of the places of date and of a named target's place.
void PrintJson(std::ostream& out, const DevicesSnapshot& snapshot, const CameraFrame* frame,
               const Instant& at) {
  const MountState& mount = snapshot.Mount;
  std::string text;
  JsonWriter json(text);
  json.BeginObject();
  json.Key("device").String(mount.Device);
  json.Key("mjd").Number(at.Mjd);
  json.Key("ra_j2000_hours").Fixed(mount.J2000.RaHours(), 9);
  json.Key("dec_j2000_deg").Fixed(mount.J2000.Dec, 8);
  json.Key("ra_of_date_hours").Fixed(mount.OfDate.RaHours, 9);
  json.Key("dec_of_date_deg").Fixed(mount.OfDate.DecDeg, 8);
  json.Key("state").String(MotionText(mount));
  json.Key("tracking").Bool(mount.Tracking);
  json.Key("parked").Bool(mount.Parked);
  // Without a frame the camera's keys are left out altogether, even if a camera was found, so a
  // reader of the JSON has to test for them.
  if (frame) {
    json.Key("camera").String(snapshot.Camera.Device);
    json.Key("frame_width_deg").Fixed(frame->WidthDeg, 6);
    json.Key("frame_height_deg").Fixed(frame->HeightDeg, 6);
  }
  json.EndObject();
  out << text << '\n';
}

// All that Perform needs. Centre and Perform copy it and change What and Target for the slews and
// syncs inside a larger request. ReadRequest sets Target for goto, sync and centre, so the code
// for those dereferences it without a test. A FocalLengthMm or PixelMicrons of 0 means not given.
struct Request {
  Action What = Action::Status;
  std::optional<J2000Place> Target;
  LinkSettings Link;
  double FocalLengthMm = 0;
  // Applies to each wait, exposure and solve by itself, so centring can take much longer than this
  // in all.
  std::chrono::milliseconds Timeout{120'000};
  bool Json = false;
  bool AllowBelowHorizon = false;
  // The picture of solve and sync-solved, and the hints given for it.
  std::filesystem::path Picture;
  std::optional<ScaleHint> Scale;
  double PixelMicrons = 0;
  double SearchRadiusDeg = 5;
  // The exposure of capture and where its picture goes.
  double ExposureSeconds = 1;
  int Binning = 1;
  std::filesystem::path PictureFolder;
  double ToleranceArcsec = 30;  // of centre
};

std::string Address(const Request& request) {
  return request.Link.Host + ":" + std::to_string(request.Link.Port);
}

// For messages: the fraction is dropped, so 90.5 s, held as 90500 ms, reads 90.
long long TimeoutSeconds(const Request& request) {
  return static_cast<long long>(request.Timeout.count() / 1000);
}

// The request the command line spells, or the usage error's exit status.
std::optional<Request> ReadRequest(std::span<const std::string> args, const CommandContext& context,
                                   int& status) {
  status = kUsageExitStatus;
  // Help that was asked for goes to Out with status 0; with no action at all the same text goes to
  // Err and the usage status stays.
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    (args.empty() ? context.Err : context.Out) << kUsage;
    if (!args.empty()) status = 0;
    return std::nullopt;
  }
  const ActionName* action = nullptr;
  for (const ActionName& name : kActions) {
    if (args[0] == name.Word) action = &name;
  }
  if (!action) {
    ReportUsageError(context, kCommand, "unknown action " + Quoted(args[0]));
    context.Err << kUsage;
    return std::nullopt;
  }
  // The action word is cut off first, so that the words left over are the target's name or the
  // picture's file. JoinedWords puts them together, which lets M 31 be typed without quotes.
  const std::optional<CommandLine> line =
      ReadCommandLine(args.subspan(1), kSyntax, context, status);
  if (!line) return std::nullopt;
  const std::string name = line->JoinedWords();
  const ParsedOptions& options = line->Options;
  Request request;
  request.What = action->Value;
  request.Json = options.Has("json");
  request.AllowBelowHorizon = options.Has("allow-below-horizon");
  request.Link.Host = options.Value("host").value_or("localhost");
  request.Link.MountName = options.Value("device").value_or("");
  request.Link.CameraName = options.Value("camera").value_or("");
  // The clock is a captured copy of context.Now and gives the same instant at each call, the one
  // the ephemeris and a named target are also taken for below.
  request.Link.Now = [now = context.Now] { return now; };

  std::string error;
  const auto bounded = [&](const char* name, double lowest, double highest, double& value) {
    return ReadBoundedOption(options, name, lowest, highest, value, error);
  };
  double port = request.Link.Port;
  double timeoutSeconds = 120;
  // Both starting values lie outside the ranges accepted below. Whether the options were given is
  // asked with Has further on.
  double ra = -1;
  double dec = -91;
  double binning = 1;
  // The first option that fails stops the chain and leaves its message in error; options not given
  // keep the values set before.
  if (!bounded("port", 1, 65535, port) || !bounded("timeout", 1, 3600, timeoutSeconds) ||
      !bounded("ra", 0, 24, ra) || !bounded("dec", -90, 90, dec) ||
      !bounded("focal-length", 1, 100000, request.FocalLengthMm) ||
      !bounded("longitude", -180, 360, request.Link.Place.Longitude) ||
      !bounded("latitude", -90, 90, request.Link.Place.Latitude) ||
      !bounded("pixel-um", 0.1, 100, request.PixelMicrons) ||
      !bounded("radius", 0.1, 180, request.SearchRadiusDeg) ||
      !bounded("exposure", 0.001, 3600, request.ExposureSeconds) ||
      !bounded("binning", 1, 16, binning) ||
      !bounded("tolerance", 1, 3600, request.ToleranceArcsec) ||
      !ReadScaleRange(options, request.Scale, error)) {
    ReportUsageError(context, kCommand, error);
    return std::nullopt;
  }
  // The ranges were checked as doubles and the casts drop a fraction, so --binning 2.7 gives 2.
  request.Link.Port = static_cast<int>(port);
  request.Binning = static_cast<int>(binning);
  const bool takesPictures = request.What == Action::Capture || request.What == Action::Centre;
  const bool captureOption =
      options.Has("exposure") || options.Has("binning") || options.Has("folder");
  if (captureOption && !takesPictures) {
    ReportUsageError(context, kCommand,
                     std::string(action->Word) + " takes no --exposure, --binning or --folder");
    return std::nullopt;
  }
  if (options.Has("tolerance") && request.What != Action::Centre) {
    ReportUsageError(context, kCommand, std::string(action->Word) + " takes no --tolerance");
    return std::nullopt;
  }
  // Settled before connecting, so a folder that cannot be found out is reported before the mount
  // moves or an exposure starts. --folder wins over the environment.
  if (takesPictures) {
    const auto folder = options.Value("folder");
    const auto pictures = folder ? std::optional<std::filesystem::path>(*folder)
                                 : PicturesFolder(std::getenv("XDG_PICTURES_DIR"),
                                                  std::getenv("HOME"));
    if (!pictures) {
      ReportUsageError(context, kCommand,
                       "no --folder, and neither XDG_PICTURES_DIR nor HOME is set");
      return std::nullopt;
    }
    request.PictureFolder = context.WorkingDirectory / *pictures;
  }
  request.Timeout = std::chrono::milliseconds(static_cast<long long>(timeoutSeconds * 1000));
  const std::filesystem::path dir = context.FolderOf(options.Value("dir"));
  const bool placeGiven = options.Has("ra") || options.Has("dec");
  const bool ofDate = options.Has("of-date");
  if (ofDate && !placeGiven) {
    ReportUsageError(context, kCommand, "--of-date goes with --ra and --dec");
    return std::nullopt;
  }
  const bool solveOption = options.Has("pixel-um") || options.Has("scale-low") ||
                           options.Has("scale-high") || options.Has("radius");
  // The name, --ra/--dec and the solve options are now checked against the action. For solve and
  // sync-solved the words are a file, and a place is refused. Of the others, "park Vega" is
  // refused as taking no name and "goto Vega --ra 3 --dec 4" as giving the target twice. centre
  // may have the solve options, since it solves pictures too.
  if (action->TakesPicture) {
    if (name.empty() || placeGiven) {
      ReportUsageError(context, kCommand,
                       std::string(action->Word) + " takes a picture FILE and no --ra or --dec");
      return std::nullopt;
    }
    request.Picture = context.WorkingDirectory / name;
  } else if (solveOption && request.What != Action::Centre) {
    ReportUsageError(context, kCommand,
                     std::string(action->Word) +
                         " takes no --pixel-um, --scale-low, --scale-high or --radius");
    return std::nullopt;
  } else if (!name.empty() && (!action->TakesTarget || placeGiven)) {
    ReportUsageError(context, kCommand,
                     std::string(action->Word) + " takes no name" +
                         (action->TakesTarget ? " with --ra or --dec" : ""));
    return std::nullopt;
  }
  // goto, sync and centre without a name need both coordinates. The second branch is reached with
  // a place only by an action that takes no target, since a name together with a place was refused
  // above.
  if (action->TakesTarget && name.empty()) {
    if (!options.Has("ra") || !options.Has("dec")) {
      ReportUsageError(context, kCommand,
                       std::string(action->Word) + " needs a name or --ra and --dec");
      return std::nullopt;
    }
    // Taken as J2000 for now; with --of-date it is replaced below, once the ephemeris is there to
    // convert it.
    request.Target = J2000Place::FromHours(ra, dec);
  } else if (placeGiven) {
    ReportUsageError(context, kCommand, std::string(action->Word) + " takes no --ra or --dec");
    return std::nullopt;
  }
  if (request.AllowBelowHorizon && request.What != Action::GoTo && request.What != Action::Centre) {
    ReportUsageError(context, kCommand,
                     std::string(action->Word) + " takes no --allow-below-horizon");
    return std::nullopt;
  }
  CommandMessages messages(context.Err, kCommand);
  // The place the mount is told is the one the window saved, its elevation
  // included, read as every command reads it.
  ObservingStore store(dir);
  store.LoadConf(messages);
  // The settings file is needed only for a coordinate that was not given. With both on the command
  // line it is not read, and the elevation is the one the store holds without it.
  if (!options.Has("longitude") || !options.Has("latitude")) {
    status = 1;
    if (!store.LoadSettingsFile(messages)) return std::nullopt;
  }
  const Observer& saved = store.State().Place;
  if (!options.Has("longitude")) request.Link.Place.Longitude = saved.Longitude;
  if (!options.Has("latitude")) request.Link.Place.Latitude = saved.Latitude;
  request.Link.Place.ElevationMetres = saved.ElevationMetres;
  // The mount's places of date come from the same frame as the views' stars.
  const Ephemeris* ephemeris = context.Ephemeris.At(dir, UtInstantOf(context.Now), messages);
  // A missing ephemeris or an unknown name is no mistake of usage, so both end with 1.
  status = 1;
  if (!ephemeris) return std::nullopt;
  request.Link.Frames = TrueFrameConversion(*ephemeris);
  // The mount is told J2000: a place of date is taken back by the same frames,
  // a named star moved to the instant.
  if (ofDate) request.Target = request.Link.Frames.OfDateToJ2000({ra, dec}, context.Now);
  // For solve and sync-solved the name is the picture's file and must not be looked up as an
  // object in the sky.
  if (!name.empty() && !action->TakesPicture) {
    request.Target = NamedTarget(name, dir, UtInstantOf(context.Now), *ephemeris, messages);
    if (!request.Target) return std::nullopt;
  }
  status = 0;
  return request;
}

// The snapshot once the camera, its sensor and a focal length are known,
// which come a moment after the mount, if there is a camera; the latest one
// when they do not come.
DevicesSnapshot WithCamera(const Request& request, const SnapshotWaiter& waiter) {
  // The result is not looked at: the next wait judges it, as its test is met at once when there is
  // still no camera. A mount without one thus costs about the time of kCameraAnnouncement.
  waiter.WaitUntil([](const DevicesSnapshot& s) { return !s.Camera.Device.empty(); },
                   kCameraAnnouncement);
  const std::optional<DevicesSnapshot> known = waiter.WaitUntil(
      [&request](const DevicesSnapshot& s) {
        return s.Camera.Device.empty() ||
               (s.Camera.Sensor && ChooseFocalLength(s.Camera.FocalLengthMm,
                                                     s.Mount.FocalLengthMm, request.FocalLengthMm));
      },
      kCameraPatience);
  return known ? *known : waiter.Latest();
}

// A solve of the request's picture and where the mount said it pointed.
struct SolveReport {
  SolveResult Result;
  // The place before any sync, so sync-solved still reports the error it found and not the small
  // one left afterwards.
  J2000Place Mount;
};

// The picture solved about the mount's place, its scale from the options,
// else from the camera's pixels at the focal length the frame is drawn with.
SolveReport SolveAtMount(const Request& request, const std::filesystem::path& picture,
                         const DevicesSnapshot& snapshot) {
  SolveRequest solve = SystemSolveRequest(picture, std::getenv("PATH"));
  solve.Scale = request.Scale;
  const auto focal = ChooseFocalLength(snapshot.Camera.FocalLengthMm,
                                       snapshot.Mount.FocalLengthMm, request.FocalLengthMm);
  // --pixel-um wins over the sensor and is taken as it stands, while the sensor's own pixel is
  // multiplied by the picture's binning: 3.8 microns at a binning of 2 counts as 7.6. 0 stands for
  // unknown, and the solve then starts without a scale unless a range was given.
  const double pixel = request.PixelMicrons > 0 ? request.PixelMicrons
                       : snapshot.Camera.Sensor
                           ? snapshot.Camera.Sensor->PixelWidthMicrons *
                                 PictureBinning(picture)
                           : 0;
  if (!solve.Scale && focal && pixel > 0) solve.Scale = ScaleHintFromOptics(*focal, pixel);
  solve.Position = PositionHint{snapshot.Mount.J2000, request.SearchRadiusDeg};
  solve.TimeLimit = request.Timeout;
  // Nothing triggers this signal, so the solve ends by itself or at TimeLimit.
  const CancelSignal cancel;
  return {SolvePicture(solve, cancel), snapshot.Mount.J2000};
}

// One picture of centring: how far its centre was from the target.
struct CentreRound {
  std::filesystem::path Picture;
  J2000Place Centre;
  double ErrorArcsec = 0;
};

// What a request made besides the mount's snapshot.
struct Outcome {
  std::optional<SolveReport> Solved;  // whether or not it solved
  // Filled by the capture action; the pictures of centring are kept in Rounds instead.
  // RunTelescopeCommand chooses the form of the output by which of these members is filled.
  std::filesystem::path Captured;
  std::vector<CentreRound> Rounds;
  bool Centred = false;
};

// A picture taken and saved with the mount's place, or nothing with the failure.
std::optional<std::filesystem::path> CaptureAndSave(const Request& request, IndiLink& link,
                                                    const SnapshotWaiter& waiter,
                                                    const DevicesSnapshot& before,
                                                    std::string& failure) {
  std::optional<std::string> picture =
      link.Capture(request.ExposureSeconds, request.Binning, request.Timeout);
  if (!picture) {
    // The last problem reported says more than the bare failure, so it is preferred when there is
    // one.
    failure = waiter.Problems().empty() ? "no picture came" : waiter.Problems().back();
    return std::nullopt;
  }
  return SaveCapturedPicture(std::move(*picture), before.Mount.J2000, request.Link.Now(),
                             request.PictureFolder, failure);
}

// Declared ahead because Centre and Perform call each other.
std::optional<DevicesSnapshot> Perform(const Request& request, IndiLink& link,
                                       const SnapshotWaiter& waiter, std::string& failure,
                                       int& status, Outcome& outcome);

// The aim moved by how far the camera's centre is from the target.
J2000Place OffsetAim(const J2000Place& aim, const J2000Place& target, const J2000Place& centre) {
  // The step is brought into -180..180 so that it goes the short way across 0. With the target at
  // 0.05 and the centre at 359.95, the difference of -359.9 becomes 0.1, and an aim of 359.9 moves
  // to 0, as fmod(720, 360) is 0. The 360 added before fmod keeps a small negative sum from giving
  // a negative angle.
  double raStep = target.Ra - centre.Ra;
  if (raStep > 180) raStep -= 360;
  if (raStep < -180) raStep += 360;
  const double ra = std::fmod(aim.Ra + raStep + 360, 360);
  return {ra, std::clamp(aim.Dec + target.Dec - centre.Dec, -90.0, 90.0)};
}

// Slews to the target, then takes and solves pictures, correcting after each
// until one's centre is within the tolerance of the target: by a sync at
// first, by slews offset from the target once a sync has not brought the
// camera nearer (a camera off the mount's axis, a mount that ignores syncs).
// The snapshot after the last round, or nothing when a step failed or the
// rounds ran out.
std::optional<DevicesSnapshot> Centre(const Request& request, IndiLink& link,
                                      const SnapshotWaiter& waiter, std::string& failure,
                                      int& status, Outcome& outcome) {
  Request slew = request;
  slew.What = Action::GoTo;
  Outcome none;
  bool offsetting = false;
  std::optional<DevicesSnapshot> done = Perform(slew, link, waiter, failure, status, none);
  for (int round = 1; done && round <= kMostCentreRounds; ++round) {
    // Taken anew in each round, since the mount has moved: it gives the place for the picture's
    // header and the middle of the solver's search.
    const DevicesSnapshot before = WithCamera(request, waiter);
    const auto picture = CaptureAndSave(request, link, waiter, before, failure);
    // The slew before has left 0 here, so it is set back for a capture or solve that fails.
    status = 1;
    if (!picture) return std::nullopt;
    const SolveReport report = SolveAtMount(request, *picture, before);
    if (report.Result.Status != SolveStatus::Solved) {
      failure = picture->filename().string() + ": " + report.Result.Message;
      if (report.Result.Status == SolveStatus::TimedOut) status = kTimeoutExitStatus;
      return std::nullopt;
    }
    const J2000Place centre = report.Result.Solution->Centre;
    const double errorArcsec = SeparationDeg(centre, *request.Target) * 3600;
    // Help means less than half the error of the round before: after 600 arcseconds, 280 counts
    // and 320 does not. The first round has nothing to compare with and counts as helped, so
    // centring begins with a sync. This has to come before the push_back, while back() is still
    // the previous round.
    const bool syncHelped =
        outcome.Rounds.empty() || errorArcsec < outcome.Rounds.back().ErrorArcsec / 2;
    outcome.Rounds.push_back({*picture, centre, errorArcsec});
    if (errorArcsec <= request.ToleranceArcsec) {
      outcome.Centred = true;
      status = 0;
      return before;
    }
    // Once set it stays set, so no later round goes back to syncing.
    offsetting = offsetting || !syncHelped;
    if (offsetting) {
      // The new aim starts from the last aim and not from the target, so the offsets add up over
      // the rounds.
      slew.Target = OffsetAim(*slew.Target, *request.Target, centre);
    } else {
      // The mount is told it points where the camera does, then slews again.
      Request sync = request;
      sync.What = Action::Sync;
      sync.Target = centre;
      if (!Perform(sync, link, waiter, failure, status, none)) return std::nullopt;
    }
    // After a sync slew.Target is still the target itself, after an offset the shifted aim, so the
    // same slew serves both.
    done = Perform(slew, link, waiter, failure, status, none);
  }
  // A failed slew has already set failure and status, which must not be replaced by the message
  // about the rounds.
  if (!done) return std::nullopt;
  failure = "the picture's centre is not within " + FixedText(request.ToleranceArcsec, 1) +
            "\" of the target after " + std::to_string(kMostCentreRounds) + " rounds";
  status = 1;
  return std::nullopt;
}

// Sends the request and waits until the mount has done it; the snapshot
// then, or nothing with the exit status and a message.
std::optional<DevicesSnapshot> Perform(const Request& request, IndiLink& link,
                                       const SnapshotWaiter& waiter, std::string& failure,
                                       int& status, Outcome& outcome) {
  // Failure is the default: the paths that succeed set 0 themselves, and a timeout sets its own
  // status.
  status = 1;
  // Passes on whether a request was sent and, if not, takes the last problem reported as the
  // failure.
  const auto noted = [&](bool sent) {
    if (!sent) failure = waiter.Problems().empty() ? "" : waiter.Problems().back();
    return sent;
  };
  // Both are read before anything is sent. The slew's events and the mount's reports are compared
  // with them later, so that a refusal left from an earlier request is not taken for the answer to
  // this one.
  const SlewEvents slews = waiter.Slews();
  const unsigned reports = waiter.Latest().Mount.PositionUpdates;
  std::optional<DevicesSnapshot> done;
  switch (request.What) {
    case Action::Status:
      status = 0;
      return WithCamera(request, waiter);
    case Action::Solve:
    case Action::SyncSolved: {
      const DevicesSnapshot before = WithCamera(request, waiter);
      outcome.Solved = SolveAtMount(request, request.Picture, before);
      const SolveResult& result = outcome.Solved->Result;
      if (result.Status != SolveStatus::Solved) {
        // The mount is left as it was.
        failure = request.Picture.filename().string() + ": " + result.Message;
        status = result.Status == SolveStatus::TimedOut ? kTimeoutExitStatus : 1;
        return std::nullopt;
      }
      if (request.What == Action::Solve) {
        status = 0;
        return before;
      }
      // The solved centre becomes the target of a plain sync, with the same wait and checks as the
      // sync action. outcome.Solved is filled by now and stays as it is, since the inner call gets
      // its own Outcome.
      Request sync = request;
      sync.What = Action::Sync;
      sync.Target = result.Solution->Centre;
      Outcome unused;
      return Perform(sync, link, waiter, failure, status, unused);
    }
    case Action::Capture: {
      const DevicesSnapshot before = WithCamera(request, waiter);
      const auto file = CaptureAndSave(request, link, waiter, before, failure);
      if (!file) return std::nullopt;
      outcome.Captured = *file;
      status = 0;
      return before;
    }
    case Action::Centre:
      return Centre(request, link, waiter, failure, status, outcome);
    case Action::GoTo:
      if (!noted(link.GoTo(*request.Target))) return std::nullopt;
      done = waiter.WaitForSlewEnd(slews, request.Timeout);
      break;
    case Action::Sync:
      if (!noted(link.Sync(*request.Target))) return std::nullopt;
      // Ends in three cases: the connection is lost, the mount refuses in a report newer than
      // those counted before the send, or its place is near enough. With reports at 12, a refusal
      // counts from update 13 on. The checks after the switch tell the cases apart.
      done = waiter.WaitUntil(
          [&](const DevicesSnapshot& s) {
            return s.Link != LinkStatus::Connected ||
                   (s.Mount.Refused && s.Mount.PositionUpdates > reports) ||
                   SeparationDeg(s.Mount.J2000, *request.Target) < kSyncToleranceDeg;
          },
          request.Timeout);
      break;
    case Action::Abort:
      if (!noted(link.Abort())) return std::nullopt;
      done = waiter.WaitUntil([](const DevicesSnapshot& s) { return !s.Mount.Slewing; },
                              request.Timeout);
      break;
    case Action::Park:
    case Action::Unpark: {
      const bool park = request.What == Action::Park;
      if (!noted(link.Park(park))) return std::nullopt;
      // Waits for the state asked for, so one case serves both: Parked true after park, false
      // after unpark. A lost connection ends the wait early instead of using up the timeout.
      done = waiter.WaitUntil(
          [&](const DevicesSnapshot& s) {
            return s.Link != LinkStatus::Connected || s.Mount.Parked == park;
          },
          request.Timeout);
      break;
    }
  }
  // Failed sends have returned already, so an empty done is taken as a timeout. A stale snapshot
  // puts the server's silence in front of the message.
  if (!done) {
    status = kTimeoutExitStatus;
    const DevicesSnapshot latest = waiter.Latest();
    failure = "the mount " + latest.Mount.Device + " has not done within " +
              std::to_string(TimeoutSeconds(request)) + " s";
    if (latest.Stale)
      failure = "the server at " + Address(request) + " stopped answering; " + failure;
    return std::nullopt;
  }
  // A wait can also end because the connection was lost, so a filled done is not yet a success.
  if (done->Link != LinkStatus::Connected) {
    failure =
        waiter.Problems().empty() ? "the server closed the connection" : waiter.Problems().back();
    return std::nullopt;
  }
  const bool pointing = request.What == Action::GoTo || request.What == Action::Sync;
  if (pointing && done->Mount.Refused && done->Mount.PositionUpdates > reports) {
    failure = "the mount " + done->Mount.Device + " refused the request";
    // The driver usually says why in its last message.
    const std::vector<std::string> said = waiter.DeviceMessages();
    if (!said.empty()) failure += " (" + said.back() + ")";
    return std::nullopt;
  }
  // A slew that has ended need not have arrived, so the place is compared as well: a miss of 0.5
  // degrees is above 1/60 and fails with 1, not with the timeout status.
  if (request.What == Action::GoTo) {
    const double missDeg = SeparationDeg(done->Mount.J2000, *request.Target);
    if (missDeg > kArrivalToleranceDeg) {
      failure = "the slew ended " + FixedText(missDeg, 2) +
                "\u00b0 from the target (stopped by an abort?)";
      return std::nullopt;
    }
  }
  status = 0;
  return done;
}

// The solution and how far the mount was off it, then the mount as printMount
// writes it: as text, or as one JSON object of the solution, the error and
// the mount's own object.
template <typename MountPrinter>
void PrintSolveReport(std::ostream& out, const SolveReport& report, bool json,
                      MountPrinter printMount) {
  // Solution is present here, as this is printed only after Perform succeeded and Perform fails
  // for a picture that was not solved.
  const double errorArcsec = SeparationDeg(report.Mount, report.Result.Solution->Centre) * 3600;
  if (!json) {
    PrintSolution(out, report.Result);
    out << "mount off by      " << FixedText(errorArcsec, 1) << "\"\n";
    printMount(out);
    return;
  }
  // printMount writes a complete object with a line end. The line end is taken off and the object
  // is joined on as text: the writer's outer object is left open for it, and the literal brace
  // closes it.
  std::ostringstream mount;
  printMount(mount);
  std::string mountJson = mount.str();
  while (!mountJson.empty() && mountJson.back() == '\n') mountJson.pop_back();
  std::string text;
  JsonWriter writer(text);
  writer.BeginObject().Key("solution").BeginObject();
  AppendSolutionMembers(writer, report.Result);
  writer.EndObject().Key("mount_error_arcsec").Number(errorArcsec, 6);
  out << text << ", \"mount\":" << mountJson << "}\n";
}

// One JSON object of the rounds, whether centring succeeded, and the mount's
// own object when there is one.
void PrintRoundsJson(std::ostream& out, const Outcome& outcome, std::string mountJson) {
  // mountJson has to be empty or a complete JSON object, since it is appended as it is. The object
  // opened here stays open in the writer and is closed by the brace written last, with or without
  // a mount.
  std::string text;
  JsonWriter json(text);
  json.BeginObject().Key("centred").Bool(outcome.Centred).Key("rounds").BeginArray();
  for (const CentreRound& round : outcome.Rounds) {
    json.BeginObject();
    json.Key("picture").String(round.Picture.string());
    json.Key("ra_j2000_hours").Fixed(round.Centre.RaHours(), 9);
    json.Key("dec_j2000_deg").Fixed(round.Centre.Dec, 8);
    json.Key("error_arcsec").Number(round.ErrorArcsec, 6);
    json.EndObject();
  }
  json.EndArray();
  while (!mountJson.empty() && mountJson.back() == '\n') mountJson.pop_back();
  out << text << (mountJson.empty() ? "" : ", \"mount\":" + mountJson) << "}\n";
}

// Each round as a line of text, or the rounds as JSON when centring failed
// (and so there is no mount to print).
void PrintRounds(std::ostream& out, const Outcome& outcome, bool json) {
  if (json) {
    PrintRoundsJson(out, outcome, "");
    return;
  }
  int number = 0;
  for (const CentreRound& round : outcome.Rounds) {
    out << "Round " << ++number << "      centre " << RightAscensionText(round.Centre.Ra) << ' '
        << DeclinationText(round.Centre.Dec) << ", off by " << FixedText(round.ErrorArcsec, 1)
        << "\"  " << round.Picture.filename().string() << '\n';
  }
}

}  // namespace

int RunTelescopeCommand(std::span<const std::string> args, const CommandContext& context) {
  int status = 0;
  const std::optional<Request> request = ReadRequest(args, context, status);
  if (!request) return status;
  const bool slews = request->What == Action::GoTo || request->What == Action::Centre;
  // Checked before connecting, so a refused target sends the mount nothing. Target is present for
  // both actions, as ReadRequest fails without one.
  if (slews && !request->AllowBelowHorizon) {
    const TargetSky sky = SkyOfTarget(*request->Target, request->Link);
    if (BelowHorizon(sky)) {
      context.Err << "kestrava-cli " << kCommand << ": " << BelowHorizonText(sky, request->Link)
                  << "; give --allow-below-horizon to slew there anyway\n";
      return 1;
    }
  }

  // link is given waiter and declared after it, so it is destroyed first.
  SnapshotWaiter waiter;
  IndiLink link(request->Link, waiter);
  if (!link.Connect()) {
    for (const std::string& problem : waiter.Problems()) {
      context.Err << "kestrava-cli " << kCommand << ": " << problem << '\n';
    }
    return 1;
  }
  // A lost connection ends this wait as well, and the branches below tell the cases apart. The
  // waits in Perform start again with the full timeout.
  const auto ready = waiter.WaitUntil(
      [](const DevicesSnapshot& s) {
        return s.Link != LinkStatus::Connected || MountReady(s.Mount);
      },
      request->Timeout);
  std::string failure;
  std::optional<DevicesSnapshot> done;
  Outcome outcome;
  // The latest snapshot tells how far things got: no answer, an answer without the mount, or a
  // mount that has not given its position.
  if (!ready) {
    const DevicesSnapshot latest = waiter.Latest();
    if (!latest.Answered || latest.Stale) {
      failure = "the server at " + Address(*request) + " did not answer within " +
                std::to_string(TimeoutSeconds(*request)) + " s";
    } else if (latest.Mount.Device.empty()) {
      failure =
          "the server at " + Address(*request) + " has no mount" +
          (request->Link.MountName.empty() ? "" : " named " + Quoted(request->Link.MountName));
    } else {
      failure = "the mount " + latest.Mount.Device + " has not reported its position";
    }
    status = kTimeoutExitStatus;
  } else if (ready->Link != LinkStatus::Connected) {
    failure =
        waiter.Problems().empty() ? "the server closed the connection" : waiter.Problems().back();
    status = 1;
  } else {
    done = Perform(*request, link, waiter, failure, status, outcome);
  }
  // done holds its own snapshot, so it can still be printed once the link is closed.
  link.Disconnect();
  // As text the rounds are printed whether or not centring succeeded. As JSON they are printed
  // here only on failure; on success they follow below together with the mount, so Out gets a
  // single object either way.
  if (!outcome.Rounds.empty() && (!done || !request->Json)) {
    PrintRounds(context.Out, outcome, request->Json);
  }
  if (!done) {
    context.Err << "kestrava-cli " << kCommand << ": " << failure << '\n';
    return status;
  }
  const auto focal = ChooseFocalLength(done->Camera.FocalLengthMm, done->Mount.FocalLengthMm,
                                       request->FocalLengthMm);
  // A frame needs both the sensor and a focal length. Without it shown is null, and the printers
  // leave the camera out.
  const std::optional<CameraFrame> frame =
      done->Camera.Sensor && focal ? FrameOfSensor(*done->Camera.Sensor, *focal) : std::nullopt;
  const CameraFrame* shown = frame ? &*frame : nullptr;
  // The branches go by what outcome holds: rounds, then a captured file, then a solve, and
  // otherwise the mount alone.
  if (!outcome.Rounds.empty() && request->Json) {
    std::ostringstream mount;
    PrintJson(mount, *done, shown, UtInstantOf(context.Now));
    PrintRoundsJson(context.Out, outcome, mount.str());
  } else if (!outcome.Rounds.empty()) {
    PrintTable(context.Out, *done, shown);
  } else if (!outcome.Captured.empty()) {
    if (request->Json) {
      std::string text;
      // The object is left open here: the mount's own object is appended as text below, and the
      // last brace closes the outer one.
      JsonWriter(text).BeginObject().Key("picture").String(outcome.Captured.string());
      std::ostringstream mount;
      PrintJson(mount, *done, shown, UtInstantOf(context.Now));
      std::string mountJson = mount.str();
      while (!mountJson.empty() && mountJson.back() == '\n') mountJson.pop_back();
      context.Out << text << ", \"mount\":" << mountJson << "}\n";
    } else {
      context.Out << "Picture      " << outcome.Captured.string() << '\n';
      PrintTable(context.Out, *done, shown);
    }
  } else if (outcome.Solved) {
    PrintSolveReport(context.Out, *outcome.Solved, request->Json, [&](std::ostream& out) {
      request->Json ? PrintJson(out, *done, shown, UtInstantOf(context.Now))
                    : PrintTable(out, *done, shown);
    });
  } else if (request->Json) {
    PrintJson(context.Out, *done, shown, UtInstantOf(context.Now));
  } else {
    PrintTable(context.Out, *done, shown);
  }
  return 0;
}

const CommandSyntax& TelescopeSyntax() { return kSyntax; }

}  // namespace kestrava
