// The frame's rule before any store: a grid cell that holds a pasted text
// its store cannot read as a number refuses the store, named by its row and
// its column as the grid shows them.
#include "app/input/input_frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/input/members_input.h"
#include "app/input/node_loads_input.h"
#include "app/input/plate_girder_input.h"
#include "app/input/section_grid.h"
#include "app/input/step_assist_input.h"
#include "app/input/step_table_input.h"
#include "app/input/stiffeners_input.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

std::string Message(const std::string& row, const std::string& column, const std::string& text) {
  return row + "の「" + column + "」に数値として読めない値（" + text +
         "）が貼り付けられています。数値を入力し直して下さい。";
}

// Every grid of one kind laid out for the sample, a text pasted into one
// cell: the message names the row by its leading cells and the column by
// its heading texts, as the grid shows them.
TEST(InputFrameUnreadPaste, TheMessageNamesTheRowAndTheColumnAsTheGridShowsThem) {
  struct Case {
    const char* what;
    std::function<void(DataSet&, Sheet&)> layOut;
    CellPos cell;
    const char* pasted;
    std::string message;
  };
  const Case cases[] = {
      {"a new counterweight",
       [](DataSet& ds, Sheet& s) {
         SetWeightCount(ds, 1);
         SetSpreadInWeight(ds, s);
       },
       {NodeLoadColValue, 4},
       "1,234.5",
       Message("No=1", "ウェイト重量W[kN]", "1,234.5")},
      {"a new step row",
       [](DataSet& ds, Sheet& s) {
         SetStepTableCount(ds, 3);
         SetSpreadInStepManual(ds, s);
       },
       {StepColFeed, 5},
       "12,5",
       Message("STEP=3", "送り量[ｍ]", "12,5")},
      {"a member length",
       [](DataSet& ds, Sheet& s) { SetSpreadInFrame(ds, s); },
       {FrameColLength, 4},
       "１０ｍ",
       Message("格点間番号=2", "格点間距離[m]", "１０ｍ")},
      {"a panel count",
       [](DataSet& ds, Sheet& s) {
         Sheet rows;
         PrepareStiffArrays(ds);
         SetSpreadInStiff(ds, s, rows);
       },
       {Stiff1ColPanels, 3},
       "abc",
       Message("部材=1 N1-N2", "パネル数", "abc")},
      {"a member's lower stiffener row, continuing the upper one",
       [](DataSet& ds, Sheet& s) {
         Sheet widths;
         PrepareStiffArrays(ds);
         SetSpreadInStiff(ds, widths, s);
       },
       {Stiff2ColFirstPanel, 6},
       "-",
       Message("部材=2 N2-N3 下側段数", "小パネ1", "-")},
      {"a section's R end, continuing its L end",
       [](DataSet& ds, Sheet& s) {
         ds.GirderHeightMode = 1;
         SetSpreadInSectIG(ds, s);
         ReadInSectIG(ds, s, 0);
       },
       {IGColBfu, SectRowR(0)},
       "x",
       Message("断面=径間部1 主桁 R", "U-Bfu[mm]", "x")},
      {"a state of the step input assist, whose number column has no heading",
       [](DataSet& ds, Sheet& s) {
         SetStepTableCount(ds, 2);
         ds.StepInData.resize(3);
         SetSpreadAssistFix(ds, s);
       },
       {StepAssistFirstItemColumn, StepAssistHeadingRows + 2},
       "○",
       Message("2行目", "1ベント1", "○")},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    DataSet ds = testing::MakeSampleProject();
    Sheet sheet;
    k.layOut(ds, sheet);
    ScriptedUi ui;
    sheet.paste(Block(k.cell.col, k.cell.row), k.pasted, ui);
    ASSERT_TRUE(sheet.holdsUnreadPaste(k.cell.col, k.cell.row));
    const Sheet* sheets[] = {&sheet};
    const std::optional<UnreadPaste> at = RefuseUnreadPaste(sheets, ui);
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->sheet, 0u);
    EXPECT_EQ(at->cell, k.cell);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text, k.message);
    EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
    EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
  }
}

// The first cell a store would read, sheet by sheet and row by row; cells
// the user cannot see or retype do not hold the store up.
TEST(InputFrameUnreadPaste, TheFirstShownCellTheUserCanRetypeIsNamed) {
  ScriptedUi ui;
  Sheet hidden(4, 4);
  hidden.setFormat(Block(1, 1, 4, 4), NumberCell(2));
  hidden.paste(Block(1, 1), "a\tb\nc\td\n", ui);
  hidden.setColumnHidden(1, true);      // a: its column hidden
  hidden.setRowHidden(2, true);         // c, d: their row hidden
  hidden.setLocked(Block(2, 1), true);  // b: locked
  Sheet named(3, 3);
  named.setFormat(Block(1, 1, 3, 3), IntegerCell());
  named.setFormat(Block(2, 1, 2, 3), TextCell(0));
  named.paste(Block(1, 2), "7\ttext\tx\ny\n", ui);
  const Sheet* both[] = {&hidden, &named};
  std::optional<UnreadPaste> at = FindUnreadPaste(both);
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(at->sheet, 1u);
  EXPECT_EQ(at->cell, (CellPos{3, 2}));  // before y in the row below

  // Retyped, the next one; emptied, none.
  ASSERT_TRUE(named.enter(3, 2, "3", ui));
  at = FindUnreadPaste(both);
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(at->cell, (CellPos{1, 3}));
  named.clear(Block(1, 3));
  EXPECT_FALSE(FindUnreadPaste(both).has_value());
  EXPECT_FALSE(RefuseUnreadPaste(both, ui).has_value());
  EXPECT_TRUE(ui.boxes().empty());
}

}  // namespace
}  // namespace girvane
