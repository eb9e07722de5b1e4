#include "large_bridge.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "analysis/envelopes.h"
#include "analysis/step_forces.h"
#include "analysis/step_main.h"
#include "analysis/tip_height.h"
#include "model/dataset.h"
#include "model/derive_blocks.h"
#include "model/derive_girder.h"
#include "model/derive_sections.h"
#include "model/derive_stage.h"
#include "model/derive_supports.h"

namespace girvane::bench {

namespace {

constexpr int kMembers = 3000;
constexpr int kBlocks = 100;
constexpr double kLength = 1000;
constexpr double kPierSpacing = 50;

DataSet LargeBridgeInput() {
  DataSet ds;
  ds.MemberCount = kMembers;
  ds.Members.assign(kMembers + 2, MemberRecord{});
  for (int j = 0; j < kMembers; ++j) {
    MemberRecord& m = ds.Members[j];
    m.Kind = 2;
    m.Length = kLength / kMembers;
    m.Stiffness = 0.5;
    m.Weight = 20;
    m.Crossbeam = j % 15 == 0 ? 1 : 0;
    m.NodeName = std::to_string(j + 1);
  }
  ds.Members[kMembers].NodeName = std::to_string(kMembers + 1);
  ds.WeightPerMember = 1;
  ds.StiffPanels.assign(kMembers + 1, StiffPanelRecord{});
  ds.HorizStiffs.resize(10, kMembers + 1);
  ds.StiffReserved.resize(9, kMembers + 1);

  ds.SectionCount = kMembers / 30;
  ds.Sections.assign(ds.SectionCount + 1, SectionRecord{});
  for (Long i = 0; i < ds.SectionCount; ++i) {
    ds.Sections[i].Kind = 2;
    ds.Sections[i].Length = kLength / ds.SectionCount;
  }
  ds.BlockCount = kBlocks;
  ds.Blocks.assign(kBlocks + 1, BlockRecord{});
  for (int i = 0; i < kBlocks; ++i) {
    ds.Blocks[i].Kind = 2;
    ds.Blocks[i].Group = 1;
    ds.Blocks[i].Length = kLength / kBlocks;
  }

  const int piers = static_cast<int>(2 * kLength / kPierSpacing) + 1;
  ds.SupportCount = piers;
  ds.FixedSupports.assign(piers + 1, FixedSupportRecord{});
  ds.FirstSupportPos = -kLength;
  for (int i = 0; i + 1 < piers; ++i) ds.FixedSupports[i].Span = kPierSpacing;

  ds.CarriageCount = 1;
  ds.Carriages.assign(2, CarriageRecord{});
  ds.Carriages[0].NodeNo = 1;
  ds.WeightCount = 1;
  ds.CounterWeights.assign(2, CounterWeightRecord{});
  ds.CounterWeights[0].NodeNo = 1;
  ds.CounterWeights[0].Weight = 500;

  ds.StepAutoMode = 1;
  ds.StepStart = 0;
  ds.StepTotal = kLength;
  ds.StepPitch = 1.7;
  ds.StepPierOn = 1;
  ds.StepPierBeforeDist = 1.0;
  ds.StepPierAfterDist = 1.0;
  ds.StepInCount = 1;
  ds.StepInData.assign(2, StepInRecord{});

  SizeMemberArrays(ds);
  SetMemberPositions(ds);
  SetMainGirderRange(ds);
  SumFrameLength(ds);
  SetSupportPositions(ds);
  MakeStageProfile(ds);
  SetSectionPositions(ds);
  SetBlockPositions(ds);
  for (Long i = 0; i < ds.MainGirderLast - ds.MainGirderFirst + 1; i += 10) {
    ds.StiffPanels[i].PanelCount = 2;
    ds.StiffPanels[i].Widths[0] = ds.StiffPanels[i].Widths[1] = kLength / kMembers / 2;
  }
  return ds;
}

}  // namespace

const DataSet& Input() {
  static const DataSet ds = LargeBridgeInput();
  return ds;
}

const DataSet& WithSteps() {
  static const DataSet ds = [] {
    DataSet d = Input();
    QuietUi ui;
    if (!CalcStepMain(d, ui)) throw std::runtime_error("step generation failed: " + ui.lastMessage);
    return d;
  }();
  return ds;
}

const DataSet& WithForces() {
  static const DataSet ds = [] {
    DataSet d = WithSteps();
    QuietUi ui;
    const StepForceResult r = CalcStepForce(d, ui);
    if (!r.Ok) throw std::runtime_error(StepForceFailureText(r.FailedSteps) + ui.lastMessage);
    if (!CalcTipHeight(d, ui)) throw std::runtime_error("tip heights refused");
    return d;
  }();
  return ds;
}

}  // namespace girvane::bench
