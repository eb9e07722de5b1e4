#include "app/input/members_input.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/input/grid_headings.h"
#include "app/input/input_frame.h"
#include "app/input/number_entry_refusal.h"
#include "app/input/overflow_cells.h"
#include "core/app/fake_project_files.h"
#include "model/init.h"
#include "sample_bridges.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// A new plate-girder project: the window opened, then n typed into the
// count box (which lays the grid out again without reading it).
struct FreshWindow {
  explicit FreshWindow(int members) {
    InitNewFile(ds);
    SetSpreadInFrame(ds, sheet);
    ReadInFrame(ds, sheet);
    SetFrameCount(ds, members);
    SetSpreadInFrame(ds, sheet);
  }
  void Enter(int col, int member, const std::string& text) {
    sheet.enter(col, member + 3, text, ui);
  }
  DataSet ds;
  Sheet sheet;
  ScriptedUi ui;
};

TEST(MembersInput, LengthsGivePositionsAndTotals) {
  FreshWindow w(3);
  w.Enter(FrameColLength, 0, "10");
  w.Enter(FrameColLength, 1, "20");
  w.Enter(FrameColLength, 2, "30");
  EXPECT_EQ(FrameLengthSum(w.ds, w.sheet), 60.0);
  EXPECT_EQ(w.ds.MemberTotalLength, 0.0);  // only the close stores it
  ASSERT_TRUE(CloseInFrame(w.ds, w.sheet, w.ui));
  const double starts[] = {0, 10, 30};
  const double ends[] = {10, 30, 60};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(w.ds.Members[i].XStart, starts[i]);
    EXPECT_EQ(w.ds.Members[i].XEnd, ends[i]);
    EXPECT_EQ(w.ds.Members[i].Kind, 2);  // no kind chosen: main girder
  }
  EXPECT_EQ(w.ds.MemberTotalLength, 60.0);
  EXPECT_EQ(w.ds.Members.size(), 5u);
  EXPECT_EQ(w.ds.StiffPanels.size(), 4u);
  EXPECT_TRUE(w.ui.boxes().empty());
}

TEST(MembersInput, KindsGiveTheMainGirderRunAndTheLengthSums) {
  struct Case {
    const char* name;
    std::vector<const char*> kinds;  // "" leaves the cell without a selection
    Long first, last;
    double before, main, after;
  };
  const Case cases[] = {
      {"nose connection main main nose",
       {"手延機", "連結構", "主桁", "主桁", "手延機"},
       2,
       3,
       3,
       7,
       5},
      {"a break ends the run", {"主桁", "手延機", "主桁"}, 0, 0, 0, 1, 5},
      {"no main girder", {"手延機", "連結構"}, 0, 0, 0, 1, 2},
      {"no kind chosen is a main girder", {"手延機", ""}, 1, 1, 1, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = static_cast<int>(c.kinds.size());
    FreshWindow w(n);
    for (int i = 0; i < n; ++i) {
      w.Enter(FrameColKind, i, c.kinds[i]);
      w.Enter(FrameColLength, i, std::to_string(i + 1));  // lengths 1, 2, 3, ...
    }
    ASSERT_TRUE(CloseInFrame(w.ds, w.sheet, w.ui));
    EXPECT_EQ(w.ds.MainGirderFirst, c.first);
    EXPECT_EQ(w.ds.MainGirderLast, c.last);
    EXPECT_EQ(w.ds.LengthBeforeMain, c.before);
    EXPECT_EQ(w.ds.MainGirderLength, c.main);
    EXPECT_EQ(w.ds.LengthAfterMain, c.after);
  }
}

TEST(MembersInput, CamberInMillimetresAndOnlyWithHeights) {
  for (Byte heights : {Byte{1}, Byte{0}}) {
    SCOPED_TRACE(heights);
    FreshWindow w(1);
    w.ds.ConsiderHeight = heights;
    SetSpreadInFrame(w.ds, w.sheet);
    EXPECT_EQ(w.sheet.columnHidden(FrameColCamber), heights == 0);
    w.Enter(FrameColLength, 0, "5");
    w.Enter(FrameColCamber, 0, "12.5");
    w.Enter(FrameColCamber, 1, "-3");  // the end node
    ASSERT_TRUE(CloseInFrame(w.ds, w.sheet, w.ui));
    EXPECT_EQ(w.ds.Members[0].Camber, heights ? 0.0125 : 0.0);
    EXPECT_EQ(w.ds.Members[1].Camber, heights ? -0.003 : 0.0);
  }
}

TEST(MembersInput, CrossbeamsStartAtEveryNodeUntilTheItemIsConfirmed) {
  FreshWindow w(0);
  // Members stored without crossbeams, the item not confirmed yet.
  SetFrameCount(w.ds, 4);
  for (MemberRecord& m : w.ds.Members) m.Crossbeam = 0;
  w.ds.InputStatus[1] = 2;
  SetSpreadInFrame(w.ds, w.sheet);
  ReadInFrame(w.ds, w.sheet);
  for (int i = 0; i <= 4; ++i) {
    EXPECT_FALSE(w.sheet.checked(FrameColNotCrossbeam, i + 3)) << i;
    EXPECT_EQ(w.ds.Members[i].Crossbeam, 1) << i;
  }
  EXPECT_FALSE(w.sheet.columnHidden(FrameColNotCrossbeam));
  for (int i = 0; i < 4; ++i) w.Enter(FrameColLength, i, "10");
  w.Enter(FrameColNotCrossbeam, 2, "1");  // node 3
  ASSERT_TRUE(CloseInFrame(w.ds, w.sheet, w.ui));
  EXPECT_EQ(w.ds.Members[2].Crossbeam, 0);
  EXPECT_EQ(w.ds.Members[1].Crossbeam, 1);
  EXPECT_EQ(w.ds.Members[4].Crossbeam, 1);

  // Once confirmed, reading keeps the stored flags.
  w.ds.InputStatus[1] = 1;
  Sheet again;
  SetSpreadInFrame(w.ds, again);
  ReadInFrame(w.ds, again);
  EXPECT_TRUE(again.checked(FrameColNotCrossbeam, 5));
  // Other girder types hide the column.
  w.ds.BridgeType = 2;
  SetSpreadInFrame(w.ds, again);
  EXPECT_TRUE(again.columnHidden(FrameColNotCrossbeam));
}

TEST(MembersInput, NamesTakeEightCharactersTheEndNodeFive) {
  FreshWindow w(1);
  w.Enter(FrameColLength, 0, "10");
  w.Enter(FrameColName, 0, "ABCDEFGHIJ");
  w.Enter(FrameColName, 1, "橋台ＡＢＣＤ");
  ASSERT_TRUE(CloseInFrame(w.ds, w.sheet, w.ui));
  EXPECT_EQ(w.ds.Members[0].NodeName, "ABCDEFGH");
  EXPECT_EQ(w.ds.Members[1].NodeName, "橋台ＡＢＣ");
}

TEST(MembersInput, LoweringTheCountStoresFewerRecordsAndKeepsTheRows) {
  FreshWindow w(10);
  for (int i = 0; i < 10; ++i) w.Enter(FrameColLength, i, std::to_string(i + 1));
  SetFrameCount(w.ds, 5);
  SetSpreadInFrame(w.ds, w.sheet);
  EXPECT_EQ(w.sheet.rowCount(), 13);
  EXPECT_EQ(w.sheet.text(FrameColLength, 11), "9.0000");  // row of member 9 still shown
  // The grey end-node marking is on row 8 now.
  EXPECT_EQ(w.sheet.background(FrameColLength, 8), RgbGrey);
  EXPECT_EQ(w.sheet.background(FrameColLength, 13), RgbWhite);
  ASSERT_TRUE(CloseInFrame(w.ds, w.sheet, w.ui));
  EXPECT_EQ(w.ds.MemberCount, 5);
  EXPECT_EQ(w.ds.Members.size(), 7u);
  EXPECT_EQ(w.ds.MemberTotalLength, 15.0);
}

TEST(MembersInput, CountZeroClosesWithoutConfirmingAndSumsBecomeZero) {
  FreshWindow w(2);
  w.ds.LengthBeforeMain = 3;
  w.ds.MainGirderLength = 4;
  SetFrameCount(w.ds, 0);
  SetSpreadInFrame(w.ds, w.sheet);
  ASSERT_TRUE(CloseInFrame(w.ds, w.sheet, w.ui));
  EXPECT_EQ(w.ds.LengthBeforeMain, 0.0);
  EXPECT_EQ(w.ds.MainGirderLength, 0.0);
}

TEST(MembersInput, ALengthOfZeroOrLessIsRefusedAfterTheRowsBeforeIt) {
  FreshWindow w(3);
  // Stored before: positions from an earlier store.
  w.ds.Members[0].XStart = 7;
  w.Enter(FrameColKind, 0, "手延機");
  w.Enter(FrameColLength, 0, "10");
  w.Enter(FrameColName, 0, "N1");
  w.Enter(FrameColKind, 1, "連結構");
  w.Enter(FrameColLength, 1, "-1");
  w.Enter(FrameColName, 1, "N2");
  w.Enter(FrameColLength, 2, "30");
  EXPECT_FALSE(CloseInFrame(w.ds, w.sheet, w.ui));
  ASSERT_EQ(w.ui.boxes().size(), 1u);
  EXPECT_EQ(w.ui.boxes()[0].text, "部材長に０以下が入力されています。");
  EXPECT_EQ(w.ui.boxes()[0].title, "入力エラー");
  EXPECT_EQ(w.ui.boxes()[0].icon, Icon::Error);
  EXPECT_EQ(w.ds.Members[0].Kind, 0);
  EXPECT_EQ(w.ds.Members[0].Length, 10.0);
  EXPECT_EQ(w.ds.Members[0].NodeName, "N1");
  EXPECT_EQ(w.ds.Members[0].XStart, 7.0);  // derived values wait for a whole store
  EXPECT_EQ(w.ds.Members[1].Kind, 1);
  EXPECT_EQ(w.ds.Members[1].Length, -1.0);
  EXPECT_EQ(w.ds.Members[1].NodeName, "");
  EXPECT_EQ(w.ds.Members[2].Length, 0.0);
  EXPECT_EQ(w.ds.MemberTotalLength, 0.0);
  // The range and the sums follow what is stored, refused or not.
  EXPECT_EQ(w.ds.MainGirderFirst, 0);
  EXPECT_EQ(w.ds.MainGirderLength, 10.0);
}

TEST(MembersInput, OpeningAndClosingTheSampleChangesNothing) {
  DataSet ds = testing::MakeSampleProject();
  const DataSet before = ds;
  Sheet sheet;
  SetSpreadInFrame(ds, sheet);
  ReadInFrame(ds, sheet);
  ScriptedUi ui;
  ASSERT_TRUE(CloseInFrame(ds, sheet, ui));
  EXPECT_TRUE(ds == before);
  const FrameTotals totals = FrameTotalTexts(ds);
  EXPECT_EQ(totals.members, TotalText(ds.MemberTotalLength));
  EXPECT_EQ(totals.members, totals.sections);
  EXPECT_EQ(totals.members, totals.blocks);
}

// The count box takes a count on every keystroke: retyping 17 passes
// through 1 (and 16 when the last digit is corrected). Every member's row,
// the end node's included, must come back as it was.
TEST(MembersInput, ACountRetypedDigitByDigitKeepsEveryMember) {
  const std::vector<std::vector<int>> sequences = {
      {1, 17}, {16, 17}, {1, 16, 17}, {0, 1, 17}, {2, 1, 16, 17}, {17},
  };
  for (const std::vector<int>& counts : sequences) {
    std::string trace;
    for (int c : counts) trace += std::to_string(c) + " ";
    SCOPED_TRACE(trace);
    DataSet ds = testing::MakeSampleProject();
    ASSERT_EQ(ds.MemberCount, 17);
    ds.Members[16].SpareDouble = 4.5;  // kept though no grid shows it
    const DataSet before = ds;
    Sheet sheet;
    SetSpreadInFrame(ds, sheet);
    ReadInFrame(ds, sheet);
    for (int count : counts) {
      SetFrameCount(ds, count);
      SetSpreadInFrame(ds, sheet);
    }
    ScriptedUi ui;
    ASSERT_TRUE(CloseInFrame(ds, sheet, ui));
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_TRUE(ds.Members == before.Members);
    EXPECT_EQ(ds.Members[16].Kind, 0);  // the last member, of the nose
    EXPECT_EQ(ds.MainGirderFirst, before.MainGirderFirst);
    EXPECT_EQ(ds.MainGirderLast, before.MainGirderLast);
    EXPECT_EQ(ds.MemberTotalLength, before.MemberTotalLength);
    EXPECT_EQ(ds.MemberTotalWeight, before.MemberTotalWeight);
  }
}

// While a row is the end node's, its member cells show what they held but
// take nothing; as a member's row again they take entries.
TEST(MembersInput, TheEndNodesMemberCellsAreGreyAndTakeNoEntry) {
  FreshWindow w(2);
  w.Enter(FrameColKind, 1, "手延機");
  w.Enter(FrameColLength, 1, "20");
  SetFrameCount(w.ds, 1);
  SetSpreadInFrame(w.ds, w.sheet);
  const int endRow = 4;
  for (int col = FrameColKind; col <= FrameColWeight; ++col) {
    EXPECT_EQ(w.sheet.background(col, endRow), RgbGrey) << col;
    EXPECT_FALSE(w.sheet.takesEntries(col, endRow)) << col;
  }
  EXPECT_TRUE(w.sheet.takesEntries(FrameColName, endRow));
  EXPECT_EQ(w.sheet.text(FrameColNumber, endRow), "");
  EXPECT_EQ(w.sheet.text(FrameColKind, endRow), "手延機");
  EXPECT_FALSE(w.sheet.enter(FrameColLength, endRow, "5", w.ui));
  w.sheet.clear(Block(FrameColKind, 3, FrameColWeight, endRow));
  EXPECT_EQ(w.sheet.text(FrameColLength, endRow), "20.0000");
  EXPECT_EQ(w.sheet.text(FrameColLength, 3), "");

  SetFrameCount(w.ds, 2);
  SetSpreadInFrame(w.ds, w.sheet);
  EXPECT_EQ(w.sheet.text(FrameColNumber, endRow), "2");
  EXPECT_TRUE(w.sheet.takesEntries(FrameColLength, endRow));
  EXPECT_FALSE(w.sheet.takesEntries(FrameColLength, 5));
  EXPECT_TRUE(w.sheet.enter(FrameColLength, endRow, "25", w.ui));
  w.Enter(FrameColLength, 0, "10");
  ASSERT_TRUE(CloseInFrame(w.ds, w.sheet, w.ui));
  EXPECT_EQ(w.ds.Members[1].Kind, 0);
  EXPECT_EQ(w.ds.Members[1].Length, 25.0);
}

// The members window on the sample with heights and concentrated loads,
// as it opens: N18 is the end node, in the row after member 17's.
struct SampleFrame {
  SampleFrame() {
    ds = testing::MakeSampleProject();
    ds.ConsiderHeight = 1;
    ds.ConcLoadInput = 1;
    LayOutInFrame(ds, sheet, kept);
    ReadInFrame(ds, sheet);
    sheet.nameCellsBy(&CellEntryName);
  }
  // What the close tells first, "" when it stores.
  std::string Refusal(ScriptedUi& ui) const {
    const CheckedGrid grid{
        &sheet, {}, [this](const Sheet& s) { return FrameOverflowCell(ds, s); }, {}};
    if (!RefuseUnreadCell({&grid, 1}, ui)) return "";
    return ui.boxes().empty() ? "?" : ui.boxes().back().text;
  }
  DataSet ds;
  Sheet sheet;
  EndRowMembers kept;
};

// Every cell of the end node's row that takes an entry, refused every way
// it can be: the refusal names the end node by its name, or as the end node
// where its name is blank; never the member above it, whose row holds a
// number of its own in that column.
TEST(MembersInput, ARefusalInTheEndNodesRowNamesTheEndNode) {
  const SampleFrame opened;
  ASSERT_EQ(opened.ds.MemberCount, 17);
  const int endRow = 17 + 3;
  ASSERT_EQ(opened.sheet.text(FrameColName, endRow), "N18");
  ASSERT_NE(opened.sheet.text(FrameColCamber, endRow - 1), "");

  enum class Way { Emptied, Typed, Pasted, TooLarge, Character, Ticked };
  struct Case {
    int col;
    Way way;
    const char* tail;  // the message after the row's name
  };
  const Case cases[] = {
      {FrameColName, Way::Character, "の「格点名」に入力できない文字（\"）が含まれています。"},
      {FrameColCamber, Way::Emptied,
       "の「製作ｷｬﾝﾊﾞｰ[mm]」に数値が入力されていません。数値を入力して下さい。"},
      {FrameColCamber, Way::Typed,
       "の「製作ｷｬﾝﾊﾞｰ[mm]」に数値として読めない値（x）が入力されています。数値を入力し直して"
       "下さい。"},
      {FrameColCamber, Way::Pasted,
       "の「製作ｷｬﾝﾊﾞｰ[mm]」に数値として読めない値（x）が貼り付けられています。数値を入力し直し"
       "て下さい。"},
      {FrameColConcLoad, Way::Emptied,
       "の「集中荷重[kN]」に数値が入力されていません。数値を入力して下さい。"},
      {FrameColConcLoad, Way::Typed,
       "の「集中荷重[kN]」に数値として読めない値（x）が入力されています。数値を入力し直して下さ"
       "い。"},
      {FrameColConcLoad, Way::Pasted,
       "の「集中荷重[kN]」に数値として読めない値（x）が貼り付けられています。数値を入力し直して"
       "下さい。"},
      {FrameColConcLoad, Way::TooLarge,
       "の「集中荷重[kN]」の値（1e308）が大きすぎます。数値を入力し直して下さい。"},
      // A box takes every entry: nothing to refuse.
      {FrameColNotCrossbeam, Way::Ticked, nullptr},
  };
  // The cases reach every column of the row that takes an entry.
  std::set<int> reached;
  for (const Case& c : cases) reached.insert(c.col);
  for (int col = 1; col <= opened.sheet.columnCount(); ++col) {
    if (!opened.sheet.columnHidden(col) && opened.sheet.takesEntries(col, endRow)) {
      EXPECT_TRUE(reached.count(col)) << "column " << col << " of the end node's row";
    }
  }

  for (const char* name : {"N18", ""}) {
    const std::string row = *name != '\0' ? std::string("格点名=") + name : "終点格点";
    for (const Case& c : cases) {
      SCOPED_TRACE(row + " column " + std::to_string(c.col) + " way " +
                   std::to_string(static_cast<int>(c.way)));
      SampleFrame w;
      ScriptedUi ui;
      if (*name == '\0') w.sheet.enter(FrameColName, endRow, "", ui);
      std::string told;
      switch (c.way) {
        case Way::Emptied: w.sheet.enter(c.col, endRow, "", ui); break;
        case Way::Typed: w.sheet.enter(c.col, endRow, "x", ui); break;
        case Way::Pasted: w.sheet.paste(Block(c.col, endRow), "x", ui); break;
        case Way::TooLarge:
          // The loads add up to more than a total can hold: the end node's
          // is the one that overflows it.
          w.sheet.enter(c.col, endRow - 1, "1e308", ui);
          w.sheet.enter(c.col, endRow, "1e308", ui);
          break;
        case Way::Character: w.sheet.enter(c.col, endRow, "a\"b", ui); break;
        case Way::Ticked: w.sheet.enter(c.col, endRow, "1", ui); break;
      }
      if (c.way == Way::Character) {
        ASSERT_EQ(ui.boxes().size(), 1u);
        told = ui.boxes()[0].text;
      } else {
        ASSERT_TRUE(ui.boxes().empty());
        told = w.Refusal(ui);
      }
      EXPECT_EQ(told, c.tail == nullptr ? "" : row + c.tail);
      EXPECT_EQ(told.find("格点間番号"), std::string::npos);
    }
  }
}

// The end node's row names itself wherever the count puts it: a raised
// count makes its row member 18's, a lowered one makes member 17's row the
// end node's.
TEST(MembersInput, TheEndNodesNameFollowsTheCount) {
  struct Case {
    int count;
    const char* node;    // the end node's name, typed
    const char* before;  // the row before the end node's
  };
  const Case cases[] = {{18, "N19", "格点間番号=18"}, {16, "N17", "格点間番号=16"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    SampleFrame w;
    SetFrameCount(w.ds, c.count);
    LayOutInFrame(w.ds, w.sheet, w.kept);
    ScriptedUi ui;
    const int endRow = c.count + 3;
    w.sheet.enter(FrameColName, endRow, c.node, ui);
    w.sheet.enter(FrameColCamber, endRow, "", ui);
    EXPECT_EQ(w.Refusal(ui), std::string("格点名=") + c.node +
                                 "の「製作ｷｬﾝﾊﾞｰ[mm]」に数値が入力されていません。数値を入力して"
                                 "下さい。");
    EXPECT_EQ(RowHeadingText(w.sheet, endRow - 1).substr(0, std::string(c.before).size()),
              c.before);
  }
}

// A girder without members has no length, weight or load.
TEST(MembersInput, ACountOfZeroZeroesTheTotals) {
  DataSet ds = testing::MakeSampleProject();
  ASSERT_GT(ds.MemberTotalLength, 0.0);
  ASSERT_GT(ds.MemberTotalWeight, 0.0);
  ds.Members[3].ConcLoad = 5;
  Sheet sheet;
  SetSpreadInFrame(ds, sheet);
  ReadInFrame(ds, sheet);
  SetFrameCount(ds, 0);
  SetSpreadInFrame(ds, sheet);
  ScriptedUi ui;
  ASSERT_TRUE(CloseInFrame(ds, sheet, ui));
  EXPECT_EQ(ds.MemberCount, 0);
  EXPECT_EQ(ds.MemberTotalLength, 0.0);
  EXPECT_EQ(ds.MemberTotalWeight, 0.0);
  EXPECT_EQ(ds.MemberTotalConcLoad, 0.0);
  EXPECT_EQ(FrameTotalTexts(ds).members, "0.0000");
}

TEST(MembersInput, EveryCellOfAWindowWithOddValuesReadsBackUnchanged) {
  DataSet ds = testing::MakeGirder({{0, 3.3333333333333, 0.012345678912, 7.1, 0.00012345, 0},
                                    {2, 12.123456789, 0.0735, 20.3, -0.0021, 1}},
                                   {}, 0.0007);
  ds.WeightPerMember = 1;
  ds.ConsiderHeight = 1;
  ds.ConcLoadInput = 1;
  ds.Members[0].ConcLoad = 12.34567;
  ds.Members[2].ConcLoad = 1.5;
  ds.Members[0].NodeName = "長い名前の格点です";  // longer than the cell takes
  testing::DeriveInput(ds);
  const DataSet before = ds;
  Sheet sheet;
  SetSpreadInFrame(ds, sheet);
  ReadInFrame(ds, sheet);
  ScriptedUi ui;
  ASSERT_TRUE(CloseInFrame(ds, sheet, ui));
  EXPECT_TRUE(ds.Members == before.Members);
  EXPECT_EQ(ds.MemberTotalLength, before.MemberTotalLength);
  EXPECT_EQ(ds.MemberTotalWeight, before.MemberTotalWeight);
  EXPECT_EQ(ds.MemberTotalConcLoad, before.MemberTotalConcLoad);
}

TEST(InputFrame, ASuccessfulCloseConfirmsByTheTable) {
  struct Case {
    const char* window;
    Byte before;
    Long count;  // MemberCount
    Byte after;
  };
  const Case cases[] = {
      {"frmInFrame", 2, 3, 1}, {"frmInFrame", 2, 0, 2}, {"frmInFrame", 1, 3, 1},
      {"frmInStage", 4, 0, 3}, {"frmInMove", 4, 0, 3},  {"frmInFix", 2, 0, 1},
      {"frmInFrame", 0, 3, 0},  // an absent item stays absent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + std::to_string(c.before));
    DataSet ds;
    InitNewFile(ds);
    AppState app;
    ShellState shell;
    ScriptedUi ui;
    testing::ScriptedHost host;
    testing::FakeProjectFiles files;
    ShellContext ctx{ds, app, shell, ui, host, files};
    const InputWindowDef& def = *FindInputWindowDef(c.window);
    ds.InputStatus[def.statusItem] = c.before;
    ds.MemberCount = c.count;
    app.InputFormOpen[def.statusItem] = 1;
    ConfirmInputWindow(ctx, def);
    EXPECT_EQ(ds.InputStatus[def.statusItem], c.after);
    EXPECT_EQ(app.InputFormOpen[def.statusItem], 0);
    EXPECT_EQ(host.calls, std::vector<std::string>{"refresh"});
  }
}

TEST(InputFrame, TheStepWindowEnablesTheStepCommand) {
  DataSet ds;
  InitNewFile(ds);
  AppState app;
  ShellState shell;
  ScriptedUi ui;
  testing::ScriptedHost host;
  testing::FakeProjectFiles files;
  ShellContext ctx{ds, app, shell, ui, host, files};
  shell.commands.setMenu("mnuCalcStep", false);
  ConfirmInputWindow(ctx, *FindInputWindowDef("frmInStep"));
  EXPECT_EQ(ds.InputStatus[9], 1);
  EXPECT_TRUE(shell.commands.menu("mnuCalcStep"));
}

TEST(InputFrame, TheTableHoldsTheTwelveLaunchingWindowsThenTheWebWindows) {
  int launching = 0;
  for (const InputWindowDef& def : InputWindowDefs())
    launching += def.statusGroup == StatusGroup::Input;
  EXPECT_EQ(launching, 12);
  const InputWindowDef* web = FindInputWindowDef("frmInWebCond");
  ASSERT_NE(web, nullptr);
  EXPECT_EQ(web->statusGroup, StatusGroup::WebInput);
  EXPECT_EQ(web->statusItem, 0);
  const InputWindowDef* frame = FindInputWindowDef("frmInFrame");
  ASSERT_NE(frame, nullptr);
  EXPECT_STREQ(frame->caption, "入力－２）格点および格点間");
  EXPECT_STREQ(frame->countCaption, "格点間数：");
  EXPECT_EQ(FindInputWindowDef("frmOutTabReact"), nullptr);
  int optional = 0;
  for (const InputWindowDef& def : InputWindowDefs()) optional += def.confirmed == 3;
  EXPECT_EQ(optional, 3);
}

}  // namespace
}  // namespace girvane
