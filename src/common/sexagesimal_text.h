#pragma once

#include <optional>
#include <string_view>

namespace kestrava {

// An angle or a time typed as up to three fields (whole units, minutes,
// seconds); only the last field typed may have a fraction.
struct SexagesimalValue {
  bool Negative = false;
  double Fields[3] = {0, 0, 0};
  int FieldCount = 0;
  // Units with the minutes and seconds counted in, with its sign.
  double Total() const;
};

// Reads a right ascension in hours: "05h35.3m", "5h35m17s", "5h 35m 17s",
// "5 35 17", "5:35:17", "5:35.3" or decimal hours "5.588" ("h" after it
// allowed), with an optional sign. Blanks around it are dropped. Returns
// nothing for any other text.
std::optional<SexagesimalValue> ReadRightAscensionText(std::string_view text);

// Reads a declination in degrees, signed: "-5.4", "+05.3deg", "-5 23",
// "-5 23 00", "-5°23'", "-5°23'00\"" (also with ′ and ″), "-5:23:00" or
// "-5d23m00s", or a number with an exponent as the program writes one
// ("2E-06"). The sign stands for the whole angle. Returns nothing for any
// other text.
std::optional<SexagesimalValue> ReadDeclinationText(std::string_view text);

// The two coordinates of a place on the Earth.
enum class EarthAxis { Longitude, Latitude };

// Reads a longitude (east positive) or latitude (north positive) in degrees,
// in any of the forms of ReadDeclinationText or with a compass letter before
// or after it instead of the sign: "-74.006", "74°0'22\" W", "40 42 46 N",
// "N 40.7", "139.69E". E and W go with longitudes, N and S with latitudes,
// in either case. Nothing for any other text, a sign with a letter included.
std::optional<double> ReadCoordinateText(std::string_view text, EarthAxis axis);

}  // namespace kestrava
