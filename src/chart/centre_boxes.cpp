#include "chart/centre_boxes.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/number_text.h"

namespace kestrava {

namespace {

// A tenth of a minute of right ascension is 6 seconds of time; a day holds
// 24 x 600 of them.
constexpr double kSecondsPerTenth = 6;
constexpr long kTenthsPerDay = 24 * 600;

double Field(std::string_view text, size_t start, size_t width) {
  return ReadNumber(text.substr(start, width));
}

bool IsWholeIn(double value, double low, double high) {
  return value >= low && value <= high && value == std::floor(value);
}

// Puts a right ascension that the boxes cannot show into whole hours,
// minutes and tenths of a minute inside 0..24 h.
void NormaliseRa(CentreValues& centre) {
  const double ra = CentreRaDegrees(centre);
  double hours = std::fmod(ra / 15, 24);
  if (!std::isfinite(hours)) hours = 0;
  if (hours < 0) hours += 24;
  const long tenths = static_cast<long>(MakeWhole(hours * 600)) % kTenthsPerDay;
  centre.CentreRaHours = static_cast<double>(tenths / 600);
  centre.CentreRaMinutes = static_cast<double>(tenths % 600 / 10);
  centre.CentreRaSeconds = static_cast<std::int16_t>(tenths % 10 * kSecondsPerTenth);
}

}  // namespace

double CentreRaDegrees(const CentreValues& centre) {
  return (centre.CentreRaHours + centre.CentreRaMinutes / 60 + centre.CentreRaSeconds / 3600.0) /
         24 * 360;
}

float RoundedDeclination(double dec) {
  return static_cast<float>(MakeWhole(std::clamp(dec, -90.0, 90.0) * 10) / 10);
}

std::string DeclinationBoxText(float dec) {
  const float size = std::fabs(dec);
  std::string digits = PlainNumberText(size);
  if (size < 10) digits = "0" + digits;
  return (dec < 0 ? "-" : "+") + digits + "deg";
}

void ReadCentreBoxes(std::string& text1, std::string& text2, CentreValues& centre) {
  const std::string ra = text1 + std::string(7, ' ');
  const std::string dec = text2 + std::string(3, ' ');
  centre.CentreRaHours = Field(ra, 0, 2);
  centre.CentreRaMinutes = Field(ra, 3, 2);
  centre.CentreRaSeconds = static_cast<std::int16_t>(MakeWhole(Field(ra, 6, 1) * kSecondsPerTenth));
  if (!IsWholeIn(centre.CentreRaHours, 0, 23) || !IsWholeIn(centre.CentreRaMinutes, 0, 59)) {
    NormaliseRa(centre);
  }
  // The box is read into single precision before it is rounded to 0.1 degree.
  centre.CentreDec =
      RoundedDeclination(static_cast<float>(std::clamp(ReadNumber(dec), -90.0, 90.0)));

  const int tenth = centre.CentreRaSeconds / static_cast<int>(kSecondsPerTenth);
  text1 = TwoDigitField(static_cast<int>(centre.CentreRaHours)) + "h" +
          TwoDigitField(static_cast<int>(centre.CentreRaMinutes)) + "." + std::to_string(tenth) +
          "m";
  text2 = DeclinationBoxText(centre.CentreDec);
}

std::string OpeningRaBoxText(double ra) {
  int hours = static_cast<int>(std::floor(ra / 15));
  int minutes = static_cast<int>(MakeWhole((ra - 15 * hours) / 15 * 60));
  if (minutes == 60) {
    minutes = 0;
    hours = (hours + 1) % 24;
  }
  return TwoDigitField(hours) + "h" + TwoDigitField(minutes) + "m";
}

}  // namespace kestrava
