// Cells the engineer empties in the counted grids of the launching input and
// the web panel table, found in the grids as their windows lay them out: a
// list cell (a kind, a height reference, a flange's side, a web's grade)
// and a number cell alike. Each stays empty through every layout a count
// typed digit by digit makes, and the close refuses it naming it, rather than
// store a choice or a number the cell never showed; a choice made again is
// taken, and a pasted text that is no entry of the list changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/input/blocks_input.h"
#include "app/input/fixed_supports_input.h"
#include "app/input/grid_headings.h"
#include "app/input/input_frame.h"
#include "app/input/members_input.h"
#include "app/input/node_loads_input.h"
#include "app/input/number_entry_refusal.h"
#include "app/input/sections_input.h"
#include "app/input/web_panels_input.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// An open window's grids: its data set and its sheets, as the window holds
// them.
struct OpenGrids {
  DataSet ds;
  std::vector<Sheet> sheets;
  EndRowMembers kept;
  NumberEntry firstSupport;

  WebPanelSheets webSheets() {
    WebPanelSheets s{};
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = &sheets.at(i);
    return s;
  }
};

// A counted grid as its window drives it.
struct CountedGrids {
  const char* name;
  int sheetCount;
  void (*open)(OpenGrids&);             // laid out and read
  void (*count)(OpenGrids&, int);       // the count box: the count taken, laid out
  Long (*counted)(const DataSet&);      // the count in hand
  BlankNumbers blanks;                  // the close's rule for blank number cells
  std::set<std::pair<int, int>> lists;  // (sheet, column) of the lists it shows
};

const std::vector<CountedGrids>& Grids() {
  static const std::vector<CountedGrids> grids = {
      {"members",
       1,
       [](OpenGrids& g) {
         LayOutInFrame(g.ds, g.sheets[0], g.kept);
         ReadInFrame(g.ds, g.sheets[0]);
       },
       [](OpenGrids& g, int n) {
         SetFrameCount(g.ds, n);
         LayOutInFrame(g.ds, g.sheets[0], g.kept);
       },
       [](const DataSet& ds) { return ds.MemberCount; },
       {},
       {{0, FrameColKind}}},
      {"sections",
       1,
       [](OpenGrids& g) {
         SetSpreadInSect(g.ds, g.sheets[0]);
         ReadInSect(g.ds, g.sheets[0]);
       },
       [](OpenGrids& g, int n) {
         SetSectCount(g.ds, n);
         SetSpreadInSect(g.ds, g.sheets[0]);
       },
       [](const DataSet& ds) { return ds.SectionCount; },
       {},
       {{0, SectColKind}}},
      {"blocks",
       1,
       [](OpenGrids& g) {
         SetSpreadInBlock(g.ds, g.sheets[0]);
         ReadInBlock(g.ds, g.sheets[0]);
       },
       [](OpenGrids& g, int n) {
         SetBlockCount(g.ds, n);
         SetSpreadInBlock(g.ds, g.sheets[0]);
       },
       [](const DataSet& ds) { return ds.BlockCount; },
       {},
       {{0, BlockColKind}}},
      {"fixed supports",
       1,
       [](OpenGrids& g) {
         SetSpreadInFix(g.ds, g.sheets[0]);
         ReadInFix(g.ds, g.sheets[0], g.firstSupport);
       },
       [](OpenGrids& g, int n) {
         SetFixCount(g.ds, n);
         SetSpreadInFix(g.ds, g.sheets[0]);
       },
       [](const DataSet& ds) { return ds.SupportCount; },
       {},
       {{0, FixColHeightRef}}},
      // Their list (node or block) is a hidden column: nothing to empty.
      {"moving supports",
       1,
       [](OpenGrids& g) {
         SetSpreadInMove(g.ds, g.sheets[0]);
         ReadInMove(g.ds, g.sheets[0]);
       },
       [](OpenGrids& g, int n) {
         SetMoveCount(g.ds, n);
         SetSpreadInMove(g.ds, g.sheets[0]);
       },
       [](const DataSet& ds) { return ds.CarriageCount; },
       NodeLoadBlankNumbers,
       {}},
      {"counterweights",
       1,
       [](OpenGrids& g) {
         SetSpreadInWeight(g.ds, g.sheets[0]);
         ReadInWeight(g.ds, g.sheets[0]);
       },
       [](OpenGrids& g, int n) {
         SetWeightCount(g.ds, n);
         SetSpreadInWeight(g.ds, g.sheets[0]);
       },
       [](const DataSet& ds) { return ds.WeightCount; },
       NodeLoadBlankNumbers,
       {}},
      // The flanges' sides on the dimension tabs of either face, the web's
      // grade on the lower stresses' tab.
      {"web panels",
       WebPanelTabs,
       [](OpenGrids& g) {
         DesignWebPanelSheets(g.webSheets());
         ReadInWebCond2(g.ds, 0, g.webSheets());
       },
       [](OpenGrids& g, int n) { SetWebPanelCount(g.ds, n, g.webSheets()); },
       [](const DataSet& ds) { return ds.WebPanelCount; },
       WebPanelBlankNumbers,
       {{0, 7}, {0, 9}, {3, 7}, {3, 9}, {4, WebColGrade}}},
  };
  return grids;
}

// The web-checked sample's input (its results left out, the grids read
// none) with every column of the grids shown: heights, loads and weights
// entered per member and per block, two counterweights.
DataSet Project() {
  const DataSet& sample = testing::WebCheckedSample();
  DataSet ds;
  static_cast<StatusTable&>(ds) = sample;
  static_cast<GirderInput&>(ds) = sample;
  static_cast<CheckInput&>(ds) = sample;
  ds.ConsiderHeight = 1;
  ds.ConcLoadInput = 1;
  ds.WeightPerMember = 1;
  ds.WeightPerBlock = 1;
  ds.WeightCount = 2;
  ds.CounterWeights.resize(3);
  ds.CounterWeights[0] = {.Name = "W1", .Weight = 100, .NodeNo = 3};
  ds.CounterWeights[1] = {.Name = "W2", .Weight = 50, .NodeNo = 5};
  return ds;
}

OpenGrids Opened(const CountedGrids& grid, const DataSet& project) {
  OpenGrids g{project, std::vector<Sheet>(static_cast<std::size_t>(grid.sheetCount)), {}, {}};
  grid.open(g);
  return g;
}

std::optional<UnreadCell> Unread(OpenGrids& g, const CountedGrids& grid) {
  std::vector<CheckedGrid> checked;
  for (const Sheet& s : g.sheets) checked.push_back({&s, {}, {}, grid.blanks});
  return FindUnreadCell(checked);
}

bool IsNumberCell(CellType type) {
  return type == CellType::Number || type == CellType::Integer;
}

struct EmptiedCell {
  std::size_t sheet;
  CellPos cell;
};

// The list and number cells of the record rows the grids show, the first
// and the last record of each column.
std::vector<EmptiedCell> CellsToEmpty(const OpenGrids& g, Long count) {
  std::vector<EmptiedCell> cells;
  for (std::size_t i = 0; i < g.sheets.size(); ++i) {
    const Sheet& s = g.sheets[i];
    const int first = s.frozenRows() + 1;
    const int last = std::min(s.rowCount(), s.frozenRows() + static_cast<int>(count));
    std::vector<int> rows = {first};
    if (last > first) rows.push_back(last);
    for (int col = 1; col <= s.columnCount(); ++col) {
      if (s.columnHidden(col)) continue;
      for (int row : rows) {
        if (s.rowHidden(row) || !s.takesEntries(col, row)) continue;
        const CellType type = s.type(col, row);
        if (type == CellType::List || IsNumberCell(type)) cells.push_back({i, {col, row}});
      }
    }
  }
  return cells;
}

std::string ExpectedRefusal(const Sheet& sheet, CellPos at) {
  const std::string name = CellEntryName(sheet, at);
  return sheet.type(at.col, at.row) == CellType::List
             ? name + "が選択されていません。一覧から選択して下さい。"
             : NoNumberMessage(name);
}

// How the engineer empties a cell: Delete and the Edit menu's clear, cut,
// a pasted empty field, an empty entry.
enum class Emptying { Cleared, Cut, PastedEmptyField, TypedEmpty };

bool Empty(Sheet& sheet, CellPos at, Emptying how, Ui& ui) {
  const Block cell(at.col, at.row);
  switch (how) {
    case Emptying::Cleared: return !sheet.clear(cell).empty();
    case Emptying::Cut: return !sheet.cut(cell).changed.empty();
    case Emptying::PastedEmptyField: return !sheet.paste(cell, "\n", ui).empty();
    case Emptying::TypedEmpty: return sheet.enter(at.col, at.row, "", ui);
  }
  return false;
}

TEST(EmptiedCells, EveryEmptiedListOrNumberCellIsRefusedByNameAfterTheCountsLayouts) {
  const DataSet project = Project();
  for (const CountedGrids& grid : Grids()) {
    SCOPED_TRACE(grid.name);
    const OpenGrids opened = Opened(grid, project);
    const Long n = grid.counted(opened.ds);
    ASSERT_GE(n, 2);
    {
      OpenGrids g = opened;
      ASSERT_FALSE(Unread(g, grid).has_value()) << "the window as opened is refused";
      // A row the count raises shows the choice its store takes for none.
      grid.count(g, static_cast<int>(n) + 1);
      for (const Sheet& s : g.sheets)
        for (int col = 1; col <= s.columnCount(); ++col) {
          const int row = s.frozenRows() + static_cast<int>(n) + 1;
          if (!s.columnHidden(col) && s.type(col, row) == CellType::List) {
            EXPECT_NE(s.text(col, row), "") << "a new row's column " << col;
          }
        }
    }
    std::set<std::pair<int, int>> lists;
    for (const EmptiedCell& e : CellsToEmpty(opened, n)) {
      const bool list = opened.sheets[e.sheet].type(e.cell.col, e.cell.row) == CellType::List;
      if (list) lists.insert({static_cast<int>(e.sheet), e.cell.col});
      for (Emptying how :
           {Emptying::Cleared, Emptying::Cut, Emptying::PastedEmptyField, Emptying::TypedEmpty}) {
        if (!list && how != Emptying::Cleared) continue;  // numbers: Sheet's own tests
        OpenGrids g = opened;
        Sheet& sheet = g.sheets[e.sheet];
        const CellPos at = e.cell;
        SCOPED_TRACE("sheet " + std::to_string(e.sheet) + " " + RowHeadingText(sheet, at.row) +
                     " / " + ColumnHeadingText(sheet, at.col) + ", way " +
                     std::to_string(static_cast<int>(how)));
        const std::string before = sheet.text(at.col, at.row);
        ASSERT_FALSE(before.empty());
        ScriptedUi ui;
        // A pasted text that is no entry of the list leaves the cell as it was.
        if (list) {
          (void)sheet.paste(Block(at.col, at.row), "xyz", ui);
          EXPECT_EQ(sheet.text(at.col, at.row), before);
          EXPECT_FALSE(Unread(g, grid).has_value());
        }
        ASSERT_TRUE(Empty(sheet, at, how, ui));
        // Counts typed digit by digit: one more and back, one fewer and back.
        for (Long c : {n + 1, n, n - 1, n}) grid.count(g, static_cast<int>(c));
        EXPECT_EQ(sheet.text(at.col, at.row), "");
        const std::optional<UnreadCell> unread = Unread(g, grid);
        ASSERT_TRUE(unread.has_value())
            << "the emptied cell shows \"" << sheet.text(at.col, at.row) << "\" and is not refused";
        EXPECT_EQ(unread->sheet, e.sheet);
        EXPECT_EQ(unread->cell, at);
        EXPECT_EQ(UnreadCellMessage(sheet, *unread), ExpectedRefusal(sheet, at));
        // Chosen or typed again, it is taken.
        if (list) {
          const std::vector<std::string>& entries = *sheet.format(at.col, at.row).entries;
          EXPECT_TRUE(sheet.enter(at.col, at.row, entries.back(), ui));
        } else {
          EXPECT_TRUE(sheet.enter(at.col, at.row, "1", ui));
        }
        EXPECT_FALSE(Unread(g, grid).has_value());
        EXPECT_TRUE(ui.boxes().empty());
      }
    }
    EXPECT_EQ(lists, grid.lists);
  }
}

// The members window keeps a member's cells aside while its row stands for
// the end node: an emptied cell, kind or number, is emptied again when the
// row is a member's again, whether that row is shown then or hidden beyond a
// lowered count.
TEST(EmptiedCells, AnEmptiedMemberCellStaysEmptiedThroughTheEndNodesRowShownOrHidden) {
  const DataSet project = Project();
  const CountedGrids& members = Grids().front();
  const Long n = project.MemberCount;
  ASSERT_GE(n, 4);
  const int member = 2;  // its row is the end node's at a count of 2
  const int row = FrameHeadingRows + 1 + member;
  const std::vector<std::vector<int>> counts = {{1, static_cast<int>(n)},
                                                {member, static_cast<int>(n)},
                                                {member, member - 1, static_cast<int>(n)},
                                                {member, 0, static_cast<int>(n)}};
  for (int col : {FrameColKind, FrameColLength, FrameColStiffness, FrameColWeight, FrameColCamber,
                  FrameColConcLoad}) {
    for (const std::vector<int>& path : counts) {
      std::string through;
      for (int c : path) through += " " + std::to_string(c);
      SCOPED_TRACE("column " + std::to_string(col) + ", counts" + through);
      OpenGrids g = Opened(members, project);
      Sheet& sheet = g.sheets[0];
      ASSERT_FALSE(sheet.clear(Block(col, row)).empty());
      for (int c : path) members.count(g, c);
      EXPECT_EQ(sheet.text(col, row), "");
      const std::optional<UnreadCell> unread = Unread(g, members);
      ASSERT_TRUE(unread.has_value());
      EXPECT_EQ(unread->cell, (CellPos{col, row}));
      EXPECT_EQ(UnreadCellMessage(sheet, *unread), ExpectedRefusal(sheet, {col, row}));
    }
  }
}

// The message as the engineer reads it in the sample.
TEST(EmptiedCells, TheNosesKindEmptiedIsNamedAsTheGridShowsIt) {
  const CountedGrids& members = Grids().front();
  OpenGrids g = Opened(members, Project());
  Sheet& sheet = g.sheets[0];
  const int row = FrameHeadingRows + 15;
  ASSERT_EQ(sheet.text(FrameColKind, row), "手延機");
  ASSERT_FALSE(sheet.clear(Block(FrameColKind, row)).empty());
  const std::optional<UnreadCell> unread = Unread(g, members);
  ASSERT_TRUE(unread.has_value());
  EXPECT_EQ(UnreadCellMessage(sheet, *unread),
            "格点間番号=15の「種別」が選択されていません。一覧から選択して下さい。");
}

}  // namespace
}  // namespace girvane
