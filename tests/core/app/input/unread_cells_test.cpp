// Cells no store reads: the last fixed support's span, the stiffener
// spacings and rows beyond a member's panel count, the transverse-rib
// spacings beyond a registration's divisions and the grade cells of the R
// rows. Each is locked and empty, so that nothing typed there is thrown away
// and nothing emptied there holds a close up; the lock follows the count
// that decides it at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/input/box_girder_input.h"
#include "app/input/fixed_supports_input.h"
#include "app/input/input_frame.h"
#include "app/input/plate_girder_input.h"
#include "app/input/section_grid.h"
#include "app/input/stiffeners_input.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// Each cell of the block locked and empty, or each taking entries.
void ExpectUnread(const Sheet& sheet, const Block& block) {
  for (int row = block.row; row <= block.row2; ++row)
    for (int col = block.col; col <= block.col2; ++col) {
      EXPECT_TRUE(sheet.locked(col, row)) << col << "," << row;
      EXPECT_FALSE(sheet.takesEntries(col, row)) << col << "," << row;
      EXPECT_EQ(sheet.text(col, row), "") << col << "," << row;
    }
}
void ExpectRead(const Sheet& sheet, const Block& block) {
  for (int row = block.row; row <= block.row2; ++row)
    for (int col = block.col; col <= block.col2; ++col)
      EXPECT_TRUE(sheet.takesEntries(col, row)) << col << "," << row;
}

// Typed, pasted, cleared or cut: an unread cell stays empty and no close is
// held up by it.
void ExpectTakesNothing(Sheet& sheet, CellPos cell, OwnMeanings meanings = {}) {
  ScriptedUi ui;
  EXPECT_FALSE(sheet.enter(cell.col, cell.row, "25", ui));
  sheet.paste(Block(cell.col, cell.row), "25", ui);
  sheet.clear(Block(cell.col, cell.row));
  sheet.cut(Block(cell.col, cell.row));
  EXPECT_EQ(sheet.text(cell.col, cell.row), "");
  EXPECT_FALSE(sheet.emptiedByEntry(cell.col, cell.row));
  const CheckedGrid grids[] = {{&sheet, meanings}};
  EXPECT_FALSE(FindUnreadCell(grids).has_value());
  EXPECT_TRUE(ui.boxes().empty());
}

TEST(UnreadCells, TheLastSupportsSpanFollowsTheCount) {
  DataSet ds = testing::MakeSampleProject();
  const int count = ds.SupportCount;
  ASSERT_GE(count, 3);
  const auto row = [](int support) { return support + FixHeadingRows; };  // from 1
  Sheet sheet;
  NumberEntry first;
  SetSpreadInFix(ds, sheet);
  ReadInFix(ds, sheet, first);
  ExpectUnread(sheet, Block(FixColSpan, row(count)));
  ExpectRead(sheet, Block(FixColSpan, row(1), FixColSpan, row(count - 1)));
  ExpectTakesNothing(sheet, {FixColSpan, row(count)});

  // One support fewer: the new last one's span at once; back again, it
  // shows its stored span and takes entries.
  SetFixCount(ds, count - 1);
  SetSpreadInFix(ds, sheet);
  ExpectUnread(sheet, Block(FixColSpan, row(count - 1)));
  SetFixCount(ds, count);
  SetSpreadInFix(ds, sheet);
  ExpectRead(sheet, Block(FixColSpan, row(count - 1)));
  EXPECT_EQ(sheet.number(FixColSpan, row(count - 1)),
            ds.FixedSupports[static_cast<std::size_t>(count - 2)].Span);
  ExpectUnread(sheet, Block(FixColSpan, row(count)));

  // What the window shows is stored, and the close is not held up.
  ScriptedUi ui;
  ASSERT_TRUE(WriteInFix(ds, sheet, first, ui));
  EXPECT_TRUE(ui.boxes().empty());
}

TEST(UnreadCells, StiffenerPanelsBeyondTheCountFollowIt) {
  DataSet ds = testing::MakeSampleProject();
  Sheet widths;
  Sheet rows;
  PrepareStiffArrays(ds);
  SetSpreadInStiff(ds, widths, rows);
  ReadInStiff(ds, widths, rows);
  const int row = StiffHeadingRows + 1;
  const int up = StiffHeadingRows + 1;
  const int low = up + 1;
  const auto width = [](int panel) { return Stiff1ColFirstWidth + panel - 1; };
  const auto rowsCol = [](int panel) { return Stiff2ColFirstPanel + panel - 1; };
  ScriptedUi ui;
  for (int panels : {3, 1, 9, 2}) {
    SCOPED_TRACE(panels);
    ASSERT_TRUE(widths.enter(Stiff1ColPanels, row, std::to_string(panels), ui) ||
                widths.text(Stiff1ColPanels, row) == std::to_string(panels));
    StiffWidthsCellChanged(widths, rows, Stiff1ColPanels, row);
    ExpectRead(widths, Block(width(1), row, width(panels), row));
    ExpectRead(rows, Block(rowsCol(1), up, rowsCol(panels), low));
    if (panels == StiffMaxPanels) continue;
    ExpectUnread(widths, Block(width(panels + 1), row, width(StiffMaxPanels), row));
    ExpectUnread(rows, Block(rowsCol(panels + 1), up, rowsCol(StiffMaxPanels), low));
    ExpectTakesNothing(widths, {width(panels + 1), row}, StiffWidthsOwnMeanings);
    ExpectTakesNothing(rows, {rowsCol(StiffMaxPanels), low}, StiffRowsOwnMeanings);
  }
  // Typed into the panels in use, then the count lowered: the typed values
  // beyond it are gone from sight and from the store.
  ASSERT_TRUE(widths.enter(Stiff1ColPanels, row, "3", ui));
  StiffWidthsCellChanged(widths, rows, Stiff1ColPanels, row);
  ASSERT_TRUE(widths.enter(width(3), row, "2.5", ui));
  ASSERT_TRUE(rows.enter(rowsCol(3), up, "2", ui));
  ASSERT_TRUE(widths.enter(Stiff1ColPanels, row, "2", ui));
  StiffWidthsCellChanged(widths, rows, Stiff1ColPanels, row);
  ExpectUnread(widths, Block(width(3), row));
  ExpectUnread(rows, Block(rowsCol(3), up));
}

TEST(UnreadCells, TransverseRibSpacingsBeyondTheDivisionsFollowThem) {
  DataSet ds = testing::MakeSampleProject();
  ds.BridgeType = 2;
  ds.TRibCountUpper[0] = 1;
  Sheet main;
  Sheet ribs[4];
  const BoxGirderGrids grids{&main, {&ribs[0], &ribs[1]}, {&ribs[2], &ribs[3]}};
  SetSpreadInSectBG(ds, main);
  ResetSpreadInSectBGRib(ds, grids, 0);
  Sheet& trib = ribs[2];
  const int row = TRibRow(0);
  ScriptedUi ui;
  for (int n : {3, 9, 1, 4}) {
    SCOPED_TRACE(n);
    trib.enter(TRibColDivisions, row, std::to_string(n), ui);
    BGDivisionsChanged(trib, TRibColDivisions, row);
    // The n spacings the store reads take entries (the n-th on grey).
    ExpectRead(trib, Block(TRibColSpacing1, row, TRibColSpacing1 + n - 1, row));
    if (n == 9) continue;
    ExpectUnread(trib, Block(TRibColSpacing1 + n, row, TRibColumnCount, row));
    ExpectTakesNothing(trib, {TRibColumnCount, row}, TRibOwnMeanings);
  }
}

TEST(UnreadCells, TheGradesOfTheRRowsTakeNoEntry) {
  DataSet ds = testing::MakeSampleProject();
  {
    Sheet plate;
    SetSpreadInSectIG(ds, plate);
    ReadInSectIG(ds, plate, 0);
    for (int col : {IGColGradeUpper, IGColGradeLower, IGColGradeWeb}) {
      ExpectRead(plate, Block(col, SectRowL(0)));
      ExpectUnread(plate, Block(col, SectRowR(0)));
      ExpectTakesNothing(plate, {col, SectRowR(0)}, IGOwnMeanings);
    }
  }
  ds.BridgeType = 2;
  Sheet box;
  Sheet ribs[4];
  const BoxGirderGrids grids{&box, {&ribs[0], &ribs[1]}, {&ribs[2], &ribs[3]}};
  BoxGirderCounts counts;
  SetSpreadInSectBG(ds, box);
  ReadInSectBG(ds, grids, counts, 0);
  for (int col : {BGColGradeUpper, BGColGradeLower, BGColGradeWeb}) {
    ExpectRead(box, Block(col, SectRowL(0)));
    ExpectUnread(box, Block(col, SectRowR(0)));
    ExpectTakesNothing(box, {col, SectRowR(0)}, BGOwnMeanings);
  }
}

}  // namespace
}  // namespace girvane
