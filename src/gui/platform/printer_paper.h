#pragma once
// The printer as the result windows use it: whether A2 paper can be chosen,
// and a printer preset from the main window's without changing that one.
#include <memory>

class QPrinter;

namespace girvane::gui {

// True when the default printer offers A2 paper, or when there is no printer
// at all (the choice is then left to the print dialog).
bool PrinterOffersA2();

// A new printer with the settings of the given one (destination, paper,
// orientation, margins, copies, colour).
std::unique_ptr<QPrinter> CopyPrinter(const QPrinter& from);

// Paper code (9 A4, 8 A3, 66 A2) and orientation (0 portrait, 1 landscape)
// of a report item applied to a printer; an unknown paper code leaves the
// paper as it is.
void ApplyPaper(QPrinter& printer, long paperCode, int orientation);

}  // namespace girvane::gui
