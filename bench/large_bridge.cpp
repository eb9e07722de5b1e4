#include "large_bridge.h"

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "analysis/envelopes.h"
#include "analysis/overturning.h"
#include "analysis/step_forces.h"
#include "analysis/step_main.h"
#include "analysis/tip_height.h"
#include "model/dataset.h"
#include "model/derive_blocks.h"
#include "model/derive_girder.h"
#include "model/derive_sections.h"
#include "model/derive_stage.h"
#include "model/derive_supports.h"
#include "section/sect_check_alloc.h"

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
  // One stiffener panel a member.
  for (Long i = 0; i < ds.MainGirderLast - ds.MainGirderFirst + 1; ++i) {
    ds.StiffPanels[i].PanelCount = 1;
    ds.StiffPanels[i].Widths[0] = kLength / kMembers;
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

const DataSet& WithEnvelopes() {
  static const DataSet ds = [] {
    DataSet d = WithForces();
    QuietUi ui;
    if (!SumMaxForce(d, ui)) throw std::runtime_error("envelopes failed: " + ui.lastMessage);
    const std::string turn = CalcTurnForce(d, ui);
    if (!turn.empty() && turn[0] == '1') throw std::runtime_error("overturning: " + turn);
    return d;
  }();
  return ds;
}

const DataSet& WithSectionResults() {
  static const DataSet ds = [] {
    DataSet d = WithEnvelopes();
    // The check's results of the state before reinforcement, as tables of
    // the current counts hold them; every 97th case fails.
    const auto sections = static_cast<std::size_t>(d.SectionCount);
    const auto blocks = static_cast<std::size_t>(d.BlockCount);
    const auto members = static_cast<std::size_t>(d.MemberCount);
    const auto mains = static_cast<std::size_t>(d.MainGirderLast - d.MainGirderFirst + 1);
    d.SectResultSect.resize(1, sections, 3);
    d.SectResultBlock.resize(1, blocks, 2);
    d.SectResultNode.resize(1, members, 3);
    d.SectResultPanel.resize(1, mains, 1, 3);
    d.ResistSect.resize(1, sections, 3);
    d.ResistBlock.resize(1, blocks, 2);
    d.ResistNode.resize(1, members, 3);
    d.ResistPanel.resize(1, mains, 1, 3);
    std::size_t n = 0;
    for (const std::span<SectResultRecord> table :
         {d.SectResultSect.storage(), d.SectResultBlock.storage(), d.SectResultNode.storage(),
          d.SectResultPanel.storage()})
      for (SectResultRecord& r : table)
        for (SectCaseResult& c : r.Cases) c.Ok = ++n % 97 == 0 ? 0 : 1;
    for (const std::span<ResistRecord> table : {d.ResistSect.storage(), d.ResistBlock.storage(),
                                                d.ResistNode.storage(), d.ResistPanel.storage()})
      for (ResistRecord& r : table)
        for (ResistCase& c : r.Cases) c.Exceeds = ++n % 97 == 0 ? 0 : 1;
    d.SectCheckCounts[0] = SectCheckCountsOf(d);
    return d;
  }();
  return ds;
}

}  // namespace girvane::bench
