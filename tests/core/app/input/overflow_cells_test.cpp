// Numbers the program cannot carry in a girder grid: a close whose numbers
// would make a value written with the project (a position summed from the
// lengths, a total weight, a stress in its stored unit) no finite number is
// refused naming the entry that made it so, as the grid shows it; a
// number that fits is stored, saved and opened again.
#include "app/input/overflow_cells.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/input/blocks_input.h"
#include "app/input/fixed_supports_input.h"
#include "app/input/grid_headings.h"
#include "app/input/input_frame.h"
#include "app/input/members_input.h"
#include "app/input/sections_input.h"
#include "app/input/stage_input.h"
#include "app/input/stiffeners_input.h"
#include "app/input/web_panels_input.h"
#include "core/web/web_fixture.h"
#include "files/data_file_writer.h"
#include "files/file_failure.h"
#include "files/open_project.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

std::string TooLarge(const std::string& row, const std::string& column, const std::string& value) {
  return row + "の「" + column + "」の値（" + value +
         "）が大きすぎます。数値を入力し直して下さい。";
}

// One girder grid of the sample as its window lays it out, reads and stores it.
struct GridWindow {
  const char* what;
  std::function<void(DataSet&, Sheet&)> open;  // laid out and read
  std::function<std::optional<CellPos>(const DataSet&, const Sheet&)> overflow;
  std::function<bool(DataSet&, const Sheet&, Ui&)> store;
};

struct Case {
  GridWindow window;
  std::vector<std::pair<CellPos, std::string>> typed;  // pasted, in order
  std::string message;
  // The same entries smaller, which fit: stored, saved and opened again.
  std::vector<std::pair<CellPos, std::string>> fitting;
};

int MemberRow(int member) {
  return member + FrameHeadingRows;  // member from 1
}

const GridWindow kMembers{
    "members",
    [](DataSet& ds, Sheet& s) {
      ds.WeightPerMember = 1;
      ds.ConcLoadInput = 1;
      SetSpreadInFrame(ds, s);
      ReadInFrame(ds, s);
    },
    FrameOverflowCell, [](DataSet& ds, const Sheet& s, Ui& ui) { return CloseInFrame(ds, s, ui); }};

const GridWindow kSupports{"supports",
                           [](DataSet& ds, Sheet& s) {
                             NumberEntry first;
                             SetSpreadInFix(ds, s);
                             ReadInFix(ds, s, first);
                           },
                           [](const DataSet& ds, const Sheet& s) {
                             return SupportOverflowCell(ds, s, ds.FirstSupportPos);
                           },
                           [](DataSet& ds, const Sheet& s, Ui& ui) {
                             NumberEntry first;
                             first.put(ds.FirstSupportPos, "0");
                             return WriteInFix(ds, s, first, ui);
                           }};

const GridWindow kStage{
    "stage",
    [](DataSet& ds, Sheet& s) {
      // Two segments, as a project that gave them.
      if (ds.StageCount < 2) {
        ds.StageCount = 2;
        ds.StageData.assign(3, StageRecord{});
        ds.StageData[0].Interval = 10;
        ds.StageData[1].Interval = 20;
      }
      SetSpreadInStage(ds, s);
      ReadInStage(ds, s);
    },
    StageOverflowCell, [](DataSet& ds, const Sheet& s, Ui& ui) { return CloseInStage(ds, s, ui); }};

const GridWindow kSections{
    "sections",
    [](DataSet& ds, Sheet& s) {
      SetSpreadInSect(ds, s);
      ReadInSect(ds, s);
    },
    SectionOverflowCell,
    [](DataSet& ds, const Sheet& s, Ui& ui) { return WriteInSect(ds, s, ui); }};

const GridWindow kBlocks{
    "blocks",
    [](DataSet& ds, Sheet& s) {
      ds.WeightPerBlock = 1;
      SetSpreadInBlock(ds, s);
      ReadInBlock(ds, s);
    },
    BlockOverflowCell, [](DataSet& ds, const Sheet& s, Ui& ui) { return WriteInBlock(ds, s, ui); }};

const int kSupportRow1 = FixHeadingRows + 1;
const int kStageRow1 = StageHeadingRows + 1;
const int kSectRow1 = SectHeadingRows + 1;
const int kBlockRow1 = BlockHeadingRows + 1;

const Case kCases[] = {
    // A length that makes the total weight no number: the length is named.
    {kMembers,
     {{{FrameColWeight, MemberRow(9)}, "2"}, {{FrameColLength, MemberRow(9)}, "1e308"}},
     TooLarge("格点間番号=9", "格点間距離[m]", "1e308"),
     {{{FrameColWeight, MemberRow(9)}, "2"}, {{FrameColLength, MemberRow(9)}, "1e300"}}},
    // A weight that does it: the weight.
    {kMembers,
     {{{FrameColWeight, MemberRow(3)}, "1e308"}},
     TooLarge("格点間番号=3", "分布荷重[kN/m]", "1e308"),
     {{{FrameColWeight, MemberRow(3)}, "1e300"}}},
    // Two lengths whose sum, the girder's length, is no number: the second.
    {kMembers,
     {{{FrameColWeight, MemberRow(1)}, "0"},
      {{FrameColWeight, MemberRow(2)}, "0"},
      {{FrameColLength, MemberRow(1)}, "1e308"},
      {{FrameColLength, MemberRow(2)}, "1e308"}},
     TooLarge("格点間番号=2", "格点間距離[m]", "1e308"),
     {{{FrameColLength, MemberRow(1)}, "1e300"}, {{FrameColLength, MemberRow(2)}, "1e300"}}},
    // Two loads at nodes.
    {kMembers,
     {{{FrameColConcLoad, MemberRow(1)}, "1e308"}, {{FrameColConcLoad, MemberRow(2)}, "1e308"}},
     TooLarge("格点間番号=2", "集中荷重[kN]", "1e308"),
     {{{FrameColConcLoad, MemberRow(1)}, "1e307"}, {{FrameColConcLoad, MemberRow(2)}, "1e307"}}},
    // Two spans: the supports' positions.
    {kSupports,
     {{{FixColSpan, kSupportRow1}, "1e308"}, {{FixColSpan, kSupportRow1 + 1}, "1e308"}},
     TooLarge("No=2", "支間長L[m]", "1e308"),
     {{{FixColSpan, kSupportRow1}, "1e307"}, {{FixColSpan, kSupportRow1 + 1}, "1e307"}}},
    // Two intervals: the stage's far ends.
    {kStage,
     {{{StageColInterval, kStageRow1}, "1e308"}, {{StageColInterval, kStageRow1 + 1}, "1e308"}},
     TooLarge("No=2", "間隔L[m]", "1e308"),
     {{{StageColInterval, kStageRow1}, "1e307"}, {{StageColInterval, kStageRow1 + 1}, "1e307"}}},
    // A gradient that makes a height no number: the gradient.
    {kStage,
     {{{StageColInterval, kStageRow1}, "1000"}, {{StageColGradient, kStageRow1}, "1e308"}},
     TooLarge("No=1", "勾配S[%]", "1e308"),
     {{{StageColInterval, kStageRow1}, "1000"}, {{StageColGradient, kStageRow1}, "1e300"}}},
    {kSections,
     {{{SectColLength, kSectRow1}, "1e308"}, {{SectColLength, kSectRow1 + 1}, "1e308"}},
     TooLarge("No=2", "断面長Ｌ[m]", "1e308"),
     {{{SectColLength, kSectRow1}, "1e307"}, {{SectColLength, kSectRow1 + 1}, "1e307"}}},
    // A weight over a short block: the weight per length.
    {kBlocks,
     {{{BlockColLength, kBlockRow1}, "0.5"}, {{BlockColWeight, kBlockRow1}, "1e308"}},
     TooLarge("No=1", "ブロック重量Ｗ[kN]", "1e308"),
     {{{BlockColLength, kBlockRow1}, "0.5"}, {{BlockColWeight, kBlockRow1}, "1e300"}}},
};

void Paste(Sheet& sheet, const std::vector<std::pair<CellPos, std::string>>& entries, Ui& ui) {
  for (const auto& [cell, text] : entries) sheet.paste(Block(cell.col, cell.row), text, ui);
}

TEST(OverflowCells, AnEntryThatMakesAWrittenValueNoNumberIsRefusedNamingIt) {
  for (const Case& k : kCases) {
    SCOPED_TRACE(std::string(k.window.what) + ": " + k.message);
    ScriptedUi ui;
    DataSet ds = testing::MakeSampleProject();
    Sheet sheet;
    k.window.open(ds, sheet);
    Paste(sheet, k.typed, ui);
    ASSERT_TRUE(ui.boxes().empty());
    const DataSet before = ds;
    const OverflowCheck overflow = [&](const Sheet& s) { return k.window.overflow(ds, s); };
    const CheckedGrid grids[] = {{&sheet, {}, overflow}};
    const std::optional<UnreadCell> at = RefuseUnreadCell(grids, ui);
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->why, UnreadWhy::TooLarge);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text, k.message);
    EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
    EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
    EXPECT_TRUE(ds == before);

    // Stored all the same, as the close did: no Save could write it.
    DataSet stored = ds;
    ScriptedUi storeUi;
    k.window.store(stored, sheet, storeUi);
    EXPECT_THROW(DataFileBytes(stored), FileFailure);
  }
}

TEST(OverflowCells, EntriesThatFitAreStoredSavedAndShownAgain) {
  for (const Case& k : kCases) {
    SCOPED_TRACE(std::string(k.window.what) + ": " + k.message);
    ScriptedUi ui;
    DataSet ds = testing::MakeSampleProject();
    Sheet sheet;
    k.window.open(ds, sheet);
    Paste(sheet, k.fitting, ui);
    const CheckedGrid grids[] = {
        {&sheet, {}, [&](const Sheet& s) { return k.window.overflow(ds, s); }}};
    ASSERT_FALSE(RefuseUnreadCell(grids, ui).has_value());
    ASSERT_TRUE(k.window.store(ds, sheet, ui));
    std::string bytes;
    ASSERT_NO_THROW(bytes = DataFileBytes(ds));
    DataSet reopened;
    ASSERT_TRUE(OpenProjectBytes(reopened, bytes, ui));
    Sheet shown;
    k.window.open(reopened, shown);
    for (const auto& [cell, text] : k.fitting)
      EXPECT_EQ(shown.number(cell.col, cell.row), sheet.number(cell.col, cell.row)) << text;
  }
}

// Two spacings of a member whose sum is no number, a third left for the
// equal share: the share the store would write is no number either.
TEST(OverflowCells, StiffenerSpacingsWhoseSumIsNoNumberAreRefused) {
  ScriptedUi ui;
  DataSet ds = testing::MakeSampleProject();
  Sheet widths;
  Sheet rows;
  PrepareStiffArrays(ds);
  SetSpreadInStiff(ds, widths, rows);
  ReadInStiff(ds, widths, rows);
  const int row = StiffHeadingRows + 1;
  ASSERT_TRUE(widths.enter(Stiff1ColPanels, row, "3", ui));
  StiffWidthsCellChanged(widths, rows, Stiff1ColPanels, row);
  widths.paste(Block(Stiff1ColFirstWidth, row), "1e308\t1e308\t", ui);
  widths.clearCell(Stiff1ColFirstWidth + 2, row);
  const CheckedGrid grids[] = {{&widths, StiffWidthsOwnMeanings, StiffWidthsOverflowCell}};
  const std::optional<UnreadCell> at = RefuseUnreadCell(grids, ui);
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(at->cell, (CellPos{Stiff1ColFirstWidth + 1, row}));
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text,
            TooLarge(RowHeadingText(widths, row),
                     ColumnHeadingText(widths, Stiff1ColFirstWidth + 1), "1e308"));

  DataSet stored = ds;
  ScriptedUi storeUi;
  WriteInStiff(stored, widths, rows, storeUi);
  EXPECT_THROW(DataFileBytes(stored), FileFailure);
}

// The web panel stresses are shown in N/mm2 and stored in kN/m2: a stress
// that is no number once stored is refused naming its cell.
TEST(OverflowCells, AWebPanelStressThatIsNoNumberAsStoredIsRefused) {
  ScriptedUi ui;
  DataSet ds = testing::HandTable(testing::PlainHalf(), 2);
  ds.BridgeType = 1;
  std::array<Sheet, WebPanelTabs> sheets;
  WebPanelSheets ptrs{};
  for (std::size_t i = 0; i < sheets.size(); ++i) ptrs[i] = &sheets[i];
  DesignWebPanelSheets(ptrs);
  ReadInWebCond2(ds, 0, ptrs);
  const int row = WebPanelHeadingRows + 2;
  const int sigmaU = 3;  // tab 1: No, 名称, σu
  sheets[1].paste(Block(sigmaU, row), "1e306", ui);
  std::vector<CheckedGrid> grids;
  for (int tab = 0; tab < WebPanelTabs; ++tab)
    grids.push_back({&sheets[static_cast<std::size_t>(tab)], {}, [tab](const Sheet& s) {
                       return WebPanelOverflowCell(tab, s);
                     }});
  const std::optional<UnreadCell> at = RefuseUnreadCell(grids, ui);
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(at->sheet, 1u);
  EXPECT_EQ(at->cell, (CellPos{sigmaU, row}));
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text,
            TooLarge("No=2", "上側照査時の応力度[N/mm2]垂直応力度上端σu", "1e306"));

  // 1e305 fits: stored, saved and opened again.
  sheets[1].paste(Block(sigmaU, row), "1e305", ui);
  EXPECT_FALSE(FindUnreadCell(grids).has_value());
  DataSet stored = ds;
  ASSERT_TRUE(WriteInWebCond2(stored, 0, "2", ptrs));
  DataSet reopened;
  ASSERT_TRUE(OpenProjectBytes(reopened, DataFileBytes(stored), ui));
  EXPECT_DOUBLE_EQ(reopened.WebPanels(0, 1).Upper.SigmaU, 1e308);
  // 1e306 stored all the same: no Save could write it.
  sheets[1].paste(Block(sigmaU, row), "1e306", ui);
  ASSERT_TRUE(WriteInWebCond2(stored, 0, "2", ptrs));
  EXPECT_THROW(DataFileBytes(stored), FileFailure);
}

// A panel's row hidden by a lowered count is not stored: its stress, however
// large, refuses no close; raised again it is refused as before.
TEST(OverflowCells, AWebPanelStressInARowALoweredCountHidesIsNotRefused) {
  ScriptedUi ui;
  DataSet ds = testing::HandTable(testing::PlainHalf(), 2);
  ds.BridgeType = 1;
  std::array<Sheet, WebPanelTabs> sheets;
  WebPanelSheets ptrs{};
  for (std::size_t i = 0; i < sheets.size(); ++i) ptrs[i] = &sheets[i];
  DesignWebPanelSheets(ptrs);
  ReadInWebCond2(ds, 0, ptrs);
  const int last = WebPanelHeadingRows + static_cast<int>(ds.WebPanelCount);
  const int sigmaU = 3;
  sheets[1].paste(Block(sigmaU, last), "1e306", ui);
  std::vector<CheckedGrid> grids;
  for (int tab = 0; tab < WebPanelTabs; ++tab)
    grids.push_back({&sheets[static_cast<std::size_t>(tab)], {}, [tab](const Sheet& s) {
                       return WebPanelOverflowCell(tab, s);
                     }});
  const Long count = ds.WebPanelCount;
  for (const Long lowered : {count - 1, Long{0}}) {
    SCOPED_TRACE(lowered);
    DataSet d = ds;
    SetWebPanelCount(d, static_cast<int>(lowered), ptrs);
    EXPECT_FALSE(FindUnreadCell(grids).has_value());
    DataSet stored = d;
    ASSERT_TRUE(WriteInWebCond2(stored, 0, std::to_string(lowered), ptrs));
    EXPECT_NO_THROW(DataFileBytes(stored));
    SetWebPanelCount(d, static_cast<int>(count), ptrs);
    const std::optional<UnreadCell> at = FindUnreadCell(grids);
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->cell, (CellPos{sigmaU, last}));
  }
}

}  // namespace
}  // namespace girvane
