#include "ui/picture_dialogs.h"

#include <QBuffer>
#include <QFileDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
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

void ExportPageWithDialog(QWidget* parent, const PicturePage& page, MessageSink& messages) {
  auto* dialog = new QFileDialog(parent, QStringLiteral("Export picture"), QString(),
                                 QStringLiteral("PDF (*.pdf);;SVG (*.svg);;PNG (*.png)"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->selectFile(QStringLiteral("kestrava.pdf"));
  QObject::connect(
      dialog, &QFileDialog::fileSelected, parent, [dialog, page, &messages](QString name) {
        // A name without an extension takes the chosen filter's.
        if (QFileInfo(name).suffix().isEmpty()) {
          name += "." + dialog->selectedNameFilter().left(3).toLower();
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
