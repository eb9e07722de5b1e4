// The sample project of examples/, which scripts/run opens by default: its
// launching analysis runs through, its steps are in equilibrium, and the two
// files on disk are exactly what the program writes for it.
//
// After a deliberate change of the sample, of a calculation or of a file
// format, write the files again and commit them:
//   GIRVANE_WRITE_SAMPLE=1 build/<dir>/core_tests --gtest_filter='SampleProject.WriteFiles'
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "analysis/check_length.h"
#include "analysis/envelopes.h"
#include "analysis/overturning.h"
#include "analysis/step_forces.h"
#include "analysis/step_main.h"
#include "analysis/tip_height.h"
#include "core/files/temp_folder.h"
#include "files/data_file_writer.h"
#include "files/open_project.h"
#include "files/result_file_reader.h"
#include "files/result_file_writer.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "section/sect_check.h"
#include "source_dir.h"
#include "web/stiffener_steps.h"
#include "web/web_check.h"

namespace girvane {
namespace {

using testing::CalculateSampleProject;
using testing::MakeSampleProject;
using testing::readAll;
using testing::ScriptedUi;
using testing::SourcePath;

DataSet CalculatedSample() {
  DataSet ds = MakeSampleProject();
  ScriptedUi ui;
  EXPECT_TRUE(CalculateSampleProject(ds, ui));
  // Only the commands' questions, no error and no warning.
  for (const testing::UiEvent& box : ui.boxes())
    EXPECT_EQ(box.kind, testing::UiEvent::Kind::Ask) << box.text;
  return ds;
}

// Weight of the blocks on the girder in step s, from the entered member
// weights (kN).
double WeightOnGirder(const DataSet& ds, std::size_t s) {
  double weight = 0;
  for (std::size_t b = 0; b < static_cast<std::size_t>(ds.BlockCount); ++b) {
    if (ds.StepBlockOn(s, b) != 1) continue;
    const BlockRecord& block = ds.Blocks[b];
    for (std::size_t m = 0; m < static_cast<std::size_t>(ds.MemberCount); ++m) {
      const MemberRecord& member = ds.Members[m];
      const double overlap =
          std::min(block.XEnd, member.XEnd) - std::max(block.XStart, member.XStart);
      if (overlap > 0) weight += overlap * member.Weight;
    }
    weight += block.Weight;
  }
  return weight;
}

double SumOfReactions(const DataSet& ds, std::size_t s) {
  double sum = 0;
  for (std::size_t k = 0; k < static_cast<std::size_t>(ds.StepSupportCounts[s]); ++k)
    sum += ds.StepReacts(s, k).Reaction;
  return sum;
}

// The step whose launched length (from the start) is feed, or StepCount.
std::size_t StepAtFeed(const DataSet& ds, double feed) {
  for (std::size_t s = 0; s < static_cast<std::size_t>(ds.StepCount); ++s)
    if (std::abs(ds.StepData[s].Feed - feed) < 1e-6) return s;
  return static_cast<std::size_t>(ds.StepCount);
}

// The moment at the node of step s over girder coordinate x.
double MomentAt(const DataSet& ds, std::size_t s, double x) {
  for (std::size_t e = 0; e < static_cast<std::size_t>(ds.StepElemCounts[s]); ++e)
    if (std::abs(ds.StepElemForces(s, e).X2 - x) < 1e-6) return ds.StepElemForces(s, e).M2;
  ADD_FAILURE() << "no node at " << x << " in step " << s;
  return 0;
}

TEST(SampleProject, DescribesTheBridgeAsOneGirder) {
  const DataSet ds = MakeSampleProject();
  Byte sectCode = 0, blockCode = 0;
  CheckLength(ds, sectCode, blockCode);
  EXPECT_EQ(sectCode, 0);
  EXPECT_EQ(blockCode, 0);
  // 130 m of main girder, a 3 m connection structure, a 30 m nose.
  EXPECT_DOUBLE_EQ(ds.MemberTotalLength, 163);
  EXPECT_DOUBLE_EQ(ds.MainGirderLength, 130);
  EXPECT_DOUBLE_EQ(ds.LengthAfterMain, 33);
  // 9 span members of 170 kN, 4 pier members of 200 kN, the connection
  // structure 24 kN and the nose 30 + 25 + 20 kN.
  EXPECT_NEAR(ds.MemberTotalWeight, 2429, 1e-9);
  EXPECT_EQ(ds.GroupCount, 5);
  EXPECT_EQ(ds.SupportCount, 6);
  EXPECT_DOUBLE_EQ(ds.FixedSupports[5].Position, 130);
}

// The launching analysis as the step and section-force commands run it.
TEST(SampleProject, EveryStepIsSolvedAndCarriesItsWeight) {
  DataSet ds = MakeSampleProject();
  ScriptedUi ui;
  Byte sectCode = 0, blockCode = 0;
  CheckLength(ds, sectCode, blockCode);
  ASSERT_EQ(sectCode + blockCode, 0);
  ASSERT_TRUE(CalcStepMain(ds, ui));
  EXPECT_EQ(CalcTurnStep(ds), "");

  const StepForceResult forces = CalcStepForce(ds, ui);
  ASSERT_TRUE(forces.Ok);
  EXPECT_TRUE(forces.FailedSteps.empty());
  ASSERT_TRUE(CalcTipHeight(ds, ui));
  ASSERT_TRUE(SumMaxForce(ds, ui));
  EXPECT_EQ(CalcTurnForce(ds, ui), "");
  EXPECT_TRUE(ui.boxes().empty());

  // A step with the nose tip over every support ahead of the start.
  for (double pier : {40.0, 90.0, 130.0})
    EXPECT_LT(StepAtFeed(ds, pier), static_cast<std::size_t>(ds.StepCount)) << pier;
  for (std::size_t s = 0; s < static_cast<std::size_t>(ds.StepCount); ++s) {
    const double weight = WeightOnGirder(ds, s);
    EXPECT_GT(weight, 0) << s;
    EXPECT_NEAR(SumOfReactions(ds, s), weight, 1e-8 * weight) << "step " << s;
    EXPECT_GE(ds.TurnStepData[s].Ratio, ds.TurnSafetyFactor) << "step " << s;
  }

  // The first step carries block group 1: blocks 9 to 13 (20 + 20 + 17 + 17
  // + 17 kN/m over 10 m each), the connection structure and the nose.
  EXPECT_NEAR(WeightOnGirder(ds, 0), 910 + 24 + 75, 1e-9);

  // The last step: the whole girder launched, the nose tip 33 m past A2.
  const std::size_t last = static_cast<std::size_t>(ds.StepCount) - 1;
  EXPECT_NEAR(ds.StepData[last].Feed, 163, 1e-9);
  EXPECT_NEAR(WeightOnGirder(ds, last), 2429, 1e-9);

  // The nose tip 1 m before P2: girder coordinate 114 stands over P1, and all
  // beyond it is a cantilever. Its moment by hand, member by member
  // (w · length · lever about 114): 17·6·3 + 17·10·11 + 8·3·17.5
  // + 3·10·24 + 2.5·10·34 + 2·10·44 = 5046 kN·m, hogging.
  const std::size_t beforeP2 = StepAtFeed(ds, 89);
  ASSERT_LT(beforeP2, static_cast<std::size_t>(ds.StepCount));
  EXPECT_NEAR(MomentAt(ds, beforeP2, 114), -5046, 1e-6);
}

TEST(SampleProject, FilesInExamplesAreWhatTheProgramWrites) {
  const DataSet calculated = CalculatedSample();
  const std::string dataPath = SourcePath(testing::kSampleDataFile);
  const std::string resultPath = SourcePath(testing::kSampleResultFile);
  EXPECT_TRUE(readAll(dataPath) == DataFileBytes(calculated))
      << dataPath << " is out of date; see the top of this file";
  const ResultFileContent results = ResultFileBytes(calculated);
  ASSERT_FALSE(results.error.has_value());
  EXPECT_EQ(WritableResultBlocks(calculated), 2);  // steps and section forces
  EXPECT_TRUE(readAll(resultPath) == results.bytes)
      << resultPath << " is out of date; see the top of this file";

  DataSet opened;
  ScriptedUi ui;
  ASSERT_TRUE(OpenProjectFile(opened, dataPath, ui));
  EXPECT_TRUE(ui.events.empty());
  // The data file holds the entered project; the step generation has only
  // written its table of steps and a level stage into it.
  DataSet entered = MakeSampleProject();
  entered.StepInCount = opened.StepInCount;
  entered.StepInData = opened.StepInData;
  entered.StageCount = opened.StageCount;
  entered.StageData = opened.StageData;
  EXPECT_TRUE(static_cast<const GirderInput&>(opened) == entered) << "girder input";
  EXPECT_TRUE(static_cast<const CheckInput&>(opened) == entered) << "check input";

  ASSERT_FALSE(ReadResultFile(opened, resultPath).error.has_value());
  // Two values the files cannot give back as they were: a stiffener layout
  // status of 0, which the step generation leaves and the reader takes for
  // the "not available" of older files, and the counterweight states of the
  // steps, which a project without counterweights does not store.
  EXPECT_EQ(calculated.SectStructStatus, 0);
  EXPECT_EQ(opened.SectStructStatus, 5);
  opened.SectStructStatus = calculated.SectStructStatus;
  EXPECT_EQ(calculated.WeightCount, 0);
  opened.StepWeightOn = calculated.StepWeightOn;
  EXPECT_TRUE(static_cast<const StatusTable&>(opened) == calculated) << "status table";
  EXPECT_TRUE(static_cast<const GirderInput&>(opened) == calculated) << "girder input";
  EXPECT_TRUE(static_cast<const CheckInput&>(opened) == calculated) << "check input";
  EXPECT_TRUE(static_cast<const DisplaySettings&>(opened) == calculated) << "display settings";
  EXPECT_TRUE(static_cast<const ReportSettings&>(opened) == calculated) << "report settings";
  EXPECT_TRUE(static_cast<const LaunchResults&>(opened) == calculated) << "launch results";
  EXPECT_TRUE(static_cast<const SectionResults&>(opened) == calculated) << "section results";
}

// The section conditions and the plate-girder dimensions are confirmed, so
// the user can go on with the section check.
TEST(SampleProject, SectionCheckRunsOnTheCalculatedSample) {
  DataSet ds = CalculatedSample();
  ScriptedUi ui;
  EXPECT_TRUE(CalcSectCheck(ds, ui, 0));
  EXPECT_TRUE(ui.boxes().empty());
}

// The web basic conditions are confirmed: the web check builds its table and
// checks it, and the check after reinforcement runs on the stiffeners as
// entered, all without a message.
TEST(SampleProject, WebCheckRunsOnTheCalculatedSample) {
  DataSet ds = CalculatedSample();
  ScriptedUi ui;
  testing::RunSampleCommands(ds, ui, {CalcCommand::SectCheck, CalcCommand::WebCheck});
  for (const testing::UiEvent& box : ui.boxes())
    EXPECT_EQ(box.kind, testing::UiEvent::Kind::Ask) << box.text;
  ASSERT_EQ(ds.CalcDone[4], 1);
  EXPECT_EQ(ds.WebDataReady[0], 1);
  // 13 members of four stiffener panels, three positions each.
  ASSERT_EQ(ds.WebPanelCount, 156);
  EXPECT_EQ(ds.WebGroupMax, 52);
  EXPECT_EQ(ds.WebGuideOn, 1);
  // The moment at the rear end of the girder is zero in every step: its
  // largest moment is kept from the first step whose model reaches the end,
  // where the end rests on a carriage, with that step's shear.
  std::size_t reachesRearEnd = 0;
  while (!(std::abs(ds.StepElemForces(reachesRearEnd, 0).X1) < 1e-6)) ++reachesRearEnd;
  const MaxForceCase& rearEnd = ds.MaxForcePanel(0, 0, 0).Cases[0];
  EXPECT_EQ(rearEnd.Step, static_cast<Long>(reachesRearEnd) + 1);
  EXPECT_DOUBLE_EQ(rearEnd.S, ds.StepElemForces(reachesRearEnd, 0).S1);
  EXPECT_GT(rearEnd.S, 100);
  for (std::size_t i = 0; i < 156; ++i) {
    const WebSumRecord& sum = ds.WebResultSum(0, 0, i);
    EXPECT_EQ(sum.UpperStiffText, "H1") << i;
    EXPECT_EQ(sum.LowerStiffText, "H0") << i;
    // Every web panel carries bending or shear, the rear end that shear;
    // the rollers reach every position.
    EXPECT_EQ(sum.UpperComputed[0], 1) << i;
    EXPECT_EQ(sum.UpperComputed[1], 1) << i;
    EXPECT_EQ(sum.LowerComputed[0], 1) << i;
  }

  ds.WebReinforceMode = 0.0;
  ScriptedUi after;
  ASSERT_TRUE(CalcWebCheck(ds, after, 1));
  EXPECT_TRUE(after.events.empty());
  for (std::size_t i = 0; i < 156; ++i) {
    EXPECT_TRUE(ds.WebResultSum(1, 0, i) == ds.WebResultSum(0, 0, i)) << i;
    EXPECT_TRUE(ds.WebResultGuide(1, 0, i) == ds.WebResultGuide(0, 0, i)) << i;
  }
}

// The automatic reinforcement on the sample: whatever still fails at the end
// belongs to a row whose stiffening has no further step.
TEST(SampleProject, AutomaticReinforcementLeavesOnlyPanelsAtTheEndOfTheirSequence) {
  DataSet ds = CalculatedSample();
  ScriptedUi ui;
  testing::RunSampleCommands(ds, ui, {CalcCommand::SectCheck, CalcCommand::WebCheck});
  ASSERT_EQ(ds.CalcDone[4], 1);
  ds.WebReinforceMode = 1.0;
  ScriptedUi after;
  ASSERT_TRUE(CalcWebCheck(ds, after, 1));
  EXPECT_TRUE(after.events.empty());
  ASSERT_GT(ds.WebOrderCount, 0);
  EXPECT_EQ(ds.WebOrderLog.size(), static_cast<std::size_t>(ds.WebOrderCount));
  for (std::size_t i = 0; i < static_cast<std::size_t>(ds.WebPanelCount); ++i) {
    const WebSumRecord& sum = ds.WebResultSum(1, 0, i);
    const WebPanelRecord& row = ds.WebPanels(0, i);
    for (std::size_t l = 0; l < 3; ++l) {
      if (sum.UpperComputed[l] == 1 && sum.UpperOK[l] == 0) {
        const StiffenerCounts at{row.Upper.HRowsUpper[1], row.Upper.HRowsLower[1],
                                 row.Upper.VStiffCount[1]};
        EXPECT_FALSE(NextStiffenerStep(0, at, ds.UpperAutoLevels, ds.LowerAutoSequence)) << i;
      }
      if (sum.LowerComputed[l] == 1 && sum.LowerOK[l] == 0) {
        const StiffenerCounts at{row.Lower.HRowsUpper[1], row.Lower.HRowsLower[1],
                                 row.Lower.VStiffCount[1]};
        EXPECT_FALSE(NextStiffenerStep(1, at, ds.UpperAutoLevels, ds.LowerAutoSequence)) << i;
      }
    }
    // The three rows of a stiffener panel form its group and end alike.
    const WebPanelRecord& first = ds.WebPanels(0, i - i % 3);
    EXPECT_EQ(row.Lower.HRowsLower[1], first.Upper.HRowsLower[1]) << i;
    EXPECT_EQ(row.Lower.VStiffCount[1], first.Upper.VStiffCount[1]) << i;
    EXPECT_GE(row.Lower.HRowsLower[1], row.Lower.HRowsLower[0]) << i;
  }
  // Each group is checked at least once: six halves of three rows.
  EXPECT_GE(ds.WebOrderCount, 2 * ds.WebPanelCount);
}

// Writes the files of examples/ when GIRVANE_WRITE_SAMPLE=1.
TEST(SampleProject, WriteFiles) {
  const char* write = std::getenv("GIRVANE_WRITE_SAMPLE");
  if (write == nullptr || std::string(write) != "1")
    GTEST_SKIP() << "GIRVANE_WRITE_SAMPLE is not 1";
  const DataSet calculated = CalculatedSample();
  const std::string dataPath = SourcePath(testing::kSampleDataFile);
  const std::string resultPath = SourcePath(testing::kSampleResultFile);
  const auto dataError = WriteDataFile(calculated, dataPath);
  ASSERT_FALSE(dataError.has_value()) << dataError->description();
  const auto resultError = WriteResultFile(calculated, resultPath);
  ASSERT_FALSE(resultError.has_value()) << resultError->description();
}

}  // namespace
}  // namespace girvane
