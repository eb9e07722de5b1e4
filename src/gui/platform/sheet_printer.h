#pragma once
// Prints a Sheet as its grid shows it: the cells' texts, colours, bold text,
// alignment and borders, hidden rows and columns left out, the frozen rows
// and columns repeated on every page, no grid lines. Used by every result
// table and the web-check list.
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace girvane {
class Sheet;
}

namespace girvane::gui {

struct SheetPrintSettings {
  // Page margins in twips.
  long marginLeft = 1530;
  long marginTop = 1134;
  long marginRight = 850;
  long marginBottom = 850;
  // In the grid's header syntax: "/l" starts left-aligned text, "/n" ends
  // the line ("/l反力/n"). Printed atop every page.
  QString header;
  bool outerFrame = false;  // a frame around the printed sheet
  QString jobName;
  // Plain prints at full size and adds bands of columns that do not fit;
  // smart scales the sheet down to the page width, to half size at most.
  bool smart = false;
};

// Asked before every page after the first; true stops the print there.
using PrintCancelled = std::function<bool()>;

struct SheetPrintResult {
  bool started = false;  // false: the printer could not begin
  int pages = 0;
  bool cancelled = false;
};

SheetPrintResult PrintSheet(const Sheet& sheet, QPrinter& printer,
                            const SheetPrintSettings& settings,
                            const PrintCancelled& cancelled = {});

// Prints with the cancel dialog "印刷の中止" shown over parent while the
// pages are made.
SheetPrintResult PrintSheetWithCancel(const Sheet& sheet, QPrinter& printer,
                                      const SheetPrintSettings& settings, QWidget* parent);

// The text of the header's first left-aligned line ("/l反力/n" gives "反力").
QString HeaderLine(const QString& header);

}  // namespace girvane::gui
