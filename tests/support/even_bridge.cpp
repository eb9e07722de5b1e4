/*
 * Builds a DataSet of evenly divided main-girder members, sections and blocks over piers spread
 * from one girder length behind the datum to one ahead, with one carriage and one counterweight at
 * node 1 and automatic steps. The records are filled first, then DeriveInput runs, and only after
 * it are the stiffener panels written, since their loop spans the main-girder range that
 * derivation leaves.
 */
#include "even_bridge.h"

#include <string>

#include "sample_bridges.h"

namespace girvane::testing {

DataSet EvenBridge(const EvenBridgeSpec& spec) {
  const int members = spec.Members;
  DataSet ds;
  ds.MemberCount = members;
  // Two records past the member count: the one at index members carries only the last node's name.
  ds.Members.assign(members + 2, MemberRecord{});
  for (int j = 0; j < members; ++j) {
    MemberRecord& m = ds.Members[j];
    m.Kind = 2;
    m.Length = spec.Length / members;
    m.Stiffness = spec.Stiffness(j);
    m.Weight = spec.Weight(j);
    // CrossbeamEvery 3 puts crossbeams on members 0, 3, 6 and so on.
    m.Crossbeam = j % spec.CrossbeamEvery == 0 ? 1 : 0;
    m.NodeName = std::to_string(j + 1);
  }
  ds.Members[members].NodeName = std::to_string(members + 1);
  ds.WeightPerMember = 1;
  ds.StiffPanels.assign(members + 1, StiffPanelRecord{});
  ds.HorizStiffs.resize(10, members + 1);
  ds.StiffReserved.resize(9, members + 1);

  ds.SectionCount = spec.Sections;
  ds.Sections.assign(ds.SectionCount + 1, SectionRecord{});
  for (Long i = 0; i < ds.SectionCount; ++i) {
    ds.Sections[i].Kind = 2;
    ds.Sections[i].Length = spec.Length / ds.SectionCount;
  }
  ds.BlockCount = spec.Blocks;
  ds.Blocks.assign(ds.BlockCount + 1, BlockRecord{});
  for (Long i = 0; i < ds.BlockCount; ++i) {
    ds.Blocks[i].Kind = 2;
    ds.Blocks[i].Group = 1;
    ds.Blocks[i].Length = spec.Length / ds.BlockCount;
  }

  // Length 100 and spacing 25 give 2*100/25+1 = 9 supports, the first at -100 and eight spans of
  // 25 reaching +100; the last record keeps no span.
  const int piers = static_cast<int>(2 * spec.Length / spec.PierSpacing) + 1;
  ds.SupportCount = piers;
  ds.FixedSupports.assign(piers + 1, FixedSupportRecord{});
  ds.FirstSupportPos = -spec.Length;
  for (int i = 0; i + 1 < piers; ++i) ds.FixedSupports[i].Span = spec.PierSpacing;

  ds.CarriageCount = 1;
  ds.Carriages.assign(2, CarriageRecord{});
  ds.Carriages[0].NodeNo = 1;
  ds.WeightCount = 1;
  ds.CounterWeights.assign(2, CounterWeightRecord{});
  ds.CounterWeights[0].NodeNo = 1;
  ds.CounterWeights[0].Weight = spec.CounterWeight;

  ds.StepAutoMode = 1;
  ds.StepStart = 0;
  ds.StepTotal = spec.Length;
  ds.StepPitch = spec.Pitch;
  ds.StepPierOn = 1;
  ds.StepPierBeforeDist = spec.PierDistance;
  ds.StepPierAfterDist = spec.PierDistance;
  ds.StepInCount = 1;
  ds.StepInData.assign(2, StepInRecord{});

  DeriveInput(ds);
  for (Long i = 0; i < ds.MainGirderLast - ds.MainGirderFirst + 1; ++i) {
    ds.StiffPanels[i].PanelCount = static_cast<Long>(spec.PanelWidths.size());
    for (std::size_t k = 0; k < spec.PanelWidths.size(); ++k)
      ds.StiffPanels[i].Widths[k] = spec.PanelWidths[k];
  }
  return ds;
}

}  // namespace girvane::testing
