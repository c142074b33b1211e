#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/imported_orbit.h"
#include "common/messages.h"
#include "elements/element_file.h"

namespace kestrava {

// The user's imported orbits, in the user's folder: every one in
// kElementStoreFileName, one line each sorted by designation, and those that
// can ever be bright enough to draw (MayBeShown) again in
// kShownElementsFileName, which is all the views and searches read at start.
inline constexpr std::string_view kElementStoreFileName = "elements.txt";
inline constexpr std::string_view kShownElementsFileName = "elements-shown.txt";

// The faintest magnitude an imported object must be able to reach to be
// shown: a 10 cm telescope's reach on a dark night.
inline constexpr double kShownMagnitude = 11;

// Whether the object can reach kShownMagnitude at its closest to the Sun
// (r = q) and to the Earth (delta at least q - 1.0167 au, and 0.1 au).
bool MayBeShown(const ImportedOrbit& orbit);

// One orbit as a line of the store and back: fields separated by tabs
// (designation, name, kind, law, epoch, perihelion time, q, e, inclination,
// node, argument of perihelion, H, slope), numbers in their shortest exact
// form. The reading gives nothing for a line that is not one.
std::string StoreLineOf(const ImportedOrbit& orbit);
std::optional<ImportedOrbit> ReadStoreLine(std::string_view line);

// What an import did.
struct ElementImport {
  ElementReading Read;   // the file's format and faults (its elements moved to the store)
  size_t Added = 0;      // objects new to the store
  size_t Replaced = 0;   // objects whose designation the store held already
  size_t Stored = 0;     // the store's objects after the import
  std::string Unsaved;   // why the store could not be written; empty when it was
};

// Reads an element file and puts its objects into the store of `folder`,
// replacing those of the same designation (the last of a file's lines for
// one designation wins). A file refused whole (ElementReading::Unread) or a
// store that cannot be written leaves the store as it was; each store file is
// replaced atomically (ReplaceFileContents).
ElementImport ImportElements(const std::filesystem::path& folder, const std::filesystem::path& file);

// Every stored orbit in designation order; a line of the store that cannot be
// read is reported to messages and skipped. A missing store is empty.
std::vector<ImportedOrbit> StoredElements(const std::filesystem::path& folder,
                                          MessageSink& messages);

// Removes from the store the objects whose designation or name is `name`
// (or a periodic comet's name after its number: "Halley");
// returns how many, or nothing with reason set when the store cannot be
// read or written.
std::optional<size_t> RemoveElements(const std::filesystem::path& folder, std::string_view name,
                                     std::string& reason);

// The shown objects of the store, as the views and the searches take them;
// null when none were imported. Faults go to messages.
std::shared_ptr<const ImportedBodies> LoadShownElements(const std::filesystem::path& folder,
                                                        MessageSink& messages);

}  // namespace kestrava
