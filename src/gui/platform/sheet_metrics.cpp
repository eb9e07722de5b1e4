#include "platform/sheet_metrics.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "draw/sheet.h"
#include "platform/qt_text_metrics.h"

namespace girvane::gui {

namespace {

// What the grid on screen adds to a column's characters and to a line of
// text (6 pixels at 96 per inch).
constexpr double kPadding = 4.5;

}  // namespace

QFont SheetFont(const Sheet& sheet) {
  return MappedFont(sheet.fontName(), sheet.fontSize());
}

SheetMetrics::SheetMetrics(const Sheet& sheet, const QFont& font) : sheet_(sheet) {
  QFontMetricsF metrics(font);
  // A digit's width: the columns of the tables hold numbers, which must fit.
  charWidth_ = metrics.horizontalAdvance(QLatin1Char('0'));
  defaultRowHeight_ = metrics.height() + kPadding;
}

double SheetMetrics::columnWidth(int col) const {
  double characters = sheet_.columnWidth(col);
  if (characters <= 0) characters = kDefaultColumnCharacters;
  return characters * charWidth_ + kPadding;
}

double SheetMetrics::rowHeight(int row) const {
  const double points = sheet_.rowHeight(row);
  return points > 0 ? points : defaultRowHeight_;
}

}  // namespace girvane::gui
