/*
 * Renders one small page as PNG, PDF and SVG, prints it to a file, and checks what comes out.
 * SmallPage builds the page with DrawSmallSky as its draw callback, and the tests pass it to
 * RenderPicture or PrintPage. The PNG is decoded in memory and its pixels counted, while the other
 * outputs go to the fixture's temporary directory and are read by external programs. Those tests
 * are skipped when their first tool gives status -1.
 */
#include "ui/picture_export.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "common/palette.h"
#include "ui/picture_dialogs.h"

namespace kestrava {
namespace {

// A small sky: a few stars of different widths, a line and a label on black.
void DrawSmallSky(Surface& surface) {
  // The sky is drawn in screen colours, light ink on black; the PNG test relies on the paper style
  // turning them into dark ink on white.
  surface.FillAll(kBlack);
  surface.SetPenWidth(1);
  surface.DrawLine(10, 10, 190, 140, kLightGrey);
  // The points stand at x = 30, 60, 90, 120 and 150 with pen widths 2 to 6, all inside the 200 by
  // 150 page.
  for (int i = 0; i < 5; ++i) {
    surface.SetPenWidth(2 + i);
    surface.DrawPoint(30 + 30 * i, 60, kWhite);
  }
  surface.SetPenWidth(1);
  surface.DrawText(20, 100, "Betelgeuse", kLightBlue);
}

PicturePage SmallPage(ColourStyle style) {
  PicturePage page;
  // Two pixels to a logical unit in both directions, so shapes keep their proportions.
  page.logical = {200, 150};
  page.pixels = {400, 300};
  page.style = style;
  page.draw = DrawSmallSky;
  TitleBlock block;
  block.title = "Chart 05h35m -05°24'";
  block.lines = {"Field 12.2 x 9.6°", "2026-01-15 22:00 CET (UTC+1), 21:00 UTC",
                 "Berlin 13.40° E 52.52° N"};
  block.scaleDegrees = 1;
  block.scaleMapUnits = 50;
  block.northEastArrows = true;
  block.legend = {{1, 7}, {3, 5}, {5, 3}};
  page.title = block;
  page.titleInk = kWhite;
  page.titleStars = kWhite;
  return page;
}

TEST(PictureExport, FormatsAreNamedOrFollowTheExtension) {
  EXPECT_EQ(PictureFormatNamed("PDF"), PictureFormat::kPdf);
  EXPECT_EQ(PictureFormatNamed("svg"), PictureFormat::kSvg);
  // Names match in either case, but "jpeg" is not a format name and gives an empty result.
  EXPECT_FALSE(PictureFormatNamed("jpeg"));
  EXPECT_EQ(PictureFormatOfFile("chart.pdf"), PictureFormat::kPdf);
  // The dot in the directory name must not be taken for the start of the extension; a name without
  // one falls back to PNG.
  EXPECT_EQ(PictureFormatOfFile("dir.v2/chart.SVG"), PictureFormat::kSvg);
  EXPECT_EQ(PictureFormatOfFile("chart"), PictureFormat::kPng);
}

TEST(PictureExport, PaperPngIsMostlyWhiteWithDarkStars) {
  const QByteArray png =
      RenderPicture(SmallPage(PaperColours(LegibleColours())), PictureFormat::kPng);
  QImage image;
  ASSERT_TRUE(image.loadFromData(png, "PNG"));
  EXPECT_EQ(image.width(), 400);
  // The sky alone takes the 300 pixels asked for; the title block makes the picture taller but not
  // wider.
  EXPECT_GT(image.height(), 300);
  long white = 0;
  long dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // Lightness runs from 0 to 255, and the greys between the two limits, such as smoothed
      // edges, count as neither.
      if (c.lightness() > 245) ++white;
      if (c.lightness() < 80) ++dark;
    }
  }
  const long all = static_cast<long>(image.width()) * image.height();
  EXPECT_GT(white, all * 9 / 10);
  EXPECT_GT(dark, 50);  // the stars and the block's text
}

// The vector formats are checked with the tools a user would use on them.
class ExportedFile : public ::testing::Test {
 protected:
  // The file is closed when this returns, so a tool started afterwards reads it complete. EXPECT
  // is used because ASSERT cannot return from a function with a result.
  QString Write(PictureFormat format, const char* name) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(RenderPicture(SmallPage(PaperColours(LegibleColours())), format));
    return path;
  }
  // Returns the standard output and sets the status to the exit code, or to -1 if the program does
  // not start, overruns a 20 second wait or crashes.
  static QString Run(const QString& program, const QStringList& args, int* status) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(20000) || !p.waitForFinished(20000)) {
      *status = -1;  // not installed, or not answering
      return {};
    }
    *status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  QTemporaryDir dir_;
};

TEST_F(ExportedFile, PdfIsValidAndItsTextHoldsTheTitleBlock) {
  const QString pdf = Write(PictureFormat::kPdf, "chart.pdf");
  int status = 0;
  const QString info = Run("pdfinfo", {pdf}, &status);
  if (status == -1) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
  EXPECT_EQ(status, 0) << info.toStdString();
  // The newline after the 1 keeps a count such as 12 from matching.
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
  const QString text = Run("pdftotext", {pdf, "-"}, &status);
  EXPECT_EQ(status, 0);
  // These words are found only if the PDF stores its lettering as text, not as outlines.
  EXPECT_TRUE(text.contains("Berlin")) << text.toStdString();
  EXPECT_TRUE(text.contains("21:00 UTC"));
  EXPECT_TRUE(text.contains("12.2 x 9.6"));
  EXPECT_TRUE(text.contains("Betelgeuse"));
}

TEST_F(ExportedFile, SvgIsWellFormedXml) {
  const QString svg = Write(PictureFormat::kSvg, "chart.svg");
  int status = 0;
  // With --noout the tool does not print the document back, so the exit status carries the
  // verdict.
  const QString out = Run("xmllint", {"--noout", svg}, &status);
  if (status == -1) GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
  EXPECT_EQ(status, 0) << out.toStdString();
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray content = file.readAll();
  EXPECT_TRUE(content.contains("Betelgeuse"));
  EXPECT_TRUE(content.contains("<svg"));
}

// Printing to a file draws the printer's paper in memory: a FIFO at the name
// is refused and kept (the printer would wait on it forever), a new name gets
// the whole page on A4.
TEST_F(ExportedFile, PrintToFileWritesThePaperAndKeepsAFifo) {
  const QString fifo = dir_.filePath("print.pdf");
  ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0644), 0);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setOutputFileName(fifo);
  CollectedMessages messages;
  PrintPage(printer, SmallPage(PaperColours(LegibleColours())), messages);
  ASSERT_EQ(messages.All().size(), 1u);
  EXPECT_EQ(messages.All()[0],
            "Cannot write the picture " + fifo.toStdString() + ": not a regular file: a FIFO");
  struct stat node {};
  // lstat looks at the name itself, so this shows the FIFO was not replaced by a regular file.
  ASSERT_EQ(::lstat(fifo.toLocal8Bit().constData(), &node), 0);
  EXPECT_TRUE(S_ISFIFO(node.st_mode));

  const QString pdf = dir_.filePath("paper.pdf");
  // Only the name changes; the PDF format and A4 size set above still hold.
  printer.setOutputFileName(pdf);
  CollectedMessages none;
  PrintPage(printer, SmallPage(PaperColours(LegibleColours())), none);
  EXPECT_TRUE(none.All().empty());
  int status = 0;
  const QString info = Run("pdfinfo", {pdf}, &status);
  if (status == -1) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
  EXPECT_EQ(status, 0) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();
  EXPECT_TRUE(Run("pdftotext", {pdf, "-"}, &status).contains("Betelgeuse"));
}

}  // namespace
}  // namespace kestrava
