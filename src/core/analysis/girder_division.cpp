#include "analysis/girder_division.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace girvane {

namespace {

constexpr Double kBoundaryTolerance = 1e-6;
constexpr Double kLengthTolerance = 1e-5;

const char* const kBlocksTooLong = "ブロック長の合計が部材長の合計を超えています！";
const char* const kBlocksTooShort = "ブロック長の合計が部材長の合計より短くなっています！";

std::vector<DivSegmentRecord> MemberSegments(const DataSet& ds) {
  std::vector<DivSegmentRecord> segments(static_cast<std::size_t>(ds.MemberCount));
  for (Long j = 0; j < ds.MemberCount; ++j) {
    const MemberRecord& m = ds.Members[j];
    const MemberRecord& next = ds.Members[j + 1];
    DivSegmentRecord& g = segments[j];
    g.Length = m.Length;
    g.StartCamber = m.Camber;
    g.EndCamber = next.Camber;
    g.StartCrossbeam = m.Crossbeam;
    g.EndCrossbeam = next.Crossbeam;
    g.Stiffness = m.Stiffness;
    g.E = ds.YoungModulus;
    g.Load = ds.WeightPerMember == 1 ? m.Weight : 0.0;
  }
  return segments;
}

// Lifts the launching nose linearly from its root node towards the girder's
// front end.
void LiftNose(DataSet& ds, std::vector<DivSegmentRecord>& g) {
  const Long count = ds.MemberCount;
  if (ds.NoseElevNode > count + 1) ds.NoseElevNode = 0;
  const Long node = std::max<Long>(ds.NoseElevNode, 0);
  const bool frontAtEnd = ds.LaunchDirection == 0;
  auto isNose = [&ds](Long j) { return ds.Members[j].Kind == 0; };

  Long root = 0;
  Double lifted = 0;
  if (node > 0) {
    root = node - 1;
    if (frontAtEnd) {
      for (Long j = node - 1; j <= count - 1; ++j) lifted += g[j].Length;
    } else {
      for (Long j = 0; j <= node - 2; ++j) lifted += g[j].Length;
    }
  } else if (frontAtEnd) {
    if (!isNose(count - 1)) {
      root = count;
    } else {
      for (Long j = count - 1; j >= 0; --j) {
        if (!isNose(j)) {
          root = j + 1;
          break;
        }
        lifted += g[j].Length;
      }
    }
  } else {
    if (!isNose(0)) {
      root = -1;
    } else {
      for (Long j = 0; j < count; ++j) {
        if (!isNose(j)) {
          root = j;
          break;
        }
        lifted += g[j].Length;
      }
    }
  }
  if (!(lifted > 0)) return;  // nothing lies beyond the root
  const Double height = ds.NoseElevMode != 0 ? ds.NoseElevation : ds.NoseElevation * lifted;

  Double d = 0;
  if (frontAtEnd) {
    for (Long p = std::max<Long>(root, 0); p <= count - 1; ++p) {
      d += g[p].Length;
      g[p].EndCamber += d * height / lifted;
      if (p < count - 1) g[p + 1].StartCamber = g[p].EndCamber;
    }
  } else {
    for (Long p = std::min<Long>(root, count) - 1; p >= 0; --p) {
      d += g[p].Length;
      g[p].StartCamber += d * height / lifted;
      if (p > 0) g[p - 1].EndCamber = g[p].StartCamber;
    }
  }
}

// Splits segment g at distance `first` from its start; both halves keep the
// member's stiffness and load, the camber is interpolated at the cut, and no
// crossbeam stands there.
void SplitSegment(std::vector<DivSegmentRecord>& segments, std::size_t g, Double first) {
  segments.insert(segments.begin() + static_cast<std::ptrdiff_t>(g) + 1, segments[g]);
  DivSegmentRecord& a = segments[g];
  DivSegmentRecord& b = segments[g + 1];
  const Double second = a.Length - first;
  a.Length = first;
  b.Length = second;
  a.EndCamber = (a.StartCamber * b.Length + b.EndCamber * a.Length) / (a.Length + b.Length);
  b.StartCamber = a.EndCamber;
  a.EndCrossbeam = 0;
  b.StartCrossbeam = 0;
}

// Marks every segment with the block it lies in, splitting segments where a
// block ends inside one. Returns the number of segments used, or a fault.
std::string MarkBlocks(const DataSet& ds, std::vector<DivSegmentRecord>& segments,
                       std::size_t& used) {
  constexpr Double t = kBoundaryTolerance;
  std::size_t g = 0;
  Double S = 0;
  Double E = segments[0].Length;
  Double B = 0;
  for (Long i = 0; i < ds.BlockCount; ++i) {
    const BlockRecord& block = ds.Blocks[i];
    const bool lastBlock = i == ds.BlockCount - 1;
    B += block.Length;
    while (true) {
      DivSegmentRecord& seg = segments[g];
      if (E - t <= B && B <= E + t) {  // the block ends with the segment
        seg.BlockNo = i + 1;
        seg.Group = block.Group;
        if (!lastBlock) {
          if (g + 1 >= segments.size()) return kBlocksTooLong;
          S = E;
          ++g;
          E += segments[g].Length;
        }
        break;
      }
      if (B < E - t && B > S) {  // the block ends inside the segment
        SplitSegment(segments, g, B - S);
        segments[g].BlockNo = i + 1;
        segments[g].Group = block.Group;
        S = B;
        ++g;
        E = B + segments[g].Length;
        break;
      }
      if (B > E + t) {  // the block runs past the segment
        seg.BlockNo = i + 1;
        seg.Group = block.Group;
        if (g + 1 >= segments.size()) return kBlocksTooLong;
        S = E;
        ++g;
        E += segments[g].Length;
        continue;
      }
      // The block ends before the current segment begins: too short to be
      // placed next to the node it follows.
      return "ブロック長が短すぎます！（ブロックNo=" + std::to_string(i + 1) + "）";
    }
  }
  used = g + 1;
  for (std::size_t k = 0; k < used; ++k)
    if (segments[k].BlockNo == 0) return kBlocksTooShort;
  return {};
}

}  // namespace

GirderDivision DivideGirder(DataSet& ds) {
  GirderDivision result;
  if (ds.MemberCount <= 0 || ds.BlockCount <= 0) {
    result.Fault =
        ds.MemberCount <= 0 ? "部材が設定されていません！" : "ブロックが設定されていません！";
    return result;
  }
  std::vector<DivSegmentRecord> segments = MemberSegments(ds);
  if (ds.ConsiderHeight == 1) LiftNose(ds, segments);

  std::size_t used = 0;
  result.Fault = MarkBlocks(ds, segments, used);
  if (!result.ok()) return result;
  segments.resize(used);

  Double x = 0;
  Double total = 0;
  for (DivSegmentRecord& g : segments) {
    g.XStart = x;
    g.XEnd = x + g.Length;
    x = g.XEnd;
    total += g.Length;
  }
  if (std::abs(total - ds.MemberTotalLength) > kLengthTolerance) {
    result.Fault = total < ds.MemberTotalLength ? kBlocksTooShort : kBlocksTooLong;
    return result;
  }

  if (ds.WeightPerBlock == 1) {
    std::vector<Double> blockLoads, blockLengths, segmentLengths, segmentLoads(segments.size());
    for (Long i = 0; i < ds.BlockCount; ++i) {
      blockLoads.push_back(ds.Blocks[i].Weight / ds.Blocks[i].Length);
      blockLengths.push_back(ds.Blocks[i].Length);
    }
    for (const DivSegmentRecord& g : segments) segmentLengths.push_back(g.Length);
    if (!MergeDivision(blockLoads, segmentLoads, blockLengths, segmentLengths)) {
      result.Fault = "ブロック重量を桁に配分できません！";
      return result;
    }
    for (std::size_t k = 0; k < segments.size(); ++k) segments[k].Load += segmentLoads[k];
  }
  if (ds.WeightConstant == 1)
    for (DivSegmentRecord& g : segments) g.Load += ds.ConstantWeight;

  result.Segments = std::move(segments);
  return result;
}

bool MergeDivision(std::span<const Double> valuesA, std::span<Double> valuesB,
                   std::span<const Double> lengthsA, std::span<const Double> lengthsB) {
  constexpr Double kEndTolerance = 1e-10;
  const Double totalA = std::accumulate(lengthsA.begin(), lengthsA.end(), 0.0);
  const Double totalB = std::accumulate(lengthsB.begin(), lengthsB.end(), 0.0);
  if (std::abs(totalA - totalB) > kLengthTolerance) return false;

  const std::size_t countA = std::min(valuesA.size(), lengthsA.size());
  const std::size_t countB = std::min(valuesB.size(), lengthsB.size());
  std::size_t j = 0;
  Double aStart = 0;
  Double bStart = 0;
  for (std::size_t k = 0; k < countB; ++k) {
    const Double bEnd = bStart + lengthsB[k];
    Double sum = 0;
    Double covered = 0;
    std::size_t holding = j;  // the A piece in which this piece begins
    while (j < countA) {
      const Double aEnd = aStart + lengthsA[j];
      const Double overlap = std::min(bEnd, aEnd) - std::max(bStart, aStart);
      if (overlap > 0) {
        sum += valuesA[j] * overlap;
        covered += overlap;
      }
      if (bEnd <= aEnd + kEndTolerance) {
        // Ending with this A piece (within the tolerance) starts the next
        // piece of B in the next A piece.
        if (bEnd >= aEnd) {
          aStart = aEnd;
          ++j;
        }
        break;
      }
      aStart = aEnd;
      ++j;
    }
    if (covered > 0) {
      valuesB[k] = sum / covered;
    } else {
      // A piece without length takes the value where it stands; one beyond
      // the last A piece has none.
      valuesB[k] = holding < countA ? valuesA[holding] : 0.0;
    }
    bStart = bEnd;
  }
  return true;
}

}  // namespace girvane
