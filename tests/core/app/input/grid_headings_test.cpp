#include "app/input/grid_headings.h"

#include <gtest/gtest.h>

namespace girvane {
namespace {

void ExpectHeadingCell(const Sheet& s, int col, int row, const char* text, Rgb background) {
  SCOPED_TRACE(::testing::Message() << "column " << col << ", row " << row);
  EXPECT_EQ(s.text(col, row), text);
  EXPECT_EQ(s.type(col, row), CellType::Static);
  EXPECT_EQ(s.background(col, row), background);
  EXPECT_EQ(s.hAlign(col, row), HAlign::Center);
}

TEST(GridHeadings, TwoRowsOfTextsOverTheirColumnsStayInPlace) {
  Sheet s;
  s.setColumnCount(3);
  s.setRowCount(6);
  s.setColumnWidth(3, 7.5);
  const GridHeading headings[] = {{"No", "", 4}, {"間隔", "L[m]", 12}, {"勾配", "S[%]", 0}};
  LayOutHeadings(s, headings);
  EXPECT_EQ(s.frozenRows(), 2);
  ExpectHeadingCell(s, 1, 1, "No", RgbGrey);
  ExpectHeadingCell(s, 1, 2, "", RgbGrey);
  ExpectHeadingCell(s, 2, 1, "間隔", RgbGrey);
  ExpectHeadingCell(s, 2, 2, "L[m]", RgbGrey);
  ExpectHeadingCell(s, 3, 2, "S[%]", RgbGrey);
  EXPECT_EQ(s.columnWidth(1), 4);
  EXPECT_EQ(s.columnWidth(2), 12);
  EXPECT_EQ(s.columnWidth(3), 7.5);  // a width of 0 leaves the column's own
  // The rows below are not headings.
  EXPECT_NE(s.type(1, 3), CellType::Static);
  EXPECT_NE(s.background(2, 3), RgbGrey);
}

TEST(GridHeadings, ThreeRowsOfTexts) {
  Sheet s;
  s.setColumnCount(2);
  s.setRowCount(4);
  const GridHeading3 headings[] = {{{"No", "", ""}, 4}, {{"ステージ", "からの高さ", "Ｈ[mm]"}, 11}};
  LayOutHeadings(s, headings);
  EXPECT_EQ(s.frozenRows(), 3);
  ExpectHeadingCell(s, 2, 1, "ステージ", RgbGrey);
  ExpectHeadingCell(s, 2, 2, "からの高さ", RgbGrey);
  ExpectHeadingCell(s, 2, 3, "Ｈ[mm]", RgbGrey);
  ExpectHeadingCell(s, 1, 3, "", RgbGrey);
  EXPECT_EQ(s.columnWidth(2), 11);
  EXPECT_NE(s.type(1, 4), CellType::Static);
}

TEST(GridHeadings, HeadingCellsInAnotherColour) {
  Sheet s;
  s.setColumnCount(3);
  s.setRowCount(3);
  const Rgb light{224, 224, 224};
  SetHeadingCells(s, 2, 1, light);
  s.setText(2, 1, "終格点");
  EXPECT_EQ(s.frozenRows(), 1);
  ExpectHeadingCell(s, 2, 1, "終格点", light);
  EXPECT_NE(s.type(3, 1), CellType::Static);
  EXPECT_NE(s.type(1, 2), CellType::Static);
}

}  // namespace
}  // namespace girvane
