/*
 * Printer helpers for the result windows. One checks whether A2 paper can be chosen, falling back
 * from the default printer to the first available one. Another copies a printer's settings into a
 * new high-resolution printer. The last applies a report item's paper code and orientation to a
 * printer.
 */
#include "platform/printer_paper.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace girvane::gui {

bool PrinterOffersA2() {
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  // With no default printer the first available printer is used; with no printers at all, true is
  // returned.
  if (info.isNull()) {
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    if (printers.isEmpty()) return true;
    info = printers.first();
  }
  for (const QPageSize& size : info.supportedPageSizes())
    if (size.id() == QPageSize::A2) return true;
  return false;
}

std::unique_ptr<QPrinter> CopyPrinter(const QPrinter& from) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // The printer name is copied only for native output that has a name.
  if (from.outputFormat() == QPrinter::NativeFormat && !from.printerName().isEmpty())
    printer->setPrinterName(from.printerName());
  printer->setOutputFormat(from.outputFormat());
  printer->setOutputFileName(from.outputFileName());
  printer->setPageLayout(from.pageLayout());
  printer->setCopyCount(from.copyCount());
  printer->setColorMode(from.colorMode());
  printer->setDuplex(from.duplex());
  return printer;
}

void ApplyPaper(QPrinter& printer, long paperCode, int orientation) {
  switch (paperCode) {
    case 9: printer.setPageSize(QPageSize(QPageSize::A4)); break;
    case 8: printer.setPageSize(QPageSize(QPageSize::A3)); break;
    case 66: printer.setPageSize(QPageSize(QPageSize::A2)); break;
    // An unknown code leaves the page size as it was.
    default: break;
  }
  // Orientation 1 is landscape; any other value is portrait.
  printer.setPageOrientation(orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

}  // namespace girvane::gui
