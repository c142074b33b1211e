#include "ui/picture_dialogs.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QStandardPaths>
#include <memory>

#include "catalog/replace_file.h"

namespace kestrava {

namespace {

// Puts drawn bytes in place whole, as the command line does; empty bytes are
// a page that could not be drawn.
void WritePictureFile(const std::string& file, const QByteArray& bytes, MessageSink& messages) {
  std::string reason = "the picture cannot be drawn";
  if (bytes.isEmpty() ||
      !ReplaceFileContents(file, std::string_view(bytes.constData(), bytes.size()), reason)) {
    messages.Report("Cannot write the picture " + file + ": " + reason);
  }
}

// The page fitted to the paper's printable area, at the paper's resolution.
void PaintOnPaper(const PicturePage& page, QPagedPaintDevice& paper) {
  const int dpi = paper.logicalDpiX();
  const QRect area = paper.pageLayout().paintRectPixels(dpi);
  QPainter painter(&paper);
  PaintPicture(page, painter, QRectF(QPointF(0, 0), QSizeF(area.size())), dpi / 96.0);
}

}  // namespace

// Both dialogs open without a loop of their own: the windows stay live and
// nothing waits on them; the page is drawn when the user has chosen.

ExportFolders UserExportFolders() {
  auto folder = [](QStandardPaths::StandardLocation location) {
    const QString path = QStandardPaths::writableLocation(location);
    return !path.isEmpty() && QDir(path).exists() ? path : QDir::homePath();
  };
  return {folder(QStandardPaths::PicturesLocation), folder(QStandardPaths::DocumentsLocation)};
}

QString DefaultExportPath(const ExportFolders& folders, const ExportSubject& subject,
                          PictureFormat format) {
  const QString& folder = format == PictureFormat::kPdf ? folders.Documents : folders.Pictures;
  return QDir(folder).filePath(
      QString::fromStdString(PictureFileName(subject.Name, subject.At, format)));
}

namespace {

// The dialog's filters, the first offered; the format of each is its first word.
const QString kExportFilters =
    QStringLiteral("PNG (*.png);;JPEG (*.jpg *.jpeg);;PDF (*.pdf);;SVG (*.svg)");

PictureFormat FormatOfFilter(const QString& filter) {
  return PictureFormatNamed(filter.section(' ', 0, 0).toStdString()).value_or(PictureFormat::kPng);
}

}  // namespace

void ExportPageWithDialog(QWidget* parent, const PicturePage& page, const ExportSubject& subject,
                          MessageSink& messages) {
  const ExportFolders folders = UserExportFolders();
  auto* dialog = new QFileDialog(parent, QStringLiteral("Export picture"), folders.Pictures,
                                 kExportFilters);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->selectFile(DefaultExportPath(folders, subject, PictureFormat::kPng));
  // Another filter offers its own name, in its own folder for a PDF.
  QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                   [dialog, folders, subject](const QString& filter) {
                     dialog->selectFile(DefaultExportPath(folders, subject, FormatOfFilter(filter)));
                   });
  QObject::connect(
      dialog, &QFileDialog::fileSelected, parent, [dialog, page, &messages](QString name) {
        // A name without an extension takes the chosen filter's.
        if (QFileInfo(name).suffix().isEmpty()) {
          const std::string_view extension =
              PictureExtension(FormatOfFilter(dialog->selectedNameFilter()));
          name += QString::fromUtf8(extension.data(), static_cast<qsizetype>(extension.size()));
        }
        const std::string file = name.toStdString();
        const std::optional<PictureFormat> format = PictureFormatOfFile(file);
        if (!format) {
          messages.Report("Cannot write the picture " + file +
                          ": its extension is none of .png, .jpg, .pdf and .svg");
          return;
        }
        WritePictureFile(file, RenderPicture(page, *format), messages);
      });
  dialog->open();
}

void PrintPage(QPrinter& printer, const PicturePage& page, MessageSink& messages) {
  const QString file = printer.outputFileName();
  if (file.isEmpty()) {
    PaintOnPaper(page, printer);
    return;
  }
  // The printer itself would open the name for writing, which waits forever
  // on a FIFO and writes into a device; the same PDF drawn in memory goes in
  // place as an export does.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(printer.pageLayout());
    pdf.setResolution(printer.resolution());
    pdf.setTitle(printer.docName());
    pdf.setCreator(printer.creator());
    PaintOnPaper(page, pdf);
  }
  WritePictureFile(file.toStdString(), bytes, messages);
}

void PrintPageWithDialog(QWidget* parent, const PicturePage& page, MessageSink& messages) {
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  auto* dialog = new QPrintDialog(printer.get(), parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(dialog, &QDialog::accepted, parent,
                   [printer, page, &messages] { PrintPage(*printer, page, messages); });
  dialog->open();
}

}  // namespace kestrava
