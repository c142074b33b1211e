#include "ui/picture_dialogs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "render/picture_fixture.h"

namespace kestrava {
namespace {

// Printing to a file draws the printer's paper in memory: a FIFO at the name
// is refused and kept (the printer would wait on it forever), a new name gets
// the whole page on A4.
TEST(PictureDialogs, PrintToFileWritesThePaperAndKeepsAFifo) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("print.pdf");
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
  ASSERT_EQ(::lstat(fifo.toLocal8Bit().constData(), &node), 0);
  EXPECT_TRUE(S_ISFIFO(node.st_mode));

  const QString pdf = dir.filePath("paper.pdf");
  printer.setOutputFileName(pdf);
  CollectedMessages none;
  PrintPage(printer, SmallPage(PaperColours(LegibleColours())), none);
  EXPECT_TRUE(none.All().empty());
  int status = 0;
  const QString info = RunTool("pdfinfo", {pdf}, &status);
  if (status == -1) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
  EXPECT_EQ(status, 0) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();
  EXPECT_TRUE(RunTool("pdftotext", {pdf, "-"}, &status).contains("Betelgeuse"));
}

}  // namespace
}  // namespace kestrava
