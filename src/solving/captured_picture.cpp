/*
 * Writes the mount's place and the exposure's start into a FITS picture's header and saves it
 * under a name not yet taken. The header is changed in memory first, so data that is not FITS
 * leaves neither folder nor file behind. Each failure returns nothing and puts its reason in
 * error.
 */
#include "solving/captured_picture.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>
#include <vector>

#include "solving/fits_cards.h"

namespace kestrava {
namespace {

// The formatted text must fit 32 bytes with its ending null; the longest used here takes 19
// characters.
std::string UtcText(std::chrono::system_clock::time_point instant, const char* format) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, format, &utc);
  return text;
}

// "16 41 41.24" or "+36 27 35.5": the sexagesimal text FITS readers take.
std::string Sexagesimal(double value, bool sign, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Rounded before it is split, so that a carry reaches the minutes and hours: 16.99999999 with
  // two decimals becomes 61200 seconds and prints "17 00 00.00", not "16 59 60.00".
  const double total = std::round(std::fabs(value) * 3600 * scale) / scale;
  const int whole = static_cast<int>(total / 3600);
  const int minutes = static_cast<int>((total - whole * 3600) / 60);
  const double seconds = total - whole * 3600 - minutes * 60;
  // The sign comes from value itself, so -0.5 keeps its minus as "-00 30 00.0".
  char text[32];
  std::snprintf(text, sizeof text, "%s%02d %02d %0*.*f", sign ? (value < 0 ? "-" : "+") : "", whole,
                minutes, decimals + 3, decimals, seconds);
  return text;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.8f", value);
  return text;
}

}  // namespace

std::optional<std::filesystem::path> SaveCapturedPicture(
    std::string fits, const J2000Place& mount, std::chrono::system_clock::time_point start,
    const std::filesystem::path& folder, std::string& error) {
  const std::vector<FitsCard> cards{
      {"RA", Number(mount.Ra), "mount's J2000 right ascension, degrees"},
      {"DEC", Number(mount.Dec), "mount's J2000 declination, degrees"},
      {"OBJCTRA", FitsString(Sexagesimal(mount.RaHours(), false, 2)), "mount's J2000 RA, hours"},
      {"OBJCTDEC", FitsString(Sexagesimal(mount.Dec, true, 1)), "mount's J2000 Dec, degrees"},
      {"EQUINOX", "2000", "of the places"},
      {"DATE-OBS", FitsString(UtcText(start, "%Y-%m-%dT%H:%M:%S")), "UTC start of the exposure"},
  };
  if (!SetFitsCards(fits, cards)) {
    error = "the camera sent no FITS picture";
    return std::nullopt;
  }
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) {
    error = "cannot make " + folder.string() + ": " + made.message();
    return std::nullopt;
  }
  // Pictures of the same second, as a centring's rounds may be, are numbered.
  const std::string stem = "kestrava-" + UtcText(start, "%Y%m%d-%H%M%S");
  std::filesystem::path file = folder / (stem + ".fits");
  // If the look itself fails, exists returns false and the loop ends; the write below then shows
  // whether the path can be used.
  for (int number = 2; std::filesystem::exists(file, made); ++number) {
    file = folder / (stem + "-" + std::to_string(number) + ".fits");
  }
  std::ofstream out(file, std::ios::binary);
  out.write(fits.data(), static_cast<std::streamsize>(fits.size()));
  out.close();
  // Checked after close, since buffered bytes may fail only when flushed. A failed open ends here
  // too.
  if (!out) {
    std::filesystem::remove(file, made);
    error = "cannot save " + file.string();
    return std::nullopt;
  }
  return file;
}

}  // namespace kestrava
