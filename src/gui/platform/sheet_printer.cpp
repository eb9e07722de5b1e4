/*
 * Prints a Sheet on a QPrinter, working in points. MeasureSheet lists the shown columns and rows
 * with their sizes, and Bands splits the unfrozen ones into runs that fit the printable area.
 * PrintSheet prints a page for each pair of column run and row run, all row runs of one column run
 * first, each page repeating the frozen items and the header line. DrawCell fills, writes and
 * borders one cell. PrintSheetWithCancel polls a modal progress dialog's cancel button between
 * pages.
 */
#include "platform/sheet_printer.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <algorithm>
#include <vector>

#include "draw/sheet.h"
#include "platform/sheet_metrics.h"

namespace girvane::gui {

namespace {

// Margins come in twips, twentieths of a point.
constexpr double kPointsPerTwip = 1.0 / 20.0;
// Smart fitting shrinks to half size at most; a sheet wider still goes on over more pages.
constexpr double kMinSmartScale = 0.5;
constexpr double kCellPadding = 2.0;  // points between a cell's edge and its text

QColor Colour(Rgb c) {
  return QColor(c.r, c.g, c.b);
}

// The sheet measured in points at full size.
struct Measure {
  std::vector<int> cols;  // shown columns, in order
  std::vector<int> rows;  // shown rows, in order
  std::vector<double> widths;
  std::vector<double> heights;
  int frozenCols = 0;  // how many of cols stay on every page
  int frozenRows = 0;
};

Measure MeasureSheet(const Sheet& sheet, const QFont& font) {
  Measure m;
  const SheetMetrics metrics(sheet, font);
  for (int col = 1; col <= sheet.columnCount(); ++col) {
    if (sheet.columnHidden(col)) continue;
    m.cols.push_back(col);
    m.widths.push_back(metrics.columnWidth(col));
    // As cols is in order, its first frozenCols entries are exactly the shown frozen columns.
    if (col <= sheet.frozenColumns()) ++m.frozenCols;
  }
  for (int row = 1; row <= sheet.rowCount(); ++row) {
    if (sheet.rowHidden(row)) continue;
    m.rows.push_back(row);
    m.heights.push_back(metrics.rowHeight(row));
    if (row <= sheet.frozenRows()) ++m.frozenRows;
  }
  return m;
}

// Splits the items after the frozen ones into runs that fit beside them.
std::vector<std::pair<int, int>> Bands(const std::vector<double>& sizes, int frozen, double room) {
  double fixed = 0;
  for (int i = 0; i < frozen; ++i) fixed += sizes[static_cast<std::size_t>(i)];
  std::vector<std::pair<int, int>> bands;
  const int count = static_cast<int>(sizes.size());
  int first = frozen;
  // Sizes 10, 20, 30, 40 with one frozen and room 60 give bands [1,3), using 10+20+30 = 60, then
  // [3,4), using 10+40 = 50.
  while (first < count) {
    double used = fixed;
    int last = first;
    // Every band takes at least one item, even one that does not fit.
    do {
      used += sizes[static_cast<std::size_t>(last)];
      ++last;
    } while (last < count && used + sizes[static_cast<std::size_t>(last)] <= room);
    bands.emplace_back(first, last);
    first = last;
  }
  // With every item frozen, or none at all, one empty band still gives one page.
  if (bands.empty()) bands.emplace_back(frozen, frozen);  // only frozen items
  return bands;
}

void DrawCell(QPainter& p, const Sheet& sheet, int col, int row, const QRectF& r,
              const QFont& font) {
  const Rgb back = sheet.background(col, row);
  if (back != RgbWhite) p.fillRect(r, Colour(back));
  const std::string text = sheet.text(col, row);
  if (!text.empty()) {
    QFont f = font;
    // Each cell starts from the sheet font, bold only where the cell is.
    f.setBold(sheet.bold(col, row));
    p.setFont(f);
    p.setPen(Colour(sheet.foreground(col, row)));
    int flags = Qt::TextSingleLine;
    switch (sheet.shownHAlign(col, row)) {
      case HAlign::Right: flags |= Qt::AlignRight; break;
      case HAlign::Center: flags |= Qt::AlignHCenter; break;
      default: flags |= Qt::AlignLeft; break;
    }
    switch (sheet.vAlign(col, row)) {
      case VAlign::Top: flags |= Qt::AlignTop; break;
      case VAlign::Bottom: flags |= Qt::AlignBottom; break;
      case VAlign::Center: flags |= Qt::AlignVCenter; break;
    }
    // A text wider than its cell is drawn narrower, never cut: a cut number
    // would read as another number.
    const QString shown = QString::fromStdString(text);
    const QRectF room = r.adjusted(kCellPadding, 0, -kCellPadding, 0);
    const double needed = QFontMetricsF(f).horizontalAdvance(shown);
    // save and restore keep the squeeze from reaching the borders and the next cell.
    p.save();
    // A text 120 points wide in a 60-point room is scaled by 0.5 across and drawn in a rect
    // exactly its width, so alignment no longer moves it.
    if (needed > room.width() && needed > 0) {
      const double squeeze = room.width() / needed;
      p.translate(room.left(), 0);
      p.scale(squeeze, 1.0);
      p.drawText(QRectF(0, room.top(), needed, room.height()), flags, shown);
    } else {
      p.drawText(room, flags, shown);
    }
    p.restore();
  }
  const std::uint8_t sides = sheet.borders(col, row);
  if (sides != BorderNone) {
    p.setPen(QPen(Qt::black, 0.5));
    if (sides & BorderLeft) p.drawLine(r.topLeft(), r.bottomLeft());
    if (sides & BorderTop) p.drawLine(r.topLeft(), r.topRight());
    if (sides & BorderRight) p.drawLine(r.topRight(), r.bottomRight());
    if (sides & BorderBottom) p.drawLine(r.bottomLeft(), r.bottomRight());
  }
}

}  // namespace

// For "x/labc/ny" this gives "abc": the text after "/l" up to the next "/n" or the end; a header
// without "/l" is used whole.
QString HeaderLine(const QString& header) {
  const qsizetype start = header.indexOf(QLatin1String("/l"));
  if (start < 0) return header;
  const qsizetype end = header.indexOf(QLatin1String("/n"), start + 2);
  return header.mid(start + 2, end < 0 ? -1 : end - start - 2);
}

SheetPrintResult PrintSheet(const Sheet& sheet, QPrinter& printer,
                            const SheetPrintSettings& settings, const PrintCancelled& cancelled) {
  SheetPrintResult result;
  printer.setDocName(settings.jobName);
  // Full-page mode puts the origin at the paper's corner, so the margins alone place the sheet.
  printer.setFullPage(true);
  QPainter p;
  if (!p.begin(&printer)) return result;
  result.started = true;
  // Work in points from the paper's top-left corner.
  const double toDevice = printer.resolution() / 72.0;
  const QRectF paper = printer.pageLayout().fullRect(QPageLayout::Point);
  const double left = settings.marginLeft * kPointsPerTwip;
  const double top = settings.marginTop * kPointsPerTwip;
  const double width = paper.width() - left - settings.marginRight * kPointsPerTwip;
  const double height = paper.height() - top - settings.marginBottom * kPointsPerTwip;

  QFont font = SheetFont(sheet);
  const Measure m = MeasureSheet(sheet, font);
  const QString headerText = HeaderLine(settings.header);
  // A header line takes one and a half lines of the sheet font; no header takes no room.
  const double headerHeight = headerText.isEmpty() ? 0.0 : QFontMetricsF(font).height() * 1.5;

  double scale = 1.0;
  if (settings.smart) {
    double total = 0;
    for (double w : m.widths) total += w;
    // Columns totalling 800 points in 500 points of room scale by 0.625; at 1600 points the scale
    // stops at 0.5.
    if (total > width && total > 0) scale = std::max(kMinSmartScale, width / total);
  }
  // Bands are measured at full size, so the room is divided by the scale: at 0.5 a 500-point page
  // holds 1000 points of columns.
  const auto colBands = Bands(m.widths, m.frozenCols, width / scale);
  const auto rowBands = Bands(m.heights, m.frozenRows, (height - headerHeight) / scale);

  auto indices = [](int frozen, std::pair<int, int> band) {
    std::vector<int> list;
    for (int i = 0; i < frozen; ++i) list.push_back(i);
    for (int i = band.first; i < band.second; ++i) list.push_back(i);
    return list;
  };

  bool first = true;
  for (const auto& colBand : colBands) {
    for (const auto& rowBand : rowBands) {
      if (!first) {
        // Cancelling is asked only between pages, so a started job prints at least one page.
        if (cancelled && cancelled()) {
          result.cancelled = true;
          p.end();
          return result;
        }
        printer.newPage();
      }
      first = false;
      p.resetTransform();
      p.scale(toDevice, toDevice);
      if (!headerText.isEmpty()) {
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRectF(left, top, width, headerHeight), Qt::AlignLeft | Qt::AlignTop,
                   headerText);
      }
      p.translate(left, top + headerHeight);
      p.scale(scale, scale);
      const std::vector<int> cols = indices(m.frozenCols, colBand);
      const std::vector<int> rows = indices(m.frozenRows, rowBand);
      double y = 0;
      double x = 0;
      for (int r : rows) {
        x = 0;
        const double h = m.heights[static_cast<std::size_t>(r)];
        for (int c : cols) {
          const double w = m.widths[static_cast<std::size_t>(c)];
          DrawCell(p, sheet, m.cols[static_cast<std::size_t>(c)],
                   m.rows[static_cast<std::size_t>(r)], QRectF(x, y, w, h), font);
          x += w;
        }
        y += h;
      }
      // x and y end at the width and height of the page's drawn cells, which the frame surrounds.
      if (settings.outerFrame && x > 0 && y > 0) {
        p.setPen(QPen(Qt::black, 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0, 0, x, y));
      }
      ++result.pages;
    }
  }
  p.end();
  return result;
}

SheetPrintResult PrintSheetWithCancel(const Sheet& sheet, QPrinter& printer,
                                      const SheetPrintSettings& settings, QWidget* parent) {
  QProgressDialog dialog(parent);
  dialog.setWindowTitle(settings.jobName);
  dialog.setCancelButtonText(QStringLiteral("印刷の中止"));
  // A range of 0 to 0 shows a busy indicator, as pages are not counted ahead.
  dialog.setRange(0, 0);
  dialog.setMinimumDuration(0);
  dialog.setWindowModality(Qt::WindowModal);
  dialog.show();
  QApplication::processEvents();
  return PrintSheet(sheet, printer, settings, [&dialog] {
    // Events are processed at each check so that a click on the cancel button is seen.
    QApplication::processEvents();
    return dialog.wasCanceled();
  });
}

}  // namespace girvane::gui
