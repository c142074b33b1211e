/*
 * Draws synthetic camera frames from a list of stars and writes them as FITS or PNG. A list comes
 * either from the chart's star files or from a seeded random scatter, and both work on a tangent
 * plane about the view's centre. The two writers share one renderer, which returns unclamped
 * brightness as doubles, and each then clamps and encodes it in its own way. Row 0 is the bottom
 * of the frame throughout, so the FITS writer keeps the row order and the PNG writer reverses it.
 * The PNG container, checksums and zlib wrapping are built by hand here.
 */
#include "solving/star_field_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <tuple>

#include "astro/tangent_plane.h"
#include "catalog/star_files.h"

namespace kestrava {
namespace {

// Pixel offsets of a place from the frame's middle, along its rows and columns.
struct FramePoint {
  double X = 0;
  double Y = 0;
};

class FrameGeometry {
 public:
  // Sine and cosine are worked out once, as ToFrame runs for every star read. A scale of 8" a
  // pixel becomes about 3.88e-5 radians, the unit of the plane's offsets.
  explicit FrameGeometry(const FieldView& view)
      : plane_({view.Centre.Ra, view.Centre.Dec}),
        radiansPerPixel_(DegreesToRadians(view.PixelScaleArcsec / 3600)),
        sin_(std::sin(DegreesToRadians(view.PositionAngleDeg))),
        cos_(std::cos(DegreesToRadians(view.PositionAngleDeg))) {}

  // Up is (sin, cos) in (xi east, eta north); right, east being left of
  // north, is (-cos, sin).
  std::optional<FramePoint> ToFrame(const J2000Place& place) const {
    // A place the plane cannot show gives no point, and callers skip that star. At angle 0 the
    // result is X = -Xi, Y = Eta, so east falls to the left; at 90 it is X = Eta, Y = Xi, so east
    // is up.
    const auto offset = plane_.ToPlane({place.Ra, place.Dec});
    if (!offset) return std::nullopt;
    return FramePoint{(-offset->Xi * cos_ + offset->Eta * sin_) / radiansPerPixel_,
                      (offset->Xi * sin_ + offset->Eta * cos_) / radiansPerPixel_};
  }

 private:
  TangentPlane plane_;
  double radiansPerPixel_;
  double sin_;
  double cos_;
};

// A FITS card is exactly 80 characters: the key padded to 8, "= ", then the value right-aligned to
// end in column 30, and spaces after it.
void AddCard(std::string& header, const std::string& key, const std::string& value) {
  char card[81];
  std::snprintf(card, sizeof card, "%-8s= %20s", key.c_str(), value.c_str());
  std::string text(card);
  text.resize(80, ' ');
  header += text;
}

// The picture's pixels, its first row first as FITS stores them.
std::vector<double> RenderStarField(const FieldView& view, const std::vector<FieldStar>& stars) {
  constexpr double kSky = 1000;
  constexpr double kNoise = 10;
  constexpr double kSigmaPixels = 1.6;
  // A magnitude 10 star peaks at 25 times the noise; brighter ones saturate.
  constexpr double kPeakAtTenth = 250;
  std::vector<double> pixels(static_cast<size_t>(view.Width) * view.Height, kSky);
  // The fixed seed gives a frame of one size the same noise on every run, so a test sees the same
  // picture each time.
  std::mt19937 random(7);
  std::normal_distribution<double> noise(0, kNoise);
  for (double& pixel : pixels) pixel += noise(random);

  const FrameGeometry geometry(view);
  for (const FieldStar& star : stars) {
    const auto point = geometry.ToFrame(star.Place);
    if (!point) continue;
    // FITS pixel (1, 1) is the first of the first row; the middle (n + 1) / 2.
    const double x = point->X + (view.Width - 1) / 2.0;
    // Counting from 0, the middle of 1024 rows is 511.5, between rows 511 and 512.
    const double y = point->Y + (view.Height - 1) / 2.0;
    // Five magnitudes are a factor of 100: magnitude 10 peaks at 250, magnitude 5 at 25000. Over
    // the sky level, the FITS range is full at about magnitude 4 and the PNG range at about 8.5.
    const double peak = kPeakAtTenth * std::pow(10.0, -0.4 * (star.Magnitude - 10));
    // Five sigma is 8 pixels, where the blob has fallen to about 4 millionths of its peak.
    const int reach = static_cast<int>(kSigmaPixels * 5);
    for (int row = static_cast<int>(y) - reach; row <= static_cast<int>(y) + reach; ++row) {
      for (int column = static_cast<int>(x) - reach; column <= static_cast<int>(x) + reach;
           ++column) {
        // Clipping pixel by pixel lets a star near the edge, or just beyond it, still add the part
        // of its blob that falls inside.
        if (row < 0 || row >= view.Height || column < 0 || column >= view.Width) continue;
        const double r2 = (column - x) * (column - x) + (row - y) * (row - y);
        pixels[static_cast<size_t>(row) * view.Width + column] +=
            peak * std::exp(-r2 / (2 * kSigmaPixels * kSigmaPixels));
      }
    }
  }

  return pixels;
}

void AppendBigEndian(std::string& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 0xFF);
}

// The CRC-32 that PNG asks for, bit by bit with the reflected polynomial. The cast to unsigned
// char matters: a sign-extended byte of 0x80 or more would disturb the upper bits of the sum.
std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    crc ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
  }
  return ~crc;
}

// The length counts the data alone, while the checksum covers type and data together. IEND
// therefore has length 0 but still a checksum over its four letters.
std::string PngChunk(std::string_view type, std::string_view data) {
  std::string chunk;
  AppendBigEndian(chunk, static_cast<std::uint32_t>(data.size()));
  std::string typed = std::string(type) + std::string(data);
  chunk += typed;
  AppendBigEndian(chunk, Crc32(typed));
  return chunk;
}

// A zlib stream of stored (uncompressed) deflate blocks: no library needed.
std::string StoredZlib(std::string_view data) {
  std::string stream = "\x78\x01";
  constexpr size_t kBlock = 65535;
  // The test for 0 makes empty data still yield one final block. 70000 bytes give blocks of 65535
  // and 4465, the most a 16-bit length allows and the rest.
  for (size_t at = 0; at == 0 || at < data.size(); at += kBlock) {
    const size_t size = std::min(kBlock, data.size() - at);
    // Bit 0 marks the last block; the other bits stay 0, which means stored. The length follows
    // low byte first, then its complement, which a reader checks.
    stream += static_cast<char>(at + size >= data.size() ? 1 : 0);
    stream += static_cast<char>(size & 0xFF);
    stream += static_cast<char>(size >> 8);
    stream += static_cast<char>(~size & 0xFF);
    stream += static_cast<char>(~size >> 8 & 0xFF);
    stream.append(data.substr(at, size));
  }
  // Adler-32 of the uncompressed data. One byte of 97 gives a = 98 and b = 98; unlike the block
  // lengths, the sum is written high byte first.
  std::uint32_t a = 1, b = 0;
  for (const char byte : data) {
    a = (a + static_cast<unsigned char>(byte)) % 65521;
    b = (b + a) % 65521;
  }
  AppendBigEndian(stream, b << 16 | a);
  return stream;
}

}  // namespace

std::vector<FieldStar> ChartStarsInView(const std::filesystem::path& dataFolder,
                                        const FieldView& view) {
  const FrameGeometry geometry(view);
  std::vector<FieldStar> stars;
  // A place of STAR3.BIN is cut down to a hundredth of a degree: the star
  // lies half a step on, on average, which takes 18" of bias off a solve.
  constexpr double kStar3HalfStep = 0.005;
  const std::tuple<const char*, int, double> files[] = {{"STAR2.BIN", kStar2RecordSize, 0},
                                                        {"STAR3.BIN", kStar3RecordSize, kStar3HalfStep}};
  for (const auto& [name, recordSize, halfStep] : files) {
    StarFileReader reader(dataFolder / name, recordSize);
    ChartStar star;
    while (reader.Next(star)) {
      star.Ra += halfStep;
      star.Dec += halfStep;
      const auto point = geometry.ToFrame({star.Ra, star.Dec});
      if (point && std::abs(point->X) < view.Width / 2.0 && std::abs(point->Y) < view.Height / 2.0) {
        // The shifted place is kept, so the renderer draws the star where the test above found it.
        stars.push_back({{star.Ra, star.Dec}, star.Magnitude});
      }
    }
  }
  return stars;
}

// Each star takes its draws in a fixed order, across, up, then magnitude; changing that order
// changes the stars a seed gives.
std::vector<FieldStar> ScatteredStars(const FieldView& view, int count, unsigned seed) {
  // Places a little inside the frame, read back through the same projection.
  std::mt19937 random(seed);
  // At 1280 pixels this reaches 614 from the middle, leaving about 25 free at each side of an
  // unturned frame.
  std::uniform_real_distribution<double> across(-0.48, 0.48);
  std::uniform_real_distribution<double> magnitude(6, 10);
  const double degreesPerPixel = view.PixelScaleArcsec / 3600;
  const TangentPlane plane({view.Centre.Ra, view.Centre.Dec});
  std::vector<FieldStar> stars;
  for (int i = 0; i < count; ++i) {
    const double xi = DegreesToRadians(across(random) * view.Width * degreesPerPixel);
    const double eta = DegreesToRadians(across(random) * view.Height * degreesPerPixel);
    const SkyPosition place = plane.ToSky({xi, eta});
    stars.push_back({{place.Ra, place.Dec}, magnitude(random)});
  }
  return stars;
}

void WriteStarFieldFits(const std::filesystem::path& file, const FieldView& view,
                        const std::vector<FieldStar>& stars) {
  const std::vector<double> pixels = RenderStarField(view, stars);
  std::string header;
  AddCard(header, "SIMPLE", "T");
  AddCard(header, "BITPIX", "16");
  AddCard(header, "NAXIS", "2");
  AddCard(header, "NAXIS1", std::to_string(view.Width));
  AddCard(header, "NAXIS2", std::to_string(view.Height));
  // Samples are stored signed and readers add 32768, which gives the range 0 to 65535. A sky of
  // 1000 is stored as -31768.
  AddCard(header, "BZERO", "32768");
  header += std::string("END").append(77, ' ');
  // Headers and data fill whole blocks of 2880 bytes. These seven cards take 560 and are padded to
  // one block, with spaces here and with zeros after the data.
  header.resize((header.size() + 2879) / 2880 * 2880, ' ');
  std::string data;
  data.reserve(pixels.size() * 2 + 2880);
  for (const double pixel : pixels) {
    // Clamping comes first so that the result, -32768 to 32767, fits the 16-bit cast.
    const long value = std::lround(std::clamp(pixel, 0.0, 65535.0)) - 32768;
    const auto stored = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    data += static_cast<char>(stored >> 8);
    data += static_cast<char>(stored & 0xFF);
  }
  data.resize((data.size() + 2879) / 2880 * 2880, '\0');
  std::ofstream out(file, std::ios::binary);
  out << header << data;
}

void WriteStarFieldPng(const std::filesystem::path& file, const FieldView& view,
                       const std::vector<FieldStar>& stars) {
  const std::vector<double> pixels = RenderStarField(view, stars);
  // Each row a filter byte (none) and its pixels, the sky's noise kept.
  std::string raw;
  for (int row = view.Height - 1; row >= 0; --row) {
    raw += '\0';
    for (int column = 0; column < view.Width; ++column) {
      // Brightness 950 to 1970 maps to grey 0 to 255, so the sky sits near 12 and its noise
      // spreads over 2.5 levels.
      const double value = (pixels[static_cast<size_t>(row) * view.Width + column] - 950) / 4;
      raw += static_cast<char>(std::lround(std::clamp(value, 0.0, 255.0)));
    }
  }
  std::string header;
  AppendBigEndian(header, static_cast<std::uint32_t>(view.Width));
  AppendBigEndian(header, static_cast<std::uint32_t>(view.Height));
  // The explicit length is needed because the text holds zero bytes, at which a plain literal
  // would end.
  header += std::string("\x08\0\0\0\0", 5);  // 8-bit grey, deflate, no interlace
  std::ofstream out(file, std::ios::binary);
  out << "\x89PNG\r\n\x1a\n" << PngChunk("IHDR", header) << PngChunk("IDAT", StoredZlib(raw))
      << PngChunk("IEND", "");
}

}  // namespace kestrava
