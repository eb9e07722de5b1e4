/*
 * Tests for the block window. SetSpreadInBlock lays out the sheet, ReadInBlock fills it,
 * SetBlockCount changes the count, and sheet.enter edits cells as a user would. WriteInBlock
 * checks the rows and stores groups, positions, weights and totals. GetBlockFromSect replaces the
 * blocks' kinds and lengths with the sections' after a yes/no question. OffersBlockTakeOver,
 * BlockTotalColour and BlockLengthSum decide what the window offers and shows. Blocks always holds
 * one record more than BlockCount.
 */
#include "app/input/blocks_input.h"

#include <gtest/gtest.h>

#include "app/input/sections_input.h"
#include "model/init.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

DataSet NewProject() {
  DataSet ds;
  InitNewFile(ds);
  return ds;
}

// The window opened on `ds`, then n typed into the count box.
struct BlockWindow {
  // The stored rows are read first; then the count is set and the sheet laid out again, so it has
  // rows for the new count.
  explicit BlockWindow(DataSet project, int blocks) : ds(std::move(project)) {
    Reopen();
    SetBlockCount(ds, blocks);
    SetSpreadInBlock(ds, sheet);
  }
  explicit BlockWindow(int blocks) : BlockWindow(NewProject(), blocks) {}
  void Reopen() {
    sheet = Sheet();
    SetSpreadInBlock(ds, sheet);
    ReadInBlock(ds, sheet);
  }
  // Block i sits on sheet row i + 3.
  void Enter(int col, int block, const std::string& text) {
    ASSERT_TRUE(sheet.enter(col, block + 3, text, ui));
  }
  void Lengths(std::initializer_list<const char*> lengths) {
    int i = 0;
    for (const char* l : lengths) Enter(BlockColLength, i++, l);
  }
  DataSet ds;
  Sheet sheet;
  ScriptedUi ui;
};

TEST(BlocksInput, GroupsAndGroupCount) {
  struct Case {
    std::vector<const char*> groups;  // "" leaves the cell blank
    std::vector<Long> stored;
    Long groupCount;
  };
  const Case cases[] = {
      {{"1", "", "3"}, {1, 1, 3}, 3},
      {{"", "", ""}, {1, 1, 1}, 1},
      {{"0", "-2", ""}, {1, 1, 1}, 1},
      {{"2", "5", "4"}, {2, 5, 4}, 5},
  };
  for (const Case& c : cases) {
    BlockWindow w(3);
    w.Lengths({"10", "20", "5"});
    // An entry over the 1 a new row shows may leave the cell as it was.
    for (int i = 0; i < 3; ++i)
      if (*c.groups[i] != '\0') w.sheet.enter(BlockColGroup, i + 3, c.groups[i], w.ui);
    ASSERT_TRUE(WriteInBlock(w.ds, w.sheet, w.ui));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.ds.Blocks[i].Group, c.stored[i]) << i;
    EXPECT_EQ(w.ds.GroupCount, c.groupCount);
    // Positions add up the lengths in order: 10 + 20 = 30 starts the third block and 35 ends it
    // and the total.
    EXPECT_EQ(w.ds.Blocks[2].XStart, 30.0);
    EXPECT_EQ(w.ds.Blocks[2].XEnd, 35.0);
    EXPECT_EQ(w.ds.Blocks[1].Kind, 2);
    EXPECT_EQ(w.ds.BlockTotalLength, 35.0);
    EXPECT_TRUE(w.ui.boxes().empty());
  }
}

// A group below 1 would not be shown again: the cell shows 1 as it is
// entered, the group stored, and a blank group shows the 1 it is stored as.
TEST(BlocksInput, GroupsBelowOneAndBlankGroupsShowTheOneTheyStore) {
  BlockWindow w(3);
  w.Lengths({"10", "20", "5"});
  w.Enter(BlockColGroup, 0, "4");
  // 0 or -2 typed over a group shows 1 at once, the value the close stores.
  w.Enter(BlockColGroup, 0, "0");
  w.Enter(BlockColGroup, 1, "7");
  w.Enter(BlockColGroup, 1, "-2");
  for (int row = 3; row <= 5; ++row) EXPECT_EQ(w.sheet.text(BlockColGroup, row), "1") << row;
  ASSERT_TRUE(WriteInBlock(w.ds, w.sheet, w.ui));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w.ds.Blocks[i].Group, 1) << i;
  w.Reopen();
  for (int row = 3; row <= 5; ++row) EXPECT_EQ(w.sheet.text(BlockColGroup, row), "1") << row;
}

// A file whose group is 0 or less shows the 1 the next close stores; a cell
// the user emptied stays empty for the close to refuse.
TEST(BlocksInput, StoredGroupsBelowOneShowOneAndEmptiedCellsStayEmpty) {
  DataSet project = NewProject();
  project.BlockCount = 2;
  // Three records for two blocks: the extra record that Blocks always carries.
  project.Blocks.resize(3);
  project.Blocks[0] = {.Group = 0, .Length = 12};
  project.Blocks[1] = {.Group = -3, .Length = 8};
  BlockWindow w(std::move(project), 2);
  EXPECT_EQ(w.sheet.text(BlockColGroup, 3), "1");
  EXPECT_EQ(w.sheet.text(BlockColGroup, 4), "1");
  ASSERT_TRUE(WriteInBlock(w.ds, w.sheet, w.ui));
  EXPECT_EQ(w.ds.Blocks[0].Group, 1);
  EXPECT_EQ(w.ds.Blocks[1].Group, 1);
  w.Enter(BlockColGroup, 1, "");
  SetSpreadInBlock(w.ds, w.sheet);
  EXPECT_EQ(w.sheet.text(BlockColGroup, 4), "");
  // An emptied cell survives a fresh layout and is flagged, so the close can refuse it and not
  // fill in 1.
  EXPECT_TRUE(w.sheet.emptiedByEntry(BlockColGroup, 4));
}

TEST(BlocksInput, WeightsPerBlockOrNone) {
  for (Byte perBlock : {Byte{0}, Byte{1}}) {
    SCOPED_TRACE(perBlock);
    DataSet project = NewProject();
    project.WeightPerBlock = perBlock;
    project.BlockCount = 2;
    project.Blocks.resize(3);
    project.Blocks[0] = {.Length = 12, .Weight = 600, .WeightPerLength = 50};
    project.Blocks[1] = {.Length = 8, .Weight = 99, .WeightPerLength = 1};
    BlockWindow w(std::move(project), 2);
    // The weight column shows only when WeightPerBlock is 1.
    EXPECT_EQ(w.sheet.columnHidden(BlockColWeight), perBlock != 1);
    w.Enter(BlockColWeight, 1, "200");
    ASSERT_TRUE(WriteInBlock(w.ds, w.sheet, w.ui));
    if (perBlock == 1) {
      EXPECT_EQ(w.ds.Blocks[0].WeightPerLength, 50.0);
      // Weight per length is weight / length: 600 / 12 = 50 kept, and the 200 entered over length
      // 8 gives 25; the total is 600 + 200 = 800.
      EXPECT_EQ(w.ds.Blocks[1].WeightPerLength, 25.0);
      EXPECT_EQ(w.ds.BlockTotalWeight, 800.0);
    } else {
      for (int i = 0; i < 2; ++i) {
        // Without weights per block, weights and per-length values are zeroed whatever the file
        // held.
        EXPECT_EQ(w.ds.Blocks[i].Weight, 0.0);
        EXPECT_EQ(w.ds.Blocks[i].WeightPerLength, 0.0);
      }
      EXPECT_EQ(w.ds.BlockTotalWeight, 0.0);
    }
  }
}

TEST(BlocksInput, ARefusedRowKeepsGroupCountAndTotals) {
  DataSet project = NewProject();
  project.GroupCount = 4;
  project.BlockTotalLength = 77;
  project.BlockTotalWeight = 5;
  BlockWindow w(std::move(project), 3);
  w.Lengths({"10", "-1", "5"});
  w.Enter(BlockColGroup, 1, "9");
  w.Enter(BlockColName, 1, "B2");
  // The refusing length is already copied into its row along with the group and name, yet
  // GroupCount and both totals keep their old values.
  ASSERT_FALSE(WriteInBlock(w.ds, w.sheet, w.ui));
  ASSERT_EQ(w.ui.boxes().size(), 1u);
  EXPECT_EQ(w.ui.boxes()[0].text, "ブロック長に０以下が入力されています。");
  EXPECT_EQ(w.ui.boxes()[0].title, "入力エラー");
  EXPECT_EQ(w.ui.boxes()[0].icon, Icon::Error);
  EXPECT_EQ(w.ds.Blocks.size(), 4u);
  EXPECT_EQ(w.ds.Blocks[1].Group, 9);
  EXPECT_EQ(w.ds.Blocks[1].Name, "B2");
  EXPECT_EQ(w.ds.Blocks[1].Length, -1.0);
  EXPECT_EQ(w.ds.GroupCount, 4);
  EXPECT_EQ(w.ds.BlockTotalLength, 77.0);
  EXPECT_EQ(w.ds.BlockTotalWeight, 5.0);
}

TEST(BlocksInput, CountZeroStoresGroupOneAndZeroTotals) {
  DataSet project = NewProject();
  project.BlockTotalLength = 7;
  project.BlockTotalWeight = 3;
  BlockWindow w(std::move(project), 0);
  ASSERT_TRUE(WriteInBlock(w.ds, w.sheet, w.ui));
  EXPECT_TRUE(w.ui.boxes().empty());
  EXPECT_EQ(w.ds.GroupCount, 1);
  EXPECT_EQ(w.ds.BlockTotalLength, 0.0);
  EXPECT_EQ(w.ds.BlockTotalWeight, 0.0);
  // With no blocks, only the extra record remains, the group count is 1 and the totals are zeroed.
  EXPECT_EQ(w.ds.Blocks.size(), 1u);
}

// Four sections whose lengths add up to 80, and six blocks of 3 each whose lengths add up to 18.
DataSet FourSectionsOverSixBlocks() {
  DataSet ds = NewProject();
  ds.SectionCount = 4;
  ds.Sections.resize(5);
  const Byte kinds[] = {0, 1, 2, 2};
  const double lengths[] = {20, 5, 30, 25};
  for (int i = 0; i < 4; ++i)
    ds.Sections[i] = {.Name = "S", .Kind = kinds[i], .Length = lengths[i]};
  ds.SectionTotalLength = 80;
  ds.BlockCount = 6;
  ds.Blocks.resize(7);
  for (int i = 0; i < 6; ++i)
    ds.Blocks[i] = {.Name = "B" + std::to_string(i + 1), .Kind = 2, .Group = i + 1, .Length = 3};
  ds.BlockTotalLength = 18;
  return ds;
}

TEST(BlocksInput, TakeOverFromTheSections) {
  BlockWindow w(FourSectionsOverSixBlocks(), 6);
  w.ui.answers.push_back(Answer::Yes);
  // A yes takes one block per section; the blocks' kinds and lengths come from the sections, while
  // names and groups stay the blocks' own.
  ASSERT_TRUE(GetBlockFromSect(w.ds, w.ui));
  ASSERT_EQ(w.ui.boxes().size(), 1u);
  EXPECT_EQ(w.ui.boxes()[0].text, "断面長から取り込むと下表のデータが新しく設定されます。");
  EXPECT_EQ(w.ui.boxes()[0].title, "確認メッセージ");
  EXPECT_EQ(w.ui.boxes()[0].icon, Icon::Question);
  EXPECT_EQ(w.ui.boxes()[0].buttons, Buttons::YesNo);
  EXPECT_EQ(w.ds.BlockCount, 4);
  EXPECT_EQ(w.ds.BlockTotalLength, 80.0);
  SetSpreadInBlock(w.ds, w.sheet);
  ReadInBlock(w.ds, w.sheet);
  // The sheet keeps rows for the six blocks it had before; only the first four are stored.
  EXPECT_EQ(w.sheet.rowCount(), 8);  // rows 5 and 6 stay in the grid
  ASSERT_TRUE(WriteInBlock(w.ds, w.sheet, w.ui));
  const Byte kinds[] = {0, 1, 2, 2};
  const double lengths[] = {20, 5, 30, 25};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(w.ds.Blocks[i].Kind, kinds[i]);
    EXPECT_EQ(w.ds.Blocks[i].Length, lengths[i]);
    EXPECT_EQ(w.ds.Blocks[i].Name, "B" + std::to_string(i + 1));
    EXPECT_EQ(w.ds.Blocks[i].Group, i + 1);
  }
  EXPECT_EQ(w.ds.Blocks.size(), 5u);
  EXPECT_EQ(w.ds.Blocks[3].XEnd, 80.0);
  // Groups 1 to 4 are kept from the blocks, so the group count is 4.
  EXPECT_EQ(w.ds.GroupCount, 4);
}

TEST(BlocksInput, TakeOverDeclinedOrWithoutSectionsChangesNothing) {
  struct Case {
    const char* name;
    std::deque<Answer> answers;
    int sections;
    std::size_t boxes;
  };
  // A missing answer counts as No. With no sections the question is still asked first, and the
  // error box follows it.
  const Case cases[] = {
      {"No", {Answer::No}, 4, 1},
      {"default", {}, 4, 1},
      {"no sections", {Answer::Yes}, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataSet ds = FourSectionsOverSixBlocks();
    ds.SectionCount = c.sections;
    const DataSet before = ds;
    ScriptedUi ui;
    ui.answers = c.answers;
    EXPECT_FALSE(GetBlockFromSect(ds, ui));
    EXPECT_EQ(ds, before);
    ASSERT_EQ(ui.boxes().size(), c.boxes);
    if (c.boxes == 2) {
      EXPECT_EQ(ui.boxes()[1].text, "断面長が設定されていません。");
      EXPECT_EQ(ui.boxes()[1].title, "入力エラー");
      EXPECT_EQ(ui.boxes()[1].icon, Icon::Error);
    }
  }
}

TEST(BlocksInput, TakeOverIsOfferedWhileJointsAreSectionBreaksAndBlocksUnconfirmed) {
  struct Case {
    Byte joint, status;
    bool offered;
  };
  // Offered only with JointPosition 0 and with item 5 of InputStatus other than 1.
  for (const Case c : {Case{0, 2, true}, Case{0, 0, true}, Case{0, 1, false}, Case{1, 2, false}}) {
    DataSet ds = NewProject();
    ds.JointPosition = c.joint;
    ds.InputStatus[5] = c.status;
    EXPECT_EQ(OffersBlockTakeOver(ds), c.offered) << int(c.joint) << "," << int(c.status);
  }
}

TEST(BlocksInput, TotalIsRedAboveAMillionthOfAMetre) {
  struct Case {
    double members, sum;
    bool red;
  };
  // A difference of 1e-6 stays black and 2e-6 turns red, so the limit lies between them.
  const Case cases[] = {{1e-6, 0, false}, {2e-6, 0, true}, {35, 35, false}, {35, 36, true}};
  for (const Case& c : cases) {
    DataSet ds;
    ds.MemberTotalLength = c.members;
    EXPECT_EQ(BlockTotalColour(ds, c.sum), c.red ? RgbTotalMismatch : RgbBlack)
        << c.members << " vs " << c.sum;
  }
}

TEST(BlocksInput, RunningTotalSkipsCellsWithoutANumber) {
  BlockWindow w(3);
  w.Lengths({"10.5", "2"});
  // The third cell is blank and adds nothing: 10.5 + 2.
  EXPECT_EQ(BlockLengthSum(w.ds, w.sheet), 12.5);
}

}  // namespace
}  // namespace girvane
