/*
 * Moves values between the two settings files and the one ObservingState. TakeSettings and
 * TakeConf copy what a file held into the state, SettingsOf and ConfOf gather it again for a save,
 * and each pair has to name the same fields or a value is lost between runs. ObservingStore drives
 * them: LoadConf comes before SaveConf, which hands on savedConf_ as the old values to compare
 * with.
 */
#include "catalog/observing_state.h"

#include <array>
#include <utility>

namespace kestrava {

namespace {

// Each group of names with the key of kestrava.conf that keeps it.
constexpr std::array<std::pair<bool SkyNameChoices::*, std::optional<bool> ConfSettings::*>, 4>
    kKeptNames{{{&SkyNameChoices::StarNames, &ConfSettings::StarNames},
                {&SkyNameChoices::ConstellationNames, &ConfSettings::ConstellationNames},
                {&SkyNameChoices::DeepSkyNames, &ConfSettings::DeepSkyNames},
                {&SkyNameChoices::MilkyWay, &ConfSettings::MilkyWay}}};

}  // namespace

void TakeSettings(const Settings& settings, ObservingState& state) {
  state.Place.Longitude = settings.Longitude;
  state.Place.Latitude = settings.Latitude;
  state.Display.MarkFileName = settings.MarkFileName;
  state.Display.ZoomDownFactor = settings.ZoomDownFactor;
  state.Optics.FrameWidthDeg = settings.CcdFrameWidth;
  state.Optics.FrameHeightDeg = settings.CcdFrameHeight;
}

void TakeConf(const ConfSettings& conf, ObservingState& state) {
  state.Place.Name = conf.PlaceName;
  state.Place.ElevationMetres = conf.ElevationMetres;
  state.Place.HorizonDipDeg = conf.HorizonDipDeg;
  // Only the zone's name is taken; state.Clock is not rebuilt here.
  state.Place.Zone = conf.Zone;
  state.Method = conf.Method;
  state.Optics.Kit = conf.Optics;
  state.Optics.SetName = conf.OpticsName;
  state.Optics.Sets = conf.OpticsSets;
  state.Display.NightMode = conf.NightMode;
  state.Display.ClassicColours = conf.ClassicColours;
  // The style's defaults go in first and the file's own choices over them. With classic colours
  // and only StarNames kept as true, star names show and the other three groups stay off.
  state.Display.Names = SkyNamesOfStyle(conf.ClassicColours);
  for (const auto& [shown, kept] : kKeptNames) {
    if (conf.*kept) state.Display.Names.*shown = *(conf.*kept);
  }
  state.Display.ChartWindow = conf.ChartWindow;
  state.Telescope = conf.Telescope;
}

Settings SettingsOf(const ObservingState& state) {
  // Filled by position, in the order Settings declares its fields: two doubles swapped here would
  // still compile.
  return {state.Place.Longitude,        state.Place.Latitude,       state.Display.MarkFileName,
          state.Display.ZoomDownFactor, state.Optics.FrameWidthDeg, state.Optics.FrameHeightDeg};
}

ConfSettings ConfOf(const ObservingState& state) {
  ConfSettings conf;
  conf.PlaceName = state.Place.Name;
  conf.ElevationMetres = state.Place.ElevationMetres;
  conf.HorizonDipDeg = state.Place.HorizonDipDeg;
  conf.Zone = state.Place.Zone;
  conf.Method = state.Method;
  conf.Optics = state.Optics.Kit;
  conf.OpticsName = state.Optics.SetName;
  conf.OpticsSets = state.Optics.Sets;
  conf.NightMode = state.Display.NightMode;
  conf.ClassicColours = state.Display.ClassicColours;
  for (const auto& [shown, kept] : kKeptNames) conf.*kept = state.Display.Names.*shown;
  conf.ChartWindow = state.Display.ChartWindow;
  conf.Telescope = state.Telescope;
  return conf;
}

ObservingStore::ObservingStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

void ObservingStore::LoadConf(MessageSink& messages) {
  savedConf_ = ReadConfFile(folder_ / kConfFileName, messages);
  TakeConf(savedConf_, state_);
}

void ObservingStore::StartFirst(const Settings& settings, const ConfSettings& conf) {
  firstSettings_ = settings;
  TakeSettings(settings, state_);
  // savedConf_ is left alone, so these values still differ from it and the next SaveConf sees them
  // as changes.
  TakeConf(conf, state_);
}

bool ObservingStore::LoadSettingsFile(MessageSink& messages) {
  const std::optional<Settings> settings =
      firstSettings_ ? firstSettings_ : ReadSettingsFile(folder_ / kSettingsFileName, messages);
  if (settings) TakeSettings(*settings, state_);
  return settings.has_value();
}

bool ObservingStore::SaveSettingsFile(const std::string& markFileName, MessageSink& messages) {
  Settings settings = SettingsOf(state_);
  // The name goes into the copy only; state_ keeps its own mark file name.
  settings.MarkFileName = markFileName;
  if (!WriteSettingsFile(folder_ / kSettingsFileName, settings, messages)) return false;
  // Dropped only after a successful write: from here on LoadSettingsFile reads the file itself.
  firstSettings_.reset();
  return true;
}

bool ObservingStore::SaveConf(MessageSink& messages) {
  const ConfSettings now = ConfOf(state_);
  if (!WriteConfFile(folder_ / kConfFileName, savedConf_, now, messages)) return false;
  // After a failed write savedConf_ stays old, so the next save tries the same changes again.
  savedConf_ = now;
  return true;
}

}  // namespace kestrava
