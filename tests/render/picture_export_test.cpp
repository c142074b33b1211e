/*
 * Checks picture export from format choice to finished bytes. Format and file-name rules are
 * tested on plain strings and instants, while the rendering tests pass one small page, in paper
 * colours, through RenderPicture. The PNG is decoded in memory and judged by its pixels. PDF and
 * SVG go through a temporary file to a command-line tool, and those tests skip themselves when the
 * tool cannot be run.
 */
#include "render/picture_export.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "render/picture_fixture.h"

namespace kestrava {
namespace {

TEST(PictureExport, FormatsAreNamedOrFollowTheExtension) {
  EXPECT_EQ(PictureFormatNamed("PDF"), PictureFormat::kPdf);
  EXPECT_EQ(PictureFormatNamed("svg"), PictureFormat::kSvg);
  EXPECT_EQ(PictureFormatNamed("jpeg"), PictureFormat::kJpeg);
  EXPECT_EQ(PictureFormatNamed("JPG"), PictureFormat::kJpeg);
  EXPECT_FALSE(PictureFormatNamed("bmp"));
  EXPECT_EQ(PictureFormatOfFile("chart.pdf"), PictureFormat::kPdf);
  EXPECT_EQ(PictureFormatOfFile("dir.v2/chart.SVG"), PictureFormat::kSvg);
  // No extension at all means PNG, and a dot in a directory name does not count as one.
  EXPECT_EQ(PictureFormatOfFile("chart"), PictureFormat::kPng);
  EXPECT_EQ(PictureFormatOfFile("dir.v2/chart"), PictureFormat::kPng);
  EXPECT_EQ(PictureFormatOfFile("M 31 2027-01-04.jpg"), PictureFormat::kJpeg);
  // An extension that is present but unknown, or empty after a final dot, gives no format instead
  // of falling back to PNG.
  EXPECT_FALSE(PictureFormatOfFile("chart.bmp"));
  EXPECT_FALSE(PictureFormatOfFile("chart."));
}

// The date is the one on the instant's clock: 23:30 UT is the next day an
// hour ahead of UT.
TEST(PictureExport, FileNamesGiveTheSubjectAndTheDateOnTheClock) {
  // The fraction 0.979167 of a day is 23.5 hours; adding 1/24 gives 1.0208, which is past
  // midnight.
  const Instant lateEvening{61409.979166666664, 0};
  const Instant nextDayAhead{61409.979166666664, 1.0 / 24};
  EXPECT_EQ(PictureFileName("M 31", lateEvening, PictureFormat::kPng), "M 31 2027-01-04.png");
  EXPECT_EQ(PictureFileName("M 31", nextDayAhead, PictureFormat::kJpeg), "M 31 2027-01-05.jpg");
  EXPECT_EQ(PictureFileName("Sky", lateEvening, PictureFormat::kSvg), "Sky 2027-01-04.svg");
  // A slash in the subject would split the name into a directory and a file, so it becomes a
  // hyphen.
  EXPECT_EQ(PictureFileName("IC 1/2", lateEvening, PictureFormat::kPdf), "IC 1-2 2027-01-04.pdf");
}

TEST(PictureExport, PaperPngIsMostlyWhiteWithDarkStars) {
  const QByteArray png =
      RenderPicture(SmallPage(PaperColours(LegibleColours())), PictureFormat::kPng);
  QImage image;
  ASSERT_TRUE(image.loadFromData(png, "PNG"));
  EXPECT_EQ(image.width(), 400);
  // The page's drawing takes 300 pixels; the title block adds height to it.
  EXPECT_GT(image.height(), 300);
  long white = 0;
  long dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // Pixels between the two limits, such as smoothed edges, count as neither white nor dark.
      if (c.lightness() > 245) ++white;
      if (c.lightness() < 80) ++dark;
    }
  }
  const long all = static_cast<long>(image.width()) * image.height();
  EXPECT_GT(white, all * 9 / 10);
  EXPECT_GT(dark, 50);  // the stars and the block's text
}

// The vector formats are written to files for the tools a user would use on them.
class ExportedFile : public ::testing::Test {
 protected:
  // The file closes when it goes out of scope on return, so its bytes are on disk before a tool
  // opens the path.
  QString Write(PictureFormat format, const char* name) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(RenderPicture(SmallPage(PaperColours(LegibleColours())), format));
    return path;
  }
  // Removed with its files when the fixture is destroyed, so a returned path holds only within its
  // test.
  QTemporaryDir dir_;
};

TEST_F(ExportedFile, PdfIsValidAndItsTextHoldsTheTitleBlock) {
  const QString pdf = Write(PictureFormat::kPdf, "chart.pdf");
  int status = 0;
  const QString info = RunTool("pdfinfo", {pdf}, &status);
  if (status == -1) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
  EXPECT_EQ(status, 0) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
  // The dash sends the text to standard output, which is what RunTool returns.
  const QString text = RunTool("pdftotext", {pdf, "-"}, &status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(text.contains("Berlin")) << text.toStdString();
  EXPECT_TRUE(text.contains("21:00 UTC"));
  EXPECT_TRUE(text.contains("12.2 x 9.6"));
  // The star's label comes from the sky drawing, not the title block, so it too must stay text.
  EXPECT_TRUE(text.contains("Betelgeuse"));
}

TEST_F(ExportedFile, SvgIsWellFormedXml) {
  const QString svg = Write(PictureFormat::kSvg, "chart.svg");
  int status = 0;
  const QString out = RunTool("xmllint", {"--noout", svg}, &status);
  if (status == -1) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
  EXPECT_EQ(status, 0) << out.toStdString();
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray content = file.readAll();
  EXPECT_TRUE(content.contains("Betelgeuse"));
  EXPECT_TRUE(content.contains("<svg"));
}

}  // namespace
}  // namespace kestrava
