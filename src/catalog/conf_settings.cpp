/*
 * Turns the text of the settings file into ConfSettings and back through one table, kKeys, whose
 * rows pair a reader with a writer. ParseConfText starts from the defaults and lets the rows'
 * readers overwrite their fields, so a missing or refused key leaves its default standing. A save
 * reads the file once, renders the old and the new settings to text entries, edits the lines whose
 * entries differ or are missing, and then replaces the file. Saved optics sets go through the
 * optics rows of the same table, packed into one line per set.
 */
#include "catalog/conf_settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <sstream>
#include <system_error>
#include <type_traits>

#include "catalog/key_value_text.h"
#include "catalog/replace_file.h"
#include "catalog/text_input.h"

namespace kestrava {

namespace {

// One key of the file: how its value is read into the settings and written
// from them. A new setting is a field of ConfSettings and a row of kKeys.
struct ConfKey {
  // Also the item's name within a saved optics set's line, where a blank ends the name and a comma
  // the item, so an optics row's name can hold neither.
  std::string_view Name;
  std::string_view Comment;  // written above the key when a save first adds it
  // Reads the value; returns what is wrong with it, or nothing.
  std::optional<std::string> (*Read)(std::string_view value, ConfSettings& settings);
  // The text must be one that Read takes back, and equal values must give equal texts: a save
  // compares these texts to tell whether a key changed.
  std::string (*Write)(const ConfSettings& settings);
  // A row marked true may touch only ConfSettings::Optics, since that member is all that is kept
  // of the settings a set is read into.
  bool OfOpticsSet = false;  // one of the values a saved optics set holds
};

// The field a key reads and writes: a member of the settings, or one of a
// group of them.
template <auto Field, auto Group>
constexpr auto& FieldIn(auto& settings) {
  // Decided at compile time, because a pointer to a member of OpticsSettings cannot be applied to
  // ConfSettings itself: the branch not taken would not compile.
  if constexpr (std::is_null_pointer_v<decltype(Group)>) {
    return settings.*Field;
  } else {
    // With Field &OpticsSettings::FocalFactor and Group &ConfSettings::Optics this is
    // settings.Optics.FocalFactor. It is const when the settings are, so readers and writers share
    // the helper.
    return (settings.*Group).*Field;
  }
}

// Takes any text as it stands, an empty one included, and refuses nothing; whether a zone exists
// or a window size makes sense is not checked here.
template <auto Field, auto Group = nullptr>
constexpr auto kText = [](std::string_view value, ConfSettings& s) -> std::optional<std::string> {
  FieldIn<Field, Group>(s) = value;
  return std::nullopt;
};
// The deduced return type drops the reference, so the writer hands back a copy of the string, as
// the type of ConfKey::Write asks.
template <auto Field, auto Group = nullptr>
constexpr auto kTextOut = [](const ConfSettings& s) { return FieldIn<Field, Group>(s); };

// A number in plain decimal form whatever the locale ("34", "-2.5", "1e3").
template <auto Field, int Lowest, int Highest, auto Group = nullptr>
constexpr auto kNumber = [](std::string_view value, ConfSettings& s) -> std::optional<std::string> {
  double number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // Comparing `end` with the end of the text refuses trailing characters: "34m" parses as 34 and
  // stops at the m. from_chars accepts "inf" and "nan", hence isfinite; a NaN would pass the range
  // test below, as both its comparisons are false.
  if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number)) {
    return "is not a number";
  }
  // Both limits are themselves allowed. An elevation of 9500 is told that it "lies outside -500 to
  // 9000".
  if (number < Lowest || number > Highest) {
    return "lies outside " + std::to_string(Lowest) + " to " + std::to_string(Highest);
  }
  // Written after all the checks, so a refused value leaves the field as it was.
  FieldIn<Field, Group>(s) = number;
  return std::nullopt;
};
template <auto Field, auto Group = nullptr>
constexpr auto kNumberOut = [](const ConfSettings& s) {
  // Without a precision, to_chars gives the shortest text that reads back as the same double, at
  // most 24 characters: 400 gives "400" and 23.5 gives "23.5". A value read and saved unchanged
  // therefore keeps one text.
  std::array<char, 32> text{};
  const auto [end, error] =
      std::to_chars(text.data(), text.data() + text.size(), FieldIn<Field, Group>(s));
  // to_chars writes no terminating zero, so the string is cut at `end`; after an error it is
  // empty.
  return std::string(text.data(), error == std::errc() ? end : text.data());
};

// A whole number in plain decimal form.
template <auto Field, int Lowest, int Highest, auto Group = nullptr>
constexpr auto kWhole = [](std::string_view value, ConfSettings& s) -> std::optional<std::string> {
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // "7624.0" stops at the point and is refused. A number too large for an int sets the error code
  // and gets this message, not the one about the range.
  if (error != std::errc() || end != value.data() + value.size()) return "is not a whole number";
  if (number < Lowest || number > Highest) {
    return "lies outside " + std::to_string(Lowest) + " to " + std::to_string(Highest);
  }
  FieldIn<Field, Group>(s) = number;
  return std::nullopt;
};
template <auto Field, auto Group = nullptr>
constexpr auto kWholeOut =
    [](const ConfSettings& s) { return std::to_string(FieldIn<Field, Group>(s)); };

// Shared by ReadMethod and WriteMethod, so that a saved method is a word the reader knows.
constexpr std::string_view kClassic = "classic";
constexpr std::string_view kTrue = "true";

// Compares the exact lower-case words: "True" or an empty value is refused and leaves the method
// as it was.
std::optional<std::string> ReadMethod(std::string_view value, ConfSettings& s) {
  if (value == kClassic) {
    s.Method = SkyMethod::Classic;
  } else if (value == kTrue) {
    s.Method = SkyMethod::True;
  } else {
    return "is neither classic nor true";
  }
  return std::nullopt;
}
std::string WriteMethod(const ConfSettings& s) {
  // Whatever is not True is written as classic, so a method added to SkyMethod needs a case here
  // as well as in ReadMethod.
  return std::string(s.Method == SkyMethod::True ? kTrue : kClassic);
}

template <auto Field, auto Group = nullptr>
constexpr auto kYesNo = [](std::string_view value, ConfSettings& s) -> std::optional<std::string> {
  if (value != "yes" && value != "no") return "is neither yes nor no";
  // After the test above, a value other than "yes" can only be "no".
  FieldIn<Field, Group>(s) = value == "yes";
  return std::nullopt;
};
template <auto Field, auto Group = nullptr>
constexpr auto kYesNoOut =
    [](const ConfSettings& s) { return std::string(FieldIn<Field, Group>(s) ? "yes" : "no"); };
// A switch the user may not have touched yet: empty for it then.
template <auto Field>
constexpr auto kMaybeYesNo =
    [](std::string_view value, ConfSettings& s) -> std::optional<std::string> {
  // Empty is a choice here and not a fault: it takes the switch back to untouched, where kYesNo
  // would refuse the value.
  if (value.empty()) {
    (s.*Field).reset();
    return std::nullopt;
  }
  // kYesNo assigns a bool, which makes the optional hold a value, so "no" is kept as a false and
  // stays distinct from untouched.
  return kYesNo<Field>(value, s);
};
template <auto Field>
constexpr auto kMaybeYesNoOut = [](const ConfSettings& s) {
  const std::optional<bool>& on = s.*Field;
  // `!on` asks whether a value is held, not whether it is true: nullopt gives an empty text, a
  // held false gives "no".
  return std::string(!on ? "" : *on ? "yes" : "no");
};

// The rows' order is the order in which values are read, faults reported, a set's items written
// and missing keys added. A row's reader and writer must name the same field and group, or a saved
// value would come back in another field. After a rename of a key, the value under the old name is
// no longer read.
constexpr ConfKey kKeys[] = {
    {"place", "The place's name, as the city list or the user names it.",
     kText<&ConfSettings::PlaceName>, kTextOut<&ConfSettings::PlaceName>},
    {"elevation", "The place's height above sea level, in metres.",
     kNumber<&ConfSettings::ElevationMetres, kLowestElevation, kHighestElevation>,
     kNumberOut<&ConfSettings::ElevationMetres>},
    {"horizon_dip_deg",
     "How far the horizon of rise and set lies below the standard one, in degrees, for a "
     "place high above its surroundings: 1.76' times the square root of the metres above "
     "them (0.5 for 300 m). 0 for the standard horizon.",
     kNumber<&ConfSettings::HorizonDipDeg, 0, kHighestHorizonDip>,
     kNumberOut<&ConfSettings::HorizonDipDeg>},
    {"zone",
     "The clock's time zone: an IANA name such as Europe/Berlin, a fixed offset such as "
     "UTC+09:00, or empty for the computer's own zone.",
     kText<&ConfSettings::Zone>, kTextOut<&ConfSettings::Zone>},
    {"method", "How positions are computed: classic or true.", ReadMethod, WriteMethod},
    {"optics",
     "The saved optics set the optics below are, by name; empty for none. Each saved set is "
     "a line optics_set.NAME of the optics keys with their values.",
     kText<&ConfSettings::OpticsName>, kTextOut<&ConfSettings::OpticsName>},
    {"telescope_focal_mm", "The telescope's focal length in mm, 0 when not known.",
     kNumber<&OpticsSettings::TelescopeFocalMm, 0, 100000, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::TelescopeFocalMm, &ConfSettings::Optics>, true},
    {"telescope_aperture_mm", "The telescope's aperture in mm.",
     kNumber<&OpticsSettings::TelescopeApertureMm, 0, 10000, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::TelescopeApertureMm, &ConfSettings::Optics>, true},
    {"focal_factor", "A focal reducer (below 1) or Barlow lens (above 1); 1 for neither.",
     kNumber<&OpticsSettings::FocalFactor, 0, 10, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::FocalFactor, &ConfSettings::Optics>, true},
    {"sensor_width_mm", "The camera sensor's width in mm; 0 to take pixels times pixel size.",
     kNumber<&OpticsSettings::SensorWidthMm, 0, 1000, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::SensorWidthMm, &ConfSettings::Optics>, true},
    {"sensor_height_mm", "The camera sensor's height in mm.",
     kNumber<&OpticsSettings::SensorHeightMm, 0, 1000, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::SensorHeightMm, &ConfSettings::Optics>, true},
    {"sensor_pixels_wide", "The sensor's width in pixels.",
     kNumber<&OpticsSettings::SensorPixelsWide, 0, 100000, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::SensorPixelsWide, &ConfSettings::Optics>, true},
    {"sensor_pixels_high", "The sensor's height in pixels.",
     kNumber<&OpticsSettings::SensorPixelsHigh, 0, 100000, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::SensorPixelsHigh, &ConfSettings::Optics>, true},
    {"pixel_size_um", "The size of one pixel in micrometres.",
     kNumber<&OpticsSettings::PixelSizeUm, 0, 100, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::PixelSizeUm, &ConfSettings::Optics>, true},
    {"frame_rotation_deg", "The camera frame's position angle, degrees east of north.",
     kNumber<&OpticsSettings::FrameRotationDeg, -360, 360, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::FrameRotationDeg, &ConfSettings::Optics>, true},
    {"eyepiece_focal_mm", "The eyepiece's (or finder's) focal length in mm.",
     kNumber<&OpticsSettings::EyepieceFocalMm, 0, 1000, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::EyepieceFocalMm, &ConfSettings::Optics>, true},
    {"eyepiece_field_deg", "The eyepiece's apparent field in degrees.",
     kNumber<&OpticsSettings::EyepieceApparentFieldDeg, 0, 180, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::EyepieceApparentFieldDeg, &ConfSettings::Optics>, true},
    {"eyepiece_stop_mm", "The eyepiece's field stop in mm; 0 to use the apparent field.",
     kNumber<&OpticsSettings::EyepieceFieldStopMm, 0, 100, &ConfSettings::Optics>,
     kNumberOut<&OpticsSettings::EyepieceFieldStopMm, &ConfSettings::Optics>, true},
    {"show_camera_frame", "Draw the camera's rectangle on the chart: yes or no.",
     kYesNo<&OpticsSettings::ShowCameraRectangle, &ConfSettings::Optics>,
     kYesNoOut<&OpticsSettings::ShowCameraRectangle, &ConfSettings::Optics>, true},
    {"show_eyepiece_circle", "Draw the eyepiece's circle on the chart: yes or no.",
     kYesNo<&OpticsSettings::ShowEyepieceCircle, &ConfSettings::Optics>,
     kYesNoOut<&OpticsSettings::ShowEyepieceCircle, &ConfSettings::Optics>, true},
    {"night_mode", "Reds only on black, for use at the telescope: yes or no.",
     kYesNo<&ConfSettings::NightMode>, kYesNoOut<&ConfSettings::NightMode>},
    {"classic_colours", "The first version's label colours instead of legible ones: yes or no.",
     kYesNo<&ConfSettings::ClassicColours>, kYesNoOut<&ConfSettings::ClassicColours>},
    {"star_names",
     "The bright stars' names on the horizon view: yes, no, or empty as the colours have them.",
     kMaybeYesNo<&ConfSettings::StarNames>, kMaybeYesNoOut<&ConfSettings::StarNames>},
    {"constellation_names",
     "The constellations' names on the horizon view: yes, no, or empty as the colours have them.",
     kMaybeYesNo<&ConfSettings::ConstellationNames>,
     kMaybeYesNoOut<&ConfSettings::ConstellationNames>},
    {"deep_sky_names",
     "The common names of clusters, nebulae and galaxies: yes, no, or empty as the colours have "
     "them.",
     kMaybeYesNo<&ConfSettings::DeepSkyNames>, kMaybeYesNoOut<&ConfSettings::DeepSkyNames>},
    {"milky_way",
     "The Milky Way's band and the Magellanic Clouds: yes, no, or empty as the colours have them.",
     kMaybeYesNo<&ConfSettings::MilkyWay>, kMaybeYesNoOut<&ConfSettings::MilkyWay>},
    {"chart_window", "The chart window's place and size: x y width height, in pixels.",
     kText<&ConfSettings::ChartWindow>, kTextOut<&ConfSettings::ChartWindow>},
    {"telescope_host", "The INDI server that drives the telescope.",
     kText<&TelescopeServer::Host, &ConfSettings::Telescope>,
     kTextOut<&TelescopeServer::Host, &ConfSettings::Telescope>},
    {"telescope_port", "Its TCP port.",
     kWhole<&TelescopeServer::Port, 1, 65535, &ConfSettings::Telescope>,
     kWholeOut<&TelescopeServer::Port, &ConfSettings::Telescope>},
    {"telescope_mount", "The mount's device name; empty for the first mount of the server.",
     kText<&TelescopeServer::Mount, &ConfSettings::Telescope>,
     kTextOut<&TelescopeServer::Mount, &ConfSettings::Telescope>},
    {"telescope_camera", "The camera's device name; empty for the first camera of the server.",
     kText<&TelescopeServer::Camera, &ConfSettings::Telescope>,
     kTextOut<&TelescopeServer::Camera, &ConfSettings::Telescope>},
    {"satellite_update_url",
     "Where an element group is downloaded from; {group} stands for its name.",
     kText<&ConfSettings::SatelliteUpdateUrl>, kTextOut<&ConfSettings::SatelliteUpdateUrl>},
};

// Used where the existing text is empty, as at a first save; a file that holds text is not given
// the heading.
constexpr std::string_view kHeading =
    "# Kestrava's settings beside KESTRAV.INI: one \"key = value\" per line.";

// The file's text, or an empty text when there is none yet (as at a first
// start). A file that stands there but cannot be read, a loop of symbolic
// links among them, gives false and the system's words for the fault.
bool ReadWholeFile(const std::filesystem::path& file, std::string& text, std::string& reason) {
  text.clear();
  std::error_code error;
  // With an error code this does not throw and tells two cases apart: a missing file is false
  // without an error, a path that cannot be examined sets the error.
  const bool exists = std::filesystem::exists(file, error);
  if (error) {
    reason = error.message();
    return false;
  }
  // A missing file counts as read, so that loading gives the defaults and a first save can create
  // it.
  if (!exists) return true;
  InputFile in;
  if (!OpenForReading(file, in, reason)) return false;
  std::ostringstream read;
  read << in.rdbuf();
  text = std::move(read).str();
  return true;
}

// A saved optics set's key is the prefix and its name.
constexpr std::string_view kOpticsSetPrefix = "optics_set.";

// "telescope_focal_mm 400, telescope_aperture_mm 80, ...": the set's values
// in the order of the keys.
std::string OpticsSetText(const OpticsSettings& optics) {
  // The rows' writers take whole settings, so the set is lent to a temporary one; its other fields
  // are not written out.
  ConfSettings holder;
  holder.Optics = optics;
  std::string text;
  for (const ConfKey& key : kKeys) {
    if (!key.OfOpticsSet) continue;
    // Optics values are numbers, yes or no, none of which holds a comma, so ReadOpticsSet can
    // split the line at commas. A text key marked OfOpticsSet would break this.
    if (!text.empty()) text += ", ";
    // Values equal to the defaults are written too: an untouched set begins "telescope_focal_mm 0,
    // telescope_aperture_mm 0, focal_factor 1".
    text += std::string(key.Name) + " " + key.Write(holder);
  }
  return text;
}

// The values of a set's line, read by the optics keys' rows; an item of
// another version is passed over.
OpticsSettings ReadOpticsSet(std::string_view name, std::string_view text,
                             std::string_view fileName, MessageSink& messages) {
  // Starts from the defaults, which stay for the keys the line lacks.
  ConfSettings holder;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    // Without a comma, npos as the length takes the rest of the text, so the last item needs none
    // after it. An empty item, as between two commas, matches no key and is passed over.
    const std::string_view item = TrimmedBlanks(text.substr(0, comma));
    // Drops the item with its comma, or everything after the last one, which ends the loop. `item`
    // stays valid, as this shortens the view and not the characters.
    text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    // "telescope_focal_mm 400" splits into the name and "400". A name alone gets an empty value,
    // which the readers of numbers and of yes or no refuse.
    const size_t blank = item.find_first_of(" \t");
    const std::string_view itemName = item.substr(0, blank);
    const std::string_view value =
        blank == std::string_view::npos ? std::string_view() : TrimmedBlanks(item.substr(blank));
    for (const ConfKey& key : kKeys) {
      // Tests the mark as well as the name, so an item such as "zone" is passed over like an
      // unknown one.
      if (!key.OfOpticsSet || key.Name != itemName) continue;
      if (const auto wrong = key.Read(value, holder)) {
        // A refused value does not end the reading: the set's other items are still taken.
        messages.Report(std::string(fileName) + ": the optics set \"" + std::string(name) +
                        "\": the " + std::string(key.Name) + " \"" + std::string(value) + "\" " +
                        *wrong + "; the default is used");
      }
    }
  }
  return holder.Optics;
}

// One line a save may write: a key, its value, and the comment put above it
// when the save adds it.
struct ConfEntry {
  // An owned string, since an optics set's key is put together from the prefix and the name.
  std::string Key;
  std::string Value;
  // Views a literal of kKeys, or is empty for a saved optics set, so nothing here has to keep its
  // text alive.
  std::string_view Comment;
};

// Lists the rows of kKeys in their order, changed or not, then the saved optics sets. ConfFileText
// makes such a list of the old and of the new settings and compares the texts, so a new setting
// needs no comparison of its own.
std::vector<ConfEntry> EntriesOf(const ConfSettings& settings) {
  std::vector<ConfEntry> entries;
  for (const ConfKey& key : kKeys) {
    entries.push_back({std::string(key.Name), key.Write(settings), key.Comment});
  }
  for (const NamedOptics& set : settings.OpticsSets) {
    entries.push_back({std::string(kOpticsSetPrefix) + set.Name, OpticsSetText(set.Optics), {}});
  }
  return entries;
}

// The result points into the vector handed in and holds only while that vector lives unchanged;
// null when the key is not in it.
const ConfEntry* EntryOf(const std::vector<ConfEntry>& entries, std::string_view key) {
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [key](const ConfEntry& entry) { return entry.Key == key; });
  return found == entries.end() ? nullptr : &*found;
}

// Reads the file once and replaces it with the change from `before` (the
// file's own settings when none is given) to `after`.
bool SaveOverFile(const std::filesystem::path& file, const ConfSettings* before,
                  const ConfSettings& after, MessageSink& messages) {
  std::string existing;
  std::string reason;
  if (!ReadWholeFile(file, existing, reason)) {
    // Saving over a file that cannot be read would lose the keys it holds.
    messages.Report(file.string() + ": cannot be read, so it is not saved: " + reason);
    return false;
  }
  // Takes the faults met while parsing the old values and is not passed on, so a save does not
  // report them.
  CollectedMessages toldAtLoad;
  // The new text is complete before the replacement starts, so a fault up to here leaves the file
  // untouched.
  const std::string text =
      before ? ConfFileText(existing, *before, after)
             : ConfFileText(existing, ParseConfText(existing, {}, toldAtLoad), after);
  if (!ReplaceFileContents(file, text, reason)) {
    messages.Report(file.string() + ": cannot be saved: " + reason +
                    ". The previous settings are kept as they were.");
    return false;
  }
  return true;
}

}  // namespace

// Goes by the table's order, not the file's, after reporting the malformed lines. A key that
// matches no row and lacks the optics set prefix is not looked at and gives no message.
ConfSettings ParseConfText(std::string_view text, std::string_view fileName,
                           MessageSink& messages) {
  const KeyValueText lines = KeyValueText::Parse(text);
  for (const size_t line : lines.MalformedLines()) {
    messages.Report(std::string(fileName) + ": line " + std::to_string(line) +
                    " is not of the form \"key = value\" and is ignored");
  }
  ConfSettings settings;
  for (const ConfKey& key : kKeys) {
    const auto value = lines.Value(key.Name);
    // A missing key keeps its default without a message. An empty value is left to the reader to
    // judge: kText takes it for zone, kNumber refuses it for elevation.
    if (!value) continue;
    if (const auto wrong = key.Read(*value, settings)) {
      messages.Report(std::string(fileName) + ": the " + std::string(key.Name) + " \"" +
                      std::string(*value) + "\" " + *wrong + "; the default is used");
    }
  }
  for (const std::string_view key : lines.KeysStartingWith(kOpticsSetPrefix)) {
    const std::string_view name = key.substr(kOpticsSetPrefix.size());
    // A key that is the bare prefix leaves an empty name, which is refused here; other sets are
    // still read.
    if (!IsOpticsSetName(name)) {
      messages.Report(std::string(fileName) + ": the optics set \"" + std::string(name) +
                      "\" has no name that can be kept and is ignored");
      continue;
    }
    // The key was listed by `lines` itself, so its value is there and is used without a test.
    settings.OpticsSets.push_back(
        {std::string(name), ReadOpticsSet(name, *lines.Value(key), fileName, messages)});
  }
  return settings;
}

// A missing file does not count as a failure: ReadWholeFile then gives an empty text, which parses
// to the defaults without a message.
ConfSettings ReadConfFile(const std::filesystem::path& file, MessageSink& messages) {
  std::string text;
  std::string reason;
  if (!ReadWholeFile(file, text, reason)) {
    messages.Report(file.string() + ": cannot be read: " + reason + "; the defaults are used");
    return {};
  }
  return ParseConfText(text, file.string(), messages);
}

// Edits the parsed lines of the existing text instead of writing the settings out anew; that is
// how lines the settings know nothing of survive a save.
std::string ConfFileText(std::string_view existing, const ConfSettings& before,
                         const ConfSettings& after) {
  KeyValueText lines = KeyValueText::Parse(existing.empty() ? kHeading : existing);
  const std::vector<ConfEntry> was = EntriesOf(before);
  const std::vector<ConfEntry> now = EntriesOf(after);
  for (const ConfEntry& entry : now) {
    const ConfEntry* old = EntryOf(was, entry.Key);
    // The first test adds a key the file lacks even when its value is unchanged, and `old` is null
    // for a newly saved set. The value is compared with `before`, not with the line:
    // "telescope_port = 70000" is refused and read as 7624, so saving 7624 leaves that line alone,
    // while 7625 replaces it.
    if (lines.Value(entry.Key) && old != nullptr && old->Value == entry.Value) continue;
    lines.Set(entry.Key, entry.Value, entry.Comment);
  }
  for (const ConfEntry& entry : was) {
    // Both lists hold all the rows of kKeys, so only saved optics sets can be gone. A renamed set
    // is added under its new name above and removed under its old one here.
    if (EntryOf(now, entry.Key) == nullptr) lines.Remove(entry.Key);
  }
  return lines.Text();
}

// As `before` comes from the caller, a key that was changed in the file since then keeps its new
// value there unless this change alters it too.
bool WriteConfFile(const std::filesystem::path& file, const ConfSettings& before,
                   const ConfSettings& after, MessageSink& messages) {
  return SaveOverFile(file, &before, after, messages);
}

// The null makes SaveOverFile take the old settings from the file itself. Settings held for long
// would thus undo what was saved meanwhile and drop optics sets they lack, so SaveConfChange reads
// the file again just before.
bool WriteConfFile(const std::filesystem::path& file, const ConfSettings& settings,
                   MessageSink& messages) {
  return SaveOverFile(file, nullptr, settings, messages);
}

bool IsOpticsSetName(std::string_view name) {
  // The name becomes part of a key in a "key = value" line, where an equals sign would end the key
  // early and a line end would split the line. "Wide field" passes; "Wide " does not equal its
  // trimmed form and is refused.
  return !name.empty() && TrimmedBlanks(name) == name &&
         name.find_first_of("=\r\n") == std::string_view::npos;
}

}  // namespace kestrava
