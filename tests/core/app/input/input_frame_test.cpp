// The frame's rule before any store: a grid cell that holds a pasted text
// its store cannot read as a number, a typed one in a plain cell read as a
// number, or a number cell the user emptied refuses the store, named by its
// row and its column as the grid shows them, unless the grid's store gives
// that entry a meaning of its own.
#include "app/input/input_frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/input/box_girder_input.h"
#include "app/input/general_section_input.h"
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
       Message("部材=2 N2-N3 下側段数", "小パネル番号1", "-")},
      {"a section's R end, continuing its L end",
       [](DataSet& ds, Sheet& s) {
         ds.GirderHeightMode = 1;
         SetSpreadInSectIG(ds, s);
         ReadInSectIG(ds, s, 0);
       },
       {IGColBfu, SectRowR(0)},
       "x",
       Message("断面=径間部1 主桁 R", "U-Flg Bfu[mm]", "x")},
      {"a state of the step input assist, whose number column has no heading",
       [](DataSet& ds, Sheet& s) {
         SetStepTableCount(ds, 2);
         ds.StepInData.resize(3);
         SetSpreadAssistFix(ds, s);
       },
       {StepAssistFirstItemColumn, StepAssistHeadingRows + 2},
       "○",
       Message("2行目", "ベント1", "○")},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    DataSet ds = testing::MakeSampleProject();
    Sheet sheet;
    k.layOut(ds, sheet);
    ScriptedUi ui;
    sheet.paste(Block(k.cell.col, k.cell.row), k.pasted, ui);
    ASSERT_TRUE(sheet.holdsUnreadPaste(k.cell.col, k.cell.row));
    const CheckedGrid grids[] = {{&sheet}};
    const std::optional<UnreadCell> at = RefuseUnreadCell(grids, ui);
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->sheet, 0u);
    EXPECT_EQ(at->cell, k.cell);
    EXPECT_EQ(at->why, UnreadWhy::Pasted);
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
  const CheckedGrid both[] = {{&hidden}, {&named}};
  std::optional<UnreadCell> at = FindUnreadCell(both);
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(at->sheet, 1u);
  EXPECT_EQ(at->cell, (CellPos{3, 2}));  // before y in the row below

  // Retyped, the next one; emptied, the same cell for its want of a number;
  // retyped, none.
  ASSERT_TRUE(named.enter(3, 2, "3", ui));
  at = FindUnreadCell(both);
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(at->cell, (CellPos{1, 3}));
  named.clear(Block(1, 3));
  at = FindUnreadCell(both);
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(at->cell, (CellPos{1, 3}));
  EXPECT_EQ(at->why, UnreadWhy::Emptied);
  ASSERT_TRUE(named.enter(1, 3, "4", ui));
  EXPECT_FALSE(FindUnreadCell(both).has_value());
  EXPECT_FALSE(RefuseUnreadCell(both, ui).has_value());
  EXPECT_TRUE(ui.boxes().empty());
}

std::string NoNumber(const std::string& row, const std::string& column) {
  return row + "の「" + column + "」に数値が入力されていません。数値を入力して下さい。";
}

// A number cell the user emptied, or a plain cell read as a number holding a
// typed text, in the grids of the sample: named like a pasted text, unless
// the grid's store gives that entry a meaning of its own.
TEST(InputFrameUnreadCell, AnEmptiedOrTypedCellIsNamedUnlessItsGridGivesItAMeaning) {
  struct Case {
    const char* what;
    std::function<void(DataSet&, Sheet&)> layOut;
    OwnMeanings meanings;
    CellPos cell;
    const char* typed;    // nullptr: the cell cleared
    std::string message;  // empty: the store may go on
  };
  const auto members = [](DataSet& ds, Sheet& s) {
    ds.WeightPerMember = 1;
    SetSpreadInFrame(ds, s);
    ReadInFrame(ds, s);
  };
  const auto plate = [](DataSet& ds, Sheet& s) {
    ds.GirderHeightMode = 1;
    SetSpreadInSectIG(ds, s);
    ReadInSectIG(ds, s, 0);
  };
  const auto box = [](DataSet& ds, Sheet& s) {
    ds.BridgeType = 2;
    ds.GirderHeightMode = 1;
    SetSpreadInSectBG(ds, s);
    Sheet ribs[4];
    BoxGirderGrids grids{&s, {&ribs[0], &ribs[1]}, {&ribs[2], &ribs[3]}};
    BoxGirderCounts counts;
    ReadInSectBG(ds, grids, counts, 0);
  };
  const auto general = [](DataSet& ds, Sheet& s) {
    SetSpreadInSectOG(ds, s);
    ReadInSectOG(ds, s);
  };
  const auto assist = [](DataSet& ds, Sheet& s) {
    SetStepTableCount(ds, 2);
    ds.StepInData.resize(3);
    SetSpreadAssistFix(ds, s);
  };
  const auto widths = [](DataSet& ds, Sheet& s) {
    Sheet rows;
    PrepareStiffArrays(ds);
    SetSpreadInStiff(ds, s, rows);
    ReadInStiff(ds, s, rows);
  };
  const int l = SectRowL(0), r = SectRowR(0);
  const CellPos state{StepAssistFirstItemColumn, StepAssistHeadingRows + 2};
  const Case cases[] = {
      {"a member's distributed load",
       members,
       {},
       {FrameColWeight, FrameHeadingRows + 3},
       nullptr,
       NoNumber("格点間番号=3", "分布荷重[kN/m]")},
      {"a member's distributed load, typed empty",
       members,
       {},
       {FrameColWeight, FrameHeadingRows + 3},
       "",
       NoNumber("格点間番号=3", "分布荷重[kN/m]")},
      {"a plate girder's upper flange width",
       plate,
       IGOwnMeanings,
       {IGColBfu, l},
       nullptr,
       NoNumber("断面=径間部1 主桁 L", "U-Flg Bfu[mm]")},
      {"a plate girder's web height: not given", plate, IGOwnMeanings, {IGColHw, l}, nullptr, ""},
      {"a plate girder's fixed distance: not given",
       plate,
       IGOwnMeanings,
       {IGColLl, l},
       nullptr,
       ""},
      {"a plate girder's R end: the L end's", plate, IGOwnMeanings, {IGColTw, r}, nullptr, ""},
      {"a box girder's effective width at L: the whole width",
       box,
       BGOwnMeanings,
       {BGColEfu, l},
       nullptr,
       ""},
      {"a box girder's effective width at R",
       box,
       BGOwnMeanings,
       {BGColEfu, r},
       nullptr,
       NoNumber("断面=径間部1 主桁 R", "U-Flg Efu[mm]")},
      {"a box girder's web thickness",
       box,
       BGOwnMeanings,
       {BGColTw, l},
       nullptr,
       NoNumber("断面=径間部1 主桁 L", "Web Tw[mm]")},
      {"a general section's height correction",
       general,
       OGOwnMeanings,
       {OGColHeightCorrection, l},
       nullptr,
       NoNumber("断面=径間部1 主桁", "Web高さ補正(＞0)")},
      {"a stiffener panel width: an equal share",
       widths,
       StiffWidthsOwnMeanings,
       {Stiff1ColFirstWidth, StiffHeadingRows + 1},
       nullptr,
       ""},
      {"a typed text in a state of the step input assist: absent", assist, StepAssistOwnMeanings,
       state, "x", ""},
      {"a decimal comma typed in a plate girder's web height: not the empty one's meaning",
       plate,
       IGOwnMeanings,
       {IGColHw, l},
       "2,5",
       "断面=径間部1 主桁 Lの「Web Hw[mm]」に数値として読めない値（2,5）が入力されています。"
       "数値を入力し直して下さい。"},
      {"a thousands separator typed in a member's length",
       members,
       {},
       {FrameColLength, FrameHeadingRows + 3},
       "2,500",
       "格点間番号=3の「格点間距離[m]」に数値として読めない値（2,500）が入力されています。"
       "数値を入力し直して下さい。"},
      {"a typed text in a plain cell read as a number without a meaning",
       assist,
       {},
       state,
       "x",
       "2行目の「ベント1」に数値として読めない値（x）が入力されています。数値を入力し直して下さい"
       "。"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    DataSet ds = testing::MakeSampleProject();
    Sheet sheet;
    k.layOut(ds, sheet);
    ScriptedUi ui;
    ASSERT_TRUE(sheet.takesEntries(k.cell.col, k.cell.row));
    // A cell the window shows empty (an R end like its L end) is given a
    // number first, as a user does.
    if (!sheet.holdsNumber(k.cell.col, k.cell.row)) {
      ASSERT_TRUE(sheet.enter(k.cell.col, k.cell.row, "12", ui));
    }
    if (k.typed == nullptr) {
      sheet.clear(Block(k.cell.col, k.cell.row));
    } else {
      ASSERT_TRUE(sheet.enter(k.cell.col, k.cell.row, k.typed, ui));
    }
    const CheckedGrid grids[] = {{&sheet, k.meanings}};
    const std::optional<UnreadCell> at = RefuseUnreadCell(grids, ui);
    if (k.message.empty()) {
      EXPECT_FALSE(at.has_value());
      EXPECT_TRUE(ui.boxes().empty());
      continue;
    }
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->cell, k.cell);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text, k.message);
    EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
    EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
  }
}

}  // namespace
}  // namespace girvane
