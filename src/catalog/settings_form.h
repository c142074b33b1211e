#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "catalog/observing_state.h"
#include "common/messages.h"

namespace kestrava {

// How the dialog's file chooser spells a path: the separator between
// directories, and whether a path may start with a drive letter and a colon.
struct PathStyle {
  char separator = '/';
  bool driveLetters = false;
};

// The style of the platform the program runs on.
PathStyle NativePathStyle();

// What the chooser asks of the file system; tests put a made-up one in.
class ChooserFileSystem {
 public:
  virtual ~ChooserFileSystem() = default;
  virtual bool IsDirectory(const std::string& path) const;
  virtual bool IsFile(const std::string& path) const;
};

// Where the dialog hands things on: the chosen path to the main window's
// mark-file box, the closing of the dialog, and the end of the program when
// the settings file cannot be written.
// Also the check of a zone's name against the time-zone data (every name
// passes without it) and the news of a saved place and zone.
struct SettingsFormHooks {
  std::function<void(const std::string&)> acceptMarkFile;
  std::function<void()> close;
  std::function<void()> endProgram;
  std::function<bool(const std::string&)> knowsZone = {};
  std::function<void()> placeChanged = {};
};

// The label of the zoom step: "zoom = x" and the chart's enlargement per "+"
// to 0.1, then " / down = x" and the step itself, both in GeneralNumberText
// form (" 1.4" and " .7" for a step of 0.7). A step outside 0.5..1 is shown
// as the chart's zoom buttons use it, clamped into that range.
std::string ZoomLabelText(double zoomDownFactor);

// The next zoom step: the step plus `change` (+0.1 or -0.1), to 0.1, kept
// within 0.5..1.
double SteppedZoomDownFactor(double zoomDownFactor, double change);

// The settings dialog's logic: its record of boxes and chooser and the
// handlers of its controls. The window copies typed texts and the chooser's
// choices in before a handler and shows the record after it.
class SettingsForm {
 public:
  // The store's folder holds the settings files and is the directory the
  // chooser starts in. `files` may be null for the real file system.
  SettingsForm(ObservingStore& store, MessageSink& messages, SettingsFormHooks hooks,
               PathStyle style = NativePathStyle(), const ChooserFileSystem* files = nullptr);

  std::string MarkFilePathBox;  // path of the mark file
  std::string LongitudeBox;     // longitude, degrees east
  std::string LatitudeBox;      // latitude, degrees north
  std::string PlaceNameBox;     // the place's name, also the text of the place search
  std::string ElevationBox;     // the place's elevation, metres
  std::string ZoneBox;          // the clock's zone: IANA id, "UTC+09:00"; empty: the computer's
  std::string HorizonDipBox;    // the horizon's dip below the standard one, degrees
  std::string FrameWidthBox;    // camera frame width, degrees
  std::string FrameHeightBox;   // camera frame height, degrees
  std::string ZoomLabel;

  // The drive list's entries (drive letters such as "C:", or the roots of the
  // mounted volumes) and the one shown.
  std::vector<std::string> Drives;
  std::string Drive;
  // The directory list's path; it ends with a separator only at a root.
  std::string Directory;
  // The file list's selected name; empty when none is selected.
  std::string SelectedFile;

  // The opening steps: chooser, path box, place, zoom label and frame boxes
  // from the observing state. Fill `Drives` first.
  void Open();

  // The drive list changed: the lists go to that drive's current directory.
  void ChangeDrive(const std::string& drive);
  // The directory list changed: the file list follows with nothing selected.
  void ChangeDirectory(const std::string& directory);
  // A file clicked in the file list.
  void ClickFile(const std::string& name);
  // Path box = directory, one separator, selected file.
  void ShowChosenPath();

  // "+": a smaller step, the chart zooms in faster. "-": the other way. Both
  // are in force in the state's zoom step at once.
  void ZoomStepDown();
  void ZoomStepUp();

  // Stores the place, frame and path boxes in the observing state and writes them
  // back in normal form, writes the settings file with the path box as mark
  // file and the place's name, elevation, zone and horizon dip into kestrava.conf, tells
  // placeChanged when one of those four changed, then AcceptMarkFile. Longitude and latitude may
  // also be typed as ReadCoordinateText reads them; the elevation lies in kElevationRange, the
  // dip in kHorizonDipRange and the zone is one knowsZone knows. A box that is not a number, or a
  // place out of kLongitudeRange or kLatitudeRange, is refused with a message naming the box and
  // gets its previous value back; then nothing is stored or saved and the dialog stays open. When
  // the file cannot be written its message has been shown and the program ends instead. A mark file
  // name the settings file cannot hold is refused with a message before anything changes, and the
  // dialog stays open.
  void SaveSettings();
  // A place picked from the place search: its boxes show it, to be saved
  // with the others.
  void FillPlace(const std::string& name, double longitude, double latitude, double elevation,
                 const std::string& zone);

  // Hands the path box to the main window and closes the dialog.
  void AcceptMarkFile();

 private:
  std::string CurrentDirectoryOf(const std::string& drive) const;
  std::string DriveOf(const std::string& path) const;
  std::string Normalised(std::string directory) const;
  // A directory and a name below it, with one separator between them.
  std::string Joined(const std::string& directory, const std::string& name) const;
  bool StartsWithDrive(const std::string& path, const std::string& drive) const;

  ObservingStore& store_;
  ObservingState& state_;
  MessageSink& messages_;
  std::filesystem::path workDir_;
  SettingsFormHooks hooks_;
  PathStyle style_;
  const ChooserFileSystem& files_;
};

}  // namespace kestrava
