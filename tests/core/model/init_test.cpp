/*
 * Checks the two reset routines for a project's data set. InitGlobal puts every member back to its
 * start-up value, and InitNewFile also sets the status table a new project opens with.
 * PopulatedProject builds a data set with non-default values in every kind of member, so a reset
 * that skips a member shows up in a failing comparison. Name-plus-getter tables let one loop
 * compare many members and still report which one failed. The final test checks that DataSet
 * equality sees a change in every part, because the InitNewFile test compares whole data sets.
 */
#include "model/init.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace girvane {
namespace {

// Fills members of every kind, also those a new project must not inherit:
// step control, stiffener, rib and web-panel tables, girder heights, results.
DataSet PopulatedProject() {
  // Each value set below differs from what the tests expect after a reset, so a member that a
  // reset leaves alone keeps a value the tests reject.
  DataSet ds;
  ds.TreeGroupFlag = {1, 1, 1, 1, 1, 1};
  ds.SectStructStatus = 1;
  ds.PrintNodeImage = 7;
  ds.InputStatus.fill(1);
  ds.OutputStatus.fill(1);
  ds.SectInputStatus.fill(1);
  ds.SectOutputStatus.fill(1);
  ds.WebInputStatus.fill(1);
  ds.WebOutputStatus.fill(1);
  ds.CalcDone.fill(1);
  ds.WebDataReady.fill(1);

  ds.ProjectTitle = "前の橋";
  ds.BridgeType = 2;
  ds.YoungModulus = 2.1e8;
  ds.BasicCondSpare2 = 3;
  ds.MemberCount = 3;
  // Five records against a count of 3. A reset that only zeroes the count, without reallocating,
  // leaves five elements where the tests expect one.
  ds.Members.assign(5, MemberRecord{.Kind = 2, .Length = 10.0, .NodeName = "N"});
  ds.LengthBeforeMain = 12.5;
  ds.MainGirderLength = 30.0;
  ds.SupportCount = 2;
  ds.FixedSupports.assign(3, FixedSupportRecord{.Name = "P1", .Span = 40.0});
  ds.SectionCount = 1;
  ds.Sections.assign(2, SectionRecord{.Name = "S1", .Length = 30.0});
  ds.BlockCount = 1;
  ds.Blocks.assign(2, BlockRecord{.Name = "B1", .Group = 1});
  ds.StiffPanels.assign(4, StiffPanelRecord{.PanelCount = 3});
  // A 10 by 4 table. After a reset the tests expect 10 by 1: the first dimension is fixed and only
  // the second one shrinks.
  ds.HorizStiffs.resize(10, 4);
  ds.HorizStiffs(2, 1).UpperRows = 2;
  ds.StiffReserved.resize(9, 4);
  ds.StiffSpareLong = 9;
  ds.StepStart = 100.0;
  ds.StepPitch = 2.5;
  ds.StepAutoMode = 1;
  ds.BlockAddDistA = 50.0;
  ds.MoveRemoveDist = 10.0;
  ds.StepInCount = 1;
  ds.StepInData.assign(2, StepInRecord{.Feed = 0.0, .BlockList = "A1"});

  ds.UnevenFactorM = 1.2;
  ds.SectCondSpare = 4;
  ds.GirderHeightMode = 1.0;
  ds.GirderHeightIG = 2.4;
  ds.SectCheckData.resize(3, 3);
  ds.SectCheckData(0, 1).Tfu = 0.012;
  ds.LRibMaxUpper = 2;
  ds.LRibCountUpper = {2, 1, 0};
  ds.LRibsUpper.resize(3, 3);
  ds.LRibsUpper(0, 1).RibCount = 4;
  ds.TRibMaxLower = 1;
  ds.TRibsLower.resize(3, 2);
  ds.WebPanelCount = 3;
  ds.WebGroupMax = 1;
  ds.WebSameCountInGroup = 1;
  ds.WebPanels.resize(3, 4);
  ds.WebPanels(0, 0).Upper.Label = "4(1)-L";

  ds.FigModelFmtDim = "0.00";
  ds.FigStepPerPage = 6;
  ds.FigStepXMax = 120.0;
  ds.FigStepReserved[1] = 1.5;
  ds.FigForceScaleSpare.Max = 3.0;
  ds.FigForceReserved[0] = 2;
  ds.FigForceScaleM.Auto = 0;
  ds.TabMaxForceSpare = 1;
  ds.TabSectStressFmtSpare = "0.0";
  ds.TabWebLookChangedText = "変更";

  // Row 3 is the row the cover page leaves unused. InitGlobal writes rows 0 to 2, so this value
  // survives unless the whole table is cleared.
  ds.TitleLines(3, 1).Text = "未使用";
  ds.TitleLines(0, 0).Text = "宛先";
  ds.TitleAuthors[2].Size = 8;
  // ItemForceMaxSect is one of the parts whose paper size must read 0 after a reset, so 8 here has
  // to be overwritten.
  ds.PrtItems[ItemForceMaxSect].PaperSize = 8;
  ds.PrtItems[ItemInData].PrintFlag = 1;
  ds.PrtItems[ItemInData].Reserved = 5;
  ds.PrtEnglish = 1;

  // Results for four steps, in five slots. After InitNewFile both StepCount and the slot count
  // must drop, to 0 and 1.
  ds.StepCount = 4;
  ds.StepData.resize(5);
  ds.StepModelCounts.MemberCount = 3;
  ds.SpareResultCount = 2;
  // Both values differ from what InitGlobal sets (15, and pi as 4·atan(1)), so the test below sees
  // that they were written and not merely kept.
  ds.DataFileVersion = 14;
  ds.Pi = 3.0;
  return ds;
}

TEST(InitGlobal, SetsVersionsAndPi) {
  DataSet ds = PopulatedProject();
  InitGlobal(ds);
  EXPECT_EQ(ds.DataFileVersion, 15);
  EXPECT_EQ(ds.ResultFileVersion, 6);
  // The comparison is exact on doubles. It passes only if InitGlobal uses the same expression, so
  // a rounded literal such as 3.14159 would fail.
  EXPECT_EQ(ds.Pi, 4.0 * std::atan(1.0));  // to the last bit
}

TEST(InitGlobal, ClearsEveryStatusByte) {
  DataSet ds = PopulatedProject();
  InitGlobal(ds);
  // Binding ds to a StatusTable reference compares the whole status part against a default table
  // at once. The loops below then point at the array that differs.
  const StatusTable& st = ds;
  EXPECT_EQ(st, StatusTable{});
  for (Byte b : ds.InputStatus) EXPECT_EQ(b, 0);
  for (Byte b : ds.OutputStatus) EXPECT_EQ(b, 0);
  for (Byte b : ds.SectInputStatus) EXPECT_EQ(b, 0);
  for (Byte b : ds.CalcDone) EXPECT_EQ(b, 0);
  for (Byte b : ds.WebDataReady) EXPECT_EQ(b, 0);
  for (Byte b : ds.TreeGroupFlag) EXPECT_EQ(b, 0);
  EXPECT_EQ(ds.SectStructStatus, 0);
  EXPECT_EQ(ds.PrintNodeImage, 0);
}

// Uses a default-constructed set. The fill calls in PopulatedProject and the expected vectors in
// the InitNewFile table rely on these lengths: for example, InputStatus has 11 entries there.
TEST(InitGlobal, StatusArraysHaveTheirBounds) {
  const DataSet ds;
  EXPECT_EQ(ds.TreeGroupFlag.size(), 6u);
  EXPECT_EQ(ds.InputStatus.size(), 11u);
  EXPECT_EQ(ds.OutputStatus.size(), 11u);
  EXPECT_EQ(ds.SectInputStatus.size(), 9u);
  EXPECT_EQ(ds.SectOutputStatus.size(), 3u);
  EXPECT_EQ(ds.WebInputStatus.size(), 3u);
  EXPECT_EQ(ds.WebOutputStatus.size(), 3u);
  EXPECT_EQ(ds.CalcDone.size(), 7u);
  EXPECT_EQ(ds.WebDataReady.size(), 11u);
}

// After InitGlobal every count is 0, yet each input array holds exactly one default record, not
// none. Members goes from 5 records to 1.
TEST(InitGlobal, AllocatesEveryInputArrayWithOneEmptyElement) {
  DataSet ds = PopulatedProject();
  InitGlobal(ds);
  EXPECT_EQ(ds.MemberCount, 0);
  EXPECT_EQ(ds.SupportCount, 0);
  EXPECT_EQ(ds.StageCount, 0);
  EXPECT_EQ(ds.SectionCount, 0);
  EXPECT_EQ(ds.BlockCount, 0);
  EXPECT_EQ(ds.CarriageCount, 0);
  EXPECT_EQ(ds.WeightCount, 0);
  EXPECT_EQ(ds.StepInCount, 0);
  EXPECT_EQ(ds.WebPanelCount, 0);

  EXPECT_EQ(ds.Members, std::vector<MemberRecord>(1));
  EXPECT_EQ(ds.FixedSupports, std::vector<FixedSupportRecord>(1));
  EXPECT_EQ(ds.StageData, std::vector<StageRecord>(1));
  EXPECT_EQ(ds.Sections, std::vector<SectionRecord>(1));
  EXPECT_EQ(ds.Blocks, std::vector<BlockRecord>(1));
  EXPECT_EQ(ds.Carriages, std::vector<CarriageRecord>(1));
  EXPECT_EQ(ds.CounterWeights, std::vector<CounterWeightRecord>(1));
  EXPECT_EQ(ds.StepInData, std::vector<StepInRecord>(1));
  EXPECT_EQ(ds.StiffPanels, std::vector<StiffPanelRecord>(1));

  // Two-index arrays keep their fixed first dimension, the second is 0 To 0.
  EXPECT_EQ(ds.SectCheckData, Array2<SectCheckRecord>(3, 1));
  // Each two-index table keeps the first dimension it was built with and gets a second dimension
  // of 1: HorizStiffs goes from 10 by 4 to 10 by 1.
  EXPECT_EQ(ds.HorizStiffs, Array2<HorizStiffRecord>(10, 1));
  EXPECT_EQ(ds.StiffReserved, Array2<StiffReservedRecord>(9, 1));
  EXPECT_EQ(ds.LRibsUpper, Array2<LRibRecord>(3, 1));
  EXPECT_EQ(ds.LRibsLower, Array2<LRibRecord>(3, 1));
  EXPECT_EQ(ds.TRibsUpper, Array2<TRibRecord>(3, 1));
  EXPECT_EQ(ds.TRibsLower, Array2<TRibRecord>(3, 1));
  EXPECT_EQ(ds.WebPanels, Array2<WebPanelRecord>(3, 1));
}

// One row of the number table. The getter returns double, so integer members are compared widened:
// BridgeType must read 1.0.
struct NumberDefault {
  const char* name;
  std::function<double(const DataSet&)> get;
  double value;
};

// The start-up values of the numeric members that have one other than 0.
const std::vector<NumberDefault>& NumberDefaults() {
  // Built once on the first call and shared by every pass of GivesTheStartUpValues. The last five
  // rows expect 0 for members that PopulatedProject sets (StepPitch 2.5, BlockAddDistA 50,
  // MoveRemoveDist 10, GirderHeightIG 2.4, FigStepPerPage 6), so a reset that keeps them fails.
  static const std::vector<NumberDefault> table = {
      {"BridgeType", [](const DataSet& d) { return d.BridgeType; }, 1},
      {"YoungModulus", [](const DataSet& d) { return d.YoungModulus; }, 2.0e8},
      {"BasicCondSpare1", [](const DataSet& d) { return d.BasicCondSpare1; }, 1},
      {"TurnSafetyFactor", [](const DataSet& d) { return d.TurnSafetyFactor; }, 1.2},
      {"AllowIncFactor", [](const DataSet& d) { return d.AllowIncFactor; }, 1.25},
      {"UnevenFactorM", [](const DataSet& d) { return d.UnevenFactorM; }, -0.1},
      {"UnevenFactorS", [](const DataSet& d) { return d.UnevenFactorS; }, -0.1},
      {"UnevenFactorR", [](const DataSet& d) { return d.UnevenFactorR; }, -0.1},
      {"ThickEscapeUpper", [](const DataSet& d) { return d.ThickEscapeUpper; }, 1},
      {"ThickEscapeLower", [](const DataSet& d) { return d.ThickEscapeLower; }, 1},
      {"BearingWidth", [](const DataSet& d) { return d.BearingWidth; }, 0.5},
      {"AllowLoadCase", [](const DataSet& d) { return d.AllowLoadCase; }, 2},
      {"HStiffPos1", [](const DataSet& d) { return d.HStiffPos1; }, 0.2},
      {"HStiffPos21", [](const DataSet& d) { return d.HStiffPos21; }, 0.14},
      {"HStiffPos22", [](const DataSet& d) { return d.HStiffPos22; }, 0.36},
      {"WebReinforceMode", [](const DataSet& d) { return d.WebReinforceMode; }, 1.0},
      {"UpperAutoLevels", [](const DataSet& d) { return d.UpperAutoLevels; }, 1},
      {"LowerAutoSequence", [](const DataSet& d) { return d.LowerAutoSequence; }, 3},
      {"UpperForceMode", [](const DataSet& d) { return d.UpperForceMode; }, 0},
      {"LowerForceMode", [](const DataSet& d) { return d.LowerForceMode; }, 1},
      {"LowerCheckMethod", [](const DataSet& d) { return d.LowerCheckMethod; }, 2},
      {"GuideSafetyFactor", [](const DataSet& d) { return d.GuideSafetyFactor; }, 1.35},
      {"LowerTensionCheck", [](const DataSet& d) { return d.LowerTensionCheck; }, 1},
      {"WebSameStiffening", [](const DataSet& d) { return d.WebSameStiffening; }, 1},
      {"WebCondSpareDouble", [](const DataSet& d) { return d.WebCondSpareDouble; }, 30.0},
      {"FigModelShowCarriage", [](const DataSet& d) { return d.FigModelShowCarriage; }, 1},
      {"FigModelShowWeight", [](const DataSet& d) { return d.FigModelShowWeight; }, 1},
      {"FigModelShowName", [](const DataSet& d) { return d.FigModelShowName; }, 1},
      {"FigModelRatioSpare", [](const DataSet& d) { return d.FigModelRatioSpare; }, 1.0},
      {"FigModelRatioH", [](const DataSet& d) { return d.FigModelRatioH; }, 1.0},
      {"FigStepShowName", [](const DataSet& d) { return d.FigStepShowName; }, 1},
      {"FigStepShowAmount", [](const DataSet& d) { return d.FigStepShowAmount; }, 1},
      {"FigStepShowState", [](const DataSet& d) { return d.FigStepShowState; }, 1},
      {"FigStepShowGirder", [](const DataSet& d) { return d.FigStepShowGirder; }, 1},
      {"FigStepShowDim", [](const DataSet& d) { return d.FigStepShowDim; }, 1},
      {"FigStepShowSpare", [](const DataSet& d) { return d.FigStepShowSpare; }, 1},
      {"FigStepShowHeightAdjust", [](const DataSet& d) { return d.FigStepShowHeightAdjust; }, 0},
      {"FigStepShowReact", [](const DataSet& d) { return d.FigStepShowReact; }, 1},
      {"FigStepShowMoment", [](const DataSet& d) { return d.FigStepShowMoment; }, 0},
      {"FigStepShowTurn", [](const DataSet& d) { return d.FigStepShowTurn; }, 0},
      {"FigStepRatioSpare1", [](const DataSet& d) { return d.FigStepRatioSpare1; }, 1.0},
      {"FigStepRatioSpare2", [](const DataSet& d) { return d.FigStepRatioSpare2; }, 1.0},
      {"FigForceShowGirder", [](const DataSet& d) { return d.FigForceShowGirder; }, 1},
      {"FigForceShowSectDim", [](const DataSet& d) { return d.FigForceShowSectDim; }, 1},
      {"FigForceShowNode", [](const DataSet& d) { return d.FigForceShowNode; }, 1},
      {"FigForceShowResist", [](const DataSet& d) { return d.FigForceShowResist; }, 0},
      {"FigForceShowResistReinf", [](const DataSet& d) { return d.FigForceShowResistReinf; }, 0},
      {"FigForceRatioSpare", [](const DataSet& d) { return d.FigForceRatioSpare; }, 1.0},
      {"FigForceRatioH", [](const DataSet& d) { return d.FigForceRatioH; }, 1.0},
      {"FigReactRatioSpare", [](const DataSet& d) { return d.FigReactRatioSpare; }, 1.0},
      {"FigReactRatioH", [](const DataSet& d) { return d.FigReactRatioH; }, 1.0},
      {"FigDispShowNote", [](const DataSet& d) { return d.FigDispShowNote; }, 1},
      {"FigDispRatioSpare", [](const DataSet& d) { return d.FigDispRatioSpare; }, 1.0},
      {"FigDispRatioH", [](const DataSet& d) { return d.FigDispRatioH; }, 1.0},
      {"TabWebLookSpare", [](const DataSet& d) { return d.TabWebLookSpare; }, 1},
      {"TabWebLookWorstOnly", [](const DataSet& d) { return d.TabWebLookWorstOnly; }, 0},
      {"TabWebLookMarkChanged", [](const DataSet& d) { return d.TabWebLookMarkChanged; }, 1},
      {"TabWebLookShowReaction", [](const DataSet& d) { return d.TabWebLookShowReaction; }, 0},
      {"FigSectStructPerPage", [](const DataSet& d) { return d.FigSectStructPerPage; }, 0},
      {"FigSectStructRatioSpare", [](const DataSet& d) { return d.FigSectStructRatioSpare; }, 1.0},
      {"FigSectStructRatioHeight", [](const DataSet& d) { return d.FigSectStructRatioHeight; },
       3.0},
      {"FigSectStructRatioH", [](const DataSet& d) { return d.FigSectStructRatioH; }, 1.0},
      {"PrtChapNo", [](const DataSet& d) { return d.PrtChapNo; }, 0},
      {"PrtChapHead", [](const DataSet& d) { return d.PrtChapHead; }, 1},
      {"PrtFigNo", [](const DataSet& d) { return d.PrtFigNo; }, 0},
      {"PrtEnglish", [](const DataSet& d) { return d.PrtEnglish; }, 0},
      // Members whose values a new project used to inherit now start at 0.
      {"StepPitch", [](const DataSet& d) { return d.StepPitch; }, 0},
      {"BlockAddDistA", [](const DataSet& d) { return d.BlockAddDistA; }, 0},
      {"MoveRemoveDist", [](const DataSet& d) { return d.MoveRemoveDist; }, 0},
      {"GirderHeightIG", [](const DataSet& d) { return d.GirderHeightIG; }, 0},
      {"FigStepPerPage", [](const DataSet& d) { return d.FigStepPerPage; }, 0},
  };
  return table;
}

// One row of the text table. The expected value is a C string, compared with the member's
// std::string by content.
struct TextDefault {
  const char* name;
  std::function<std::string(const DataSet&)> get;
  const char* value;
};

// Several rows contradict PopulatedProject. FigModelFmtDim was "0.00" and must become "0.0000",
// and TabSectStressFmtSpare was "0.0" and must come back empty. So these members are written by
// InitGlobal, not just left from construction.
const std::vector<TextDefault>& TextDefaults() {
  static const std::vector<TextDefault> table = {
      {"ProjectTitle", [](const DataSet& d) { return d.ProjectTitle; }, ""},
      {"FigModelFmtDim", [](const DataSet& d) { return d.FigModelFmtDim; }, "0.0000"},
      {"FigModelFmtWeight", [](const DataSet& d) { return d.FigModelFmtWeight; }, "0.000"},
      {"FigStepFmtLength", [](const DataSet& d) { return d.FigStepFmtLength; }, "0.000"},
      {"FigStepFmtReact", [](const DataSet& d) { return d.FigStepFmtReact; }, "0"},
      {"FigStepFmtSpare1", [](const DataSet& d) { return d.FigStepFmtSpare1; }, "0"},
      {"FigStepFmtSpare2", [](const DataSet& d) { return d.FigStepFmtSpare2; }, "0"},
      {"TabReactFmtAmount", [](const DataSet& d) { return d.TabReactFmtAmount; }, "0.0000"},
      {"TabReactFmtReact", [](const DataSet& d) { return d.TabReactFmtReact; }, "0.0"},
      {"TabDispFmtAmount", [](const DataSet& d) { return d.TabDispFmtAmount; }, "0.0000"},
      {"TabDispFmtHeight", [](const DataSet& d) { return d.TabDispFmtHeight; }, "0.0"},
      {"TabMaxForceFmtPos", [](const DataSet& d) { return d.TabMaxForceFmtPos; }, "0.0000"},
      {"TabMaxForceFmtForce", [](const DataSet& d) { return d.TabMaxForceFmtForce; }, "0.000"},
      {"TabMaxForceFmtSpare", [](const DataSet& d) { return d.TabMaxForceFmtSpare; }, "0.0"},
      {"TabTurnFmtAmount", [](const DataSet& d) { return d.TabTurnFmtAmount; }, "0.0000"},
      {"TabTurnFmtMoment", [](const DataSet& d) { return d.TabTurnFmtMoment; }, "0.000"},
      {"TabTurnFmtFactor", [](const DataSet& d) { return d.TabTurnFmtFactor; }, "0.000"},
      {"TabSectResistFmtPos", [](const DataSet& d) { return d.TabSectResistFmtPos; }, "0.0000"},
      {"TabSectResistFmtForce", [](const DataSet& d) { return d.TabSectResistFmtForce; }, "0.000"},
      {"TabSectResistFmtSpare", [](const DataSet& d) { return d.TabSectResistFmtSpare; }, "0.000"},
      {"TabSectStressFmtPos", [](const DataSet& d) { return d.TabSectStressFmtPos; }, "0.0000"},
      {"TabSectStressFmtStress", [](const DataSet& d) { return d.TabSectStressFmtStress; }, "0.00"},
      {"TabSectStressFmtRatio", [](const DataSet& d) { return d.TabSectStressFmtRatio; }, "0.000"},
      {"TabSectStressFmtSpare", [](const DataSet& d) { return d.TabSectStressFmtSpare; }, ""},
      {"TabWebLookFmtFigStress", [](const DataSet& d) { return d.TabWebLookFmtFigStress; }, "0.0"},
      {"TabWebLookFmtStress", [](const DataSet& d) { return d.TabWebLookFmtStress; }, "0.00"},
      {"TabWebLookFmtFactor", [](const DataSet& d) { return d.TabWebLookFmtFactor; }, "0.000"},
      {"TabWebLookChangedText", [](const DataSet& d) { return d.TabWebLookChangedText; },
       "変更有り"},
      {"FigSectStructSpareText", [](const DataSet& d) { return d.FigSectStructSpareText; }, ""},
      {"TitleDateFormat", [](const DataSet& d) { return d.TitleDateFormat; }, "ggge年m月d日"},
  };
  return table;
}

// Runs once on a fresh set and once on a populated one. A start-up value only passes the second
// run if InitGlobal writes it itself rather than relying on the constructor's default.
TEST(InitGlobal, GivesTheStartUpValues) {
  for (bool afterProject : {false, true}) {
    DataSet ds = afterProject ? PopulatedProject() : DataSet{};
    InitGlobal(ds);
    for (const auto& d : NumberDefaults()) EXPECT_EQ(d.get(ds), d.value) << d.name;
    for (const auto& d : TextDefaults()) EXPECT_EQ(d.get(ds), d.value) << d.name;
  }
}

// PopulatedProject set FigForceScaleM.Auto to 0 and FigForceScaleSpare.Max to 3, so this test
// checks that the reset sets a field as well as clears one.
TEST(InitGlobal, AxisScalesAreManualAndZeroExceptTheMomentAxis) {
  DataSet ds = PopulatedProject();
  InitGlobal(ds);
  const AxisScaleRecord zero{};
  EXPECT_EQ(ds.FigForceScaleX, zero);
  EXPECT_EQ(ds.FigForceScaleM, AxisScaleRecord{.Auto = 1});
  EXPECT_EQ(ds.FigForceScaleS, zero);
  EXPECT_EQ(ds.FigForceScaleSpare, zero);
  EXPECT_EQ(ds.FigReactScaleX, zero);
  EXPECT_EQ(ds.FigReactScaleY, zero);
  EXPECT_EQ(ds.FigDispScaleX, zero);
  EXPECT_EQ(ds.FigDispScaleY, zero);
  for (const auto& s : ds.FigSectStructScales) EXPECT_EQ(s, zero);
}

TEST(InitGlobal, CoverPageAndTextFont) {
  DataSet ds = PopulatedProject();
  InitGlobal(ds);
  // Title lines and the date and author lines differ only in size, 14 against 12. The body text
  // font uses 10.
  const TitleLineRecord line{.Size = 14, .FontName = "ＭＳ 明朝", .FontStyle = "標準"};
  const TitleLineRecord small{.Size = 12, .FontName = "ＭＳ 明朝", .FontStyle = "標準"};
  // ASSERT stops the test here if the shape is wrong, so the loop below cannot index outside the
  // table.
  ASSERT_EQ(ds.TitleLines.rows(), 4u);
  ASSERT_EQ(ds.TitleLines.cols(), 2u);
  for (std::size_t group = 0; group < 2; ++group) {
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_EQ(ds.TitleLines(i, group), line) << i << "," << group;
    // Row 3 of each group must be fully default, including the text PopulatedProject put at (3,
    // 1).
    EXPECT_EQ(ds.TitleLines(3, group), TitleLineRecord{});  // unused row
  }
  EXPECT_EQ(ds.TitleDate, small);
  EXPECT_EQ(ds.TitleAuthors[0], small);
  EXPECT_EQ(ds.TitleAuthors[1], small);
  // The third author line stays default, so the Size 8 written before is gone.
  EXPECT_EQ(ds.TitleAuthors[2], TitleLineRecord{});
  EXPECT_EQ(ds.PrtFont,
            (TitleLineRecord{.Size = 10, .FontName = "ＭＳ 明朝", .FontStyle = "標準"}));
}

TEST(InitGlobal, PrtItemsPaperAndOrientation) {
  DataSet ds = PopulatedProject();
  InitGlobal(ds);
  // Indexes of the part items, which take their chapter's paper. They must have no paper, no
  // orientation and no chapter number, but must keep their chapter title.
  const std::vector<int> parts = {11, 12, 13, 14, 16, 17, 23, 24, 25,
                                  26, 30, 31, 32, 33, 37, 38, 39, 40};
  // The only indexes, apart from ItemFigSectStruct, that are expected on A4 landscape. Every other
  // non-part item is A4 portrait.
  const std::vector<int> a4Landscape = {3, 4, 5, 6, 7, 48};
  // PrintFlag and Reserved must be 0 on every item, which clears the 1 and 5 that PopulatedProject
  // put on ItemInData.
  for (int k = 0; k < PrtItemCount; ++k) {
    const PrtItemRecord& item = ds.PrtItems[k];
    EXPECT_EQ(item.PrintFlag, 0) << k;
    EXPECT_EQ(item.Reserved, 0) << k;
    const bool isPart = std::find(parts.begin(), parts.end(), k) != parts.end();
    const bool isLandscape =
        std::find(a4Landscape.begin(), a4Landscape.end(), k) != a4Landscape.end();
    if (isPart) {
      EXPECT_EQ(item.PaperSize, 0) << k;  // the part takes its chapter's paper
      EXPECT_EQ(item.Orientation, 0) << k;
      EXPECT_EQ(item.ChapNo, "") << k;
      EXPECT_FALSE(item.ChapTitle.empty()) << k;
    } else if (k == ItemFigSectStruct) {
      EXPECT_EQ(item.PaperSize, PaperA3);
      EXPECT_EQ(item.Orientation, 1);
    } else {
      EXPECT_EQ(item.PaperSize, PaperA4) << k;
      EXPECT_EQ(item.Orientation, isLandscape ? 1 : 0) << k;
    }
  }
}

TEST(InitGlobal, PrtItemsTexts) {
  // A default-constructed set, with no reset called: captions, chapter numbers and titles must
  // already come from construction.
  const DataSet ds;
  const auto& it = ds.PrtItems;
  // The list after reinforcement shares the caption of the list chapter, while
  // the resisting moments after reinforcement have a caption of their own.
  EXPECT_EQ(it[ItemWebBuckleAfter].Caption, "表　　腹板座屈照査（一覧）");
  EXPECT_EQ(it[ItemWebBuckleAfter].Caption, it[ItemWebBuckle].Caption);
  EXPECT_EQ(it[ItemWebBuckleAfter].ChapTitle, "腹板座屈照査（一覧）－補強後");
  EXPECT_EQ(it[ItemResistMAfter].Caption, "表　　抵抗モーメント－補強後");
  EXPECT_EQ(it[ItemResistMBefore].Caption, "表　　抵抗モーメント");

  // Whole-record comparisons: apart from the paper and orientation shown, every field (texts
  // included) must be default.
  EXPECT_EQ(it[ItemTextPage], (PrtItemRecord{.PaperSize = 9, .Orientation = 0}));
  EXPECT_EQ(it[ItemCover], (PrtItemRecord{.PaperSize = 9, .Orientation = 0}));
  EXPECT_EQ(it[ItemInData], (PrtItemRecord{.PaperSize = 9,
                                           .ChapNo = "１．１",
                                           .ChapTitle = "ステップ、断面力計算入力データ"}));
  EXPECT_EQ(it[ItemFigModel].Caption, "図１　モデル");
  // Chapter numbers follow the report order, not the item order: the reaction table is 1.6 and the
  // tip-height figure comes after it as 1.7.
  EXPECT_EQ(it[ItemFigDisp].ChapNo, "１．７");  // the tip-height figure follows the reaction table
  EXPECT_EQ(it[ItemTabReact].ChapNo, "１．６");
  EXPECT_EQ(it[ItemTabTurn].ChapNo, "１．１０");
  EXPECT_EQ(it[ItemTabFrame].ChapTitle, "");
  EXPECT_EQ(it[ItemTurnStep].ChapTitle, "　（桁先端(手延機)が到達した支点で転倒安定照査を行う）");
  EXPECT_EQ(it[ItemTurnForce].ChapTitle,
            "　（桁先端(手延機)の変形を考慮し、受けている支点で転倒安定照査を行う）");
  EXPECT_EQ(it[ItemStressDetailPanel].ChapTitle, "（パネル）");
  EXPECT_EQ(it[ItemWebOrder].Caption, "表　　腹板自動決定手順");
  EXPECT_EQ(it[ItemFigSectStruct], (PrtItemRecord{.PaperSize = 8,
                                                  .Orientation = 1,
                                                  .ChapNo = "４．",
                                                  .ChapTitle = "断面構成図",
                                                  .Caption = "図　　断面構成図"}));
}

// Each listing chapter is followed by four part items in a fixed family order, and then a new
// chapter.
TEST(InitGlobal, PrtItemsFamilyPartsFollowTheirListings) {
  const DataSet ds;
  const auto& it = ds.PrtItems;
  // lastChapter and sections are item indexes. The test requires sections to equal lastChapter +
  // 1.
  struct Listing {
    int lastChapter;  // the item just before the parts
    int sections;     // the first part
  };
  const Listing listings[] = {{ItemTabForceMax, ItemForceMaxSect},
                              {ItemResistMAfter, ItemResistMSect},
                              {ItemStressAfter, ItemStressSect},
                              {ItemStressDetailAfter, ItemStressDetailSect}};
  const char* families[] = {"（断面）", "（ブロック）", "（格点）", "（パネル）"};
  for (const Listing& listing : listings) {
    // The first part must come right after the listing chapter, with no item in between.
    EXPECT_EQ(listing.sections, listing.lastChapter + 1);
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(it[listing.sections + k], (PrtItemRecord{.ChapTitle = families[k]}))
          << it[listing.lastChapter].ChapNo << " part " << k;
    // The item after the four parts carries a chapter number again, so each family is exactly four
    // parts long.
    EXPECT_NE(it[listing.sections + 4].ChapNo, "") << it[listing.lastChapter].ChapNo;
  }
}

// Each row reads one status member as a vector of ints, so scalar and array members share the same
// comparison and failure message.
struct NewFileStatus {
  const char* name;
  std::function<std::vector<int>(const DataSet&)> get;
  std::vector<int> values;
};

template <std::size_t N>
std::vector<int> AsInts(const std::array<Byte, N>& a) {
  return std::vector<int>(a.begin(), a.end());
}

// Values are given as written for a new project. For example, TreeGroupFlag alternates 1 and 0
// over its 6 entries, and the last entry of most status arrays is 0.
TEST(InitNewFile, SetsTheStatusTableOfANewProject) {
  const std::vector<NewFileStatus> table = {
      {"TreeGroupFlag",
       [](const DataSet& d) { return AsInts(d.TreeGroupFlag); },
       {1, 0, 1, 0, 1, 0}},
      {"SectStructStatus",
       [](const DataSet& d) { return std::vector<int>{d.SectStructStatus}; },
       {5}},
      {"PrintNodeImage", [](const DataSet& d) { return std::vector<int>{d.PrintNodeImage}; }, {20}},
      {"InputStatus",
       [](const DataSet& d) { return AsInts(d.InputStatus); },
       {2, 2, 2, 5, 2, 2, 2, 4, 4, 2, 0}},
      {"OutputStatus",
       [](const DataSet& d) { return AsInts(d.OutputStatus); },
       {2, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0}},
      {"SectInputStatus",
       [](const DataSet& d) { return AsInts(d.SectInputStatus); },
       {2, 4, 4, 4, 4, 4, 4, 4, 0}},
      {"SectOutputStatus", [](const DataSet& d) { return AsInts(d.SectOutputStatus); }, {5, 5, 0}},
      {"WebInputStatus", [](const DataSet& d) { return AsInts(d.WebInputStatus); }, {2, 2, 0}},
      {"WebOutputStatus", [](const DataSet& d) { return AsInts(d.WebOutputStatus); }, {5, 5, 0}},
      {"CalcDone", [](const DataSet& d) { return AsInts(d.CalcDone); }, {0, 0, 0, 0, 0, 0, 0}},
      {"WebDataReady", [](const DataSet& d) { return AsInts(d.WebDataReady); },
       std::vector<int>(11, 0)},
  };
  // The populated pass proves that InitNewFile writes every status byte, including the zeros,
  // rather than leaving earlier values.
  for (bool afterProject : {false, true}) {
    DataSet ds = afterProject ? PopulatedProject() : DataSet{};
    InitNewFile(ds);
    for (const auto& row : table)
      EXPECT_EQ(row.get(ds), row.values) << row.name << " after project " << afterProject;
  }
}

// ds == fresh means InitNewFile's result does not depend on what the set held before. This holds
// only as far as DataSet equality covers every member, which the last test checks. The separate
// checks below name members, to give readable failures.
TEST(InitNewFile, KeepsNothingOfTheProjectBefore) {
  DataSet fresh;
  InitNewFile(fresh);
  DataSet ds = PopulatedProject();
  InitNewFile(ds);
  EXPECT_EQ(ds, fresh);
  // The members a new project used to take over, one by one.
  EXPECT_EQ(ds.StepStart, 0);
  EXPECT_EQ(ds.StepPitch, 0);
  EXPECT_EQ(ds.StepAutoMode, 0);
  EXPECT_EQ(ds.BlockAddDistA, 0);
  EXPECT_EQ(ds.LengthBeforeMain, 0);
  EXPECT_EQ(ds.BasicCondSpare2, 0);
  EXPECT_EQ(ds.StiffSpareLong, 0);
  EXPECT_EQ(ds.GirderHeightMode, 0);
  EXPECT_EQ(ds.GirderHeightIG, 0);
  EXPECT_EQ(ds.SectCondSpare, 0);
  EXPECT_EQ(ds.LRibMaxUpper, 0);
  EXPECT_EQ(ds.LRibCountUpper, (std::array<Long, 3>{}));
  EXPECT_EQ(ds.TRibMaxLower, 0);
  EXPECT_EQ(ds.WebGroupMax, 0);
  EXPECT_EQ(ds.WebSameCountInGroup, 0);
  EXPECT_EQ(ds.WebPanels, Array2<WebPanelRecord>(3, 1));
  EXPECT_EQ(ds.StiffPanels, std::vector<StiffPanelRecord>(1));
  EXPECT_EQ(ds.HorizStiffs, Array2<HorizStiffRecord>(10, 1));
  EXPECT_EQ(ds.FigStepPerPage, 0);
  // PopulatedProject put 1.5 at index 1. All four entries must read 0 again.
  EXPECT_EQ(ds.FigStepReserved, (std::array<Double, 4>{}));
  EXPECT_EQ(ds.FigForceScaleSpare, AxisScaleRecord{});
  EXPECT_EQ(ds.TabMaxForceSpare, 0);
  EXPECT_EQ(ds.TitleLines(3, 1), TitleLineRecord{});
  EXPECT_EQ(ds.TitleAuthors[2], TitleLineRecord{});
  EXPECT_EQ(ds.PrtItems[ItemForceMaxSect].PaperSize, 0);
  EXPECT_EQ(ds.PrtItems[ItemInData].Reserved, 0);
  EXPECT_EQ(ds.StepCount, 0);
  // Result storage drops from 5 slots to the single default slot.
  EXPECT_EQ(ds.StepData.size(), 1u);
}

// Each change touches one member in a different part of an otherwise default set, often an element
// deep inside an array (WebDataReady[9], SpareValues[41], FigSectStructFlags[20]). So an equality
// that skips a region or stops early fails here.
TEST(DataSet, EqualityNoticesAChangeInEveryPart) {
  const DataSet base;
  const std::vector<std::pair<const char*, std::function<void(DataSet&)>>> changes = {
      {"status", [](DataSet& d) { d.WebDataReady[9] = 1; }},
      {"girder record", [](DataSet& d) { d.Members[0].Crossbeam = 1; }},
      {"girder 2-D", [](DataSet& d) { d.StiffReserved(8, 0).SpareDouble2 = 1; }},
      {"check record", [](DataSet& d) { d.SectCheckData(2, 0).HeightCorrection = 1; }},
      {"web panel", [](DataSet& d) { d.WebPanels(1, 0).Lower.SpareValues[41] = 1; }},
      {"display", [](DataSet& d) { d.FigSectStructFlags[20] = 1; }},
      {"report", [](DataSet& d) { d.PrtItems[ItemFigSectStruct].Reserved = 1; }},
      {"results", [](DataSet& d) { d.StepModelCounts.StepCount = 1; }},
      {"version", [](DataSet& d) { d.ResultFileVersion = 5; }},
  };
  // A new default set for each change, so each comparison differs from base in exactly one member.
  for (const auto& [name, change] : changes) {
    DataSet ds;
    change(ds);
    EXPECT_NE(ds, base) << name;
  }
}

}  // namespace
}  // namespace girvane
