#pragma once
// Sizes of a sheet's columns and rows in points: widths are given in
// characters of the sheet's font (the width of a digit), heights in points.
#include <QFont>

namespace girvane {
class Sheet;
}

namespace girvane::gui {

// The sheet's font on this platform, sized so that one unit of the paint
// device is one point.
QFont SheetFont(const Sheet& sheet);

class SheetMetrics {
 public:
  SheetMetrics(const Sheet& sheet, const QFont& font);
  double columnWidth(int col) const;
  double rowHeight(int row) const;
  double characterWidth() const { return charWidth_; }

  static constexpr double kDefaultColumnCharacters = 9.0;

 private:
  const Sheet& sheet_;
  double charWidth_ = 0;
  double defaultRowHeight_ = 0;
};

}  // namespace girvane::gui
