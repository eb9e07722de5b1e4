// Rows raised again after a lowered count was stored: every counted grid of
// the launching input, its count lowered by one, by two and to 0, closed,
// opened again, raised back and closed. A raised row is a new row: the close
// stores and refuses exactly as in a project that never had more records,
// and the window opened again shows what it showed at the close, also after
// Save and Open.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/input/blocks_input.h"
#include "app/input/edited_values.h"
#include "app/input/fixed_supports_input.h"
#include "app/input/grid_headings.h"
#include "app/input/input_frame.h"
#include "app/input/members_input.h"
#include "app/input/node_loads_input.h"
#include "app/input/sections_input.h"
#include "app/input/stage_input.h"
#include "app/input/step_table_input.h"
#include "files/data_file_writer.h"
#include "files/open_project.h"
#include "model/derive_stage.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "source_dir.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

struct Window;

// One counted grid as its window drives it.
struct CountedGrid {
  const char* name;
  Long DataSet::*count;
  int headingRows;
  void (*layOut)(Window&);
  void (*read)(Window&);
  void (*setCount)(Window&, int);
  bool (*close)(Window&);
  // The project had the grid never held more than `count` records: what
  // Open makes of a file written with that count.
  void (*cut)(DataSet&, int count);
  bool (*sameRecords)(const DataSet&, const DataSet&);
  // A cell a new row must fill before the close takes it, with the message
  // that refuses it empty; column 0: none.
  int required;
  const char* refusal;
  // The close's rule for its number cells that show no number.
  BlankNumbers blanks;
};

// An opened window: laid out and read, as the window does when it opens.
struct Window {
  Window(const CountedGrid& g, DataSet start) : grid(g), ds(std::move(start)) {
    grid.layOut(*this);
    grid.read(*this);
  }
  void Count(int n) {
    grid.setCount(*this, n);
    grid.layOut(*this);
  }
  bool Close() { return grid.close(*this); }
  int Row(int record) const { return record + grid.headingRows + 1; }
  // Every cell as the grid shows it.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (int row = 1; row <= sheet.rowCount(); ++row)
      for (int col = 1; col <= sheet.columnCount(); ++col) texts.push_back(sheet.text(col, row));
    return texts;
  }
  const CountedGrid& grid;
  DataSet ds;
  Sheet sheet;
  NumberEntry first;     // the fixed-supports window's box
  EndRowMembers endRow;  // the members window's end node
  ScriptedUi ui;
};

template <typename R>
void CutRecords(std::vector<R>& records, int count) {
  records.resize(static_cast<std::size_t>(count));
  records.resize(static_cast<std::size_t>(count) + 1);
}

void CutMembers(DataSet& ds, int count) {
  ds.MemberCount = count;
  const auto n = static_cast<std::size_t>(count);
  const MemberRecord end = n < ds.Members.size() ? ds.Members[n] : MemberRecord{};
  ds.Members.resize(n);
  // A node and nothing of a member.
  if (count > 0)
    ds.Members.push_back({.NodeName = end.NodeName,
                          .Camber = end.Camber,
                          .ConcLoad = end.ConcLoad,
                          .Crossbeam = end.Crossbeam});
  ds.Members.emplace_back();
}

void CutSupports(DataSet& ds, int count) {
  ds.SupportCount = count;
  CutRecords(ds.FixedSupports, count);
  // The last support has no span to a next one.
  if (count > 0) ds.FixedSupports[static_cast<std::size_t>(count) - 1].Span = 0;
}

const CountedGrid kGrids[] = {
    {"members", &DataSet::MemberCount, FrameHeadingRows,
     [](Window& w) { LayOutInFrame(w.ds, w.sheet, w.endRow); },
     [](Window& w) { ReadInFrame(w.ds, w.sheet); },
     [](Window& w, int n) { SetFrameCount(w.ds, n); },
     [](Window& w) { return CloseInFrame(w.ds, w.sheet, w.ui); }, CutMembers,
     [](const DataSet& a, const DataSet& b) { return a.Members == b.Members; }, FrameColLength,
     "部材長に０以下が入力されています。"},
    {"fixed supports", &DataSet::SupportCount, FixHeadingRows,
     [](Window& w) { SetSpreadInFix(w.ds, w.sheet); },
     [](Window& w) { ReadInFix(w.ds, w.sheet, w.first); },
     [](Window& w, int n) { SetFixCount(w.ds, n); },
     [](Window& w) { return WriteInFix(w.ds, w.sheet, w.first, w.ui); }, CutSupports,
     [](const DataSet& a, const DataSet& b) { return a.FixedSupports == b.FixedSupports; }, 0, "",
     FixBlankNumbers},
    {"stage", &DataSet::StageCount, StageHeadingRows,
     [](Window& w) { SetSpreadInStage(w.ds, w.sheet); },
     [](Window& w) { ReadInStage(w.ds, w.sheet); },
     [](Window& w, int n) { SetStageCount(w.ds, n); },
     [](Window& w) { return CloseInStage(w.ds, w.sheet, w.ui); },
     [](DataSet& ds, int n) {
       ds.StageCount = n;
       CutRecords(ds.StageData, n);
     },
     [](const DataSet& a, const DataSet& b) { return a.StageData == b.StageData; },
     StageColInterval, nullptr, StageBlankNumbers},
    {"sections", &DataSet::SectionCount, SectHeadingRows,
     [](Window& w) { SetSpreadInSect(w.ds, w.sheet); },
     [](Window& w) { ReadInSect(w.ds, w.sheet); }, [](Window& w, int n) { SetSectCount(w.ds, n); },
     [](Window& w) { return WriteInSect(w.ds, w.sheet, w.ui); },
     [](DataSet& ds, int n) {
       ds.SectionCount = n;
       CutRecords(ds.Sections, n);
     },
     [](const DataSet& a, const DataSet& b) { return a.Sections == b.Sections; }, SectColLength,
     "断面長に０以下が入力されています。"},
    {"blocks", &DataSet::BlockCount, BlockHeadingRows,
     [](Window& w) { SetSpreadInBlock(w.ds, w.sheet); },
     [](Window& w) { ReadInBlock(w.ds, w.sheet); },
     [](Window& w, int n) { SetBlockCount(w.ds, n); },
     [](Window& w) { return WriteInBlock(w.ds, w.sheet, w.ui); },
     [](DataSet& ds, int n) {
       ds.BlockCount = n;
       CutRecords(ds.Blocks, n);
     },
     [](const DataSet& a, const DataSet& b) { return a.Blocks == b.Blocks; }, BlockColLength,
     "ブロック長に０以下が入力されています。"},
    {"moving supports", &DataSet::CarriageCount, NodeLoadHeadingRows,
     [](Window& w) { SetSpreadInMove(w.ds, w.sheet); },
     [](Window& w) { ReadInMove(w.ds, w.sheet); }, [](Window& w, int n) { SetMoveCount(w.ds, n); },
     [](Window& w) {
       WriteInMove(w.ds, w.sheet);
       return true;
     },
     [](DataSet& ds, int n) {
       ds.CarriageCount = n;
       CutRecords(ds.Carriages, n);
     },
     [](const DataSet& a, const DataSet& b) { return a.Carriages == b.Carriages; }, 0, "",
     NodeLoadBlankNumbers},
    {"counterweights", &DataSet::WeightCount, NodeLoadHeadingRows,
     [](Window& w) { SetSpreadInWeight(w.ds, w.sheet); },
     [](Window& w) { ReadInWeight(w.ds, w.sheet); },
     [](Window& w, int n) { SetWeightCount(w.ds, n); },
     [](Window& w) {
       WriteInWeight(w.ds, w.sheet);
       return true;
     },
     [](DataSet& ds, int n) {
       ds.WeightCount = n;
       CutRecords(ds.CounterWeights, n);
     },
     [](const DataSet& a, const DataSet& b) { return a.CounterWeights == b.CounterWeights; }, 0, "",
     NodeLoadBlankNumbers},
    {"step table", &DataSet::StepInCount, StepTableHeadingRows,
     [](Window& w) { SetSpreadInStepManual(w.ds, w.sheet); },
     [](Window& w) { ReadInStepManual(w.ds, w.sheet); },
     [](Window& w, int n) { SetStepTableCount(w.ds, n); },
     [](Window& w) { return WriteInStepManual(w.ds, w.sheet, w.ui); },
     [](DataSet& ds, int n) {
       ds.StepInCount = n;
       CutRecords(ds.StepInData, n);
     },
     [](const DataSet& a, const DataSet& b) { return a.StepInData == b.StepInData; }, 0, "",
     StepTableBlankNumbers},
};

// The sample with at least four records in every counted grid, each record
// holding something other than a new record's zeros and empty texts.
DataSet Project() {
  DataSet ds = testing::MakeSampleProject();
  ds.ConsiderHeight = 1;  // the height columns shown and stored
  ds.StageCount = 4;
  ds.StageData.assign(5, StageRecord{});
  for (std::size_t i = 0; i < 4; ++i) ds.StageData[i] = {.Interval = 60, .Gradient = 0.02};
  ds.WeightCount = 4;
  ds.CounterWeights.assign(5, CounterWeightRecord{});
  for (std::size_t i = 0; i < 4; ++i)
    ds.CounterWeights[i] = {.Name = "W" + std::to_string(i + 1), .Weight = 100, .NodeNo = 4};
  for (std::size_t i = 0; i < ds.Carriages.size(); ++i) {
    ds.Carriages[i].NodeNo = 1;
    ds.Carriages[i].Height = 0.25;
    ds.Carriages[i].NoWebCheck = 1;
  }
  for (FixedSupportRecord& s : ds.FixedSupports) s.Height = 0.5;
  ds.StepInCount = 4;
  ds.StepInData.assign(5, StepInRecord{});
  for (std::size_t i = 0; i < 4; ++i)
    ds.StepInData[i] = {.Feed = i == 0 ? 0 : 25.0, .BlockList = "A1", .Remark = "r"};
  return ds;
}

DataSet SavedAndOpened(const DataSet& ds) {
  DataSet reopened;
  ScriptedUi ui;
  EXPECT_TRUE(OpenProjectBytes(reopened, DataFileBytes(ds), ui));
  return reopened;
}

std::vector<std::string> BoxTexts(const ScriptedUi& ui) {
  std::vector<std::string> texts;
  for (const testing::UiEvent& e : ui.boxes()) texts.push_back(e.title + ": " + e.text);
  return texts;
}

// Types the required cell of every record row that shows it blank.
void FillBlankRequiredCells(Window& w, int count) {
  for (int i = 0; i < count; ++i)
    if (w.sheet.text(w.grid.required, w.Row(i)).empty())
      w.sheet.enter(w.grid.required, w.Row(i), "7", w.ui);
}

// The grid's count lowered from n, closed, opened, raised to n again and
// closed, beside the same window on the project as if the grid had never
// held more.
void LowerCloseAndRaise(const CountedGrid& g, const DataSet& start, int n, int lowered) {
  Window lowering(g, start);
  lowering.Count(lowered);
  ASSERT_TRUE(lowering.Close());

  Window raised(g, lowering.ds);
  DataSet fresh = lowering.ds;
  g.cut(fresh, lowered);
  Window newRows(g, fresh);
  raised.Count(n);
  newRows.Count(n);
  ASSERT_EQ(raised.Texts(), newRows.Texts());

  const bool taken = raised.Close();
  const bool newTaken = newRows.Close();
  EXPECT_EQ(taken, newTaken);
  EXPECT_EQ(BoxTexts(raised.ui), BoxTexts(newRows.ui));
  // What a refused close stored before the refused row is stored alike.
  EXPECT_TRUE(g.sameRecords(raised.ds, newRows.ds)) << "stored at the first close";
  // Blank rows over required cells are refused as a new row's are.
  if (g.refusal != nullptr && g.required != 0) {
    EXPECT_FALSE(taken);
    ASSERT_FALSE(raised.ui.boxes().empty());
    EXPECT_EQ(raised.ui.boxes().back().text, g.refusal);
  }
  if (!taken || !newTaken) {
    FillBlankRequiredCells(raised, n);
    FillBlankRequiredCells(newRows, n);
    ASSERT_TRUE(raised.Close());
    ASSERT_TRUE(newRows.Close());
  }
  EXPECT_EQ(raised.ds.*g.count, n);
  EXPECT_TRUE(g.sameRecords(raised.ds, newRows.ds)) << "a record raised again is not new";

  // Opened again: what every cell showed at the close; and so after Save
  // and Open. Where the window refuses a blank number cell (which these
  // closes, the store alone, do not) a blank one at the close shows as a
  // new row's blank shows once stored.
  const std::vector<std::string> atClose = raised.Texts();
  const Window again(g, raised.ds);
  const Window newAgain(g, newRows.ds);
  const std::vector<std::string> shown = again.Texts();
  EXPECT_EQ(shown, newAgain.Texts());
  ASSERT_EQ(shown.size(), atClose.size());
  for (std::size_t k = 0; k < shown.size(); ++k)
    if (!atClose[k].empty() || !g.blanks.refused) {
      EXPECT_EQ(shown[k], atClose[k]) << "cell " << k;
    }
  const Window opened(g, SavedAndOpened(raised.ds));
  EXPECT_EQ(opened.Texts(), shown);
}

TEST(RaisedRows, ARowRaisedAfterALoweredCountWasStoredIsANewRow) {
  for (const CountedGrid& g : kGrids) {
    const DataSet start = Project();
    const int n = static_cast<int>(start.*g.count);
    ASSERT_GE(n, 4) << g.name;
    for (int lowered : {n - 1, n - 2, 0}) {
      SCOPED_TRACE(std::string(g.name) + ", " + std::to_string(n) + " lowered to " +
                   std::to_string(lowered));
      LowerCloseAndRaise(g, start, n, lowered);
    }
  }
}

// The rows a grid shows for the count in hand: the headings and the records
// the count reaches (the members' end node after them).
int ShownRows(const CountedGrid& g, int count) {
  if (count <= 0) return g.headingRows;
  return count + g.headingRows + (g.count == &DataSet::MemberCount ? 1 : 0);
}

void ExpectRowsShown(const Window& w, int count) {
  const int shown = ShownRows(w.grid, count);
  ASSERT_GE(w.sheet.rowCount(), shown);
  for (int row = 1; row <= w.sheet.rowCount(); ++row)
    EXPECT_EQ(w.sheet.rowHidden(row), row > shown) << "count " << count << ", row " << row;
}

// The count lowered in an open window, by one, by two and to 0: the grid
// shows exactly the rows the close stores; raised again before a close, the
// rows come back as they were, so that a count typed digit by digit loses
// nothing.
TEST(RaisedRows, ALoweredCountShowsOnlyTheRowsItStores) {
  for (const CountedGrid& g : kGrids) {
    SCOPED_TRACE(g.name);
    const DataSet start = Project();
    const int n = static_cast<int>(start.*g.count);
    Window w(g, start);
    const std::vector<std::string> opened = w.Texts();
    ExpectRowsShown(w, n);
    for (int lowered : {n - 1, n - 2, 0}) {
      w.Count(lowered);
      ExpectRowsShown(w, lowered);
    }
    w.Count(n);
    ExpectRowsShown(w, n);
    EXPECT_EQ(w.Texts(), opened);
  }
}

// The members' count lowered by one, by two and to 0 in an open window: the
// row that now stands for the end node shows no member (its close stores
// none), and raised back before a close every row shows again what it held.
TEST(RaisedRows, TheEndNodesRowShowsNoMemberAndGivesItBack) {
  const DataSet start = Project();
  const int n = start.MemberCount;
  DataSet ds = start;
  Sheet sheet;
  EndRowMembers kept;
  const auto layOut = [&] {
    SetSpreadInFrame(ds, sheet);
    KeepEndRowMembers(ds, sheet, kept);
  };
  layOut();
  ReadInFrame(ds, sheet);
  std::vector<std::string> opened;
  for (int row = 1; row <= sheet.rowCount(); ++row)
    for (int col = 1; col <= sheet.columnCount(); ++col) opened.push_back(sheet.text(col, row));
  for (int lowered : {n - 1, n - 2, 0, 1}) {
    SCOPED_TRACE("lowered to " + std::to_string(lowered));
    SetFrameCount(ds, lowered);
    layOut();
    if (lowered == 0) continue;
    const int endRow = lowered + FrameHeadingRows + 1;
    for (int col = FrameColKind; col <= FrameColWeight; ++col)
      EXPECT_EQ(sheet.text(col, endRow), "") << "column " << col;
    EXPECT_EQ(sheet.text(FrameColName, endRow), start.Members[lowered].NodeName);
    EXPECT_FALSE(sheet.text(FrameColLength, endRow - 1).empty());
  }
  SetFrameCount(ds, n);
  layOut();
  std::vector<std::string> back;
  for (int row = 1; row <= sheet.rowCount(); ++row)
    for (int col = 1; col <= sheet.columnCount(); ++col) back.push_back(sheet.text(col, row));
  EXPECT_EQ(back, opened);
}

// A member cell the user emptied, its row the end node's for a moment as a
// count is typed digit by digit, is still one the user emptied afterwards:
// the close refuses it rather than store a new member's 0.
TEST(RaisedRows, AnEmptiedMemberCellStaysEmptiedThroughTheEndNodesRow) {
  const DataSet start = Project();
  const int n = start.MemberCount;
  ASSERT_GE(n, 3);
  for (int col : {FrameColLength, FrameColStiffness}) {
    SCOPED_TRACE("column " + std::to_string(col));
    DataSet ds = start;
    Sheet sheet;
    EndRowMembers kept;
    const auto layOut = [&](int count) {
      SetFrameCount(ds, count);
      SetSpreadInFrame(ds, sheet);
      KeepEndRowMembers(ds, sheet, kept);
    };
    layOut(n);
    ReadInFrame(ds, sheet);
    const int row = FrameHeadingRows + 2;  // the second member
    ScriptedUi ui;
    ASSERT_TRUE(sheet.enter(col, row, "", ui));
    ASSERT_TRUE(sheet.emptiedByEntry(col, row));
    layOut(1);
    layOut(n);
    EXPECT_EQ(sheet.text(col, row), "");
    EXPECT_TRUE(sheet.emptiedByEntry(col, row));
    const CheckedGrid grids[] = {{&sheet, {}, {}, {}}};
    const std::optional<UnreadCell> at = FindUnreadCell(grids);
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->cell.col, col);
    EXPECT_EQ(at->cell.row, row);
    EXPECT_EQ(at->why, UnreadWhy::Emptied);
  }
}

// Every number cell a close refuses in a new row, typed with a number; the
// cells left to the store with the number it needs.
void TypeRefusedCells(Window& w, int count) {
  const CheckedGrid grids[] = {{&w.sheet, {}, {}, w.grid.blanks}};
  for (int tries = 0; tries < 1000; ++tries) {
    const std::optional<UnreadCell> at = FindUnreadCell(grids);
    if (!at) break;
    ASSERT_TRUE(w.sheet.enter(at->cell.col, at->cell.row, "7", w.ui));
  }
  if (w.grid.required != 0) FillBlankRequiredCells(w, count);
}

// Rows raised after a lowered count was stored are new rows: in the grids
// that refuse them, every number cell of theirs that shows no number is
// refused at the close, named as the grid names it, before anything is
// stored; once typed, the window opened again shows every cell as at the
// close, list cells included, and Save and Open keep it.
TEST(RaisedRows, ANewRowsBlankNumbersAreRefusedAndNothingUnshownIsStored) {
  for (const CountedGrid& g : kGrids) {
    if (!g.blanks.refused) continue;
    const DataSet start = Project();
    const int n = static_cast<int>(start.*g.count);
    for (int lowered : {n - 1, n - 2, 0}) {
      SCOPED_TRACE(std::string(g.name) + ", " + std::to_string(n) + " lowered to " +
                   std::to_string(lowered));
      Window lowering(g, start);
      lowering.Count(lowered);
      ASSERT_TRUE(lowering.Close());
      Window raised(g, lowering.ds);
      raised.Count(n);

      const CheckedGrid grids[] = {{&raised.sheet, {}, {}, g.blanks}};
      const std::optional<UnreadCell> at = FindUnreadCell(grids);
      ASSERT_TRUE(at.has_value());
      // The first one in the rows raised: the rows kept show their numbers.
      EXPECT_GE(at->cell.row, raised.Row(std::max(0, lowered - 1)));
      const std::string message = UnreadCellMessage(raised.sheet, *at);
      EXPECT_TRUE(message.starts_with(RowHeadingText(raised.sheet, at->cell.row) + "の「" +
                                      ColumnHeadingText(raised.sheet, at->cell.col) + "」"))
          << message;
      EXPECT_TRUE(message.ends_with("に数値が入力されていません。数値を入力して下さい。"))
          << message;

      TypeRefusedCells(raised, n);
      ASSERT_TRUE(raised.Close());
      const std::vector<std::string> atClose = raised.Texts();
      const Window again(g, raised.ds);
      EXPECT_EQ(again.Texts(), atClose);
      const Window opened(g, SavedAndOpened(raised.ds));
      EXPECT_EQ(opened.Texts(), atClose);
    }
  }
}

// A file whose end node still holds a former member's fields and whose last
// support a former span, as the program wrote them when a lowered count kept
// them: they go through Open, unchanged closes and Save to the byte, and a
// row raised over them is a new row all the same.
TEST(RaisedRows, FormerValuesInAFileStayUnshownAndUnused) {
  DataSet project = testing::MakeSampleProject();
  const auto members = static_cast<std::size_t>(project.MemberCount);
  project.Members[members].Kind = 0;
  project.Members[members].Length = 10;
  project.Members[members].Stiffness = 0.006;
  project.Members[members].Weight = 2;
  const auto supports = static_cast<std::size_t>(project.SupportCount);
  project.FixedSupports[supports - 1].Span = 40;
  const std::string bytes = DataFileBytes(project);
  const DataSet opened = SavedAndOpened(project);
  ASSERT_EQ(opened.Members[members].Length, 10.0);
  ASSERT_EQ(opened.FixedSupports[supports - 1].Span, 40.0);

  Window frame(kGrids[0], opened);
  ASSERT_TRUE(frame.Close());
  Window fix(kGrids[1], frame.ds);
  ASSERT_TRUE(fix.Close());
  EXPECT_TRUE(DataFileBytes(fix.ds) == bytes);

  // The end node's row raised to a member's: blank, refused as a new
  // member's, then stored with nothing of the former member.
  Window raised(kGrids[0], opened);
  raised.Count(static_cast<int>(members) + 1);
  const int row = raised.Row(static_cast<int>(members));
  EXPECT_EQ(raised.sheet.text(FrameColLength, row), "");
  // Its stiffness and weight the new member's 0 the close stores, never
  // the former member's.
  EXPECT_EQ(raised.sheet.number(FrameColStiffness, row), 0.0);
  EXPECT_EQ(raised.sheet.number(FrameColWeight, row), 0.0);
  EXPECT_EQ(raised.sheet.text(FrameColName, row), opened.Members[members].NodeName);
  EXPECT_FALSE(raised.Close());
  ASSERT_EQ(raised.ui.boxes().size(), 1u);
  EXPECT_EQ(raised.ui.boxes()[0].text, "部材長に０以下が入力されています。");
  raised.sheet.enter(FrameColLength, row, "7", raised.ui);
  ASSERT_TRUE(raised.Close());
  const MemberRecord& member = raised.ds.Members[members];
  EXPECT_EQ(member.Kind, 2);  // a main girder, as a new row's kind
  EXPECT_EQ(member.Length, 7.0);
  EXPECT_EQ(member.Stiffness, 0.0);
  EXPECT_EQ(member.Weight, 0.0);
  EXPECT_EQ(member.NodeName, opened.Members[members].NodeName);

  // The last support's row raised: the span it comes to show is the one
  // the close stores, and the new support stands where that span ends.
  Window raisedFix(kGrids[1], opened);
  raisedFix.Count(static_cast<int>(supports) + 1);
  const std::string shownSpan =
      raisedFix.sheet.text(FixColSpan, raisedFix.Row(static_cast<int>(supports) - 1));
  ASSERT_TRUE(raisedFix.Close());
  const double span = raisedFix.ds.FixedSupports[supports - 1].Span;
  EXPECT_EQ(shownSpan.empty(), span == 0.0);
  EXPECT_EQ(raisedFix.ds.FixedSupports[supports].Position,
            raisedFix.ds.FixedSupports[supports - 1].Position + span);
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines around the first byte where two files differ.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  const std::size_t from = a.rfind('\n', at) == std::string::npos ? 0 : a.rfind('\n', at);
  return "before: " + a.substr(from, 80) + "\nafter: " + b.substr(from, 80);
}

// Every counted window opened and closed with nothing typed changes no byte
// of the sample or of a fixture.
TEST(RaisedRows, UnchangedClosesKeepEveryFileToTheByte) {
  const char* files[] = {
      testing::kSampleDataFile,
      "tests/gui/print/fixtures/box_short_sections.gsv",
      "tests/gui/print/fixtures/seventy_nodes.gsv",
      "tests/gui/print/fixtures/seventy_nodes_box.gsv",
      "tests/gui/print/fixtures/web_detail_a2.gsv",
      "tests/gui/print/fixtures/web_detail_a4_landscape.gsv",
  };
  for (const char* file : files) {
    SCOPED_TRACE(file);
    const std::string bytes = FileBytes(testing::SourcePath(file));
    ASSERT_FALSE(bytes.empty());
    DataSet ds;
    ScriptedUi ui;
    ASSERT_TRUE(OpenProjectBytes(ds, bytes, ui));
    for (const CountedGrid& g : kGrids) {
      SCOPED_TRACE(g.name);
      // Every close of the stage window derives the profile anew; a file
      // written before by the step generation may hold it otherwise (a -0).
      DataSet derived = ds;
      if (g.count == &DataSet::StageCount) MakeStageProfile(derived);
      const std::string before = DataFileBytes(derived);
      Window w(g, ds);
      ASSERT_TRUE(w.Close());
      ds = w.ds;
      const std::string after = DataFileBytes(ds);
      EXPECT_TRUE(after == before) << FirstDifference(before, after);
    }
  }
}

}  // namespace
}  // namespace girvane
