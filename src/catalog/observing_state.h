#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "astro/clock_zone.h"
#include "catalog/conf_settings.h"
#include "catalog/settings_file.h"
#include "common/messages.h"
#include "common/mount_mark.h"
#include "common/observation.h"
#include "common/sky_snapshot.h"
#include "common/solved_frame.h"

namespace kestrava {

// The instant every view shows.
struct ObservingInstant {
  // Set by the user: the main view's date and time boxes, a command's --date
  // and --time.
  Instant At;
  // The instant of the main view's last redraw that showed the planets: the
  // classic chart draws its bodies for it, as the classic window always has.
  Instant PlanetsShownAt;
  // True when At follows the computer's clock rather than the user's setting.
  bool Running = false;
};

// The telescope, camera and eyepiece the chart frames a shot with.
struct OpticsChoice {
  OpticsSettings Kit;  // as kestrava.conf keeps them
  // The saved set Kit is, by name (empty: none), and the saved sets.
  std::string SetName;
  std::vector<NamedOptics> Sets;
  // The frame typed in degrees (KESTRAV.INI), drawn when the sensor or the
  // telescope is not known; the height in single precision, as stored.
  double FrameWidthDeg = 0;
  float FrameHeightDeg = 0;
};

// The groups of names and faint light the horizon view shows to find one's
// way by, each switched on its own.
struct SkyNameChoices {
  bool StarNames = true;
  bool ConstellationNames = true;
  bool MilkyWay = true;      // the band's edge and the Magellanic Clouds
  bool DeepSkyNames = true;  // clusters, nebulae and galaxies by common name
  bool operator==(const SkyNameChoices&) const = default;
};

// Every group on in the legible style, none under the classic colours, whose
// views show what the first version showed.
inline SkyNameChoices SkyNamesOfStyle(bool classicColours) {
  const bool on = !classicColours;
  return {on, on, on, on};
}

// How the views show the sky.
struct DisplayChoices {
  // The switches the chart opens with, set by either window's check boxes.
  bool ShowPlanets = false;
  bool ShowNebulae = false;
  bool ShowMarks = false;
  bool Colour = true;  // "Color" rather than "B/W"
  std::string MarkFileName = kSampleMarkFileName;
  double ZoomDownFactor = kSmallestZoomStep;  // the chart's "+" shrinks the field by it
  bool NightMode = false;
  bool ClassicColours = false;
  SkyNameChoices Names = SkyNamesOfStyle(false);
  std::string ChartWindow;  // the chart window's last place and size, "x y width height"
};

// What every window and every command observes with: one record for the
// whole program, owned by it and passed by reference. The views read it at
// each redraw, so a change made anywhere shows at their next one.
struct ObservingState {
  Observer Place;
  // The clock of Place.Zone, as the program's zone data makes it.
  std::shared_ptr<const ClockZone> Clock =
      std::make_shared<const FixedClockZone>(kNineHoursAheadOfUtc);
  ObservingInstant Instant;
  SkyMethod Method = SkyMethod::True;
  OpticsChoice Optics;
  DisplayChoices Display;
  TelescopeServer Telescope;
  // Where the telescope points, once it has reported a real position.
  std::optional<MountMark> Mount;
  // Where the last solved picture showed the camera's frame.
  std::optional<SolvedFrame> Solved;
};

// The state's part that each file keeps, and the way back.
void TakeSettings(const Settings& settings, ObservingState& state);
void TakeConf(const ConfSettings& conf, ObservingState& state);
Settings SettingsOf(const ObservingState& state);
ConfSettings ConfOf(const ObservingState& state);

// The state of one folder's KESTRAV.INI and kestrava.conf: read once, saved
// with only what changed, each file replaced whole through a temporary file.
class ObservingStore {
 public:
  explicit ObservingStore(std::filesystem::path folder = {});

  ObservingState& State() { return state_; }
  const ObservingState& State() const { return state_; }
  const std::filesystem::path& Folder() const { return folder_; }

  // Reads kestrava.conf into the state, once for a run: each fault is told
  // to messages and leaves its key at the default.
  void LoadConf(MessageSink& messages);
  // Reads KESTRAV.INI into the state. False, with its message given, when
  // the file cannot be read: the program then ends.
  bool LoadSettingsFile(MessageSink& messages);
  // A first start, whose folder holds no settings yet: the state takes these
  // after LoadConf, and LoadSettingsFile gives them until KESTRAV.INI is
  // saved; the first SaveConf writes the place.
  void StartFirst(const Settings& settings, const ConfSettings& conf);

  // Writes the six items of KESTRAV.INI with `markFileName` as the mark file
  // (the settings dialog's path box: the views take it when the main window
  // hands its box on). False with the message given when the file cannot be
  // written: the caller then ends the program.
  bool SaveSettingsFile(const std::string& markFileName, MessageSink& messages);
  // Writes the keys of kestrava.conf that changed since the last load or
  // save, over the file as it stands (read once), whose other keys and
  // comments keep their text. False with the message given when the save
  // fails.
  bool SaveConf(MessageSink& messages);

 private:
  std::filesystem::path folder_;
  ObservingState state_;
  // kestrava.conf as the last load or save left it.
  ConfSettings savedConf_;
  // A first start's settings, while KESTRAV.INI is not yet saved.
  std::optional<Settings> firstSettings_;
};

}  // namespace kestrava
