/*
 * Tests how the fixed-supports window lays out its grid from a DataSet, fills it from the stored
 * supports and writes the grid back on close. FixWindow plays the window. Its constructor lays the
 * grid out and reads the data in, Count changes the count and lays out again without reading,
 * Enter types into a support's row, and Close writes back. Support positions come from the first
 * position plus the spans above. Each close leaves one more record than the count.
 */
#include "app/input/fixed_supports_input.h"

#include <gtest/gtest.h>

#include "model/init.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// The window opened on a data set, then n typed into the count box (which
// lays the grid out again without reading it).
struct FixWindow {
  // Lays the grid out for the stored count before filling it and the first-position box from ds,
  // as opening the window does.
  explicit FixWindow(DataSet start) : ds(std::move(start)) {
    SetSpreadInFix(ds, sheet);
    ReadInFix(ds, sheet, first);
  }
  // Starts from InitNewFile; heights 0 hides both height columns, as the heights test shows.
  static DataSet NewProject(Byte heights = 0) {
    DataSet ds;
    InitNewFile(ds);
    ds.ConsiderHeight = heights;
    return ds;
  }
  void Count(int n) {
    SetFixCount(ds, n);
    SetSpreadInFix(ds, sheet);
  }
  // Support indices start at 0 and sit below two heading rows, so support 0 is grid row 3.
  void Enter(int col, int support, const std::string& text) {
    sheet.enter(col, support + 3, text, ui);
  }
  // Returns WriteInFix's result; any message box it raises lands in ui.
  bool Close() { return WriteInFix(ds, sheet, first, ui); }
  DataSet ds;
  Sheet sheet;
  NumberEntry first;
  ScriptedUi ui;
};

// Positions add up the spans, e.g. first 5, spans 30 and 40 give 5, 35, 75, and first -10 gives
// -10, 20, 60. The size 4 is the count 3 plus one spare record. On reopening, the first position
// and span show with four decimals.
TEST(FixedSupportsInput, PositionsFollowFromTheFirstAndTheSpans) {
  struct Case {
    const char* first;
    double positions[3];
  };
  const Case cases[] = {{"5", {5, 35, 75}}, {"-10", {-10, 20, 60}}};
  for (const Case& k : cases) {
    FixWindow w(FixWindow::NewProject());
    w.Count(3);
    w.first.take(k.first);
    w.Enter(FixColSpan, 0, "30");
    w.Enter(FixColSpan, 1, "40");
    w.Close();
    ASSERT_EQ(w.ds.FixedSupports.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.ds.FixedSupports[i].Position, k.positions[i]) << i;
    EXPECT_EQ(w.ds.FirstSupportPos, std::stod(k.first));
    FixWindow again(w.ds);
    EXPECT_EQ(again.first.text, k.first[0] == '-' ? "-10.0000" : "5.0000");
    EXPECT_EQ(again.sheet.text(FixColSpan, 3), "30.0000");
    EXPECT_TRUE(w.ui.boxes().empty());
  }
}

TEST(FixedSupportsInput, HeightsAreStoredOnlyWithHeights) {
  // Heights are typed in mm and stored in m (1500 gives 1.5, -250 gives -0.25), but only while
  // heights are considered; in hidden columns the typed values are dropped and 0 is stored. A
  // typed reference text selects index 1, and a row with no selection stores 0.
  for (Byte heights : {Byte{0}, Byte{1}}) {
    FixWindow w(FixWindow::NewProject(heights));
    w.Count(2);
    EXPECT_EQ(w.sheet.columnHidden(FixColHeight), heights == 0);
    EXPECT_EQ(w.sheet.columnHidden(FixColHeightRef), heights == 0);
    w.Enter(FixColHeight, 0, "1500");
    w.Enter(FixColHeight, 1, "-250");
    w.Enter(FixColHeightRef, 1, "ｽﾃｰｼﾞからの相対高さ");
    w.Close();
    EXPECT_EQ(w.ds.FixedSupports[0].Height, heights ? 1.5 : 0.0);
    EXPECT_EQ(w.ds.FixedSupports[1].Height, heights ? -0.25 : 0.0);
    EXPECT_EQ(w.ds.FixedSupports[0].HeightRef, 0);  // no selection
    EXPECT_EQ(w.ds.FixedSupports[1].HeightRef, 1);
  }
  // Heights stored earlier are cleared by every close without heights.
  DataSet stored = FixWindow::NewProject(0);
  // One support plus its spare record, with a height left from before.
  stored.SupportCount = 1;
  stored.FixedSupports.resize(2);
  stored.FixedSupports[0].Height = 2.0;
  FixWindow w(stored);
  w.Close();
  EXPECT_EQ(w.ds.FixedSupports[0].Height, 0.0);
}

// With count 2, row 4 holds the last support: its span cell is grey and empty, its stored span 12
// is written back untouched, and its position is 0 + 30.
TEST(FixedSupportsInput, TheLastSupportHasNoSpan) {
  DataSet stored = FixWindow::NewProject();
  stored.SupportCount = 2;
  stored.FixedSupports.resize(3);
  stored.FixedSupports[0].Span = 30;
  stored.FixedSupports[1].Span = 12;  // from before: never shown, never changed
  FixWindow w(stored);
  EXPECT_EQ(w.sheet.rowCount(), 4);
  EXPECT_EQ(w.sheet.background(FixColSpan, 4), RgbGrey);
  EXPECT_EQ(w.sheet.background(FixColSpan, 3), RgbWhite);
  EXPECT_EQ(w.sheet.background(FixColName, 4), RgbWhite);
  EXPECT_EQ(w.sheet.text(FixColSpan, 4), "");
  w.Close();
  EXPECT_EQ(w.ds.FixedSupports[1].Span, 12.0);
  EXPECT_EQ(w.ds.FixedSupports[1].Position, 30.0);
}

// A count of 0 replaces all records by one default record, still stores the first position, and
// keeps the grid at 4 rows.
TEST(FixedSupportsInput, CountZeroLeavesOneSpareRecord) {
  DataSet stored = FixWindow::NewProject();
  stored.SupportCount = 2;
  stored.FixedSupports.resize(3);
  stored.FixedSupports[0].Name = "A1";
  FixWindow w(stored);
  w.Count(0);
  w.first.take("4");
  w.Close();
  EXPECT_EQ(w.ds.SupportCount, 0);
  EXPECT_EQ(w.ds.FixedSupports, std::vector<FixedSupportRecord>(1));  // a new spare
  EXPECT_EQ(w.ds.FirstSupportPos, 4.0);
  EXPECT_EQ(w.sheet.rowCount(), 4);  // the grid never shrinks
}

// Rows 6 = 2 headings + 4 supports; row 4 turns white and the new last row 6 grey. Positions trace
// as 0, 0+40, 40+50 = 90, and 90+0 = 90 for the empty added support.
TEST(FixedSupportsInput, RaisingTheCountKeepsTheSupportsAndAddsEmptyOnes) {
  DataSet stored = FixWindow::NewProject();
  stored.SupportCount = 2;
  stored.FixedSupports.resize(3);
  stored.FixedSupports[0] = {.Name = "A1", .Span = 40};
  stored.FixedSupports[1] = {.Name = "P1", .Span = 0};
  FixWindow w(stored);
  w.Count(4);
  EXPECT_EQ(w.sheet.rowCount(), 6);
  EXPECT_EQ(w.sheet.background(FixColSpan, 4), RgbWhite);
  EXPECT_EQ(w.sheet.background(FixColSpan, 6), RgbGrey);
  w.Enter(FixColSpan, 1, "50");
  w.Close();
  ASSERT_EQ(w.ds.FixedSupports.size(), 5u);
  EXPECT_EQ(w.ds.FixedSupports[0].Name, "A1");
  EXPECT_EQ(w.ds.FixedSupports[1].Name, "P1");
  EXPECT_EQ(w.ds.FixedSupports[2].Name, "");  // empty names stay empty
  EXPECT_EQ(w.ds.FixedSupports[2].Span, 0.0);
  const double positions[] = {0, 40, 90, 90};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.ds.FixedSupports[i].Position, positions[i]) << i;
}

// The grid keeps its 6 rows; the grey span moves from row 6 up to the new last support in row 4.
TEST(FixedSupportsInput, LoweringTheCountMovesTheGreySpan) {
  DataSet stored = FixWindow::NewProject();
  stored.SupportCount = 4;
  stored.FixedSupports.resize(5);
  FixWindow w(stored);
  w.Count(2);
  EXPECT_EQ(w.sheet.rowCount(), 6);
  EXPECT_EQ(w.sheet.background(FixColSpan, 4), RgbGrey);
  EXPECT_EQ(w.sheet.background(FixColSpan, 6), RgbWhite);
}

// Stored values the user never retypes come back bit for bit. The first position shows as
// "1.23456", not cut to four decimals, and positions are set to the exact sums a close computes.
TEST(FixedSupportsInput, UntouchedValuesKeepTheirBits) {
  DataSet stored = FixWindow::NewProject(1);
  stored.SupportCount = 2;
  stored.FixedSupports.resize(3);
  stored.FirstSupportPos = 1.23456;
  stored.FixedSupports[0] = {.Name = "A1", .Span = 12.345678, .Height = 0.00123456};
  stored.FixedSupports[1] = {.Name = "P1", .Height = 0.3, .HeightRef = 1};
  stored.FixedSupports[1].Position = 1.23456 + 12.345678;
  stored.FixedSupports[0].Position = 1.23456;
  FixWindow w(stored);
  EXPECT_EQ(w.first.text, "1.23456");
  w.Close();
  EXPECT_EQ(w.ds, stored);
}

// An unchanged open and close must leave the whole sample project equal to what it was.
TEST(FixedSupportsInput, SampleProjectSurvivesAnUnchangedOpenAndClose) {
  const DataSet sample = testing::MakeSampleProject();
  FixWindow w(sample);
  w.Close();
  EXPECT_EQ(w.ds, sample);
}

}  // namespace
}  // namespace girvane
