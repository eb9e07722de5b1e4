/*
 * Provides the store stub for windows that have nothing to keep, and lays out the simplified
 * all-section grid. The grid gets its headings from LayOutSectGrid, then cell formats, background
 * colours and row lines, each by a fixed column number, and finally every body cell is locked.
 */
#include "app/input/section_placeholders_input.h"

#include "app/input/section_grid.h"

namespace girvane {

namespace {

constexpr SectGridHeading kHeadings[ALLGColumnCount] = {
    {"断面", "", "", 8},         {"種別", "", "", 5.62},    {"位", "値", "", 2.87},
    {"断面", "Type", "", 4},     {"材", "Mu", "", 3},       {"料", "Ml", "", 3},
    {"種", "Mw", "", 3},         {"Ｉ", "", "[cm4]", 9},    {"As", "", "[cm2]", 7},
    {"Yu", "Yl", "[mm]", 6},     {"Fbu", "Fbl", "[mm]", 6}, {"Ftu", "Ftl", "[mm]", 5},
    {"Ribu", "Ribl", "[mm]", 6}, {"Wh1", "Wh2", "[mm]", 6}, {"Wt", "", "[mm]", 5},
    {"Wbu", "Wbl", "[mm]", 6},   {"Lu", "Ll", "[mm]", 6},
};

// Background colours for the column groups picked in the colour loop below.
constexpr Rgb kLightGrey{192, 192, 192};
constexpr Rgb kCyan{128, 255, 255};
constexpr Rgb kYellow{255, 255, 128};

}  // namespace

bool WriteInSectStub() {
  return true;
}

void SetSpreadInSectALLG(const DataSet& ds, Sheet& sheet) {
  LayOutSectGrid(ds, sheet, kHeadings);
  // "材" "料" "種" (steel grade) heads the three grade columns.
  sheet.setHeadingSpan(1, 5, 7);
  const int rows = sheet.rowCount();
  // A grid with no sections has only its heading rows, so there are no body cells to format.
  if (rows <= SectGridHeadingRows) return;
  const int first = SectGridHeadingRows + 1;
  sheet.setFormat(Block(1, first, 3, rows), TextCell(0));
  sheet.setAlignment(Block(1, first, 1, rows), HAlign::Left);
  sheet.setAlignment(Block(2, first, 3, rows), HAlign::Center);
  sheet.setFormat(Block(4, first, 4, rows), IntegerCell(0, 5));
  sheet.setAlignment(Block(4, first, 4, rows), HAlign::Center);
  // As in SetSectGradeCells, the grade columns 5 to 7 take 1 to 4, or 1 to 8 when SteelSpec is 1.
  sheet.setFormat(Block(5, first, 7, rows), IntegerCell(1, ds.SteelSpec == 1 ? 8 : 4));
  sheet.setAlignment(Block(5, first, 7, rows), HAlign::Right);
  struct Number {
    int col, decimals;
    double max;
  };
  // Infinity means the column has no upper limit; only columns 12 and 15 are capped, at 100.
  constexpr double kNoMax = std::numeric_limits<double>::infinity();
  constexpr Number kNumbers[] = {{8, 0, kNoMax},  {9, 1, kNoMax},  {10, 1, kNoMax}, {11, 0, kNoMax},
                                 {12, 0, 100},    {13, 1, kNoMax}, {14, 1, kNoMax}, {15, 0, 100},
                                 {16, 1, kNoMax}, {17, 1, kNoMax}};
  for (const Number& n : kNumbers) {
    sheet.setFormat(Block(n.col, first, n.col, rows), NumberCell(n.decimals, 0, n.max));
    sheet.setAlignment(Block(n.col, first, n.col, rows), HAlign::Right);
  }
  for (int col = 1; col <= ALLGColumnCount; ++col) {
    Rgb colour = RgbWhite;
    // Columns 1 to 8 and 15 are light grey; 10, 12, 14 and 16 are cyan; 9, 11, 13 and 17 are
    // yellow. The initial white is always overwritten.
    if (col <= 8 || col == 15)
      colour = kLightGrey;
    else if (col == 10 || col == 12 || col == 14 || col == 16)
      colour = kCyan;
    else
      colour = kYellow;
    sheet.setBackground(Block(col, first, col, rows), colour);
  }
  // Starting from row 5 and stepping by two, the line falls under rows 5, 7, 9 and so on, which
  // match SectRowR of sections 0, 1 and 2.
  for (int row = first + 1; row <= rows; row += 2) sheet.setLineUnder(row, 1, ALLGColumnCount);
  // Nothing reads the cells back: they take no entry, so that the window
  // never shows what it does not keep.
  sheet.setLocked(Block(1, first, ALLGColumnCount, rows), true);
}

}  // namespace girvane
