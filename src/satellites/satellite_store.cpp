/*
 * Keeps element sets as one text file for each group in the data folder, and looks satellites up
 * in them. Imported and downloaded texts are both parsed and then saved through SaveGroup; an
 * import keeps the sets that read and lists the bad lines, while a download with any bad line is
 * refused whole. ReadSatelliteGroups loads the files back, and the lookups choose among the loaded
 * sets through LatestPassing. Nothing is cached here: the functions work from the disk or from
 * their arguments.
 */
#include "satellites/satellite_store.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "catalog/replace_file.h"
#include "common/regular_file.h"

namespace kestrava {
namespace {

constexpr const char* kGroupExtension = ".tle";
// A full public catalogue of element sets is some 4 MB.
constexpr std::int64_t kLargestElementFile = 64 << 20;

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char matters: tolower is undefined for the negative values a plain char
  // may hold.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Leaves text as it was on failure, with the cause in reason; the callers add the file's name to
// it.
bool ReadText(const std::filesystem::path& file, std::string& text, std::string& reason) {
  FileBytes bytes;
  if (!ReadRegularFile(file, kLargestElementFile, bytes, reason)) return false;
  text.assign(bytes.Data.get(), bytes.Size);
  return true;
}

// Saves the sets as the group, replacing its file whole.
bool SaveGroup(const std::filesystem::path& dataFolder, const std::string& name,
               const std::vector<TwoLineElements>& sets, std::string& error) {
  const std::filesystem::path folder = dataFolder / kSatelliteFolderName;
  std::error_code fault;
  std::filesystem::create_directories(folder, fault);
  // The error code is tested, not the returned value, which is also false when the folder already
  // exists.
  if (fault) {
    error = "cannot make " + folder.string() + ": " + fault.message();
    return false;
  }
  // The extension is appended rather than replaced, so a group named "a.b" is saved as "a.b.tle"
  // and not as "a.tle".
  const std::filesystem::path group = folder / (name + kGroupExtension);
  std::string reason;
  if (!ReplaceFileContents(group, GroupText(sets), reason)) {
    error = "cannot save " + group.string() + ": " + reason;
    return false;
  }
  return true;
}

// The sets that pass, one for each catalogue number, from the group with the
// latest epoch, by catalogue number.
template <typename Passes>
std::vector<TwoLineElements> LatestPassing(const std::vector<SatelliteGroup>& groups,
                                           Passes passes) {
  const auto epoch = [](const TwoLineElements& s) { return EpochYearZeroMjd(s) + s.EpochDay; };
  std::map<int, TwoLineElements> latest;
  for (const SatelliteGroup& group : groups) {
    for (const TwoLineElements& set : group.Sets) {
      if (!passes(set)) continue;
      // try_emplace leaves an existing entry alone and returns it, so the next line can compare
      // epochs. Only a strictly later epoch replaces it: on a tie the set of the earlier group
      // stays.
      const auto [at, added] = latest.try_emplace(set.CatalogNumber, set);
      if (!added && epoch(set) > epoch(at->second)) at->second = set;
    }
  }
  std::vector<TwoLineElements> sets;
  // The map's order makes the result ascend by catalogue number.
  for (auto& [number, set] : latest) sets.push_back(std::move(set));
  return sets;
}

}  // namespace

bool BeginsWithTwoLineElements(const std::filesystem::path& file) {
  // A name line and the two lines of a set, with room for long endings.
  constexpr std::streamsize kHead = 512;
  std::ifstream in(file, std::ios::binary);
  std::string head(kHead, '\0');
  // A file shorter than the buffer makes read fail although it delivered bytes; only a file that
  // yields none is turned away here.
  if (!in.read(head.data(), kHead) && in.gcount() == 0) return false;
  head.resize(static_cast<size_t>(in.gcount()));
  // Only the whole lines read: a set cut short at the end is not held against the file.
  head.resize(head.rfind('\n') == std::string::npos ? 0 : head.rfind('\n') + 1);
  // A wrong checksum still shows that the file is of this kind, so it does not count against it
  // here.
  return !ReadTwoLineElements(head, ChecksumCheck::Ignore).Sets.empty();
}

std::string GroupText(const std::vector<TwoLineElements>& sets) {
  std::string text;
  for (const TwoLineElements& set : sets) {
    // A bare pair is named by its catalogue number, so that the name line is never empty.
    text += (set.Name.empty() ? std::to_string(set.CatalogNumber) : set.Name) + '\n';
    text += set.Line1 + '\n' + set.Line2 + '\n';
  }
  return text;
}

bool ImportElementFile(const std::filesystem::path& dataFolder, const std::filesystem::path& file,
                       ImportResult& result, std::string& error) {
  std::string text, reason;
  if (!ReadText(file, text, reason)) {
    error = "cannot read " + file.string() + ": " + reason;
    return false;
  }
  TwoLineText read = ReadTwoLineElements(text);
  // The result is filled before the test for no sets, so a caller can show the bad lines even when
  // false is returned. After a failed read it is left untouched.
  result.Problems = std::move(read.Problems);
  result.Kept = static_cast<int>(read.Sets.size());
  result.Group = file.stem().string();
  if (read.Sets.empty()) {
    error = file.string() + " holds no element set";
    return false;
  }
  return SaveGroup(dataFolder, result.Group, read.Sets, error);
}

// Dots and slashes are not in the set, so a name that passes is a single path component without an
// extension.
bool IsGroupName(std::string_view name) {
  return !name.empty() && name.size() <= 64 &&
         name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_") ==
             std::string_view::npos;
}

std::string GroupUrl(std::string_view urlTemplate, std::string_view group) {
  std::string url(urlTemplate);
  constexpr std::string_view kSlot = "{group}";
  // The search resumes after the inserted name, so a name that itself held the slot text would not
  // be expanded again and the loop ends. With "a/{group}/{group}" and "iss", the first slot is at
  // 2, the search resumes at 5 and finds the second at 6.
  for (size_t at = url.find(kSlot); at != std::string::npos; at = url.find(kSlot, at + group.size()))
    url.replace(at, kSlot.size(), group);
  return url;
}

bool SaveDownloadedGroup(const std::filesystem::path& dataFolder, std::string_view group,
                         std::string_view text, ImportResult& result, std::string& error) {
  TwoLineText read = ReadTwoLineElements(text);
  result.Problems = std::move(read.Problems);
  result.Kept = static_cast<int>(read.Sets.size());
  result.Group = std::string(group);
  // Tested before the empty case, so a text of nothing but unreadable lines is reported for its
  // lines.
  if (!result.Problems.empty()) {
    error = "the download of " + result.Group + " has lines that do not read; the group is kept as it was";
    return false;
  }
  if (read.Sets.empty()) {
    error = "the download of " + result.Group + " holds no element set; the group is kept as it was";
    return false;
  }
  return SaveGroup(dataFolder, result.Group, read.Sets, error);
}

std::vector<SatelliteGroup> ReadSatelliteGroups(const std::filesystem::path& dataFolder,
                                                MessageSink& messages) {
  std::vector<SatelliteGroup> groups;
  std::error_code fault;
  const std::filesystem::path folder = dataFolder / kSatelliteFolderName;
  // No folder means no groups and no message, as before the first import.
  if (!std::filesystem::is_directory(folder, fault)) return groups;
  std::vector<std::filesystem::path> files;
  // The error code forms do not throw: a failure ends the listing, is reported below, and the
  // files found so far are still read. Other files in the folder, such as magnitudes.txt, are
  // passed over by extension.
  for (std::filesystem::directory_iterator it(folder, fault), end; !fault && it != end;
       it.increment(fault)) {
    if (it->path().extension() == kGroupExtension) files.push_back(it->path());
  }
  if (fault) messages.Report("cannot list " + folder.string() + ": " + fault.message());
  // Directory order is unspecified. Sorting fixes the order of the groups, which also decides ties
  // between equal epochs.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::string text, reason;
    if (!ReadText(file, text, reason)) {
      messages.Report("cannot read " + file.string() + ": " + reason);
      continue;
    }
    TwoLineText read = ReadTwoLineElements(text);
    for (const TwoLineProblem& p : read.Problems)
      messages.Report(file.string() + ":" + std::to_string(p.LineNumber) + ": " + p.Reason);
    // A file whose lines all failed to read still gives a group, with no sets.
    groups.push_back({file.stem().string(), std::move(read.Sets)});
  }
  return groups;
}

std::vector<TwoLineElements> LatestSetOfEach(const std::vector<SatelliteGroup>& groups) {
  return LatestPassing(groups, [](const TwoLineElements&) { return true; });
}

std::vector<TwoLineElements> FindSatellites(const std::vector<SatelliteGroup>& groups,
                                            std::string_view nameOrNumber) {
  const std::string wanted = Lower(nameOrNumber);
  // Stays -1 when the words are not a number. Nine digits at most keep stoi within a 32-bit int:
  // 999999999 is below 2147483647.
  int number = -1;
  if (!wanted.empty() && wanted.find_first_not_of("0123456789") == std::string::npos &&
      wanted.size() <= 9)
    number = std::stoi(wanted);
  // Each test in turn; the first that any set passes decides.
  const auto tests = {
      +[](const TwoLineElements& s, const std::string&, int n) { return s.CatalogNumber == n; },
      +[](const TwoLineElements& s, const std::string& w, int) { return Lower(s.Name) == w; },
      +[](const TwoLineElements& s, const std::string& w, int) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        return Lower(s.Name).rfind(w, 0) == 0;
      },
      +[](const TwoLineElements& s, const std::string& w, int) {
        return Lower(s.Name).find(w) != std::string::npos;
      },
  };
  // "iss" finds "ISS (ZARYA)" by its beginning, so the last test, which would also pass
  // "SWISSCUBE", is not reached. A number that matches no catalogue number goes on to the names.
  for (const auto test : tests) {
    // Empty words would be the beginning of every name; they find nothing instead.
    if (wanted.empty()) break;
    std::vector<TwoLineElements> found = LatestPassing(
        groups, [&](const TwoLineElements& set) { return test(set, wanted, number); });
    if (!found.empty()) return found;
  }
  return {};
}

std::map<int, double> ReadStandardMagnitudes(const std::filesystem::path& dataFolder,
                                             MessageSink& messages) {
  std::map<int, double> magnitudes;
  const std::filesystem::path file = dataFolder / kSatelliteFolderName / "magnitudes.txt";
  std::error_code fault;
  if (!std::filesystem::exists(file, fault)) return magnitudes;
  std::string text, reason;
  if (!ReadText(file, text, reason)) {
    messages.Report("cannot read " + file.string() + ": " + reason);
    return magnitudes;
  }
  std::istringstream lines(text);
  std::string line;
  // Blank and comment lines are counted too, so that the reported number is the line's place in
  // the file.
  for (int number = 1; std::getline(lines, line); ++number) {
    line = line.substr(0, line.find('#'));
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::istringstream fields(line);
    int catalog = 0;
    double magnitude = 0;
    std::string rest;
    // A third word makes the line unreadable, so "25544 -1.8 x" is refused whole. Magnitudes of
    // exactly 30 or -30 still pass.
    if (!(fields >> catalog >> magnitude) || (fields >> rest) || catalog <= 0 ||
        !std::isfinite(magnitude) || std::fabs(magnitude) > 30) {
      messages.Report(file.string() + ":" + std::to_string(number) +
                      ": not a catalogue number and a magnitude");
      continue;
    }
    // A number given twice keeps its last magnitude.
    magnitudes[catalog] = magnitude;
  }
  return magnitudes;
}

double ElementAgeDays(const TwoLineElements& set, double utcMjd) {
  return utcMjd - (EpochYearZeroMjd(set) + set.EpochDay);
}

}  // namespace kestrava
