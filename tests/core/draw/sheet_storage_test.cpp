// A sheet keeps each cell's text and look apart however often cells are
// written, resized, copied and restyled, though cells share their looks and
// texts share one store.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>

#include "draw/sheet.h"

namespace girvane {
namespace {

using Texts = std::map<std::pair<int, int>, std::string>;

// Model keys are (column, row), like text(c, r). Every cell within the sheet's current bounds is
// checked, so any cell missing from the model must read as empty.
void ExpectTexts(const Sheet& sheet, const Texts& model) {
  for (int r = 1; r <= sheet.rowCount(); ++r)
    for (int c = 1; c <= sheet.columnCount(); ++c) {
      const auto it = model.find({c, r});
      ASSERT_EQ(sheet.text(c, r), it == model.end() ? "" : it->second) << c << ", " << r;
    }
}

// Uses 0 to 6 pieces, taken from eight fragments that include an empty one, so the result may be
// empty even when pieces were drawn. ASCII, multibyte UTF-8 and full-width text get mixed in one
// cell.
std::string SomeText(std::mt19937& random) {
  static const char* const kPieces[] = {"A", "12.5", "NG", "格点", "(前:H1)", "", "－", "V2"};
  std::string text;
  const int pieces = static_cast<int>(random() % 7);
  for (int i = 0; i < pieces; ++i) text += kPieces[random() % 8];
  return text;
}

TEST(SheetStorage, TextsSurviveRewritesResizesAndCopies) {
  // The fixed seed 41 makes every run write the same sequence, so a failing round and cell can be
  // reproduced.
  std::mt19937 random(41);
  Sheet sheet(30, 40);
  Texts model;
  Sheet copy;
  Texts copyModel;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    for (int i = 0; i < 2000; ++i) {
      const int c = 1 + static_cast<int>(random() % static_cast<unsigned>(sheet.columnCount()));
      const int r = 1 + static_cast<int>(random() % static_cast<unsigned>(sheet.rowCount()));
      // About one write in ten goes through clearCell instead of setText.
      if (random() % 10 == 0) {
        sheet.clearCell(c, r);
        model.erase({c, r});
      } else {
        const std::string text = SomeText(random);
        sheet.setText(c, r, text);
        // The model never stores an empty string, because ExpectTexts treats an absent key as "".
        if (text.empty())
          model.erase({c, r});
        else
          model[{c, r}] = text;
      }
    }
    // Now and then the sheet shrinks or grows; cut cells come back empty.
    const int columns = 20 + static_cast<int>(random() % 15);
    // Columns range over 20–34 and rows over 30–49, so a round may shrink or grow the starting 30
    // by 40 grid in either direction.
    const int rows = 30 + static_cast<int>(random() % 20);
    sheet.setColumnCount(columns);
    sheet.setRowCount(rows);
    // Drops the texts of cut cells, so cells regrown in a later round are expected to read empty.
    std::erase_if(model,
                  [&](const auto& e) { return e.first.first > columns || e.first.second > rows; });
    ExpectTexts(sheet, model);
    // The copy is taken once, at round 10, and checked only after 29 more rounds of writes to the
    // original. Any text shared with the sheet would show through as a mismatch.
    if (round == 10) {
      copy = sheet;
      copyModel = model;
    }
  }
  ExpectTexts(copy, copyModel);
}

TEST(SheetStorage, TypeChangesAndNumbersKeepTheirCellsApart) {
  Sheet sheet(4, 3);
  sheet.setText(1, 1, "1.25");
  sheet.setText(2, 1, "abc");
  sheet.setText(3, 1, "1");
  sheet.setFormat(Block(1, 1, 3, 1), NumberCell(1));
  // "1.25" at one decimal shows "1.3", "abc" holds no number, and "1" shows "1.0".
  EXPECT_EQ(sheet.text(1, 1), "1.3");
  EXPECT_EQ(sheet.number(2, 1), std::nullopt);
  EXPECT_EQ(sheet.text(3, 1), "1.0");
  sheet.setFormat(Block(1, 1, 3, 1), CheckCell());
  // The value behind "1.3" makes a ticked box, and "abc" makes an unticked one.
  EXPECT_TRUE(sheet.checked(1, 1));
  EXPECT_FALSE(sheet.checked(2, 1));
  sheet.setFormat(Block(1, 1, 3, 1), TextCell(10));
  // Back in a text cell, a ticked box reads "1" and an unticked one reads "0".
  EXPECT_EQ(sheet.text(1, 1), "1");
  EXPECT_EQ(sheet.text(2, 1), "0");
  // A number keeps its value through a change of number format; cleared, it
  // holds none.
  sheet.setNumber(4, 2, 7);
  EXPECT_EQ(sheet.text(4, 2), "7");
  sheet.setFormat(Block(4, 2), IntegerCell());
  EXPECT_EQ(sheet.number(4, 2), 7.0);
  sheet.clearCell(4, 2);
  EXPECT_EQ(sheet.number(4, 2), std::nullopt);
}

TEST(SheetStorage, EachCellKeepsItsOwnLookWhenManyLooksChangeAtOnce) {
  Sheet sheet(12, 3);
  // Twelve looks side by side, more than a change remembers at once.
  for (int c = 1; c <= 12; ++c) {
    // Each column gets its own red level, and even columns also get a number format with (c % 5)
    // decimals.
    sheet.setBackground(Block(c, 1, c, 3), Rgb{static_cast<std::uint8_t>(c), 0, 0});
    if (c % 2 == 0) sheet.setFormat(Block(c, 1, c, 3), NumberCell(c % 5));
  }
  sheet.setBold(Block(1, 2, 12, 3), true);
  sheet.setOutline(Block(1, 1, 12, 3));
  for (int c = 1; c <= 12; ++c) {
    SCOPED_TRACE(c);
    for (int r = 1; r <= 3; ++r) {
      EXPECT_EQ(sheet.background(c, r), (Rgb{static_cast<std::uint8_t>(c), 0, 0}));
      EXPECT_EQ(sheet.bold(c, r), r > 1);
      EXPECT_EQ(sheet.type(c, r), c % 2 == 0 ? CellType::Number : CellType::Edit);
      // Only the outer edges of the 12 by 3 block are drawn. For example, (1,1) gets Left|Top,
      // (12,3) gets Right|Bottom, and (6,2) gets none.
      const std::uint8_t expected = (c == 1 ? BorderLeft : 0) | (c == 12 ? BorderRight : 0) |
                                    (r == 1 ? BorderTop : 0) | (r == 3 ? BorderBottom : 0);
      EXPECT_EQ(sheet.borders(c, r), expected) << r;
    }
  }
  // A block of one cell, one column and one row: every side that is an edge.
  sheet.clearBorders(Block(1, 1, 12, 3));
  sheet.setOutline(Block(5, 2));
  EXPECT_EQ(sheet.borders(5, 2), BorderAll);
  sheet.setOutline(Block(7, 1, 7, 3));
  EXPECT_EQ(sheet.borders(7, 2), BorderLeft | BorderRight);
  sheet.setOutline(Block(9, 3, 11, 3));
  EXPECT_EQ(sheet.borders(10, 3), BorderTop | BorderBottom);
  EXPECT_EQ(sheet.borders(6, 2), BorderNone);
}

TEST(SheetStorage, AFormatIsGivenBackExactlyAndCanBeSetFromTheSheetItself) {
  Sheet sheet(3, 2);
  // These are checked with signbit and isnan, because == cannot tell -0.0 from 0.0 and NaN never
  // compares equal.
  sheet.setFormat(Block(1, 1), NumberCell(2, -0.0, std::nan("")));
  const CellFormat& held = sheet.format(1, 1);
  EXPECT_TRUE(std::signbit(held.min));
  EXPECT_TRUE(std::isnan(held.max));
  // The cell's own format given back while the sheet makes new looks.
  sheet.setBackground(Block(2, 1, 3, 2), RgbGrey);
  // held refers into the sheet itself, and its block includes (1,1). Every cell is still expected
  // to end with 2 decimals and a NaN max.
  sheet.setFormat(Block(1, 1, 3, 2), held);
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(sheet.format(c, 2).decimals, 2);
    EXPECT_TRUE(std::isnan(sheet.format(c, 2).max));
  }
  EXPECT_EQ(sheet.background(3, 2), RgbGrey);
  // setFormat leaves backgrounds alone: (3,2) stays grey and (1,2) keeps the white default.
  EXPECT_EQ(sheet.background(1, 2), RgbWhite);
}

TEST(SheetStorage, AnEmptiedSheetGrowsFreshCells) {
  Sheet sheet(3, 3);
  sheet.setFormat(Block(1, 1, 3, 3), TextCell(4));
  sheet.setForeground(Block(1, 1, 3, 3), RgbRed);
  sheet.setGridLines(Block(1, 1, 3, 3));
  sheet.setText(2, 2, "abcd");
  // Going down to zero rows and back up must not revive the old text cell, red text or grid lines.
  // Each regrown cell reads as an Edit cell with black text, no borders and no text.
  sheet.setRowCount(0);
  sheet.setRowCount(2);
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 2; ++r) {
      EXPECT_EQ(sheet.type(c, r), CellType::Edit);
      EXPECT_EQ(sheet.foreground(c, r), RgbBlack);
      EXPECT_EQ(sheet.borders(c, r), BorderNone);
      EXPECT_EQ(sheet.text(c, r), "");
    }
}

}  // namespace
}  // namespace girvane
