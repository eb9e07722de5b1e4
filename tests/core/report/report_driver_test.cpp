/*
 * Drives MakePrintDoc and BuildReport through a fixture whose chapter slots are replaced by stubs
 * that record each call, so a test sees which chapters ran, in what order and with which start
 * argument. Selection comes from each item's PrintFlag, and availability from the status arrays
 * that the constructor sets to 1. PrintableItems is checked separately on a new file. BuildReport
 * is checked with the standard chapters, both for writing an RTF file and for reporting a failed
 * save through the scripted UI.
 */
#include "report/report_driver.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/init.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

// One recorded chapter call; the defaulted == lets whole vectors of calls be compared with
// EXPECT_EQ.
struct Call {
  std::string name;
  int start;
  bool operator==(const Call&) const = default;
};

// Lets gtest show a mismatch as name(start).
std::ostream& operator<<(std::ostream& out, const Call& call) {
  return out << call.name << "(" << call.start << ")";
}

// Every slot filled with a stub that records its name and start argument and
// prints one page, as a real chapter would.
struct DriverTest : ::testing::Test {
  // With every status set to 1, nothing is held back for lack of results, so only the print flags
  // decide what runs unless a test clears a status.
  DriverTest() {
    InitNewFile(ds);
    ds.OutputStatus.fill(1);
    ds.CalcDone.fill(1);
    ds.SectInputStatus.fill(1);
    ds.SectOutputStatus.fill(1);
    ds.WebInputStatus.fill(1);
    ds.WebOutputStatus.fill(1);
    ds.SectStructStatus = 1;
    // Pairs each ReportChapters member with the name its stub records.
    const std::pair<ChapterProc ReportChapters::*, const char*> slots[] = {
        {&ReportChapters::PrtTitle, "PrtTitle"},
        {&ReportChapters::PrtInData, "PrtInData"},
        {&ReportChapters::PrtInDataE, "PrtInDataE"},
        {&ReportChapters::PrtFigModel, "PrtFigModel"},
        {&ReportChapters::PrtFigStep, "PrtFigStep"},
        {&ReportChapters::PrtFigForce, "PrtFigForce"},
        {&ReportChapters::PrtFigReact, "PrtFigReact"},
        {&ReportChapters::PrtTabReact, "PrtTabReact"},
        {&ReportChapters::PrtFigDisp, "PrtFigDisp"},
        {&ReportChapters::PrtTabDisp, "PrtTabDisp"},
        {&ReportChapters::PrtTabDispE, "PrtTabDispE"},
        {&ReportChapters::PrtTabForceMax, "PrtTabForceMax"},
        {&ReportChapters::PrtTabForceMaxE, "PrtTabForceMaxE"},
        {&ReportChapters::PrtTabTurn, "PrtTabTurn"},
        {&ReportChapters::PrtTabTurnE, "PrtTabTurnE"},
        {&ReportChapters::PrtTabFrame, "PrtTabFrame"},
        {&ReportChapters::PrtInSect, "PrtInSect"},
        {&ReportChapters::PrtInSectE, "PrtInSectE"},
        {&ReportChapters::PrtTabResistM, "PrtTabResistM"},
        {&ReportChapters::PrtTabStress, "PrtTabStress"},
        {&ReportChapters::PrtTabStressDetail, "PrtTabStressDetail"},
        {&ReportChapters::PrtInWeb, "PrtInWeb"},
        {&ReportChapters::PrtInWebE, "PrtInWebE"},
        {&ReportChapters::PrtTabWebBuckle, "PrtTabWebBuckle"},
        {&ReportChapters::PrtWebDetail, "PrtWebDetail"},
    };
    for (const auto& [member, name] : slots) {
      std::string text = name;
      // The stub keeps its own copy of the name and reaches the fixture's calls through this, so
      // it records into the vector that run() reads.
      chapters.*member = [this, text](ReportContext& ctx, Byte& start) {
        calls.push_back({text, start});
        // Start 0 means no chapter has printed yet, so this one opens the document; any later one
        // asks for a new page, which is the contract the driver expects of a chapter.
        if (start == 0)
          ctx.doc.startDoc();
        else
          ctx.doc.newPage();
        ctx.doc.printLine(text);
      };
    }
  }
  // Adds to whatever flags are already set; it never clears one.
  void select(std::initializer_list<int> items) {
    for (int item : items) ds.PrtItems[static_cast<std::size_t>(item)].PrintFlag = 1;
  }
  // A fresh document each run keeps pages from leaking between cases, and calls is emptied so only
  // this run's chapters are returned.
  std::vector<Call> run() {
    calls.clear();
    PageDocument doc(metrics);
    ReportContext ctx(ds, app, doc);
    MakePrintDoc(ctx, chapters);
    // MakePrintDoc must end the document whether or not any chapter printed.
    EXPECT_TRUE(doc.ended());
    return calls;
  }

  DataSet ds;
  AppState app;
  FixedTextMetrics metrics;
  ReportChapters chapters;
  std::vector<Call> calls;
};

TEST_F(DriverTest, ChaptersPrintInTheirOrderAndOnlyTheFirstStartsTheDocument) {
  for (int item = 1; item < PrtItemCount; ++item)
    ds.PrtItems[static_cast<std::size_t>(item)].PrintFlag = 1;
  // Only the first chapter gets start 0, and each chapter appears once even when several of its
  // items are flagged. The English twins are not called while PrtEnglish is 0.
  std::vector<Call> expected = {
      {"PrtTitle", 0},    {"PrtInData", 1},       {"PrtFigModel", 1},  {"PrtFigStep", 1},
      {"PrtFigForce", 1}, {"PrtFigReact", 1},     {"PrtTabReact", 1},  {"PrtFigDisp", 1},
      {"PrtTabDisp", 1},  {"PrtTabForceMax", 1},  {"PrtTabTurn", 1},   {"PrtTabFrame", 1},
      {"PrtInSect", 1},   {"PrtTabResistM", 1},   {"PrtTabStress", 1}, {"PrtTabStressDetail", 1},
      {"PrtInWeb", 1},    {"PrtTabWebBuckle", 1}, {"PrtWebDetail", 1},
  };
  EXPECT_EQ(run(), expected);
}

TEST_F(DriverTest, EnglishTwinsTakeTheSamePlaces) {
  ds.PrtEnglish = 1;
  select({ItemInData, ItemTabDisp, ItemTabForceMax, ItemForceMaxNode, ItemTabTurn, ItemTurnForce,
          ItemInSect, ItemInWeb, ItemTabReact});
  // Each twin sits where its Japanese chapter would; PrtTabReact has none and prints itself in its
  // usual place.
  std::vector<Call> expected = {
      {"PrtInDataE", 0},  {"PrtTabReact", 1}, {"PrtTabDispE", 1}, {"PrtTabForceMaxE", 1},
      {"PrtTabTurnE", 1}, {"PrtInSectE", 1},  {"PrtInWebE", 1},
  };
  EXPECT_EQ(run(), expected);
}

// ItemResistM with only ItemResistMBefore or only ItemResistMSect prints nothing, while
// ItemResistMAfter with ItemResistMNode prints. A skipped group also leaves start at 0 for the
// next chapter.
TEST_F(DriverTest, GroupsNeedAPartOfEachKind) {
  struct Case {
    std::vector<int> items;
    std::vector<Call> calls;
  } cases[] = {
      // Item 10 without 11 to 14: no force chapter, and the next still starts.
      {{ItemTabForceMax, ItemTabTurn, ItemTurnStep}, {{"PrtTabTurn", 0}}},
      {{ItemTabForceMax, ItemForceMaxPanel}, {{"PrtTabForceMax", 0}}},
      {{ItemTabTurn}, {}},
      {{ItemResistM, ItemResistMBefore}, {}},
      {{ItemResistM, ItemResistMSect}, {}},
      {{ItemResistM, ItemResistMAfter, ItemResistMNode}, {{"PrtTabResistM", 0}}},
      {{ItemStress, ItemStressBefore, ItemStressBlock}, {{"PrtTabStress", 0}}},
      {{ItemWebBuckle, ItemWebBuckleAfter, ItemWebDetail}, {{"PrtTabWebBuckle", 0}}},
      {{ItemWebDetail, ItemWebDetailBefore}, {{"PrtWebDetail", 0}}},
      // The stress detail prints nothing but counts: the next asks a new page.
      {{ItemStressDetail, ItemStressDetailAfter, ItemStressDetailPanel, ItemInWeb},
       {{"PrtTabStressDetail", 0}, {"PrtInWeb", 1}}},
      // Items 48 and 49 print nothing.
      {{ItemWebOrder, ItemFigSectStruct}, {}},
  };
  for (const Case& c : cases) {
    // Each case starts from its own items alone; the statuses stay as the constructor set them.
    for (auto& item : ds.PrtItems) item.PrintFlag = 0;
    for (int item : c.items) ds.PrtItems[static_cast<std::size_t>(item)].PrintFlag = 1;
    SCOPED_TRACE(c.items.front());
    EXPECT_EQ(run(), c.calls);
  }
}

// A flag of 2 does not select the cover.
TEST_F(DriverTest, OnlyFlagOnePrintsAndOnlyWhatIsAvailableNow) {
  ds.PrtItems[ItemCover].PrintFlag = 2;
  select({ItemFigModel, ItemTabFrame, ItemTabReact});
  ds.OutputStatus[0] = 5;  // the model figure is being redone
  // Together with the model figure's status of 5, this leaves the reaction table as the first
  // chapter to print.
  ds.CalcDone[1] = 0;
  EXPECT_EQ(run(), (std::vector<Call>{{"PrtTabReact", 0}}));
}

// A null slot is not called and does not count as printed, so the next chapter still opens the
// document.
TEST_F(DriverTest, AnEmptySlotIsSkippedAndLeavesTheStartArgument) {
  chapters.PrtInData = nullptr;
  select({ItemInData, ItemTabReact});
  EXPECT_EQ(run(), (std::vector<Call>{{"PrtTabReact", 0}}));
}

// With nothing selected there are no pages, yet the document is still ended.
TEST_F(DriverTest, NothingSelectedEndsAnEmptyDocument) {
  PageDocument doc(metrics);
  ReportContext ctx(ds, app, doc);
  MakePrintDoc(ctx, chapters);
  EXPECT_EQ(doc.pageCount(), 0);
  EXPECT_TRUE(doc.ended());
}

// On a new file the cover and the input data can print, but the figures and tables that need
// results cannot.
TEST(PrintableItems, FollowTheStatusesAndStages) {
  DataSet ds;
  InitNewFile(ds);
  std::array<bool, PrtItemCount> can = PrintableItems(ds);
  EXPECT_TRUE(can[ItemCover]);
  EXPECT_TRUE(can[ItemInData]);
  EXPECT_FALSE(can[ItemFigModel]);
  EXPECT_FALSE(can[ItemTabFrame]);
  EXPECT_TRUE(can[ItemForceMaxSect]);  // parts of a kind keep their flags
  // After these flags the main items of the turnover, resistance and stress-detail groups become
  // printable, the TurnStep and Before parts stay unavailable, and the TurnForce and After parts
  // are available.
  ds.OutputStatus[9] = 1;
  ds.SectOutputStatus[0] = 1;
  ds.CalcDone[0] = 1;  // the steps the forces and the check stand on
  ds.CalcDone[3] = 1;
  can = PrintableItems(ds);
  EXPECT_TRUE(can[ItemTabTurn]);
  EXPECT_FALSE(can[ItemTurnStep]);
  EXPECT_TRUE(can[ItemTurnForce]);
  EXPECT_TRUE(can[ItemResistM]);
  EXPECT_FALSE(can[ItemResistMBefore]);
  EXPECT_TRUE(can[ItemResistMAfter]);
  EXPECT_TRUE(can[ItemStressDetail]);
  EXPECT_FALSE(can[ItemStressDetailBefore]);
}

TEST_F(DriverTest, BuildWritesTheRtfFileWhenAskedAndReportsAFailure) {
  select({ItemCover});
  chapters = StandardChapters();
  auto dir = std::filesystem::temp_directory_path() / "girvane_report_build";
  std::filesystem::create_directories(dir);
  app.PrtRtfFlag = 1;
  app.PrtRtfFile = (dir / "report.rtf").string();
  testing::ScriptedUi ui;
  {
    PageDocument doc(metrics);
    ReportContext ctx(ds, app, doc);
    // The standard cover chapter registers one chapter entry keyed "1|1".
    BuildReport(ctx, chapters, ui);
    EXPECT_EQ(doc.pageCount(), 1);
    ASSERT_EQ(doc.chapterEntries().size(), 1u);
    EXPECT_EQ(doc.chapterEntries()[0].key, "1|1");
    EXPECT_EQ(doc.chapterEntries()[0].text, "表紙");
  }
  EXPECT_TRUE(std::filesystem::exists(app.PrtRtfFile));
  // After a good save the status line is empty and the busy state is cleared.
  EXPECT_EQ(ui.lastStatus(), "");
  EXPECT_FALSE(ui.busyNow());

  // The "missing" folder is never created, so saving the file must fail.
  app.PrtRtfFile = (dir / "missing" / "report.rtf").string();
  PageDocument doc(metrics);
  ReportContext ctx(ds, app, doc);
  BuildReport(ctx, chapters, ui);
  // A folder that is not there: Windows' error 76 under Save As.
  EXPECT_EQ(ui.lastStatus(), "名前を付けて保存：エラー番号76,パスが見つかりません。");
  EXPECT_EQ(doc.pageCount(), 1);  // the preview still has its document
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace girvane
