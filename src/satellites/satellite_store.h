#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/imported_satellites.h"
#include "common/messages.h"
#include "satellites/two_line_elements.h"

namespace kestrava {

// The user's satellites: each imported element file is one group, kept as
// three-line text in the data folder's "satellites" folder under the name of
// the file it came from ("visual.txt" is the group "visual", satellites/visual.tle).

inline constexpr const char* kSatelliteFolderName = "satellites";

struct SatelliteGroup {
  std::string Name;
  std::vector<TwoLineElements> Sets;
};

struct ImportResult {
  std::string Group;
  int Kept = 0;
  // The lines of the file that were left out, by their number in it.
  std::vector<TwoLineProblem> Problems;
};

// Reads an element file and saves its good sets as its group, replacing a
// group of that name whole (a safe replace: the old text or the new, never a
// part). False with error set ("cannot read FILE: reason", "FILE holds no
// element set") when nothing is saved.
bool ImportElementFile(const std::filesystem::path& dataFolder, const std::filesystem::path& file,
                       ImportResult& result, std::string& error);

// A name a group may have, and be downloaded and saved under: letters, digits,
// "-" and "_", at most 64.
bool IsGroupName(std::string_view name);

// The address of a group: the template with each "{group}" replaced by its name.
std::string GroupUrl(std::string_view urlTemplate, std::string_view group);

// Saves a downloaded element text as the group, replacing it whole. A text
// with any line that does not read (a download cut short or garbled), or with
// no set, saves nothing, so that the group is kept as it was: false with error
// set and the lines in result.
bool SaveDownloadedGroup(const std::filesystem::path& dataFolder, std::string_view group,
                         std::string_view text, ImportResult& result, std::string& error);

// Whether a file begins with a two-line element set (a name line aside):
// how a file dropped on a window is told from other orbital elements.
bool BeginsWithTwoLineElements(const std::filesystem::path& file);

// The three-line text a group is saved as: name, line 1, line 2 for each set.
std::string GroupText(const std::vector<TwoLineElements>& sets);

// Every group in the data folder, by name. A group file that cannot be read,
// or a line of one that does not read, is reported to messages and leaves out
// only what it holds.
std::vector<SatelliteGroup> ReadSatelliteGroups(const std::filesystem::path& dataFolder,
                                                MessageSink& messages);

// The sets a name or catalogue number asks for: every set with that catalogue
// number, else every set whose name is the words (case aside), else whose name
// begins with them, else whose name holds them. One satellite in two groups is
// listed once, from the group with the latest epoch.
std::vector<TwoLineElements> FindSatellites(const std::vector<SatelliteGroup>& groups,
                                            std::string_view nameOrNumber);

// Every kept satellite once, by catalogue number: the set with the latest epoch.
std::vector<TwoLineElements> LatestSetOfEach(const std::vector<SatelliteGroup>& groups);

// The standard magnitudes (at 1000 km, half lit) the user keeps in
// satellites/magnitudes.txt: a catalogue number and a magnitude on each line,
// "#" beginning a comment. No file is no magnitude; a line that does not read
// is reported with its number.
std::map<int, double> ReadStandardMagnitudes(const std::filesystem::path& dataFolder,
                                             MessageSink& messages);

// The element set's age at an instant, days (negative before its epoch).
double ElementAgeDays(const TwoLineElements& set, double utcMjd);

}  // namespace kestrava
