/*
 * Keeps imported orbits in a folder as tab-separated lines, one orbit to a line, in two files: the
 * full store and one of the orbits that MayBeShown lets through. An import merges a sorted batch
 * into the store, which therefore has to stay in designation order; a removal copies the store
 * without the named orbits. Both pass the lines through a StoreWriter, which builds the two texts
 * in memory, and the files are replaced once the whole store has been read. LoadShownElements
 * reads the shown file, not the full store, and joins its orbits with the satellites.
 */
#include "elements/element_store.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "catalog/replace_file.h"
#include "elements/element_fields.h"
#include "elements/line_blocks.h"
#include "satellites/satellite_sky.h"

namespace kestrava {
namespace {

constexpr char kSeparator = '\t';

void AppendNumber(std::string& out, double value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  out.append(text, error == std::errc() ? end : text);
}

std::string_view DesignationOfLine(std::string_view line) {
  return line.substr(0, line.find(kSeparator));
}

std::filesystem::path StoreFile(const std::filesystem::path& folder) {
  return folder / kElementStoreFileName;
}

// The store's lines in order through onLine; a missing store has none.
bool ReadStore(const std::filesystem::path& folder,
               const std::function<void(std::string_view line)>& onLine, std::string& reason) {
  std::error_code error;
  // A missing store is no failure. When the lookup itself fails, the read goes ahead and supplies
  // the reason.
  if (!std::filesystem::exists(StoreFile(folder), error) && !error) return true;
  return ReadLinesInBlocks(
      StoreFile(folder), kLargestElementFile,
      [&onLine](std::string_view line, bool) {
        if (!line.empty()) onLine(line);
      },
      reason);
}

// The two store files written from the store's lines, in order.
class StoreWriter {
 public:
  void Line(std::string_view line, const ImportedOrbit* orbit) {
    all_.append(line);
    all_ += '\n';
    ++count_;
    // A line that could not be read as an orbit comes with null: it stays in the full store and
    // out of the shown file.
    if (orbit && MayBeShown(*orbit)) {
      shown_.append(line);
      shown_ += '\n';
    }
  }
  size_t Count() const { return count_; }

  bool Save(const std::filesystem::path& folder, std::string& reason) {
    // The full store goes first; if it cannot be replaced, the shown file is not attempted.
    return ReplaceFileContents(StoreFile(folder), all_, reason) &&
           ReplaceFileContents(folder / kShownElementsFileName, shown_, reason);
  }

 private:
  std::string all_, shown_;
  size_t count_ = 0;
};

// The last of each designation's orbits, sorted by designation.
void SortLastOfEach(std::vector<ImportedOrbit>& orbits) {
  // The sort must be stable: equal designations keep their file order, which is what makes the
  // last of a run the last one read.
  std::stable_sort(orbits.begin(), orbits.end(), [](const auto& a, const auto& b) {
    return a.Designation < b.Designation;
  });
  auto kept = orbits.begin();
  for (auto it = orbits.begin(); it != orbits.end(); ++it) {
    // Of A, A, B the first A is skipped, the second moves to slot 0 and B to slot 1; the tail is
    // then erased.
    if (std::next(it) != orbits.end() && std::next(it)->Designation == it->Designation) continue;
    if (kept != it) *kept = std::move(*it);
    ++kept;
  }
  orbits.erase(kept, orbits.end());
}

// Whether `name` is the orbit's designation, its name, or a periodic comet's
// name after its number ("Halley" of "1P/Halley").
bool IsCalled(const ImportedOrbit& orbit, std::string_view name) {
  if (orbit.Designation == name || orbit.Name == name) return true;
  const std::string_view full = orbit.Name;
  return orbit.Kind == BodyKind::Comet && full.starts_with(orbit.Designation + "/") &&
         full.substr(orbit.Designation.size() + 1) == name;
}

}  // namespace

bool MayBeShown(const ImportedOrbit& orbit) {
  const double q = orbit.PerihelionAu;
  // The 0.1 floor keeps the logarithm's argument above 0; q itself must be above 0 too. With q =
  // 0.5 the difference is negative, so delta is 0.1 and adds -5. A comet of slope 4 gets 10 *
  // log10(0.5) = -3.01 more, so H 12 comes out near 3.99.
  const double delta = std::fmax(q - 1.0167, 0.1);
  const double brightest = orbit.Law == MagnitudeLaw::Comet
                               ? orbit.AbsoluteMagnitude + 5 * std::log10(delta) +
                                     2.5 * orbit.Slope * std::log10(q)
                               : orbit.AbsoluteMagnitude + 5 * std::log10(q * delta);
  return brightest <= kShownMagnitude;
}

// Writes 13 fields: four of text, then nine numbers in the order in which ReadStoreLine's values
// array takes them. A change to one order needs the same in the other, and would misread stores
// already written.
std::string StoreLineOf(const ImportedOrbit& o) {
  std::string line = o.Designation;
  line += kSeparator;
  line += o.Name;
  line += kSeparator;
  line += o.Kind == BodyKind::Comet ? 'c' : 'a';
  line += kSeparator;
  line += o.Law == MagnitudeLaw::Comet ? 'K' : 'G';
  for (const double value : {o.EpochJd, o.PerihelionJd, o.PerihelionAu, o.Eccentricity,
                             o.InclinationDeg, o.NodeDeg, o.PerihelionArgDeg, o.AbsoluteMagnitude,
                             o.Slope}) {
    line += kSeparator;
    AppendNumber(line, value);
  }
  return line;
}

std::optional<ImportedOrbit> ReadStoreLine(std::string_view line) {
  std::string_view fields[13];
  size_t count = 0, start = 0;
  while (true) {
    const size_t end = line.find(kSeparator, start);
    // Tested before the write, so a 14th field ends the read instead of running past the array.
    if (count == 13) return std::nullopt;
    fields[count++] = line.substr(start, end - start);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (count != 13) return std::nullopt;
  ImportedOrbit o;
  o.Designation = fields[0];
  o.Name = fields[1];
  if (o.Designation.empty() || o.Name.empty() || (fields[2] != "a" && fields[2] != "c") ||
      (fields[3] != "G" && fields[3] != "K"))
    return std::nullopt;
  o.Kind = fields[2] == "c" ? BodyKind::Comet : BodyKind::Asteroid;
  o.Law = fields[3] == "K" ? MagnitudeLaw::Comet : MagnitudeLaw::Asteroid;
  double* values[] = {&o.EpochJd,        &o.PerihelionJd, &o.PerihelionAu,
                      &o.Eccentricity,   &o.InclinationDeg, &o.NodeDeg,
                      &o.PerihelionArgDeg, &o.AbsoluteMagnitude, &o.Slope};
  for (size_t i = 0; i < 9; ++i) {
    const std::optional<double> value = DecimalField(fields[4 + i]);
    if (!value) return std::nullopt;
    *values[i] = *value;
  }
  // Stored numbers meet the same range rules as imported ones, so a line edited to e = 100 is
  // refused.
  if (!OrbitFault(o).empty()) return std::nullopt;
  return o;
}

ElementImport ImportElements(const std::filesystem::path& folder,
                             const std::filesystem::path& file) {
  ElementImport result;
  result.Read = ReadElementFile(file);
  if (!result.Read.Unread.empty()) return result;
  std::vector<ImportedOrbit> orbits = std::move(result.Read.Elements);
  result.Read.Elements.clear();
  SortLastOfEach(orbits);

  // Both lists are in designation order: one pass merges them, the new
  // replacing the old of the same designation.
  StoreWriter writer;
  size_t next = 0;
  // Writes the new orbits that sort before designation, or the rest when all is set. The
  // comparison is strict, so an equal one waits for the callback below to count it as a
  // replacement.
  const auto writeNewBefore = [&](std::string_view designation, bool all) {
    while (next < orbits.size() && (all || orbits[next].Designation < designation)) {
      writer.Line(StoreLineOf(orbits[next]), &orbits[next]);
      ++next;
    }
  };
  std::string reason;
  // With A, C, D stored and B, C new: A is copied; at C, B is written and the old C dropped; at D,
  // the new C is written, then D. Replaced is 1, Added 2 - 1 = 1 and Stored 4.
  const bool read = ReadStore(
      folder,
      [&](std::string_view line) {
        const std::string_view designation = DesignationOfLine(line);
        writeNewBefore(designation, false);
        if (next < orbits.size() && orbits[next].Designation == designation) {
          ++result.Replaced;
          return;
        }
        // The line is copied as it stands, even if it does not parse; the orbit serves to decide
        // on the shown file.
        const std::optional<ImportedOrbit> old = ReadStoreLine(line);
        writer.Line(line, old ? &*old : nullptr);
      },
      reason);
  // The writer has saved nothing yet, so a store whose read fails halfway keeps its old contents.
  if (!read) {
    result.Unsaved = "the store " + StoreFile(folder).string() + " " + reason;
    return result;
  }
  writeNewBefore({}, true);
  result.Added = orbits.size() - result.Replaced;
  result.Stored = writer.Count();
  if (!writer.Save(folder, reason)) result.Unsaved = reason;
  return result;
}

std::vector<ImportedOrbit> StoredElements(const std::filesystem::path& folder,
                                          MessageSink& messages) {
  std::vector<ImportedOrbit> orbits;
  size_t number = 0;
  std::string reason;
  const bool read = ReadStore(
      folder,
      [&](std::string_view line) {
        ++number;
        if (std::optional<ImportedOrbit> orbit = ReadStoreLine(line)) {
          orbits.push_back(std::move(*orbit));
        } else {
          messages.Report(StoreFile(folder).string() + ": line " + std::to_string(number) +
                          " is no stored orbit");
        }
      },
      reason);
  if (!read) messages.Report(StoreFile(folder).string() + ": " + reason);
  return orbits;
}

std::optional<size_t> RemoveElements(const std::filesystem::path& folder, std::string_view name,
                                     std::string& reason) {
  StoreWriter writer;
  size_t removed = 0;
  const bool read = ReadStore(
      folder,
      [&](std::string_view line) {
        const std::optional<ImportedOrbit> orbit = ReadStoreLine(line);
        if (orbit && IsCalled(*orbit, name)) {
          ++removed;
          return;
        }
        writer.Line(line, orbit ? &*orbit : nullptr);
      },
      reason);
  if (!read) return std::nullopt;
  // With no match the files are not rewritten and 0 is returned; an empty optional means a failure
  // told in reason.
  if (removed > 0 && !writer.Save(folder, reason)) return std::nullopt;
  return removed;
}

namespace {

// The orbits of the shown file, which need not be there.
std::vector<ImportedOrbit> ReadShownOrbits(const std::filesystem::path& file,
                                           MessageSink& messages) {
  std::vector<ImportedOrbit> orbits;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return orbits;
  std::string reason;
  size_t number = 0, refused = 0;
  const bool read = ReadLinesInBlocks(
      file, kLargestElementFile,
      [&](std::string_view line, bool) {
        ++number;
        if (line.empty()) return;
        if (std::optional<ImportedOrbit> orbit = ReadStoreLine(line)) {
          // The first refused line is reported and stands for the rest, which are passed over
          // silently.
          orbits.push_back(std::move(*orbit));
        } else if (refused++ == 0) {
          messages.Report(file.string() + ": line " + std::to_string(number) +
                          " is no stored orbit");
        }
      },
      reason);
  if (!read) messages.Report(file.string() + ": " + reason);
  return orbits;
}

}  // namespace

std::shared_ptr<const ImportedBodies> LoadShownElements(const std::filesystem::path& folder,
                                                        MessageSink& messages) {
  std::vector<ImportedOrbit> orbits = ReadShownOrbits(folder / kShownElementsFileName, messages);
  ListedSatellites satellites = ListSatellites(ReadSatelliteGroups(folder, messages),
                                               ReadStandardMagnitudes(folder, messages));
  // Null stands for nothing to show: neither orbits nor satellites.
  if (orbits.empty() && satellites.Satellites.empty()) return nullptr;
  return MakeImportedBodies(std::move(orbits), std::move(satellites.Satellites),
                            std::move(satellites.Places));
}

}  // namespace kestrava
