#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/data_files.h"
#include "common/messages.h"
#include "common/star_step.h"

namespace kestrava {

// A star with a name or designation beyond its catalogue numbers.
struct NamedStar {
  int Hip = 0;                // Hipparcos number
  double RaJ2000 = 0;         // degrees, 0..360
  double DecJ2000 = 0;        // degrees, north positive
  double Magnitude = 0;       // visual
  std::string Constellation;  // IAU abbreviation ("Lyr"), may be empty
  std::string ProperName;     // "Vega", may be empty
  std::string Bayer;          // Greek letter with an optional digit ("λ2")
  std::string Flamsteed;      // number as text ("3")
  std::string Variable;       // variable-star name ("R", "V428")
  int Hd = 0;                 // Henry Draper number, 0 when none
  CatalogueMotion Motion;     // from STARMOVE.TBL; at rest when it has none
};

// A galaxy, cluster or nebula.
struct DeepSkyObject {
  std::string Id;       // the catalogue's main designation ("NGC 224")
  std::string OtherId;  // a second designation ("M 31"), may be empty
  std::string Type;     // short type code ("s", "oc", "pn" ...; see TypeName)
  std::optional<double> Magnitude;
  std::optional<double> MajorArcmin;  // apparent size, arc minutes
  std::optional<double> MinorArcmin;
  double RaJ2000 = 0;  // degrees, 0..360
  double DecJ2000 = 0;
  std::string Constellation;  // IAU abbreviation of the one holding it ("And")
  std::string CommonName;     // "Andromeda Galaxy", may be empty
  // The major axis's direction, degrees from north towards east, 0..360;
  // unknown for most objects other than galaxies.
  std::optional<double> PositionAngle = std::nullopt;
};

struct ConstellationName {
  std::string Abbreviation;  // "Lyr"
  std::string Name;          // "Lyra"
  std::string Genitive;      // "Lyrae"
  double RaJ2000 = 0;        // where its name is written, degrees
  double DecJ2000 = 0;
};

// The three name files are UTF-8 text, one record a line of tab-separated
// fields (data/README.md). A missing or unreadable file gives an empty list and
// a message; a malformed line (wrong field count, a bad number, a position out
// of range, a line longer than kNameFileLineLimit) ends the list at the last
// good record with a message naming the file and line. At most
// kNameFileRecordLimit records are read. The deep-sky file's last field, the
// position angle, may be missing or unreadable: the angle is then unknown.
inline constexpr size_t kNameFileLineLimit = 1000;
inline constexpr size_t kNameFileRecordLimit = 500000;

std::vector<NamedStar> ReadNamedStars(std::istream& in, std::string_view fileName,
                                      MessageSink& messages);
std::vector<DeepSkyObject> ReadDeepSkyObjects(std::istream& in, std::string_view fileName,
                                              MessageSink& messages);
std::vector<ConstellationName> ReadConstellationNames(std::istream& in, std::string_view fileName,
                                                      MessageSink& messages);

std::vector<NamedStar> LoadNamedStars(const std::filesystem::path& file, MessageSink& messages);
std::vector<DeepSkyObject> LoadDeepSkyObjects(const std::filesystem::path& file,
                                              MessageSink& messages);
// The same for a reader that wants a few of the file's objects (the horizon
// view's names): those for which `keep` is true. The others are read and
// checked as ever, not kept.
using DeepSkyFilter = bool (*)(const DeepSkyObject&);
std::vector<DeepSkyObject> LoadDeepSkyObjectsWhere(const std::filesystem::path& file,
                                                   MessageSink& messages, DeepSkyFilter keep);
std::vector<ConstellationName> LoadConstellationNames(const std::filesystem::path& file,
                                                      MessageSink& messages);

// One line of STARMOVE.TBL, the space motions of the Hipparcos stars.
struct StarMotionRow {
  int Hip = 0;
  double RaJ2000 = 0, DecJ2000 = 0;  // degrees, as STAR1.TBL and STARNAME.TBL give it
  CatalogueMotion Motion;
};

// STARMOVE.TBL: one star a line, seven tab-separated fields (Hipparcos
// number, RA, Dec, the two proper motions, parallax, radial velocity); a
// malformed line ends the list as in the name files. A missing file gives an
// empty list without a message: a folder made before it was shipped has none.
std::vector<StarMotionRow> ReadStarMotions(std::istream& in, std::string_view fileName,
                                           MessageSink& messages);
std::vector<StarMotionRow> LoadStarMotions(const std::filesystem::path& file,
                                           MessageSink& messages);
// Gives each star the motion of the row of its Hipparcos number, if any.
void AttachMotions(const std::vector<StarMotionRow>& rows, std::vector<NamedStar>& stars);

// Words for a deep-sky type code ("s" -> "spiral galaxy"); the code itself
// when it is not known.
std::string_view DeepSkyTypeName(std::string_view code);

}  // namespace kestrava
