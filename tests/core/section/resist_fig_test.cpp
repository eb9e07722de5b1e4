#include "section/resist_fig.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/section/section_fixture.h"

namespace girvane {
namespace {

using testing::SectionModel;

// Two main-girder members, sections and blocks of 10 m; one stiffener panel
// per member. Envelope positions: L at the start, C in the middle, R at the
// end of every location.
DataSet TwoSpans() {
  DataSet ds = SectionModel({{2, 10}, {2, 10}}, {{2, 10}, {2, 10}}, {{2, 10}, {2, 10}});
  ds.StepElemCounts[0] = 0;
  return ds;
}

void SetSect(DataSet& ds, Byte state, Long i, Long position, int c, Double resist, Byte exceeds) {
  ds.ResistSect(state, i, position).Cases[static_cast<std::size_t>(c)] = {1, 0, resist, exceeds};
}

void SetPanel(DataSet& ds, Byte state, Long k, Long position, int c, Double resist, Byte exceeds) {
  ds.ResistPanel(state, k, 0, position).Cases[static_cast<std::size_t>(c)] = {1, 0, resist,
                                                                              exceeds};
}

std::vector<ResistFigPoint> Line(const std::vector<ResistFigPoint>& points, Long count) {
  return {points.begin(), points.begin() + count};
}

TEST(ResistFigTest, SectionsMeetingAtAPositionStepThere) {
  DataSet ds = TwoSpans();
  SetSect(ds, 0, 0, 0, 0, 100, 1);
  SetSect(ds, 0, 0, 1, 0, 90, 1);
  SetSect(ds, 0, 0, 2, 0, 80, 0);
  SetSect(ds, 0, 1, 0, 0, 70, 1);
  SetSect(ds, 0, 1, 2, 0, 60, 1);
  EXPECT_EQ(MakeResistMomentFig(ds, 0), "");
  const std::vector<ResistFigPoint> expected = {{0, 100, 1}, {5, 90, 1},  {5, 90, 1},
                                                {10, 80, 0}, {10, 70, 1}, {20, 60, 1}};
  ASSERT_EQ(ds.ResistFigMmaxCount, 6);
  EXPECT_EQ(ds.ResistFigMmax, expected);
  // No other case is present: those lines do not exist.
  EXPECT_EQ(ds.ResistFigMminCount, 0);
  EXPECT_EQ(ds.ResistFigSmaxCount, 0);
  EXPECT_EQ(ds.ResistFigSminCount, 0);
  EXPECT_EQ(ds.ResistFigMmaxReinfCount, 0);
}

TEST(ResistFigTest, WhereLocationsMeetTheValueNearestToZeroGoverns) {
  DataSet ds = TwoSpans();
  // Mmax: section 0 ends at 10 with 80, the panel of member 0 with 50.
  SetSect(ds, 0, 0, 2, 0, 80, 1);
  SetPanel(ds, 0, 0, 2, 0, 50, 0);
  // Mmin: the same two ends with -250 and -180.
  SetSect(ds, 0, 0, 2, 1, -250, 0);
  SetPanel(ds, 0, 0, 2, 1, -180, 1);
  EXPECT_EQ(MakeResistMomentFig(ds, 0), "");
  EXPECT_EQ(Line(ds.ResistFigMmax, ds.ResistFigMmaxCount),
            (std::vector<ResistFigPoint>{{10, 50, 0}}));
  EXPECT_EQ(Line(ds.ResistFigMmin, ds.ResistFigMminCount),
            (std::vector<ResistFigPoint>{{10, -180, 1}}));
}

TEST(ResistFigTest, APassWithoutAValueOfTheLinesSignGivesAZeroPoint) {
  DataSet ds = TwoSpans();
  SetSect(ds, 0, 0, 0, 2, 0, 1);    // Smax: 0 at the start
  SetSect(ds, 0, 0, 2, 2, -40, 1);  // and negative at the end
  SetSect(ds, 0, 1, 0, 2, 30, 1);   // the next section begins positive
  SetSect(ds, 0, 1, 0, 3, 30, 1);   // Smin line: positive only
  EXPECT_EQ(MakeResistMomentFig(ds, 0), "");
  EXPECT_EQ(Line(ds.ResistFigSmax, ds.ResistFigSmaxCount),
            (std::vector<ResistFigPoint>{{0, 0, 0}, {10, 0, 0}, {10, 30, 1}}));
  EXPECT_EQ(Line(ds.ResistFigSmin, ds.ResistFigSminCount),
            (std::vector<ResistFigPoint>{{10, 0, 0}}));
}

TEST(ResistFigTest, CentreNearAnEndIsNotUsed) {
  DataSet ds = TwoSpans();
  ds.MaxForceSect(0, 1).Cases[0].X = 0.5e-6;  // L itself is not present
  SetSect(ds, 0, 0, 1, 0, 90, 1);
  ds.MaxForceSect(1, 1).Cases[0].X = 20 - 0.5e-6;
  SetSect(ds, 0, 1, 1, 0, 90, 1);
  EXPECT_EQ(MakeResistMomentFig(ds, 0), "");
  EXPECT_EQ(ds.ResistFigMmaxCount, 0);
}

TEST(ResistFigTest, GroupsAreMeasuredFromTheirFirstPosition) {
  DataSet ds = TwoSpans();
  SetSect(ds, 0, 0, 0, 0, 100, 1);
  ds.MaxForcePanel(0, 0, 0).Cases[0].X = 0.8e-6;
  SetPanel(ds, 0, 0, 0, 0, 90, 1);
  ds.MaxForceSect(0, 1).Cases[0].X = 1.5e-6;
  SetSect(ds, 0, 0, 1, 0, 95, 0);
  EXPECT_EQ(MakeResistMomentFig(ds, 0), "");
  EXPECT_EQ(Line(ds.ResistFigMmax, ds.ResistFigMmaxCount),
            (std::vector<ResistFigPoint>{{0, 90, 1}, {1.5e-6, 95, 0}, {1.5e-6, 95, 0}}));
}

TEST(ResistFigTest, NoLocationAtAllChangesNothing) {
  DataSet ds = TwoSpans();
  ds.SectionCount = 0;
  ds.MainGirderFirst = 1;
  ds.MainGirderLast = 0;
  ds.ResistFigMmaxCount = 3;
  ds.FigForceScaleM.Max = 123;
  const DataSet before = ds;
  EXPECT_EQ(MakeResistMomentFig(ds, 0), "ERROR");
  EXPECT_TRUE(ds == before);
}

TEST(ResistFigTest, ScalesFitTheForcesAndTheLinesOfBothStates) {
  DataSet ds = TwoSpans();
  ds.StepElemCounts[0] = 1;
  ds.StepElemForces(0, 0).M1 = 100;
  ds.StepElemForces(0, 0).M2 = -50;
  ds.StepElemForces(0, 0).S1 = 20;
  ds.StepElemForces(0, 0).S2 = -10;
  // The state-0 line reaches 5000; the state-1 run only 300.
  ds.ResistFigMmax = {{0, 5000, 1}};
  ds.ResistFigMmaxCount = 1;
  SetSect(ds, 1, 0, 0, 0, 300, 1);
  ds.FigForceScaleM.Auto = 0;  // set by hand in the figure's dialog
  EXPECT_EQ(MakeResistMomentFig(ds, 1), "");
  EXPECT_EQ(ds.ResistFigMmaxReinfCount, 1);
  EXPECT_EQ(ds.ResistFigMmaxCount, 1);  // the other state's line stays
  // Range -50 .. 5000: steps of 1000.
  EXPECT_EQ(ds.FigForceScaleM.Auto, 1);
  EXPECT_EQ(ds.FigForceScaleM.AutoMax, 6000);
  EXPECT_EQ(ds.FigForceScaleM.AutoMin, -1000);
  EXPECT_EQ(ds.FigForceScaleM.AutoStep, 1000);
  EXPECT_EQ(ds.FigForceScaleM.Max, 6000);
  // Range -10 .. 20: steps of 5.
  EXPECT_EQ(ds.FigForceScaleS.Auto, 1);
  EXPECT_EQ(ds.FigForceScaleS.AutoMax, 25);
  EXPECT_EQ(ds.FigForceScaleS.AutoMin, -15);
  EXPECT_EQ(ds.FigForceScaleS.AutoStep, 5);
}

TEST(ResistFigTest, StateZeroIgnoresTheReinforcedLines) {
  DataSet ds = TwoSpans();
  ds.StepElemCounts[0] = 1;
  ds.StepElemForces(0, 0).M1 = 100;
  ds.StepElemForces(0, 0).M2 = -50;
  ds.ResistFigMmaxReinf = {{0, 5000, 1}};
  ds.ResistFigMmaxReinfCount = 1;
  EXPECT_EQ(MakeResistMomentFig(ds, 0), "");
  // Range -50 .. 100: steps of 20.
  EXPECT_EQ(ds.FigForceScaleM.AutoMax, 120);
  EXPECT_EQ(ds.FigForceScaleM.AutoMin, -60);
  EXPECT_EQ(ds.ResistFigMmaxReinfCount, 1);
}

}  // namespace
}  // namespace girvane
