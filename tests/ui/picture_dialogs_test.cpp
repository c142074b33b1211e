#include "ui/picture_dialogs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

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

// A home of the test's own, with the XDG folders file of a German desktop
// naming its pictures folder: the home and the file are put back after.
class ExportFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    savedHome = qgetenv("HOME");
    savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    ASSERT_TRUE(QDir(home.path()).mkpath("config"));
    ASSERT_TRUE(QDir(home.path()).mkpath("Bilder"));
    QFile dirs(home.filePath("config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  }
  void TearDown() override {
    qputenv("HOME", savedHome);
    qputenv("XDG_CONFIG_HOME", savedConfig);
  }

  QTemporaryDir home;
  QByteArray savedHome, savedConfig;
  // 2027-01-04 23:30 UT, on a clock an hour ahead: the 5th there.
  const ExportSubject m31{"M 31", Instant{61409.979166666664, 1.0 / 24}};
};

// The pictures folder the desktop names; its documents folder does not exist,
// so a PDF is offered in the home.
TEST_F(ExportFoldersTest, ExportsAreOfferedInThePicturesFolderNamedByTheObjectAndDate) {
  const ExportFolders folders = UserExportFolders();
  EXPECT_EQ(folders.Pictures, home.filePath("Bilder"));
  EXPECT_EQ(folders.Documents, home.path());
  EXPECT_EQ(DefaultExportPath(folders, m31, PictureFormat::kPng),
            home.filePath("Bilder/M 31 2027-01-05.png"));
  EXPECT_EQ(DefaultExportPath(folders, m31, PictureFormat::kJpeg),
            home.filePath("Bilder/M 31 2027-01-05.jpg"));
  EXPECT_EQ(DefaultExportPath(folders, m31, PictureFormat::kPdf),
            home.filePath("M 31 2027-01-05.pdf"));
  ASSERT_TRUE(QDir(home.path()).mkpath("Dokumente"));
  EXPECT_EQ(UserExportFolders().Documents, home.filePath("Dokumente"));
}

// The export dialog offers the PNG in the pictures folder, and the PDF in
// the documents folder once its filter is chosen.
TEST_F(ExportFoldersTest, TheExportDialogOffersTheDefaultNameForItsFilter) {
  ASSERT_TRUE(QDir(home.path()).mkpath("Dokumente"));
  QWidget window;
  CollectedMessages messages;
  ExportPageWithDialog(&window, SmallPage(LegibleColours()), m31, messages);
  auto* dialog = window.findChild<QFileDialog*>();
  ASSERT_NE(dialog, nullptr);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  ASSERT_FALSE(dialog->selectedFiles().isEmpty());
  EXPECT_EQ(dialog->selectedFiles().front(), home.filePath("Bilder/M 31 2027-01-05.png"));
  emit dialog->filterSelected(QStringLiteral("PDF (*.pdf)"));
  EXPECT_EQ(dialog->selectedFiles().front(), home.filePath("Dokumente/M 31 2027-01-05.pdf"));
  dialog->close();
}

}  // namespace
}  // namespace kestrava
