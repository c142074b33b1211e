/*
 * Runs the settings dialog on plain text boxes, between the user and the ObservingStore. Open
 * fills the boxes from the state and works out where browsing for the mark file starts; the drive,
 * directory and file choices then rewrite the path box. The zoom buttons change the state at once,
 * while the other boxes reach it only in SaveSettings, after all of them have passed. SaveSettings
 * then writes the files and tells the program through the hooks. The path helpers at the end serve
 * the browsing and take separator and drive letters from style_.
 */
#include "catalog/settings_form.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

#include "astro/zone_names.h"
#include "catalog/settings_file.h"
#include "catalog/single_precision.h"
#include "common/number_text.h"
#include "common/sexagesimal_text.h"

namespace kestrava {

namespace {

// The chart's zoom steps: from halving the field per "+" to not zooming.
// A number as the boxes show it: plain, with a "0" before a leading point so
// the frame reads "0.7" as the layout's own texts do.
std::string BoxNumberText(std::string text) {
  if (text.starts_with(".")) return "0" + text;
  // substr(1) drops the minus and keeps the point, so "-.5" becomes "-0.5".
  if (text.starts_with("-.")) return "-0" + text.substr(1);
  return text;
}

std::string BoxNumberText(double x) {
  return BoxNumberText(PlainNumberText(x));
}
// A separate overload keeps single precision: widened to double, a height of 0.7 would be
// 0.699999988.
std::string BoxNumberText(float x) {
  return BoxNumberText(PlainNumberText(x));
}

const ChooserFileSystem kRealFileSystem;

constexpr PlaceRange kElevationRange{kLowestElevation, kHighestElevation};
constexpr PlaceRange kHorizonDipRange{0, kHighestHorizonDip};

}  // namespace

PathStyle NativePathStyle() {
  // Drive letters go with the backslash, so they are looked for only where that is the system's
  // separator.
  const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
  return PathStyle{separator, separator == '\\'};
}

bool ChooserFileSystem::IsDirectory(const std::string& path) const {
  // With an error code the call does not throw: a path that cannot be examined counts as no
  // directory.
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

bool ChooserFileSystem::IsFile(const std::string& path) const {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::string ZoomLabelText(double zoomDownFactor) {
  const double f = ClampZoomStep(zoomDownFactor);
  // The factor is cut, not rounded, to one decimal: 0.7 gives 1 / 0.7 = 1.428..., shown as 1.4.
  // The clamp before it keeps the divisor at 0.5 or more.
  return "zoom = x" + GeneralNumberText(std::floor(1 / f * 10) / 10) + " / down = x" +
         GeneralNumberText(f);
}

double SteppedZoomDownFactor(double zoomDownFactor, double change) {
  // Rounds to whole tenths so that repeated steps gather no binary remainder. 0.72 less 0.1 is
  // 0.62, which becomes 0.6; 0.5 less 0.1 is clamped back to 0.5.
  return ClampZoomStep(std::floor((zoomDownFactor + change) * 10 + 0.5) / 10);
}

// Without files the form looks at the real file system. Any hook may be left empty, as each is
// tested before its call.
SettingsForm::SettingsForm(ObservingStore& store, MessageSink& messages, SettingsFormHooks hooks,
                           PathStyle style, const ChooserFileSystem* files)
    : store_(store),
      state_(store.State()),
      messages_(messages),
      workDir_(store.Folder()),
      hooks_(std::move(hooks)),
      style_(style),
      files_(files ? *files : kRealFileSystem) {}

// Splits the stored name into drive, folder and file. The path box shows the stored name
// unchanged, even when its folder or file no longer exists and the chooser starts elsewhere.
void SettingsForm::Open() {
  const std::string work = Normalised(workDir_.string());
  std::string p = state_.Display.MarkFileName;
  bool onDrive = false;
  if (style_.driveLetters && p.size() >= 2 && p[1] == ':') {
    onDrive = true;
    Drive = DriveOf(p.substr(0, 2));
    Directory = CurrentDirectoryOf(Drive);
    // The rest is handled like a path without a drive: "C:\data\m.txt" leaves "\data\m.txt", and
    // the drive is put back in front below.
    p.erase(0, 2);
  } else {
    Drive = DriveOf(work);
    Directory = work;
  }

  const size_t last = p.rfind(style_.separator);
  std::string name = last == std::string::npos ? p : p.substr(last + 1);
  if (last != std::string::npos) {
    std::string directory = p.substr(0, last + 1);
    if (directory.front() == style_.separator) {
      if (onDrive) directory = Drive + directory;
    } else {
      // A relative folder counts from the directory chosen above: the working directory, or the
      // current directory of the drive the name gave.
      directory = Joined(Directory, directory);
    }
    if (files_.IsDirectory(directory)) {
      Directory = Normalised(directory);
      Drive = DriveOf(Directory);
    } else {
      // The stored file's folder is gone: browse from the working directory.
      Drive = DriveOf(work);
      Directory = work;
      name.clear();
    }
  }
  SelectedFile.clear();
  // Only a file that is really there is marked as selected.
  if (!name.empty() && files_.IsFile(Joined(Directory, name))) SelectedFile = name;

  MarkFilePathBox = state_.Display.MarkFileName;
  LongitudeBox = BoxNumberText(state_.Place.Longitude);
  LatitudeBox = BoxNumberText(state_.Place.Latitude);
  PlaceNameBox = state_.Place.Name;
  ElevationBox = BoxNumberText(state_.Place.ElevationMetres);
  ZoneBox = state_.Place.Zone;
  HorizonDipBox = BoxNumberText(state_.Place.HorizonDipDeg);
  ZoomLabel = ZoomLabelText(state_.Display.ZoomDownFactor);
  FrameWidthBox = BoxNumberText(state_.Optics.FrameWidthDeg);
  FrameHeightBox = BoxNumberText(state_.Optics.FrameHeightDeg);
}

void SettingsForm::ChangeDrive(const std::string& drive) {
  Drive = drive;
  Directory = CurrentDirectoryOf(drive);
  // No file is chosen in the new place yet, so the path box shows the directory with a separator
  // at its end until ClickFile.
  SelectedFile.clear();
  ShowChosenPath();
}

void SettingsForm::ChangeDirectory(const std::string& directory) {
  Directory = Normalised(directory);
  Drive = DriveOf(Directory);
  SelectedFile.clear();
  ShowChosenPath();
}

void SettingsForm::ClickFile(const std::string& name) {
  SelectedFile = name;
  ShowChosenPath();
}

void SettingsForm::ShowChosenPath() {
  MarkFilePathBox = Joined(Directory, SelectedFile);
}

void SettingsForm::ZoomStepDown() {
  // A reference into the state: the new step takes effect without SaveSettings, and the next save
  // of the settings file includes it.
  double& step = state_.Display.ZoomDownFactor;
  step = SteppedZoomDownFactor(step, -0.1);
  ZoomLabel = ZoomLabelText(step);
}

void SettingsForm::ZoomStepUp() {
  double& step = state_.Display.ZoomDownFactor;
  step = SteppedZoomDownFactor(step, +0.1);
  ZoomLabel = ZoomLabelText(step);
}

// Works in three stages: check every box, store all the values, write the files. Every faulty box
// is reported in one pass, and a single refusal ends the save before the state is touched.
void SettingsForm::SaveSettings() {
  // A name the settings file cannot hold leaves the dialog open and every value as it was.
  if (!CheckMarkFileName(MarkFilePathBox, messages_)) return;
  // Each box must read as a number (in the settings file's own form, so a
  // shown "1E-06" reads back as itself); a refused box gets its previous
  // value back and nothing is saved.
  struct Box {
    // Refers to the form's own box, so a refused text is replaced on the dialog itself.
    std::string& text;
    const char* name;
    // Null where any number is accepted.
    const PlaceRange* range;
    std::string previous;                          // the stored value as the box shows it
    std::optional<EarthAxis> axis = std::nullopt;  // a coordinate, also read as "74°0'22\" W"
    const char* unit = "degrees";
  };
  // The order fixes the indexes into values further down: 2 and 3 are the frame, 4 the elevation,
  // 5 the horizon dip. A box put in the middle shifts them.
  const Box boxes[] = {
      {LongitudeBox, "Longitude", &kLongitudeRange, BoxNumberText(state_.Place.Longitude),
       EarthAxis::Longitude},
      {LatitudeBox, "Latitude", &kLatitudeRange, BoxNumberText(state_.Place.Latitude),
       EarthAxis::Latitude},
      {FrameWidthBox, "CCD frame width", nullptr, BoxNumberText(state_.Optics.FrameWidthDeg)},
      {FrameHeightBox, "CCD frame height", nullptr, BoxNumberText(state_.Optics.FrameHeightDeg)},
      {ElevationBox, "Elevation", &kElevationRange, BoxNumberText(state_.Place.ElevationMetres),
       std::nullopt, "metres"},
      {HorizonDipBox, "Horizon dip", &kHorizonDipRange, BoxNumberText(state_.Place.HorizonDipDeg)},
  };
  // A refused box leaves its slot unset; the values are read only after the return on refused.
  double values[std::size(boxes)];
  bool refused = false;
  for (size_t i = 0; i < std::size(boxes); ++i) {
    const Box& box = boxes[i];
    std::optional<double> value = ReadSettingsNumber(box.text);
    // The plain number is tried first, and only the two coordinates have a second form to try.
    if (!value && box.axis) value = ReadCoordinateText(box.text, *box.axis);
    std::string fault;
    if (!value) {
      fault = "\"" + box.text + "\" is not a number";
    } else if (box.range && !box.range->Holds(*value)) {
      fault = PlainNumberText(*value) + " is outside " + PlainNumberText(box.range->Lowest) + ".." +
              PlainNumberText(box.range->Highest) + " " + box.unit;
    }
    if (fault.empty()) {
      values[i] = *value;
      continue;
    }
    messages_.Report(std::string(box.name) + ": " + fault + "; the previous value " + box.previous +
                     " is kept");
    box.text = box.previous;
    refused = true;
  }
  // An empty zone box is accepted without asking, and so is any name when the hook is not set.
  if (hooks_.knowsZone && !ZoneBox.empty() && !hooks_.knowsZone(ZoneBox)) {
    messages_.Report("Zone: \"" + ZoneBox + "\" " + NoSuchZoneText(ZoneBox) +
                     "; the previous zone \"" + state_.Place.Zone + "\" is kept");
    ZoneBox = state_.Place.Zone;
    refused = true;
  }
  if (refused) return;
  Observer& place = state_.Place;
  // A copy, taken before the assignments, to tell afterwards whether kestrava.conf has anything
  // new.
  const Observer before = place;
  place.Longitude = values[0];
  place.Latitude = values[1];
  place.Name = PlaceNameBox;
  place.ElevationMetres = values[4];
  place.Zone = ZoneBox;
  place.HorizonDipDeg = values[5];
  state_.Optics.FrameWidthDeg = values[2];
  state_.Optics.FrameHeightDeg = ToSingle(values[3]);
  // The boxes are filled again from the stored values, so a coordinate typed in degrees, minutes
  // and seconds now stands in decimal degrees and the frame height shows its single-precision
  // value.
  ElevationBox = BoxNumberText(place.ElevationMetres);
  HorizonDipBox = BoxNumberText(place.HorizonDipDeg);
  LongitudeBox = BoxNumberText(place.Longitude);
  LatitudeBox = BoxNumberText(place.Latitude);
  FrameWidthBox = BoxNumberText(state_.Optics.FrameWidthDeg);
  FrameHeightBox = BoxNumberText(state_.Optics.FrameHeightDeg);

  // This file comes first: when it fails, kestrava.conf is not written and the mark file is not
  // handed on.
  if (!store_.SaveSettingsFile(MarkFilePathBox, messages_)) {
    if (hooks_.endProgram) hooks_.endProgram();
    return;
  }
  // kestrava.conf is written only when its place changed, and keeps its
  // other keys, comments and unknown lines as they are.
  const bool placeChanged =
      place.Name != before.Name || place.ElevationMetres != before.ElevationMetres ||
      place.Zone != before.Zone || place.HorizonDipDeg != before.HorizonDipDeg;
  // Longitude and latitude are not compared, since they are kept in KESTRAV.INI: a change of
  // latitude alone does not call placeChanged.
  if (placeChanged) {
    store_.SaveConf(messages_);
    if (hooks_.placeChanged) hooks_.placeChanged();
  }
  AcceptMarkFile();
}

// Fills boxes only; the state changes when SaveSettings accepts them. The horizon dip box keeps
// its text.
void SettingsForm::FillPlace(const std::string& name, double longitude, double latitude,
                             double elevation, const std::string& zone) {
  PlaceNameBox = name;
  LongitudeBox = BoxNumberText(longitude);
  LatitudeBox = BoxNumberText(latitude);
  ElevationBox = BoxNumberText(elevation);
  ZoneBox = zone;
}

void SettingsForm::AcceptMarkFile() {
  // The path is handed over before the dialog is closed.
  if (hooks_.acceptMarkFile) hooks_.acceptMarkFile(MarkFilePathBox);
  if (hooks_.close) hooks_.close();
}

bool SettingsForm::StartsWithDrive(const std::string& path, const std::string& drive) const {
  if (drive.empty() || path.size() < drive.size()) return false;
  const bool same = std::equal(drive.begin(), drive.end(), path.begin(), [this](char a, char b) {
    if (!style_.driveLetters) return a == b;
    // The cast matters because toupper is undefined for a negative char, which a letter outside
    // ASCII can be.
    return std::toupper(static_cast<unsigned char>(a)) ==
           std::toupper(static_cast<unsigned char>(b));
  });
  if (!same) return false;
  // The match has to end at a whole path part: the drive "/mnt" holds "/mnt" and "/mnt/a" but not
  // "/mnt2/a". A drive ending in the separator, such as "/", needs no such test.
  return drive.back() == style_.separator || path.size() == drive.size() ||
         path[drive.size()] == style_.separator;
}

std::string SettingsForm::DriveOf(const std::string& path) const {
  std::string best;
  for (const std::string& drive : Drives) {
    // The longest match wins: with "/" and "/home" listed, "/home/a" lies on "/home".
    if (drive.size() > best.size() && StartsWithDrive(path, drive)) best = drive;
  }
  if (best.empty() && style_.driveLetters && path.size() >= 2 && path[1] == ':') {
    // A drive missing from the list is still named by its letter. Otherwise the result may be
    // empty.
    best = path.substr(0, 2);
  }
  return best;
}

std::string SettingsForm::CurrentDirectoryOf(const std::string& drive) const {
  const std::string work = Normalised(workDir_.string());
  if (DriveOf(work) == drive) return work;
  // For any other drive browsing starts at its top: "D:" becomes "D:\".
  return Normalised(drive);
}

std::string SettingsForm::Joined(const std::string& directory, const std::string& name) const {
  // The test avoids a doubled separator after a root: "/" and "a" give "/a".
  if (directory.ends_with(style_.separator)) return directory + name;
  return directory + style_.separator + name;
}

// Drops separators at the end but keeps a root whole: "/data/" becomes "/data", while "/" and
// "C:\" stay as they are.
std::string SettingsForm::Normalised(std::string directory) const {
  const char sep = style_.separator;
  const bool hasDrive = style_.driveLetters && directory.size() >= 2 && directory[1] == ':';
  // A bare "C:" means the drive's current directory, so the separator is added to name its root.
  if (hasDrive && directory.size() == 2) return directory + sep;
  size_t root = 0;
  if (hasDrive && directory.size() >= 3 && directory[2] == sep) {
    root = 3;
  } else if (!directory.empty() && directory.front() == sep) {
    root = 1;
  }
  // root counts the leading characters that must stay, and at least one is kept in any case; an
  // empty text stays empty.
  while (directory.size() > std::max<size_t>(root, 1) && directory.back() == sep) {
    directory.pop_back();
  }
  return directory;
}

}  // namespace kestrava
