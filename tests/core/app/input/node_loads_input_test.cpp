/*
 * Drives the node-load window for carriages or counterweights through a small struct that lays out
 * a sheet, reads the data set into it, takes typed counts and cells, and writes back on close. The
 * tests check which columns show, how heights and weights are scaled and formatted, that the
 * reference kind paints the position cell, and that an unchanged open and close keeps the data
 * set.
 */
#include "app/input/node_loads_input.h"

#include <gtest/gtest.h>

#include "model/init.h"
#include "sample_project.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// Heights default to off (0), which hides the carriage value column.
DataSet NewProject(Byte heights = 0) {
  DataSet ds;
  InitNewFile(ds);
  ds.ConsiderHeight = heights;
  return ds;
}

// Either window opened on a data set; Count types into the count box.
struct NodeLoadWindow {
  // The layout comes before the read-in so that the rows and columns it fills already exist.
  NodeLoadWindow(DataSet start, bool carriages_) : ds(std::move(start)), carriages(carriages_) {
    LayOut();
    if (carriages)
      ReadInMove(ds, sheet);
    else
      ReadInWeight(ds, sheet);
  }
  void LayOut() {
    if (carriages)
      SetSpreadInMove(ds, sheet);
    else
      SetSpreadInWeight(ds, sheet);
  }
  // The count is stored first, then the sheet is laid out again so that rows for the new count
  // exist; the grid never shrinks, as the count-zero test shows.
  void Count(int n) {
    if (carriages)
      SetMoveCount(ds, n);
    else
      SetWeightCount(ds, n);
    LayOut();
  }
  // Records start at sheet row 4, below the headings, so record 1 is row 5. The change handler
  // runs only when the sheet accepted the text.
  void Enter(int col, int record, const std::string& text) {
    if (sheet.enter(col, record + 4, text, ui)) NodeLoadCellChanged(sheet, col, record + 4);
  }
  void Close() {
    if (carriages)
      WriteInMove(ds, sheet);
    else
      WriteInWeight(ds, sheet);
  }
  DataSet ds;
  bool carriages;
  Sheet sheet;
  ScriptedUi ui;
};

TEST(NodeLoadsInput, CarriageHeightsOnlyWithHeights) {
  for (Byte heights : {Byte{0}, Byte{1}}) {
    DataSet start = NewProject(heights);
    start.CarriageCount = 1;
    // The record vector holds one more slot than the count: count 1 means size 2, and the later
    // count 2 means size 3.
    start.Carriages.resize(2);
    start.Carriages[0].Height = 0.2;  // from before
    NodeLoadWindow w(start, true);
    EXPECT_EQ(w.sheet.columnHidden(NodeLoadColValue), heights == 0);
    EXPECT_TRUE(w.sheet.columnHidden(NodeLoadColRefKind));
    EXPECT_TRUE(w.sheet.columnHidden(NodeLoadColPosition));
    EXPECT_TRUE(w.sheet.columnHidden(NodeLoadColNoWebCheck));
    w.Count(2);
    w.Enter(NodeLoadColName, 1, "台車B");
    // Typed as 350, stored as 0.35 and shown again as 350.0. Without heights the value is dropped
    // and 0 is stored.
    w.Enter(NodeLoadColValue, 1, "350");
    w.Close();
    ASSERT_EQ(w.ds.Carriages.size(), 3u);
    EXPECT_EQ(w.ds.Carriages[0].Height, heights ? 0.2 : 0.0);
    EXPECT_EQ(w.ds.Carriages[1].Height, heights ? 0.35 : 0.0);
    EXPECT_EQ(w.ds.Carriages[1].Name, "台車B");
    EXPECT_EQ(w.ds.Carriages[1].NodeNo, 0);  // empty node cell
    if (heights) {
      NodeLoadWindow again(w.ds, true);
      EXPECT_EQ(again.sheet.text(NodeLoadColValue, 5), "350.0");
    }
  }
}

TEST(NodeLoadsInput, WeightsAreStoredAsEntered) {
  NodeLoadWindow w(NewProject(), false);
  EXPECT_EQ(w.sheet.columnCount(), WeightColumnCount);
  EXPECT_FALSE(w.sheet.columnHidden(NodeLoadColValue));
  EXPECT_EQ(w.sheet.text(NodeLoadColValue, 3), "W[kN]");
  w.Count(2);
  w.Enter(NodeLoadColValue, 0, "250");
  w.Enter(NodeLoadColNode, 0, "12");
  w.Enter(NodeLoadColValue, 1, "-5");  // refused by nothing
  w.Close();
  EXPECT_EQ(w.ds.CounterWeights[0].Weight, 250.0);
  EXPECT_EQ(w.ds.CounterWeights[0].NodeNo, 12);
  EXPECT_EQ(w.ds.CounterWeights[1].Weight, -5.0);
  NodeLoadWindow again(w.ds, false);
  // Weights are shown again with four decimals.
  EXPECT_EQ(again.sheet.text(NodeLoadColValue, 4), "250.0000");

  NodeLoadWindow empty(NewProject(), false);
  empty.Count(1);
  empty.Close();
  // An empty value cell stores 0, and count 1 gives a vector of 2.
  EXPECT_EQ(empty.ds.CounterWeights[0].Weight, 0.0);
  EXPECT_EQ(empty.ds.CounterWeights.size(), 2u);
}

TEST(NodeLoadsInput, BlockReferenceIsKeptUntilTheCountChanges) {
  for (bool carriages : {true, false}) {
    SCOPED_TRACE(carriages ? "carriages" : "counterweights");
    DataSet start = NewProject();
    if (carriages) {
      start.CarriageCount = 2;
      start.Carriages.resize(3);
      start.Carriages[1] = {.Name = "B", .RefKind = 1, .NodeNo = 4, .Position = 2.5};
    } else {
      start.WeightCount = 2;
      start.CounterWeights.resize(3);
      start.CounterWeights[1] = {.Name = "B", .RefKind = 1, .NodeNo = 4, .Position = 2.5};
    }
    NodeLoadWindow w(start, carriages);
    EXPECT_EQ(w.sheet.background(NodeLoadColPosition, 5), RgbWhite);
    // Record 0 keeps reference kind 0, so its position cell is grey and empty; record 1 has kind 1
    // and is white.
    EXPECT_EQ(w.sheet.background(NodeLoadColPosition, 4), RgbGrey);
    EXPECT_EQ(w.sheet.text(NodeLoadColPosition, 4), "");
    w.Close();
    EXPECT_EQ(w.ds, start);  // unchanged

    // Changing the count lays the sheet out again and greys row 5. The close then stores kind 0,
    // while the position keeps 2.5.
    w.Count(3);
    EXPECT_EQ(w.sheet.background(NodeLoadColPosition, 5), RgbGrey);
    w.Close();
    const Byte ref = carriages ? w.ds.Carriages[1].RefKind : w.ds.CounterWeights[1].RefKind;
    const double pos = carriages ? w.ds.Carriages[1].Position : w.ds.CounterWeights[1].Position;
    EXPECT_EQ(ref, 0);
    EXPECT_EQ(pos, 2.5);  // the hidden cell still holds it
  }
}

TEST(NodeLoadsInput, ChoosingTheReferencePaintsThePositionCell) {
  NodeLoadWindow w(NewProject(), true);
  w.Count(1);
  w.Enter(NodeLoadColRefKind, 0, "ブロック");
  EXPECT_EQ(w.sheet.background(NodeLoadColPosition, 4), RgbWhite);
  w.Enter(NodeLoadColRefKind, 0, "格点");
  EXPECT_EQ(w.sheet.background(NodeLoadColPosition, 4), RgbGrey);
  // Row 2 is a heading row, so the handler changes nothing there.
  NodeLoadCellChanged(w.sheet, NodeLoadColRefKind, 2);  // a heading: nothing
  EXPECT_EQ(w.sheet.background(NodeLoadColPosition, 2), RgbGrey);
}

TEST(NodeLoadsInput, CountZeroKeepsNoFormerRecord) {
  DataSet start = NewProject();
  start.CarriageCount = 2;
  start.Carriages.resize(3);
  start.Carriages[0].Name = "A";
  NodeLoadWindow w(start, true);
  w.Count(0);
  w.Close();
  EXPECT_EQ(w.ds.CarriageCount, 0);
  // Count 0 leaves one default record and none of the former ones.
  EXPECT_EQ(w.ds.Carriages, std::vector<CarriageRecord>(1));
  EXPECT_EQ(w.sheet.rowCount(), 5);  // the grid never shrinks
}

TEST(NodeLoadsInput, SampleProjectSurvivesAnUnchangedOpenAndClose) {
  const DataSet sample = testing::MakeSampleProject();
  NodeLoadWindow move(sample, true);
  move.Close();
  NodeLoadWindow weights(move.ds, false);
  weights.Close();
  EXPECT_EQ(weights.ds, sample);
}

}  // namespace
}  // namespace girvane
