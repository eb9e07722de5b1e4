#pragma once
// Figures on paper: each page takes the picture of one drawing, placed into
// the fixed rectangle of its report item's paper and orientation.
#include <functional>

#include "draw/canvas.h"
#include "model/types.h"

class QPrinter;

namespace girvane::gui {

// The paper of a figure's report item and how its picture is placed.
struct FigurePaper {
  Long paperCode = 9;    // 9 A4, 8 A3, 66 A2
  Byte orientation = 1;  // 0 portrait, 1 landscape
  int placementMode = 10;
};

// Prints pageCount pages as one job: page i shows drawPage(i) (a canvas
// that stays valid until the next call). False when the printer cannot be
// painted on.
bool PrintFigurePages(QPrinter& printer, const FigurePaper& paper, int pageCount,
                      const std::function<const Canvas&(int)>& drawPage);

// The one-page print of a figure: the drawing as it stands on one sheet.
bool PrintFigurePage(const Canvas& canvas, QPrinter& printer, const FigurePaper& paper);

}  // namespace girvane::gui
