/*
 * Tests step-figure paging and figure placement. SetStepFigRange turns StepFigPage and
 * FigStepPerPage into the first and last step kept in AppState, and StepFigCommandView derives the
 * back and next buttons from them. LoadStepFigure, TurnStepFigPage and ReturnToFirstStepPage draw
 * onto a Canvas, with FigureDrawnFlag guarding a repeat load. StepFigBatchRanges lists every page
 * for batch output. FigurePageRect and FigurePlacementMode are checked per paper and per figure.
 */
#include "app/step_figure_paging.h"

#include <gtest/gtest.h>

#include "analysis/step_model.h"
#include "figures/figure_page.h"
#include "model/report_settings.h"
#include "quiet_ui.h"

namespace girvane {
namespace {

// Steps whose models fit the input, each named "STEP-k".
DataSet Steps(Long count, Long perPage) {
  DataSet ds;
  ds.FigStepXMin = 0;
  ds.FigStepXMax = 100;
  ds.FigStepPerPage = perPage;
  ds.StepCount = count;
  // The arrays hold count + 1 records, but the loop names only the first count of them, as STEP-1
  // to STEP-count.
  const std::size_t n = static_cast<std::size_t>(count) + 1;
  ds.StepData.assign(n, StepRecord{});
  for (std::size_t s = 0; s + 1 < n; ++s) ds.StepData[s].Name = "STEP-" + std::to_string(s + 1);
  ds.StepTipGaps.assign(n, TipGapRecord{});
  ds.StepElemCounts.assign(n, 0);
  ds.StepPointLoadCounts.assign(n, 0);
  ds.StepSupportCounts.assign(n, 0);
  ds.StepElems.resize(n, 1);
  ds.StepElemShapes.resize(n, 1);
  ds.StepPointLoads.resize(n, 1);
  ds.StepModelCounts = ModelCountsOf(ds);
  // CalcDone[0] set to 1 is what LoadStepFigure needs before it draws anything.
  ds.CalcDone[0] = 1;
  return ds;
}

struct PageCase {
  Long steps, perPage, page;
  StepPageRange range;
  StepPageButtons buttons;
};

TEST(StepFigurePaging, RangesAndButtonsOfAPage) {
  // first = (page - 1) * perPage + 1, and last is the smaller of first + perPage - 1 and the step
  // count. For page 3 at 4 per page: first = 9 and last = min(12, 10) = 10. A per-page count of
  // zero or less shows all steps with no buttons. In the last case first is not clamped, giving 41
  // with last 20.
  const PageCase cases[] = {
      {10, 4, 1, {1, 4}, {false, true}},
      {10, 4, 2, {5, 8}, {true, true}},
      {10, 4, 3, {9, 10}, {true, false}},
      {10, 0, 1, {1, 10}, {false, false}},
      {10, -3, 2, {1, 10}, {false, false}},  // a negative count from a file: all steps
      {10, 10, 1, {1, 10}, {false, false}},
      {20, 10, 5, {41, 20}, {true, false}},  // the page kept after 2 -> 10 per page
  };
  for (const PageCase& pc : cases) {
    // The trace packs steps, per-page count and page into one number, for example 10, 4, 3 gives
    // 100403.
    SCOPED_TRACE(pc.steps * 10000 + pc.perPage * 100 + pc.page);
    DataSet ds = Steps(pc.steps, pc.perPage);
    AppState app;
    app.StepFigPage = pc.page;
    SetStepFigRange(app, ds);
    EXPECT_EQ((StepPageRange{app.StepFigFirst, app.StepFigLast}), pc.range);
    EXPECT_EQ(StepFigCommandView(app, ds), pc.buttons);
  }
  // Nothing shown yet: neither button.
  DataSet ds = Steps(10, 4);
  AppState app;
  // The page is left at its default, so no buttons show even though a first step is set.
  app.StepFigFirst = 1;
  EXPECT_EQ(StepFigCommandView(app, ds), (StepPageButtons{false, false}));
}

TEST(StepFigurePaging, LoadDrawsTheCurrentPageOnceUntilMarked) {
  FixedTextMetrics metrics;
  Canvas canvas(metrics);
  testing::QuietUi ui;
  DataSet ds = Steps(10, 4);
  AppState app;
  FigureDrawnFlag flag;
  // No page chosen, or no steps generated: nothing is drawn.
  EXPECT_FALSE(LoadStepFigure(ds, app, canvas, flag, ui));
  EXPECT_FALSE(canvas.finished());
  app.StepFigPage = 1;
  ds.CalcDone[0] = 0;
  EXPECT_FALSE(LoadStepFigure(ds, app, canvas, flag, ui));
  ds.CalcDone[0] = 1;
  EXPECT_TRUE(LoadStepFigure(ds, app, canvas, flag, ui));
  EXPECT_EQ(flag.drawn, 1);
  EXPECT_EQ(app.StepFigLast, 4);
  // Once flag.drawn is set, a further load returns false without drawing.
  EXPECT_FALSE(LoadStepFigure(ds, app, canvas, flag, ui));  // drawn already

  // "次へ" twice, then "戻る".
  TurnStepFigPage(ds, app, canvas, flag, +1, ui);
  TurnStepFigPage(ds, app, canvas, flag, +1, ui);
  EXPECT_EQ(app.StepFigPage, 3);
  EXPECT_EQ(app.StepFigFirst, 9);
  EXPECT_EQ(flag.drawn, 1);
  bool shown = false;
  for (const CanvasText& t : canvas.texts()) shown = shown || t.text == "STEP-10";
  EXPECT_TRUE(shown);
  TurnStepFigPage(ds, app, canvas, flag, -1, ui);
  EXPECT_EQ(app.StepFigFirst, 5);
  EXPECT_EQ(app.StepFigLast, 8);
}

TEST(StepFigurePaging, BatchRangesAndTheReturnToPageOne) {
  // Each page gets one range, with the last clamped to the step count. A per-page count at or
  // above the step count gives one range. Zero gives none, unlike the interactive range, which
  // then shows every step.
  EXPECT_EQ(StepFigBatchRanges(Steps(10, 4)),
            (std::vector<StepPageRange>{{1, 4}, {5, 8}, {9, 10}}));
  EXPECT_EQ(StepFigBatchRanges(Steps(10, 10)), (std::vector<StepPageRange>{{1, 10}}));
  EXPECT_EQ(StepFigBatchRanges(Steps(10, 20)), (std::vector<StepPageRange>{{1, 10}}));
  EXPECT_TRUE(StepFigBatchRanges(Steps(10, 0)).empty());

  FixedTextMetrics metrics;
  Canvas canvas(metrics);
  testing::QuietUi ui;
  DataSet ds = Steps(10, 4);
  AppState app;
  app.StepFigPage = 3;
  FigureDrawnFlag flag;
  flag.drawn = 1;
  // The range is recomputed for page 1 and the canvas is drawn, while the flag is left as it was.
  ReturnToFirstStepPage(ds, app, canvas, flag, ui);
  EXPECT_EQ(app.StepFigPage, 1);
  EXPECT_EQ(app.StepFigFirst, 1);
  EXPECT_EQ(app.StepFigLast, 4);
  EXPECT_EQ(flag.drawn, 1);
  EXPECT_TRUE(canvas.finished());
}

struct PlacementCase {
  Long paper;
  Byte orientation;
  double w, h;
  PlacedRect rect;
};

TEST(FigurePageRect, FixedRectanglesByPaperAndOrientation) {
  // Page sizes in points of A4 and A3 in both orientations, and A2.
  const PlacementCase cases[] = {
      {9, 1, 842, 595, {0.03367 * 842, 0.12857 * 595, 0.88215 * 842, 0.82381 * 595}},
      {9, 0, 595, 842, {0.12857 * 595, 0.08418 * 842, 0.82381 * 595, 0.88215 * 842}},
      {8, 0, 842, 1191, {0.03367 * 842, 0.06429 * 1191, 0.88215 * 842, 0.9119 * 1191}},
      {8, 1, 1191, 842, {0.06429 * 1191, 0.08418 * 842, 0.9119 * 1191, 0.88215 * 842}},
      // A2 keeps the printer's 5 mm border of its 594 x 420 mm sheet.
      {66,
       1,
       1684,
       1191,
       {5.0 / 594 * 1684, 5.0 / 420 * 1191, 584.0 / 594 * 1684, 410.0 / 420 * 1191}},
      {66,
       0,
       1191,
       1684,
       {5.0 / 420 * 1191, 5.0 / 594 * 1684, 410.0 / 420 * 1191, 584.0 / 594 * 1684}},
      {9, 2, 595, 842, {0, 0, 595, 842}},
  };
  for (const PlacementCase& pc : cases) {
    SCOPED_TRACE(pc.paper * 10 + pc.orientation);
    PlacedRect r = FigurePageRect(pc.paper, pc.orientation, pc.w, pc.h);
    EXPECT_NEAR(r.left, pc.rect.left, 1e-9);
    EXPECT_NEAR(r.top, pc.rect.top, 1e-9);
    EXPECT_NEAR(r.width, pc.rect.width, 1e-9);
    EXPECT_NEAR(r.height, pc.rect.height, 1e-9);
  }
  // A4 landscape is the portrait rectangle turned a quarter clockwise: the
  // portrait's left, top and bottom margins become the landscape's top,
  // right and left margins (as fractions of the page).
  PlacedRect portrait = FigurePageRect(9, 0, 1, 1);
  PlacedRect landscape = FigurePageRect(9, 1, 1, 1);
  EXPECT_NEAR(landscape.top, portrait.left, 1e-12);
  EXPECT_NEAR(1 - landscape.left - landscape.width, portrait.top, 1e-12);
  EXPECT_NEAR(landscape.left, 1 - portrait.top - portrait.height, 1e-12);
}

TEST(FigurePlacementMode, StretchedOrKeptByFigure) {
  // Step, reaction and displacement figures get mode 11; model, force and section figures get mode
  // 10.
  EXPECT_EQ(FigurePlacementMode(ItemFigStep), 11);
  EXPECT_EQ(FigurePlacementMode(ItemFigReact), 11);
  EXPECT_EQ(FigurePlacementMode(ItemFigDisp), 11);
  EXPECT_EQ(FigurePlacementMode(ItemFigModel), 10);
  EXPECT_EQ(FigurePlacementMode(ItemFigForce), 10);
  EXPECT_EQ(FigurePlacementMode(ItemFigSectStruct), 10);
}

}  // namespace
}  // namespace girvane
