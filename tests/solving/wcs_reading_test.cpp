#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/temp_dir.h"
#include "solving/fits_header.h"
#include "solving/index_scales.h"
#include "solving/picture_size.h"
#include "solving/plate_solution.h"

namespace kestrava {
namespace {

std::string Cards(const std::vector<std::string>& cards) {
  std::string header;
  for (std::string card : cards) {
    card.resize(80, ' ');
    header += card;
  }
  header += std::string("END").append(77, ' ');
  header.resize(2880, ' ');
  return header;
}

// The WCS solve-field 0.93 wrote for a 1280 x 1024 frame near Orion's belt,
// its reference point away from the middle, and what it printed: "Field
// center: (RA,Dec) = (83.004749, -4.995756) deg", "Field size: 3.01744 x
// 2.4159 degrees", "pixel scale 8.50322 arcsec/pix", "parity: pos". Its angle
// is printed at the reference point; solved again about the middle
// (--crpix-center) it printed "up is 29.9867 degrees E of N" there.
const std::vector<std::string> kSolvedOrion = {
    "SIMPLE  =                    T / Standard FITS file",
    "CTYPE1  = 'RA---TAN-SIP' / TAN (gnomic) projection + SIP distortions",
    "CTYPE2  = 'DEC--TAN-SIP' / TAN (gnomic) projection + SIP distortions",
    "CRVAL1  =        83.3409796226 / RA  of reference point",
    "CRVAL2  =       -4.55332912267 / DEC of reference point",
    "CRPIX1  =        610.951507568 / X reference pixel",
    "CRPIX2  =        745.667826335 / Y reference pixel",
    "CD1_1   =    -0.00204198905352 / Transformation matrix",
    "CD1_2   =     0.00117742835472 / no comment",
    "CD2_1   =     0.00118009329795 / no comment",
    "CD2_2   =     0.00204981921753 / no comment",
    "IMAGEW  =                 1280 / Image width,  in pixels.",
    "IMAGEH  =                 1024 / Image height, in pixels.",
    "COMMENT  = a comment card's text is no value",
};

TEST(WcsReading, GivesTheCentreAngleAndFieldSolveFieldPrinted) {
  std::string error;
  const auto header = ParseFitsHeader(Cards(kSolvedOrion), error);
  ASSERT_TRUE(header) << error;
  EXPECT_EQ(header->Text("CTYPE1"), "RA---TAN-SIP");
  const auto solution = SolutionFromWcs(*header, error);
  ASSERT_TRUE(solution) << error;
  // Its SIP terms, which are left out, move the middle by 2" and turn and
  // stretch the frame by a little: the solver is asked to put its reference
  // point in the middle, where they vanish.
  EXPECT_NEAR(solution->Centre.Ra, 83.004749, 3.0 / 3600);
  EXPECT_NEAR(solution->Centre.Dec, -4.995756, 3.0 / 3600);
  EXPECT_NEAR(solution->PositionAngleDeg, 29.9867, 0.1);
  EXPECT_NEAR(solution->FieldWidthDeg, 3.01744, 0.006);
  EXPECT_NEAR(solution->FieldHeightDeg, 2.4159, 0.006);
  EXPECT_NEAR(solution->PixelScaleArcsec, 8.50322, 0.01);
  EXPECT_FALSE(solution->Mirrored);
}

TEST(WcsReading, RefusesWhatIsNoSolution) {
  struct Case {
    std::string Bytes;
    std::string Reason;
  };
  std::vector<std::string> withoutMatrix = kSolvedOrion;
  std::erase_if(withoutMatrix, [](const std::string& card) { return card.starts_with("CD"); });
  std::vector<std::string> otherProjection = kSolvedOrion;
  otherProjection[1] = "CTYPE1  = 'RA---SIN'";
  const std::string noEnd = Cards(kSolvedOrion).substr(0, 80 * kSolvedOrion.size());
  const Case cases[] = {
      {"P6\n1280 1024\n", "no SIMPLE card"},
      {noEnd, "no END card"},
      {Cards(withoutMatrix), "lacks its reference point, scale or picture size"},
      {Cards(otherProjection), "RA---SIN, not RA---TAN"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto header = ParseFitsHeader(c.Bytes, error);
    if (header) {
      EXPECT_FALSE(SolutionFromWcs(*header, error));
    }
    EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
  }
}

TEST(PictureSize, IsReadFromFitsPngAndJpegHeaders) {
  const TempDir folder;
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x05\0\0\0\x04\0\x08\x02\0\0\0", 29);
  // A JPEG with an APP0 segment before its baseline frame header.
  const std::string jpeg("\xFF\xD8\xFF\xE0\0\x04\0\0\xFF\xC0\0\x11\x08\x02\x58\x03\x20\x03", 18);
  const struct {
    std::string Name;
    std::string Bytes;
    int Width;
    int Height;
  } cases[] = {
      {"frame.fits", Cards({"SIMPLE  = T", "BITPIX  = 16", "NAXIS   = 2", "NAXIS1  = 1280",
                            "NAXIS2  = 1024"}),
       1280, 1024},
      {"frame.png", png, 1280, 1024},
      {"frame.jpg", jpeg + std::string(16, '\0'), 800, 600},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto size = ReadPictureSize(folder.Write(c.Name, c.Bytes), error);
    ASSERT_TRUE(size) << c.Name << ": " << error;
    EXPECT_EQ(size->Width, c.Width) << c.Name;
    EXPECT_EQ(size->Height, c.Height) << c.Name;
  }
  std::string error;
  EXPECT_FALSE(ReadPictureSize(folder.Write("notes.txt", "clear skies"), error));
  EXPECT_NE(error.find("is no FITS, PNG or JPEG picture"), std::string::npos) << error;
}

TEST(IndexScales, FolderAndFieldNameTheScalesAndPackages) {
  const TempDir folder;
  for (const char* name : {"index-tycho2-08.littleendian.fits", "index-4110.fits",
                           "index-tycho2-19.bigendian.fits", "index-tycho2-08.bigendian.fits",
                           "readme.txt", "index-tycho2-xx.fits"}) {
    folder.Write(name, "");
  }
  EXPECT_EQ(InstalledIndexScales(folder.Path()), (std::vector<int>{8, 10, 19}));
  EXPECT_TRUE(InstalledIndexScales(folder.Path() / "missing").empty());
  // A 3 deg field takes quads of 18' to 180': scales 07 to 13.
  std::vector<int> numbers;
  for (const IndexScale& scale : ScalesForField(180)) numbers.push_back(scale.Number);
  EXPECT_EQ(numbers, (std::vector<int>{7, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(PackagesOf(ScalesForField(180)),
            (std::vector<std::string>{"astrometry-data-tycho2-07", "astrometry-data-tycho2-08",
                                      "astrometry-data-tycho2-09", "astrometry-data-tycho2-10-19"}));
}

}  // namespace
}  // namespace kestrava
