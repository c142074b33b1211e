/*
 * Turns the text of the world city list into a CityList and looks up names in it. Read loads the
 * whole file and passes it to Parse, which goes through the text once: a format line, then
 * countries, regions, zones and cities, each section led by its count. Zones must come before
 * cities, because each city's zone index is checked against their number. The names are views into
 * the one string the list owns, and the first fault ends the reading with a message and no list.
 */
#include "places/city_list.h"

#include <algorithm>
#include <charconv>

#include "catalog/text_input.h"

namespace kestrava {

namespace {

constexpr std::string_view kFormatLine = "kestrava places 2";
constexpr size_t kCityFields = 10;

// Cuts the text into lines as the list is written (LF ends).
class Lines {
 public:
  explicit Lines(std::string_view text) : rest_(text) {}
  std::optional<std::string_view> Next() {
    // A last line without its LF still counts, since substr with npos takes all that is left; an
    // LF at the very end starts no further line. A CR is not cut off, so CRLF ends already fail at
    // the format line.
    if (rest_.empty()) return std::nullopt;
    const size_t end = rest_.find('\n');
    const std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    ++number_;
    return line;
  }
  // The line last handed out, counted from 1. It stands still once the text has run out, so a
  // message about an early end names the last line there was.
  size_t Number() const { return number_; }

 private:
  std::string_view rest_;
  size_t number_ = 0;
};

template <typename Number>
bool ReadWhole(std::string_view text, Number& value) {
  // from_chars stops at the first character that does not fit, so "12x" leaves end short of the
  // text and is refused; a number too large for the type comes back as an error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// "countries 246": the count that follows a section's name.
std::optional<size_t> SectionCount(std::optional<std::string_view> line, std::string_view name) {
  size_t count = 0;
  // The size test comes before the look at the character after the name, which a bare "countries"
  // does not have.
  if (!line || !line->starts_with(name) || line->size() <= name.size() ||
      (*line)[name.size()] != ' ' || !ReadWhole(line->substr(name.size() + 1), count)) {
    return std::nullopt;
  }
  return count;
}

// Cuts a city line at its tabs; false unless it holds exactly kCityFields fields.
bool SplitCityLine(std::string_view line, std::string_view (&fields)[kCityFields]) {
  // Cuts off the first nine fields; the tenth takes the rest, and a tab left in it means an
  // eleventh field.
  for (size_t i = 0; i + 1 < kCityFields; ++i) {
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return false;
    fields[i] = line.substr(0, tab);
    line.remove_prefix(tab + 1);
  }
  fields[kCityFields - 1] = line;
  return line.find('\t') == std::string_view::npos;
}

// Degrees from the list's whole hundred-thousandths of a degree; the division
// gives the double nearest to the decimal value, as reading "-23.5475" would.
bool ReadDegrees(std::string_view text, double limit, double& degrees) {
  int32_t hundredThousandths = 0;
  if (!ReadWhole(text, hundredThousandths)) return false;
  degrees = hundredThousandths / 1e5;
  return degrees >= -limit && degrees <= limit;
}

// May leave the city half filled when it returns false; Parse then drops the whole list.
bool ReadCity(std::string_view line, size_t zoneCount, City& city) {
  std::string_view f[kCityFields];
  if (!SplitCityLine(line, f) || f[0].empty()) return false;
  city.Name = f[0];
  // Without an ASCII name both views are the same one, down to the address.
  city.AsciiName = f[1].empty() ? f[0] : f[1];
  city.CountryCode = f[2];
  city.Region = f[3];
  city.AlternateNames = f[9];
  int elevation = 0;
  // An empty field leaves the elevation unset, which differs from a city at 0 metres.
  if (!f[6].empty()) {
    if (!ReadWhole(f[6], elevation)) return false;
    city.ElevationMetres = elevation;
  }
  // The zone is read before it is compared; this bound is what lets ZoneId index without a check
  // of its own.
  return ReadDegrees(f[4], 90, city.Latitude) && ReadDegrees(f[5], 180, city.Longitude) &&
         ReadWhole(f[7], city.Population) && ReadWhole(f[8], city.Zone) && city.Zone < zoneCount;
}

}  // namespace

std::optional<CityList> CityList::Read(const std::filesystem::path& file, MessageSink& messages) {
  InputFile in;
  std::string reason;
  if (!OpenForReading(file, in, reason)) {
    messages.Report(file.string() + ": cannot be read: " + reason);
    return std::nullopt;
  }
  // Large reads of the whole file: the list is several megabytes.
  std::string text;
  // Each pass grows the text by a block and trims it to what arrived: 2.5 blocks take three
  // passes, the last cut to half a block. A short read ends the loop, and bad() then tells an
  // error from the plain end.
  constexpr size_t kBlock = 1 << 20;
  for (;;) {
    const size_t had = text.size();
    text.resize(had + kBlock);
    in.read(text.data() + had, kBlock);
    text.resize(had + static_cast<size_t>(in.gcount()));
    if (!in) break;
  }
  if (in.bad()) {
    messages.Report(file.string() + ": cannot be read");
    return std::nullopt;
  }
  return Parse(std::move(text), file.string(), messages);
}

std::optional<CityList> CityList::Parse(std::string text, std::string_view fileName,
                                        MessageSink& messages) {
  CityList list;
  // The text gets its lasting address before the first view is taken from it.
  list.text_ = std::make_unique<const std::string>(std::move(text));
  Lines lines(*list.text_);
  const auto fail = [&](std::string_view what) {
    messages.Report(std::string(fileName) + ": line " + std::to_string(lines.Number()) + ": " +
                    std::string(what));
    return std::nullopt;
  };
  // An empty text fails here too, as no line equals the format line.
  if (lines.Next() != kFormatLine) return fail("not a city list of this program");

  const auto countries = SectionCount(lines.Next(), "countries");
  if (!countries) return fail("the country count is missing");
  // A count too high runs into lines of another form or the end of the text; one too low leaves a
  // country where the regions' header is due.
  for (size_t i = 0; i < *countries; ++i) {
    const auto line = lines.Next();
    const size_t tab = line ? line->find('\t') : std::string_view::npos;
    if (tab == std::string_view::npos) return fail("a country needs a code and a name");
    list.countries_.emplace_back(line->substr(0, tab), line->substr(tab + 1));
  }
  // CountryName searches by halves and needs this order, whatever order the file has.
  std::sort(list.countries_.begin(), list.countries_.end());

  const auto regions = SectionCount(lines.Next(), "regions");
  if (!regions) return fail("the region count is missing");
  for (size_t i = 0; i < *regions; ++i) {
    const auto line = lines.Next();
    const size_t tab = line ? line->find('\t') : std::string_view::npos;
    if (tab == std::string_view::npos) return fail("a region needs a key and a name");
    list.regions_.emplace_back(line->substr(0, tab), line->substr(tab + 1));
  }
  std::sort(list.regions_.begin(), list.regions_.end());

  const auto zones = SectionCount(lines.Next(), "zones");
  if (!zones) return fail("the zone count is missing");
  for (size_t i = 0; i < *zones; ++i) {
    const auto line = lines.Next();
    if (!line || line->empty()) return fail("a zone name is missing");
    // Kept in the file's order, unsorted, because cities refer to zones by position, from 0.
    list.zones_.push_back(*line);
  }

  const auto cities = SectionCount(lines.Next(), "cities");
  if (!cities) return fail("the city count is missing");
  // A city line holds ten fields and nine tabs, so a count beyond a tenth
  // of the text cannot be true; it must not size the list either.
  if (*cities > list.text_->size() / 10) return fail("more cities than the file has room for");
  list.cities_.resize(*cities);
  for (City& city : list.cities_) {
    const auto line = lines.Next();
    if (!line) return fail("the file ends before its last city");
    if (!ReadCity(*line, list.zones_.size(), city)) return fail("not a city of the list's form");
  }
  // Even an empty line after the last city counts as one too many.
  if (lines.Next()) return fail("more lines than the city count");
  return list;
}

std::string_view CityList::CountryName(const City& city) const {
  const auto found =
      std::lower_bound(countries_.begin(), countries_.end(), city.CountryCode,
                       [](const auto& entry, std::string_view code) { return entry.first < code; });
  return found != countries_.end() && found->first == city.CountryCode ? found->second
                                                                       : city.CountryCode;
}

std::string_view CityList::RegionName(const City& city) const {
  if (city.Region.empty()) return {};
  // Short enough to stay in the string's own buffer.
  const std::string key = std::string(city.CountryCode) + '.' + std::string(city.Region);
  const auto found =
      std::lower_bound(regions_.begin(), regions_.end(), std::string_view(key),
                       [](const auto& entry, std::string_view k) { return entry.first < k; });
  return found != regions_.end() && found->first == key ? found->second : std::string_view{};
}

}  // namespace kestrava
