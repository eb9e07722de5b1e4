/*
 * Builds a long bridge entirely in memory: 3000 members of 1/3 m laid end to end from x = 0, 3000
 * sections copying the members' kinds, 100 blocks of 10 m, and 20 carriages. Each record array has
 * one entry more than its count, and that extra entry keeps its default.
 */
#pragma once
// A long bridge for the figure benchmarks: 1 km of 3000 members, 3000
// sections and 100 blocks, weights per member and per block, 20 carriages.
#include <string>

#include "model/dataset.h"

namespace girvane::bench {

inline DataSet LongBridge() {
  DataSet ds;
  const int members = 3000;
  ds.MemberCount = members;
  ds.Members.assign(members + 1, MemberRecord{});
  double x = 0;
  for (int i = 0; i < members; ++i) {
    MemberRecord& m = ds.Members[static_cast<std::size_t>(i)];
    // Members 0 to 89 get kind 0, members 90 to 99 get kind 1, and the rest get kind 2.
    m.Kind = i < 90 ? 0 : i < 100 ? 1 : 2;
    m.Length = 1000.0 / members;
    m.XStart = x;
    // XEnd of each member is the XStart of the next, so x ends at the floating-point sum of the
    // lengths, about 1000.
    x += m.Length;
    m.XEnd = x;
    // Member weights cycle through 15, 16, up to 21.
    m.Weight = 15.0 + i % 7;
    m.NodeName = "N" + std::to_string(i + 1);
  }
  ds.MemberTotalLength = x;
  ds.MemberTotalWeight = 17.0 * x;
  ds.SectionCount = members;
  ds.Sections.assign(members + 1, SectionRecord{});
  for (int i = 0; i < members; ++i) {
    SectionRecord& s = ds.Sections[static_cast<std::size_t>(i)];
    s.Kind = ds.Members[static_cast<std::size_t>(i)].Kind;
    s.Length = 1000.0 / members;
    s.Name = "S" + std::to_string(i + 1);
  }
  ds.SectionTotalLength = x;
  ds.BlockCount = 100;
  ds.Blocks.assign(101, BlockRecord{});
  for (int i = 0; i < 100; ++i) {
    BlockRecord& b = ds.Blocks[static_cast<std::size_t>(i)];
    // Blocks 0 to 2 get kind 0, block 3 gets kind 1, and the rest get kind 2.
    b.Kind = i < 3 ? 0 : i < 4 ? 1 : 2;
    b.Length = 10.0;
    b.WeightPerLength = 16.0 + i % 5;
    b.Name = "BL" + std::to_string(i + 1);
  }
  ds.BlockTotalLength = 1000.0;
  ds.BlockTotalWeight = 17000.0;
  ds.WeightPerMember = 1;
  ds.WeightPerBlock = 1;
  ds.CarriageCount = 20;
  ds.Carriages.assign(21, CarriageRecord{});
  for (int i = 0; i < 20; ++i) {
    ds.Carriages[static_cast<std::size_t>(i)].Name = "M" + std::to_string(i + 1);
    // The carriages sit on nodes 1, 151, 301, and so on up to 2851.
    ds.Carriages[static_cast<std::size_t>(i)].NodeNo = 150 * i + 1;
  }
  ds.InputStatus[1] = ds.InputStatus[4] = ds.InputStatus[5] = 1;
  return ds;
}

}  // namespace girvane::bench
