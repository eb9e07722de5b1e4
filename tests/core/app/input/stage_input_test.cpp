/*
 * Checks the stage (profile) input window. `StageWindow` lays a `Sheet` out from a DataSet and
 * reads the stored segments into it. `Count` sets a new count and lays the grid out again, and
 * `Close` runs `CloseInStage`, which stores the rows and rebuilds the profile. Segments run
 * backwards from x = 0, and gradients are typed in percent.
 */
#include "app/input/stage_input.h"

#include <gtest/gtest.h>

#include "model/init.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

struct StageWindow {
  // The layout comes before the read, as in the sections window.
  explicit StageWindow(DataSet start) : ds(std::move(start)) {
    SetSpreadInStage(ds, sheet);
    ReadInStage(ds, sheet);
  }
  StageWindow() : StageWindow(NewProject()) {}
  static DataSet NewProject() {
    DataSet ds;
    InitNewFile(ds);
    return ds;
  }
  void Count(int n) {
    SetStageCount(ds, n);
    SetSpreadInStage(ds, sheet);
  }
  void Enter(int col, int segment, const std::string& text) {
    // Segment i is grid row i + 3. The result is ignored, so refusals show only at `Close`.
    sheet.enter(col, segment + 3, text, ui);
  }
  bool Close() { return CloseInStage(ds, sheet, ui); }
  DataSet ds;
  Sheet sheet;
  ScriptedUi ui;
};

// The X values run negative: the first segment goes from 0 to -10 and the second from -10 to -15.
// Height changes by gradient times the X step: 0.02 * -10 = -0.2, then -0.2 + -0.01 * -5 = -0.15.
TEST(StageInput, SegmentsGiveTheProfileBehindTheStart) {
  StageWindow w;
  w.Count(2);
  w.Enter(StageColInterval, 0, "10");
  w.Enter(StageColGradient, 0, "2");
  w.Enter(StageColInterval, 1, "5");
  w.Enter(StageColGradient, 1, "-1");
  ASSERT_TRUE(w.Close());
  EXPECT_TRUE(w.ui.boxes().empty());
  ASSERT_EQ(w.ds.StageData.size(), 3u);
  const StageRecord& a = w.ds.StageData[0];
  const StageRecord& b = w.ds.StageData[1];
  EXPECT_EQ(a.Gradient, 0.02);
  EXPECT_EQ(b.Gradient, -0.01);
  EXPECT_EQ(a.XStart, 0.0);
  EXPECT_EQ(a.XEnd, -10.0);
  EXPECT_EQ(b.XStart, -10.0);
  EXPECT_EQ(b.XEnd, -15.0);
  EXPECT_EQ(a.HeightStart, 0.0);
  EXPECT_DOUBLE_EQ(a.HeightEnd, -0.2);
  EXPECT_DOUBLE_EQ(b.HeightStart, -0.2);
  EXPECT_DOUBLE_EQ(b.HeightEnd, -0.15);

  // Reopening shows the interval with four decimals and the gradient in percent with six. A second
  // close leaves the project equal.
  StageWindow again(w.ds);
  EXPECT_EQ(again.sheet.text(StageColInterval, 3), "10.0000");
  EXPECT_EQ(again.sheet.text(StageColGradient, 4), "-1.000000");
  ASSERT_TRUE(again.Close());
  EXPECT_EQ(again.ds, w.ds);
}

// An interval of 0, -3 or empty is refused, while 0.0001 is stored and ends the second segment at
// -8.0001. On a refusal, row 1 is already stored, the profile from the previous close remains, and
// row 2's gradient is not stored.
TEST(StageInput, IntervalsNotAboveZeroAreRefused) {
  struct Case {
    const char* interval;  // of row 2; nullptr leaves the cell empty
    bool stored;
  };
  const Case cases[] = {{"0", false}, {"-3", false}, {nullptr, false}, {"0.0001", true}};
  for (const Case& k : cases) {
    StageWindow w;
    w.Count(1);
    w.Enter(StageColInterval, 0, "10");
    ASSERT_TRUE(w.Close());
    const StageRecord profiled = w.ds.StageData[0];
    w.Count(2);
    w.Enter(StageColInterval, 0, "8");
    if (k.interval) w.Enter(StageColInterval, 1, k.interval);
    w.Enter(StageColGradient, 1, "3");
    EXPECT_EQ(w.Close(), k.stored);
    EXPECT_EQ(w.ds.StageData[0].Interval, 8.0);  // row 1 is stored either way
    if (k.stored) {
      EXPECT_TRUE(w.ui.boxes().empty());
      EXPECT_EQ(w.ds.StageData[1].XEnd, -8.0001);
      continue;
    }
    ASSERT_EQ(w.ui.boxes().size(), 1u);
    EXPECT_EQ(w.ui.boxes()[0].text, "NO=2に間隔０が入力されています！");
    EXPECT_EQ(w.ui.boxes()[0].title, "入力エラー");
    EXPECT_EQ(w.ui.boxes()[0].icon, Icon::Error);
    EXPECT_EQ(w.ds.StageData[0].XEnd, profiled.XEnd);  // the profile is not redone
    EXPECT_EQ(w.ds.StageData[1].Gradient, 0.0);        // after the refusal: not stored
    EXPECT_EQ(w.ds.StageData.size(), 3u);
  }
}

// A count of 0 leaves one default record, so values held at index 0 are dropped too.
TEST(StageInput, CountZeroStoresNoSegmentAndKeepsNoFormerOne) {
  DataSet start = StageWindow::NewProject();
  start.StageCount = 2;
  start.StageData.resize(3);
  start.StageData[0] = {.Interval = 10, .Gradient = 0.01, .XStart = 99};
  StageWindow w(start);
  w.Count(0);
  ASSERT_TRUE(w.Close());
  EXPECT_TRUE(w.ui.boxes().empty());
  // One spare, a new one: raised again, the rows are new ones.
  EXPECT_EQ(w.ds.StageData, std::vector<StageRecord>(1));
}

TEST(StageInput, EmptyGradientGivesALevelSegment) {
  StageWindow w;
  w.Count(1);
  w.Enter(StageColInterval, 0, "12");
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.StageData[0].Gradient, 0.0);
  EXPECT_EQ(w.ds.StageData[0].HeightEnd, 0.0);
}

// Lowering 3 to 1 keeps 5 grid rows (3 segments + 2), and the text stays visible. Only one segment
// and a zeroed spare record are stored.
TEST(StageInput, LoweringTheCountLeavesTheRowsShownAndUnused) {
  StageWindow w;
  w.Count(3);
  for (int i = 0; i < 3; ++i) w.Enter(StageColInterval, i, "4");
  w.Count(1);
  EXPECT_EQ(w.sheet.rowCount(), 5);
  EXPECT_EQ(w.sheet.text(StageColInterval, 5), "4.0000");
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.StageData.size(), 2u);
  EXPECT_EQ(w.ds.StageData[1].Interval, 0.0);
}

// A close without edits keeps every digit, not the rounded text shown.
TEST(StageInput, UntouchedGradientsKeepTheirBits) {
  DataSet start = StageWindow::NewProject();
  start.StageCount = 1;
  start.StageData.resize(2);
  start.StageData[0] = {.Interval = 7.123456789, .Gradient = 0.0123456789};
  StageWindow w(start);
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.StageData[0].Interval, 7.123456789);
  EXPECT_EQ(w.ds.StageData[0].Gradient, 0.0123456789);
}

}  // namespace
}  // namespace girvane
