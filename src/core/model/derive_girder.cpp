/*
 * Derives values from the member table: array sizes, node positions and totals, the main-girder
 * run and the lengths around it. SumFrameLength reads MainGirderFirst and MainGirderLast, so it
 * gives lengths for a new table only after SetMainGirderRange has run. The loops and sums clip
 * their indices to the stored Members, and the run count is taken in 64 bits, so values read from
 * a file can neither overflow nor index outside.
 */
#include "model/derive_girder.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace girvane {

namespace {

constexpr Byte kMainGirder = 2;

// The member index range [first, last] clipped to the stored members.
Double SumLengths(const DataSet& ds, Long first, Long last) {
  // An empty or inverted range gives 0, for instance first 0 and last -1 for the part before a run
  // that starts at member 0.
  Double sum = 0;
  const Long end = std::min<Long>(last, static_cast<Long>(ds.Members.size()) - 1);
  for (Long j = std::max<Long>(first, 0); j <= end; ++j) sum += ds.Members[j].Length;
  return sum;
}

}  // namespace

void SizeMemberArrays(DataSet& ds) {
  // A zero or negative count leaves the arrays as they are rather than shrinking them to one or
  // two entries.
  if (ds.MemberCount <= 0) return;
  const auto members = static_cast<std::size_t>(ds.MemberCount);
  ds.Members.resize(members + 2);
  ds.StiffPanels.resize(members + 1);
  ds.HorizStiffs.resizeKeep(members + 1);
  ds.StiffReserved.resizeKeep(members + 1);
}

void SetMemberPositions(DataSet& ds) {
  const Long count = std::clamp<Long>(ds.MemberCount, 0, static_cast<Long>(ds.Members.size()));
  Double position = 0;
  Double totalWeight = 0;
  Double totalConcLoad = 0;
  for (Long j = 0; j < count; ++j) {
    MemberRecord& m = ds.Members[j];
    m.XStart = position;
    m.XEnd = position + m.Length;
    position = m.XEnd;
    // Weight is multiplied by Length, so a member of weight 2.0 and length 5 adds 10.
    if (ds.WeightPerMember == 1) totalWeight += m.Weight * m.Length;
    totalConcLoad += m.ConcLoad;
  }
  // The end node's concentrated load counts too.
  if (count > 0 && static_cast<std::size_t>(count) < ds.Members.size())
    totalConcLoad += ds.Members[count].ConcLoad;
  ds.MemberTotalLength = position;
  ds.MemberTotalWeight = totalWeight;
  ds.MemberTotalConcLoad = totalConcLoad;
}

void SetMainGirderRange(DataSet& ds) {
  const Long count = std::min<Long>(ds.MemberCount, static_cast<Long>(ds.Members.size()));
  if (count <= 0) return;
  // Both ends start at 0, so a table with no main-girder member ends with the run 0 to 0.
  ds.MainGirderFirst = 0;
  ds.MainGirderLast = 0;
  for (Long j = 0; j < count; ++j) {
    if (ds.Members[j].Kind == kMainGirder) {
      ds.MainGirderFirst = j;
      break;
    }
  }
  // A run that starts at the last member can hold only that member: with count 4 and first 3, last
  // is 3.
  if (ds.MainGirderFirst >= count - 1) {
    ds.MainGirderLast = ds.MainGirderFirst;
    return;
  }
  // Without a break the run reaches the last member. Kinds 1,2,2,2 give 1 to 3, while kinds
  // 1,2,2,1 stop at 2.
  ds.MainGirderLast = count - 1;
  for (Long j = ds.MainGirderFirst + 1; j < count; ++j) {
    if (ds.Members[j].Kind != kMainGirder) {
      ds.MainGirderLast = j - 1;
      break;
    }
  }
}

Long MainGirderMemberCount(const GirderInput& in) {
  return MainGirderMemberCount(in.MainGirderFirst, in.MainGirderLast);
}

Long MainGirderMemberCount(Long first, Long last) {
  // Widened because last - first + 1 may overflow Long for extreme file values; first 0 with last
  // -1 gives 0.
  const std::int64_t count = std::int64_t{last} - first + 1;
  if (count <= 0) return 0;
  return static_cast<Long>(std::min<std::int64_t>(count, std::numeric_limits<Long>::max()));
}

bool MainGirderRangeFits(const DataSet& ds) {
  if (MainGirderMemberCount(ds) == 0) return true;  // an empty run indexes nothing
  if (ds.MainGirderFirst == 0 && ds.MainGirderLast == 0) return true;
  // A positive count already means last is not below first, so these two bounds keep both ends in
  // 0 to MemberCount - 1.
  return 0 <= ds.MainGirderFirst && ds.MainGirderLast < ds.MemberCount;
}

bool SumFrameLength(DataSet& ds) {
  // The lengths are cleared first, so a table without members leaves zeros instead of the old
  // lengths.
  ds.LengthBeforeMain = 0;
  ds.MainGirderLength = 0;
  ds.LengthAfterMain = 0;
  if (ds.MemberCount <= 0) return true;
  ds.LengthBeforeMain = SumLengths(ds, 0, ds.MainGirderFirst - 1);
  ds.MainGirderLength = SumLengths(ds, ds.MainGirderFirst, ds.MainGirderLast);
  ds.LengthAfterMain = SumLengths(ds, ds.MainGirderLast + 1, ds.MemberCount - 1);
  return true;
}

}  // namespace girvane
