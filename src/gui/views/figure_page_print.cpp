/*
 * Sets up one print job for a figure's paper and draws each page's canvas into one rectangle,
 * computed once from the full sheet.
 */
#include "views/figure_page_print.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "figures/figure_page.h"
#include "platform/canvas_painter.h"
#include "platform/printer_paper.h"

namespace girvane::gui {

bool PrintFigurePages(QPrinter& printer, const FigurePaper& paper, int pageCount,
                      const std::function<const Canvas&(int)>& drawPage) {
  // The paper and orientation are set before painting begins.
  ApplyPaper(printer, paper.paperCode, paper.orientation);
  // The rectangle is measured from the paper's corner, not from the
  // printable area.
  printer.setFullPage(true);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // With full-page mode the rectangle is in device pixels from the paper's corner.
  const QRectF sheet = printer.pageLayout().fullRectPixels(printer.resolution());
  const PlacedRect rect =
      FigurePageRect(paper.paperCode, paper.orientation, sheet.width(), sheet.height());
  const QRectF target(rect.left, rect.top, rect.width, rect.height);
  // A pageCount of zero opens and closes the painter with no drawing, and the result is that of
  // end().
  for (int page = 0; page < pageCount; ++page) {
    // Every page but the first needs a new sheet; on failure the painter is closed and false
    // returned.
    if (page > 0 && !printer.newPage()) {
      painter.end();
      return false;
    }
    // The canvas is drawn right away, before the next drawPage call can replace it.
    DrawCanvasPicture(painter, drawPage(page), target, paper.placementMode);
  }
  return painter.end();
}

bool PrintFigurePage(const Canvas& canvas, QPrinter& printer, const FigurePaper& paper) {
  return PrintFigurePages(printer, paper, 1, [&canvas](int) -> const Canvas& { return canvas; });
}

}  // namespace girvane::gui
