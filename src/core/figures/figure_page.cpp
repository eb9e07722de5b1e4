#include "figures/figure_page.h"

#include "model/report_settings.h"

namespace girvane {

PlacedRect FigurePageRect(Long paperCode, Byte orientation, double width, double height) {
  const double w = width;
  const double h = height;
  if (paperCode == 9 && orientation == 0)
    return {0.12857 * w, 0.08418 * h, 0.82381 * w, 0.88215 * h};
  if (paperCode == 9 && orientation == 1)
    return {0.03367 * w, 0.12857 * h, 0.88215 * w, 0.82381 * h};
  if (paperCode == 8 && orientation == 0)
    return {0.03367 * w, 0.06429 * h, 0.88215 * w, 0.9119 * h};
  if (paperCode == 8 && orientation == 1)
    return {0.06429 * w, 0.08418 * h, 0.9119 * w, 0.88215 * h};
  if (paperCode == 66 && (orientation == 0 || orientation == 1)) {
    // The sheet is 420 x 594 mm: the figure keeps the printer's border, so
    // that no text at its edges is lost on paper.
    const double x = PrinterBorderMm / (orientation == 0 ? 420.0 : 594.0) * w;
    const double y = PrinterBorderMm / (orientation == 0 ? 594.0 : 420.0) * h;
    return {x, y, w - 2 * x, h - 2 * y};
  }
  return {0, 0, w, h};
}

int FigurePlacementMode(std::size_t itemIndex) {
  switch (itemIndex) {
    case ItemFigStep:
    case ItemFigReact:
    case ItemFigDisp: return PictureStretch;
    default: return PictureFitCentred;
  }
}

}  // namespace girvane
