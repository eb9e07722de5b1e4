/*
 * Draws each page of a page document through PaintPage, either onto a printer or into a
 * QPdfWriter, setting each page's own paper and orientation before that page starts. For a PDF,
 * the plain bytes Qt writes are loaded again with qpdf, which adds an outline tree built from the
 * document's tags and then writes the file out again. WritePdf turns any exception from this into
 * a FileError and only then writes the bytes atomically. PrinterOffersPaper maps the same paper
 * codes to Qt sizes and checks them against the default printer.
 */
#include "platform/page_output.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <stdexcept>

#include "draw/page_document.h"
#include "files/atomic_write.h"
#include "platform/page_painter.h"
#include "report/pdf_outline.h"

namespace girvane::gui {

namespace {

// Paper code 8 gives A3 and 66 gives A2; any other code, 9 included, falls through to A4.
QPageSize PageSizeOf(Long paperCode) {
  switch (paperCode) {
    case 8: return QPageSize(QPageSize::A3);
    case 66: return QPageSize(QPageSize::A2);
    default: return QPageSize(QPageSize::A4);
  }
}

// The margins are zero so that twip coordinates measured from the paper's top-left corner land on
// the device origin; orientation 0 is portrait and any other value is landscape.
QPageLayout LayoutOf(const Page& page) {
  return QPageLayout(PageSizeOf(page.paperSize),
                     page.orientation == 0 ? QPageLayout::Portrait : QPageLayout::Landscape,
                     QMarginsF(0, 0, 0, 0));
}

// Adds the outline entries under parent, linking siblings and counting the
// open descendants that PDF viewers expect in /Count.
int AddOutlineLevel(QPDF& pdf, QPDFObjectHandle parent, const std::vector<OutlineNode>& nodes,
                    std::vector<QPDFPageObjectHelper>& pages) {
  // Stays uninitialized until the first sibling is added, which decides whether an item gets a
  // /Prev link or becomes the parent's /First.
  QPDFObjectHandle previous;
  int count = 0;
  for (const OutlineNode& node : nodes) {
    QPDFObjectHandle item = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(node.title));
    item.replaceKey("/Parent", parent);
    // The tag's page number is clamped into the range of existing pages, so page 0 goes to index 0
    // and page 9 of a 5-page file goes to index 4.
    std::size_t index =
        static_cast<std::size_t>(std::clamp<int>(node.page, 1, static_cast<int>(pages.size())) - 1);
    QPDFObjectHandle page = pages.at(index).getObjectHandle();
    // The A4 height in points is used when the page has no rectangular media box.
    double height = 842;
    QPDFObjectHandle box = pages.at(index).getMediaBox();
    if (box.isRectangle()) height = box.getArrayAsRectangle().ury;
    QPDFObjectHandle destination = QPDFObjectHandle::newArray();
    destination.appendItem(page);
    destination.appendItem(QPDFObjectHandle::newName("/XYZ"));
    destination.appendItem(QPDFObjectHandle::newNull());
    // node.y is in twips, so dividing by 20 gives points, and PDF's y axis grows upward from the
    // bottom; for example, y 2000 on an 842-point page gives 842 - 100 = 742, written with 2
    // decimals.
    destination.appendItem(QPDFObjectHandle::newReal(height - node.y / 20.0, 2));
    destination.appendItem(QPDFObjectHandle::newNull());
    item.replaceKey("/Dest", destination);
    if (previous.isInitialized()) {
      item.replaceKey("/Prev", previous);
      previous.replaceKey("/Next", item);
    } else {
      parent.replaceKey("/First", item);
    }
    // /Last is rewritten for each sibling, so it ends up pointing at the final one.
    parent.replaceKey("/Last", item);
    // /Count is set only when an item has descendants, and those descendants are all counted as
    // open.
    int below = AddOutlineLevel(pdf, item, node.children, pages);
    if (below > 0) item.replaceKey("/Count", QPDFObjectHandle::newInteger(below));
    // The parent's count includes each item and all of that item's open descendants.
    count += 1 + below;
    previous = item;
  }
  return count;
}

std::string WithOutline(const QByteArray& plain, const std::vector<OutlineNode>& outline) {
  QPDF pdf;
  pdf.setSuppressWarnings(true);
  // qpdf parses the bytes Qt wrote; a parse failure throws and reaches WritePdf as an exception.
  pdf.processMemoryFile("report.pdf", plain.constData(), static_cast<std::size_t>(plain.size()));
  // With no outline the file is still passed through qpdf and rewritten unchanged in content.
  if (!outline.empty()) {
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    if (pages.empty()) throw std::runtime_error("PDF without pages");
    QPDFObjectHandle outlines = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    outlines.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
    int count = AddOutlineLevel(pdf, outlines, outline, pages);
    outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(count));
    QPDFObjectHandle root = pdf.getRoot();
    root.replaceKey("/Outlines", outlines);
    // Makes viewers open with the outline panel showing.
    root.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
  }
  QPDFWriter writer(pdf);
  writer.setOutputMemory();
  writer.write();
  auto buffer = writer.getBufferSharedPointer();
  return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
}

}  // namespace

std::string PdfBytes(const PageDocument& document) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // Setting the resolution to twips per inch makes the painter's coordinates twips with no
    // scaling, unlike PrintDocument, which scales by hand.
    writer.setResolution(static_cast<int>(TwipsPerInch));  // a device unit is a twip
    writer.setCreator(QStringLiteral("Girvane"));
    // The first page's layout has to be set before painter.begin starts that page; every later
    // page sets its layout just before newPage.
    if (document.pageCount() > 0) writer.setPageLayout(LayoutOf(document.page(1)));
    QPainter painter;
    if (!painter.begin(&writer)) throw std::runtime_error("PDF painter did not start");
    for (int number = 1; number <= document.pageCount(); ++number) {
      if (number > 1) {
        writer.setPageLayout(LayoutOf(document.page(number)));
        writer.newPage();
      }
      PaintPage(painter, document, number);
    }
    painter.end();
  }
  return WithOutline(bytes, PdfOutline(document.tags()));
}

std::optional<FileError> WritePdf(const PageDocument& document, const std::string& path) {
  std::string bytes;
  try {
    bytes = PdfBytes(document);
  } catch (const std::exception&) {
    // Any failure to make the bytes is reported as CannotOpen with empty detail; nothing has been
    // written to path at that point.
    return FileError{ErrorCode::CannotOpen, {}};
  }
  return writeFileAtomically(path, bytes);
}

bool PrintDocument(const PageDocument& document, QPrinter& printer) {
  // An empty document prints nothing and reports false.
  if (document.pageCount() == 0) return false;
  // Full-page mode puts the origin at the paper's corner rather than at the printable area.
  printer.setFullPage(true);
  printer.setPageLayout(LayoutOf(document.page(1)));
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  for (int number = 1; number <= document.pageCount(); ++number) {
    if (number > 1) {
      printer.setPageLayout(LayoutOf(document.page(number)));
      if (!printer.newPage()) return false;
    }
    // The save and restore keep the scale from compounding from one page to the next.
    painter.save();
    // Converts twips to the device's logical dots; for example, at 600 dpi one twip becomes 600 /
    // TwipsPerInch dots.
    painter.scale(printer.logicalDpiX() / TwipsPerInch, printer.logicalDpiY() / TwipsPerInch);
    PaintPage(painter, document, number);
    painter.restore();
  }
  return painter.end();
}

bool PrinterOffersPaper(Long paperCode) {
  QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  // With no default printer every paper counts as offered.
  if (printer.isNull()) return true;
  const QPageSize wanted = PageSizeOf(paperCode);
  // Sizes are compared by their standard id, not by their dimensions.
  for (const QPageSize& size : printer.supportedPageSizes())
    if (size.id() == wanted.id()) return true;
  return false;
}

}  // namespace girvane::gui
