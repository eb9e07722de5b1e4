/*
 * Builds data sets for tests by hand: MakeGirder lays out members, sections and blocks, and the
 * setters then add supports, carriages, counterweights, the stage and the step input. Each array
 * holds one record beyond its count (Members two), and the adders keep that trailing empty record.
 * DeriveInput reruns the derivations and is called again after any change to lengths, weights or
 * supports. Three fixed bridges and a seeded random one are built this way.
 */
#include "sample_bridges.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "analysis/step_lists.h"
#include "model/derive_blocks.h"
#include "model/derive_girder.h"
#include "model/derive_sections.h"
#include "model/derive_stage.h"
#include "model/derive_supports.h"

namespace girvane::testing {

namespace {

void ConfirmInput(DataSet& ds) {
  // Fixed status values of a project whose input is complete.
  ds.InputStatus = {1, 1, 1, 3, 1, 1, 1, 3, 3, 1, 0};
  ds.OutputStatus = {2, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0};
}

}  // namespace

// Record members.size() is the end node after the last member: it takes endCamber, crossbeam 1 and
// the name one past the members, so three members give nodes "1" to "4".
DataSet MakeGirder(const std::vector<MemberSpec>& members, const std::vector<BlockSpec>& blocks,
                   Double endCamber) {
  DataSet ds;
  ConfirmInput(ds);
  ds.MemberCount = static_cast<Long>(members.size());
  // E.g. three members: 5 member records, 4 panel records, 10 by 4 horizontal stiffeners.
  ds.Members.assign(members.size() + 2, MemberRecord{});
  ds.StiffPanels.assign(members.size() + 1, StiffPanelRecord{});
  ds.HorizStiffs.resize(10, members.size() + 1);
  ds.StiffReserved.resize(9, members.size() + 1);
  for (std::size_t j = 0; j < members.size(); ++j) {
    MemberRecord& m = ds.Members[j];
    m.Kind = members[j].Kind;
    m.Length = members[j].Length;
    m.Stiffness = members[j].Stiffness;
    m.Weight = members[j].Weight;
    m.Camber = members[j].Camber;
    m.Crossbeam = members[j].Crossbeam;
    m.NodeName = std::to_string(j + 1);
  }
  ds.Members[members.size()].Camber = endCamber;
  ds.Members[members.size()].Crossbeam = 1;
  ds.Members[members.size()].NodeName = std::to_string(members.size() + 1);

  ds.SectionCount = ds.MemberCount;
  ds.Sections.assign(members.size() + 1, SectionRecord{});
  for (std::size_t j = 0; j < members.size(); ++j) {
    ds.Sections[j].Kind = members[j].Kind;
    ds.Sections[j].Length = members[j].Length;
  }

  std::vector<BlockSpec> blockSpecs = blocks;
  // Without blocks given, each member becomes one block of its length in group 1 with weight 0.
  if (blockSpecs.empty()) {
    for (const MemberSpec& m : members) blockSpecs.push_back({m.Kind, 1, m.Length, 0, ""});
  }
  ds.BlockCount = static_cast<Long>(blockSpecs.size());
  ds.Blocks.assign(blockSpecs.size() + 1, BlockRecord{});
  for (std::size_t i = 0; i < blockSpecs.size(); ++i) {
    BlockRecord& b = ds.Blocks[i];
    b.Name = blockSpecs[i].Name;
    b.Kind = blockSpecs[i].Kind;
    b.Group = blockSpecs[i].Group;
    b.Length = blockSpecs[i].Length;
    b.Weight = blockSpecs[i].Weight;
  }
  ds.StepPitch = 1000;
  // One step row plus the trailing empty record.
  ds.StepInCount = 1;
  ds.StepInData.assign(2, StepInRecord{});
  DeriveInput(ds);
  return ds;
}

std::vector<MemberSpec> MainGirderMembers(const std::vector<Double>& lengths) {
  std::vector<MemberSpec> members;
  for (Double length : lengths) members.push_back({2, length});
  return members;
}

// Spans are the differences of neighbouring positions and the last support's span stays 0, e.g.
// {0, 30, 60} gives 30, 30, 0; heights not given stay 0.
void SetFixedSupports(DataSet& ds, const std::vector<Double>& positions,
                      const std::vector<Double>& heights) {
  ds.SupportCount = static_cast<Long>(positions.size());
  ds.FixedSupports.assign(positions.size() + 1, FixedSupportRecord{});
  ds.FirstSupportPos = positions.empty() ? 0.0 : positions[0];
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (i + 1 < positions.size()) ds.FixedSupports[i].Span = positions[i + 1] - positions[i];
    if (i < heights.size()) ds.FixedSupports[i].Height = heights[i];
  }
  DeriveInput(ds);
  // The spans reproduce the positions only up to rounding; the test gave the
  // positions themselves.
  for (std::size_t i = 0; i < positions.size(); ++i) ds.FixedSupports[i].Position = positions[i];
}

// Resizing to the count drops the trailing empty record, then the new record and a fresh empty one
// go in: count 0 with one empty record becomes count 1 with two records.
void AddCarriage(DataSet& ds, Long nodeNo, Double height, const String& name) {
  ds.Carriages.resize(static_cast<std::size_t>(ds.CarriageCount));
  CarriageRecord c;
  c.Name = name;
  c.NodeNo = nodeNo;
  c.Height = height;
  ds.Carriages.push_back(c);
  ds.Carriages.push_back(CarriageRecord{});
  ++ds.CarriageCount;
}

// Keeps count + 1 records in the same way as AddCarriage.
void AddCounterWeight(DataSet& ds, Long nodeNo, Double weight, const String& name) {
  ds.CounterWeights.resize(static_cast<std::size_t>(ds.WeightCount));
  CounterWeightRecord w;
  w.Name = name;
  w.NodeNo = nodeNo;
  w.Weight = weight;
  ds.CounterWeights.push_back(w);
  ds.CounterWeights.push_back(CounterWeightRecord{});
  ++ds.WeightCount;
}

// Missing gradients are 0; the profile is then rebuilt from the new intervals.
void SetStage(DataSet& ds, const std::vector<Double>& intervals,
              const std::vector<Double>& gradients) {
  ds.StageCount = static_cast<Long>(intervals.size());
  ds.StageData.assign(intervals.size() + 1, StageRecord{});
  for (std::size_t i = 0; i < intervals.size(); ++i) {
    ds.StageData[i].Interval = intervals[i];
    ds.StageData[i].Gradient = i < gradients.size() ? gradients[i] : 0.0;
  }
  MakeStageProfile(ds);
}

StepInRecord Row(Double feed, const String& blockList, const String& fixList,
                 const String& moveList, const String& weightList, const String& remark) {
  StepInRecord row;
  row.Feed = feed;
  row.BlockList = blockList;
  row.FixList = fixList;
  row.MoveList = moveList;
  row.WeightList = weightList;
  row.Remark = remark;
  return row;
}

// Switches to table mode; StepTotal is the sum of the feeds, e.g. 0, 10, 10 gives 20.
void SetStepTable(DataSet& ds, const std::vector<StepInRecord>& rows, Double pitch) {
  ds.StepAutoMode = 0;
  ds.StepPitch = pitch;
  ds.StepInCount = static_cast<Long>(rows.size());
  ds.StepInData = rows;
  ds.StepInData.push_back(StepInRecord{});
  ds.StepTotal = 0;
  for (const StepInRecord& row : rows) ds.StepTotal += row.Feed;
}

// Auto mode with only the step on a pier switched on; the before and after distances are set to
// 1.0 even though their flags are off.
void SetAutoSteps(DataSet& ds, Double start, Double total, Double pitch) {
  ds.StepAutoMode = 1;
  ds.StepStart = start;
  ds.StepTotal = total;
  ds.StepPitch = pitch;
  ds.StepPierBefore = 0;
  ds.StepPierOn = 1;
  ds.StepPierAfter = 0;
  ds.StepPierBeforeDist = 1.0;
  ds.StepPierAfterDist = 1.0;
}

// Array sizing runs first, then the position, range, length, support, stage, section and block
// derivations in this order.
void DeriveInput(DataSet& ds) {
  SizeMemberArrays(ds);
  SetMemberPositions(ds);
  SetMainGirderRange(ds);
  SumFrameLength(ds);
  SetSupportPositions(ds);
  MakeStageProfile(ds);
  SetSectionPositions(ds);
  SetBlockPositions(ds);
}

DataSet ThreeMemberBridge() {
  // Three 10 m main members, supports at 0 and 20; feeds 0, 10, 10 give StepTotal 20.
  DataSet ds = MakeGirder(MainGirderMembers({10, 10, 10}));
  SetFixedSupports(ds, {0, 20});
  ds.StepStart = 20;
  SetStepTable(ds, {Row(0), Row(10), Row(10)});
  return ds;
}

DataSet NoseAndGroupsBridge() {
  std::vector<MemberSpec> members;
  for (int i = 0; i < 4; ++i) members.push_back({2, 10, 0.08, 12.0});
  members.push_back({1, 5, 0.02, 6.0});
  members.push_back({0, 5, 0.01, 3.0});
  members.push_back({0, 5, 0.01, 2.0});
  // The block lengths 15+15+10+5+10 add up to the members' 4×10+3×5 = 55.
  std::vector<BlockSpec> blocks = {
      {2, 3, 15, 400}, {2, 2, 15, 380}, {2, 1, 10, 250}, {1, 1, 5, 40}, {0, 1, 10, 30}};
  DataSet ds = MakeGirder(members, blocks);
  ds.WeightPerMember = 1;
  ds.WeightPerBlock = 1;
  ds.WeightConstant = 1;
  ds.ConstantWeight = 2.5;
  // Derived again because the weight switches have changed.
  DeriveInput(ds);
  SetFixedSupports(ds, {0, 30, 60});
  AddCarriage(ds, 2);
  AddCarriage(ds, 4);
  AddCounterWeight(ds, 1, 150);
  SetAutoSteps(ds, 5, 70, 5);
  ds.BlockAddMode = 0;
  ds.BlockAddDistA = 25;
  ds.MoveRemoveDist = 3;
  return ds;
}

DataSet CarriageExampleBridge() {
  // Three 20 m main members split into three 20 m blocks, the first in group 2.
  DataSet ds = MakeGirder(MainGirderMembers({20, 20, 20}), {{2, 2, 20}, {2, 1, 20}, {2, 1, 20}});
  SetFixedSupports(ds, {0, 40});
  AddCarriage(ds, 2);
  AddCarriage(ds, 1);
  SetAutoSteps(ds, 10, 60);
  ds.BlockAddMode = 0;
  ds.BlockAddDistA = 20;
  ds.MoveRemoveDist = 5;
  return ds;
}

// Every choice is drawn from rng, so one seed gives the same bridge with the same standard
// library.
DataSet RandomBridge(std::mt19937& rng) {
  auto uniform = [&rng](Double lo, Double hi) {
    return std::uniform_real_distribution<Double>(lo, hi)(rng);
  };
  auto integer = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // Lengths with a decimal part, so positions carry floating-point leftovers.
  auto length = [&](Double lo, Double hi) { return std::round(uniform(lo, hi) * 10) / 10; };

  const bool heights = integer(0, 1) == 1;
  std::vector<MemberSpec> members;
  const int mains = integer(1, 4);
  const int connections = integer(0, 1);
  const int noses = integer(0, 2);
  auto camber = [&] { return heights ? uniform(-0.05, 0.05) : 0.0; };
  for (int i = 0; i < mains; ++i)
    members.push_back({2, length(6, 18), uniform(0.02, 0.2), uniform(5, 20), camber(), 1});
  for (int i = 0; i < connections; ++i)
    members.push_back({1, length(2, 6), 0.02, uniform(2, 6), camber(), 1});
  for (int i = 0; i < noses; ++i)
    members.push_back({0, length(3, 12), 0.01, uniform(1, 4), camber(), 0});

  // Block cuts: member nodes and points inside members, at least 0.5 m apart.
  std::vector<Double> cuts;
  Double x = 0;
  // The node sum x grows member by member, so the cuts come out ascending; the girder end is
  // always the last cut, so the last block ends with the girder.
  for (std::size_t j = 0; j + 1 < members.size(); ++j) {
    if (members[j].Length > 2 && integer(0, 2) == 0)
      cuts.push_back(x + length(1, members[j].Length - 1));
    x += members[j].Length;
    if (integer(0, 1) == 1) cuts.push_back(x);
  }
  if (members.back().Length > 2 && integer(0, 2) == 0)
    cuts.push_back(x + length(1, members.back().Length - 1));
  x += members.back().Length;
  const Double total = x;
  cuts.push_back(total);

  // Groups: the front blocks form group 1, the ones behind join later.
  const int blockCount = static_cast<int>(cuts.size());
  // Bounds are drawn from 1 to blockCount-1 and duplicates dropped, so there can be fewer groups.
  // A block's group is count less the bounds at or below its index: 5 blocks, bounds {2, 4} give
  // groups 3, 3, 2, 2, 1. With one block no bound is drawn.
  const int groups = std::min(blockCount, integer(1, 3));
  std::vector<Long> groupOf(static_cast<std::size_t>(blockCount), 1);
  {
    std::vector<int> bounds;
    for (int g = 1; g < groups; ++g) bounds.push_back(integer(1, blockCount - 1));
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    const Long count = static_cast<Long>(bounds.size()) + 1;
    for (int i = 0; i < blockCount; ++i) {
      Long g = count;
      for (int b : bounds)
        if (i >= b) --g;
      groupOf[i] = g;
    }
  }
  std::vector<BlockSpec> blocks;
  Double start = 0;
  for (int i = 0; i < blockCount; ++i) {
    const Double end = cuts[i];
    blocks.push_back({2, groupOf[i], end - start, std::round(uniform(50, 600)), ""});
    start = end;
  }

  DataSet ds = MakeGirder(members, blocks, camber());
  ds.ConsiderHeight = heights ? 1 : 0;
  ds.WeightPerMember = static_cast<Byte>(integer(0, 1));
  ds.WeightPerBlock = static_cast<Byte>(integer(0, 1));
  ds.WeightConstant = static_cast<Byte>(integer(0, 1));
  ds.ConstantWeight = ds.WeightConstant == 1 ? uniform(1, 5) : 0.0;
  DeriveInput(ds);

  // First support between -5 and 10, each next one 15 to 40 further on.
  const int piers = integer(1, 4);
  std::vector<Double> positions{length(-5, 10)};
  std::vector<Double> pierHeights{heights ? uniform(-0.5, 0.5) : 0.0};
  for (int i = 1; i < piers; ++i) {
    positions.push_back(positions.back() + length(15, 40));
    pierHeights.push_back(heights ? uniform(-0.5, 0.5) : 0.0);
  }
  // Positions from the spans, as the support window stores them.
  ds.SupportCount = piers;
  ds.FixedSupports.assign(static_cast<std::size_t>(piers) + 1, FixedSupportRecord{});
  ds.FirstSupportPos = positions[0];
  // Unlike SetFixedSupports, the positions are left to DeriveInput, so they carry the rounding of
  // the spans.
  for (int i = 0; i < piers; ++i) {
    if (i + 1 < piers) ds.FixedSupports[i].Span = positions[i + 1] - positions[i];
    ds.FixedSupports[i].Height = pierHeights[i];
  }
  DeriveInput(ds);

  // Nodes run from 1 to MemberCount + 1.
  const Long lastNode = ds.MemberCount + 1;
  const int carriages = integer(0, 3);
  for (int i = 0; i < carriages; ++i)
    AddCarriage(ds, integer(1, lastNode), heights ? uniform(0, 0.3) : 0.0);
  const int weights = integer(0, 2);
  for (int i = 0; i < weights; ++i)
    AddCounterWeight(ds, integer(1, lastNode), std::round(uniform(50, 300)));
  // The stage and the nose elevation are set only when heights are considered; node 0 or a random
  // node.
  if (heights) {
    SetStage(ds, {length(10, 40), length(10, 40)}, {uniform(-0.03, 0.03), uniform(-0.03, 0.03)});
    ds.NoseElevMode = static_cast<Byte>(integer(0, 1));
    ds.NoseElevation = ds.NoseElevMode == 0 ? uniform(0, 0.03) : uniform(0, 0.4);
    ds.NoseElevNode = integer(0, 1) == 0 ? 0 : integer(1, lastNode);
  }

  const Double pitch = length(2, 8);
  // The tip starts 0 to 5 behind the first support and is launched 0 to 20 past the last one.
  const Double startTip = ds.FirstSupportPos - length(0, 5);
  const Double launch = positions.back() - startTip + length(0, 20);
  // Auto steps three times in four, a step table otherwise.
  if (integer(0, 3) != 0) {
    SetAutoSteps(ds, startTip, launch, pitch);
    ds.StepPierBefore = static_cast<Byte>(integer(0, 1));
    ds.StepPierAfter = static_cast<Byte>(integer(0, 1));
    ds.StepPierBeforeDist = length(1, 4);
    ds.StepPierAfterDist = length(1, 4);
    ds.BlockAddMode = static_cast<Byte>(integer(0, 1));
    ds.BlockAddDistA = length(0, 20);
    ds.BlockAddDistB = length(1, 15);
    ds.MoveRemoveDist = length(0, 5);
  } else {
    std::vector<StepInRecord> rows;
    std::vector<Long> later;
    for (Long g = 2; g <= ds.GroupCount; ++g) later.push_back(g);
    // The first row has feed 0, lists every later group under 'D' and moves carriage 1 when there
    // is one.
    rows.push_back(Row(0, MakeListPart('D', later), "", ds.CarriageCount > 0 ? "A1" : ""));
    Long nextGroup = 2;
    const int count = integer(2, 6);
    for (int r = 0; r < count; ++r) {
      StepInRecord row = Row(integer(0, 4) == 0 ? 0.0 : length(0.5, 25));
      // Later groups are added in order, each at most once.
      if (nextGroup <= ds.GroupCount && integer(0, 1) == 1)
        row.BlockList = "A" + std::to_string(nextGroup++);
      if (ds.CarriageCount > 0 && integer(0, 2) == 0)
        row.MoveList =
            (integer(0, 1) == 1 ? "A" : "D") + std::to_string(integer(1, ds.CarriageCount));
      if (ds.WeightCount > 0 && integer(0, 2) == 0)
        row.WeightList =
            "A" + std::to_string(integer(1, ds.WeightCount)) + (integer(0, 1) == 1 ? ",D1" : "");
      if (integer(0, 4) == 0) row.FixList = "D1";
      // When both draws hit, "A1" replaces "D1".
      if (integer(0, 4) == 0) row.FixList = "A1";
      row.Remark = "R" + std::to_string(r + 1);
      rows.push_back(row);
    }
    SetStepTable(ds, rows, pitch);
    // Set after SetStepTable, which does not touch StepStart.
    ds.StepStart = startTip;
  }
  return ds;
}

// One side's plates with grade 1 on every plate.
SectCheckRecord PlateGirderRow() {
  SectCheckRecord row;
  row.GradeUpper = 1;
  row.GradeLower = 1;
  row.GradeWeb = 1;
  row.Bfu = 0.4;
  row.Tfu = 0.025;
  row.Bfl = 0.5;
  row.Tfl = 0.03;
  row.Hwl = 1.5;
  row.Tw = 0.012;
  row.Lu = 5;
  row.Ll = 5;
  return row;
}

void MakeBoxPlates(DataSet& ds, Byte grade) {
  ds.BridgeType = 2;
  ds.SectInputStatus[3] = 1;
  ds.GirderHeightBGL = 1.2;
  ds.GirderHeightBGR = 1.2;
  // Every record returned by storage() gets the same plates and grade.
  for (SectCheckRecord& side : ds.SectCheckData.storage()) {
    side.GradeUpper = side.GradeLower = side.GradeWeb = grade;
    side.Bful = side.Bfur = 0.1;
    side.Bfu = 1.0;
    side.Tfu = 0.02;
    side.Bfll = side.Bflr = 0.05;
    side.Bfl = 1.0;
    side.Tfl = 0.02;
    side.Hwl = side.Hwr = 1.2;
    side.Tw = 0.012;
  }
}

}  // namespace girvane::testing
