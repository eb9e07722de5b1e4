/*
 * Tests the helpers that lay out and read grid headings. LayOutHeadings writes two or three
 * heading rows with widths, and SetHeadingCells marks a heading block in a given colour.
 * ColumnHeadingText names a column from its heading rows, and RowHeadingText names a row from its
 * number or naming cells. A sweep over every input grid of the sample checks that each layout
 * leaves its heading rows frozen, static, grey and mostly named.
 */
#include "app/input/grid_headings.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/input/blocks_input.h"
#include "app/input/box_girder_input.h"
#include "app/input/fixed_supports_input.h"
#include "app/input/general_section_input.h"
#include "app/input/members_input.h"
#include "app/input/node_loads_input.h"
#include "app/input/plate_girder_input.h"
#include "app/input/section_placeholders_input.h"
#include "app/input/sections_input.h"
#include "app/input/stage_input.h"
#include "app/input/step_assist_input.h"
#include "app/input/step_table_input.h"
#include "app/input/stiffeners_input.h"
#include "app/input/web_panels_input.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

// SCOPED_TRACE tags each failure with the cell, since the callers check many cells in a row.
void ExpectHeadingCell(const Sheet& s, int col, int row, const char* text, Rgb background) {
  SCOPED_TRACE(::testing::Message() << "column " << col << ", row " << row);
  EXPECT_EQ(s.text(col, row), text);
  EXPECT_EQ(s.type(col, row), CellType::Static);
  EXPECT_EQ(s.background(col, row), background);
  EXPECT_EQ(s.hAlign(col, row), HAlign::Center);
}

// Each GridHeading is a top text, a bottom text and a width for one column. Row 3 stays an
// ordinary row, and a width of 0 keeps the width set before.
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

// GridHeading3 carries three texts per column, so three rows freeze; row 4 is the first ordinary
// row.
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

// The heading block covers columns 1 to 2 of row 1 only, in the given colour. Column 3 and row 2
// stay ordinary, and text set afterwards keeps the heading format.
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

// Every input grid of the sample: its heading rows over all its columns are
// static and stay in place, grey, and centred where the grid does not split a
// heading over two cells; most columns have a heading text.
TEST(GridHeadings, EveryInputGridHasItsHeadingRows) {
  // rows is the grid's number of heading rows. centred is false for the section grids, whose
  // headings are split over two cells and so are not centred.
  struct Case {
    std::string grid;
    std::function<void(DataSet&, Sheet&)> layOut;
    int rows;
    bool centred;
  };
  testing::ScriptedUi ui;
  std::vector<Case> cases = {
      {"members", [](DataSet& ds, Sheet& s) { SetSpreadInFrame(ds, s); }, 2, true},
      {"sections", [](DataSet& ds, Sheet& s) { SetSpreadInSect(ds, s); }, 2, true},
      {"blocks", [](DataSet& ds, Sheet& s) { SetSpreadInBlock(ds, s); }, 2, true},
      {"fixed supports", [](DataSet& ds, Sheet& s) { SetSpreadInFix(ds, s); }, 2, true},
      {"stage", [](DataSet& ds, Sheet& s) { SetSpreadInStage(ds, s); }, 2, true},
      {"carriages", [](DataSet& ds, Sheet& s) { SetSpreadInMove(ds, s); }, 3, true},
      {"counterweights", [](DataSet& ds, Sheet& s) { SetSpreadInWeight(ds, s); }, 3, true},
      {"step table", [](DataSet& ds, Sheet& s) { SetSpreadInStepManual(ds, s); }, 2, true},
      {"step assist", [](DataSet& ds, Sheet& s) { SetSpreadAssistFix(ds, s); }, 2, true},
      {"stiffener widths",
       [](DataSet& ds, Sheet& s) {
         // The stiffener layout fills a widths grid and a rows grid together; the grid not under
         // test is a scratch sheet.
         Sheet rows;
         PrepareStiffArrays(ds);
         SetSpreadInStiff(ds, s, rows);
       },
       2, true},
      {"stiffener rows",
       [](DataSet& ds, Sheet& s) {
         Sheet widths;
         PrepareStiffArrays(ds);
         SetSpreadInStiff(ds, widths, s);
       },
       2, true},
      {"plate girder", [](DataSet& ds, Sheet& s) { SetSpreadInSectIG(ds, s); }, 3, false},
      {"box girder", [](DataSet& ds, Sheet& s) { SetSpreadInSectBG(ds, s); }, 3, false},
      {"general section", [](DataSet& ds, Sheet& s) { SetSpreadInSectOG(ds, s); }, 3, false},
      {"simplified section", [](DataSet& ds, Sheet& s) { SetSpreadInSectALLG(ds, s); }, 3, false},
  };
  // Each web-panel tab is checked alone: its slot points at s and the other slots at scratch
  // sheets, and the tabs are designed before being filled.
  for (int tab = 0; tab < WebPanelTabs; ++tab)
    cases.push_back({"web panels tab " + std::to_string(tab),
                     [tab](DataSet& ds, Sheet& s) {
                       std::array<Sheet, WebPanelTabs> others;
                       WebPanelSheets grids;
                       for (int i = 0; i < WebPanelTabs; ++i) grids[i] = i == tab ? &s : &others[i];
                       DesignWebPanelSheets(grids);
                       SetSpreadInWebCond2(ds, grids);
                     },
                     3, true});
  // The box girder grids are the main grid, then a longitudinal pair and a transverse pair; s
  // takes the first slot of the pair under test. The longitudinal grid has one heading row, the
  // transverse two.
  for (int rib = 0; rib < 2; ++rib)
    cases.push_back({rib == 0 ? "longitudinal ribs" : "transverse ribs",
                     [rib](DataSet& ds, Sheet& s) {
                       std::array<Sheet, 4> others;
                       BoxGirderGrids grids{&others[0],
                                            {rib == 0 ? &s : &others[1], &others[1]},
                                            {rib == 1 ? &s : &others[2], &others[3]}};
                       ResetSpreadInSectBGRib(ds, grids, 0);
                     },
                     rib == 0 ? 1 : 2, true});

  for (const Case& k : cases) {
    SCOPED_TRACE(k.grid);
    // Each grid starts from a fresh sample with heights considered and one stage with two stage
    // records, so no case sees another's changes.
    DataSet ds = testing::MakeSampleProject();
    ds.ConsiderHeight = 1;
    ds.StageCount = 1;
    ds.StageData.assign(2, StageRecord{});
    Sheet s;
    k.layOut(ds, s);
    ASSERT_GT(s.columnCount(), 1);
    ASSERT_GE(s.rowCount(), k.rows);
    EXPECT_EQ(s.frozenRows(), k.rows);
    int named = 0;
    // A column counts as named when any of its heading rows holds text.
    for (int col = 1; col <= s.columnCount(); ++col) {
      bool hasText = false;
      for (int row = 1; row <= k.rows; ++row) {
        hasText = hasText || !s.text(col, row).empty();
        SCOPED_TRACE(::testing::Message() << "column " << col << ", row " << row);
        EXPECT_EQ(s.type(col, row), CellType::Static);
        EXPECT_EQ(s.background(col, row), RgbGrey);
        if (k.centred) {
          EXPECT_EQ(s.hAlign(col, row), HAlign::Center);
        }
      }
      if (hasText) ++named;
    }
    // More than half must be named, e.g. 5 columns need at least 3.
    EXPECT_GT(named, s.columnCount() / 2);
  }
}

// A column is named as the grid shows it: its heading rows top to bottom,
// a row left out where a row below repeats it (an item's number over its
// name), Latin words of different rows kept apart.
TEST(GridHeadings, AColumnIsNamedAsItsHeadingRowsShowIt) {
  struct Case {
    const char* what;
    std::function<void(DataSet&, Sheet&)> layOut;
    int col;
    const char* name;
  };
  // A step table of 2 with 3 StepInData records, the count plus one.
  const auto assist = [](DataSet& ds, Sheet& s) {
    SetStepTableCount(ds, 2);
    ds.StepInData.resize(3);
    SetSpreadAssistFix(ds, s);
  };
  // Two heading rows over several columns, one span over them.
  const auto own3 = [](std::vector<std::string> top, std::vector<std::string> bottom,
                       HeadingSpan span) {
    // Builds a grid with one column per top text, two heading rows over one body row, then joins
    // the headings as span gives.
    return [top, bottom, span](DataSet&, Sheet& s) {
      s.setColumnCount(static_cast<int>(top.size()));
      s.setRowCount(3);
      SetHeadingCells(s, s.columnCount(), 2);
      for (std::size_t c = 0; c < top.size(); ++c) {
        s.setText(static_cast<int>(c) + 1, 1, top[c]);
        s.setText(static_cast<int>(c) + 1, 2, bottom[c]);
      }
      JoinHeadings(s, {&span, 1});
    };
  };
  const auto own = [](std::vector<std::string> rows) {
    // Builds one column with as many heading rows as texts and one body row below.
    return [rows](DataSet&, Sheet& s) {
      s.setColumnCount(1);
      s.setRowCount(static_cast<int>(rows.size()) + 1);
      SetHeadingCells(s, 1, static_cast<int>(rows.size()));
      for (std::size_t r = 0; r < rows.size(); ++r) s.setText(1, static_cast<int>(r) + 1, rows[r]);
    };
  };
  // The names show the rules traced. "11" over "1" keeps both because the lower only begins with
  // the upper. "W1" twice is kept once, empty rows are skipped, and no text at all falls back to
  // the column-number name. Stiff1ColFirstWidth + 9 - 1 is the ninth width column.
  const Case cases[] = {
      {"two rows of a word and its unit", [](DataSet& ds, Sheet& s) { SetSpreadInFrame(ds, s); },
       FrameColWeight, "分布荷重[kN/m]"},
      {"a word over a symbol", [](DataSet& ds, Sheet& s) { SetSpreadInSectIG(ds, s); }, IGColHw,
       "Web Hw[mm]"},
      {"a heading's first piece over a symbol",
       [](DataSet& ds, Sheet& s) { SetSpreadInSectIG(ds, s); }, IGColBfu, "U-Flg Bfu[mm]"},
      {"a heading's last piece over a symbol",
       [](DataSet& ds, Sheet& s) { SetSpreadInSectBG(ds, s); }, BGColTru, "U-Rib Tru[mm]"},
      {"a heading over a group of columns, with a note",
       [](DataSet& ds, Sheet& s) {
         Sheet rows;
         PrepareStiffArrays(ds);
         SetSpreadInStiff(ds, s, rows);
       },
       Stiff1ColFirstWidth + 9 - 1, "補剛材間隔9"},
      {"an item's number over its name", assist, StepAssistFirstItemColumn, "ベント1"},
      {"an item's number over a name of its own", assist, StepAssistFirstItemColumn + 2, "3 A1"},
      {"a carriage", own({"2", "台車2"}), 1, "台車2"},
      {"a number the row below only begins with", own({"11", "1"}), 1, "11 1"},
      {"the same text twice", own({"W1", "W1"}), 1, "W1"},
      {"rows left empty", own({"", "高さ", ""}), 1, "高さ"},
      {"no heading text", own({"", ""}), 1, "1列目"},
      {"a heading over columns, its note in brackets left out",
       own3({"間隔", "[m]", "(未入力時", "は等間隔)"}, {"1", "2", "3", "4"}, {1, 1, 4}), 3,
       "間隔[m]3"},
      {"pieces of a heading over the column, read as one",
       own3({"上ﾌﾗ", "ﾝｼﾞ"}, {"板厚", "逃げ"}, {1, 1, 2}), 2, "上ﾌﾗﾝｼﾞ逃げ"},
      {"a column outside the heading", own3({"上ﾌﾗ", "ﾝｼﾞ", "幅"}, {"", "", ""}, {1, 1, 2}), 3,
       "幅"},
      {"a note in a cell of its own stays", own3({"高さ補正"}, {"(＞0)"}, {2, 1, 1}), 1,
       "高さ補正(＞0)"},
  };
  // Each case lays out a fresh sample before asking for the column's name.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    DataSet ds = testing::MakeSampleProject();
    Sheet s;
    k.layOut(ds, s);
    EXPECT_EQ(ColumnHeadingText(s, k.col), k.name);
  }
}

// A row without a number continues the record above it; a row that names
// itself by a cell of its own is named by that cell under its column's
// heading, or by its own name while the cell is blank, until the naming is
// taken away or the row count drops the row.
TEST(GridHeadings, ARowNamesItselfByACellOfItsOwn) {
  // Rows 1 and 2 are headings; rows 3 to 5 are records.
  Sheet s;
  s.setColumnCount(3);
  s.setRowCount(5);
  const GridHeading headings[] = {{"No", "", 0}, {"名称", "", 0}, {"値", "", 0}};
  LayOutHeadings(s, headings);
  // Row 3 carries number 1; rows 4 and 5 get number cells with 0 that are then emptied, so both
  // continue row 3 and read "No=1".
  SetRowNumberCell(s, 1, 3, 1);
  for (int row = 4; row <= 5; ++row) SetRowNumberCell(s, 1, row, 0);
  s.setText(1, 4, "");
  s.setText(1, 5, "");
  s.setFormat(Block(2, 3, 2, 5), TextCell(5));
  s.setText(2, 5, "E1");
  EXPECT_EQ(RowHeadingText(s, 4), "No=1");
  EXPECT_EQ(RowHeadingText(s, 5), "No=1");

  // Naming row 5 by column 2 gives the heading with the cell's text. A blank or all-space cell
  // falls back to the given name, and column 0 takes the naming away.
  s.setRowNaming(5, 2, "終点");
  EXPECT_EQ(RowHeadingText(s, 5), "名称=E1");
  EXPECT_EQ(RowHeadingText(s, 4), "No=1");
  for (const char* blank : {"", "  "}) {
    s.setText(2, 5, blank);
    EXPECT_EQ(RowHeadingText(s, 5), "終点") << "\"" << blank << "\"";
  }
  s.setRowNaming(5, 0);
  EXPECT_EQ(RowHeadingText(s, 5), "No=1");

  s.setRowNaming(5, 2, "終点");
  // Shrinking the rows drops row 5's naming, and growing again does not restore it. A column
  // beyond the 3 columns or a row beyond the 5 rows throws std::out_of_range.
  s.setRowCount(4);
  s.setRowCount(5);
  EXPECT_EQ(s.rowNaming(5).col, 0);
  EXPECT_THROW(s.setRowNaming(5, 4, "終点"), std::out_of_range);
  EXPECT_THROW(s.setRowNaming(6, 2, "終点"), std::out_of_range);
}

}  // namespace
}  // namespace girvane
