/*
 * Checks that the section and block tables split the girder like the member table. Totals are
 * compared first, and a mismatch there sets code 2 and stops. Otherwise each table's first Count
 * records are copied as kind and length. Runs of equal kind are then walked in step: the n-th
 * member run is matched against the n-th section run and the n-th block run. The walk stops at the
 * first length mismatch (code 1) or after the last member run.
 */
#include "analysis/check_length.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace girvane {

namespace {

// One tolerance, in metres, for both the totals and each run length.
constexpr Double kTotalTolerance = 1e-4;

struct KindLength {
  Byte Kind;
  Double Length;
};

struct Run {
  Long End;  // index of the run's last record
  Double Length;
};

// The longest run of equal kinds starting at `start`; empty (length 0) when
// the table has no records left.
Run TakeRun(const std::vector<KindLength>& table, Long start) {
  const Long n = static_cast<Long>(table.size());
  // Past the end, End is start - 1, so the next start stays put and every later run of this table
  // has length 0.
  if (start > n - 1) return {start - 1, 0.0};
  Long end = n - 1;
  for (Long e = start; e <= n - 2; ++e) {
    if (table[e].Kind != table[e + 1].Kind) {
      end = e;
      break;
    }
  }
  Double sum = 0;
  for (Long i = start; i <= end; ++i) sum += table[i].Length;
  return {end, sum};
}

template <typename Record>
std::vector<KindLength> KindsOf(const std::vector<Record>& records, Long count) {
  // A negative count gives an empty table, and a count beyond the records is cut to their size.
  const Long n = std::clamp<Long>(count, 0, static_cast<Long>(records.size()));
  std::vector<KindLength> table;
  table.reserve(static_cast<std::size_t>(n));
  for (Long i = 0; i < n; ++i) table.push_back({records[i].Kind, records[i].Length});
  return table;
}

}  // namespace

void CheckLength(const DataSet& ds, Byte& sectCode, Byte& blockCode) {
  if (std::abs(ds.MemberTotalLength - ds.SectionTotalLength) > kTotalTolerance) sectCode = 2;
  if (std::abs(ds.MemberTotalLength - ds.BlockTotalLength) > kTotalTolerance) blockCode = 2;
  // Runs are compared only when both totals agree.
  if (sectCode != 0 || blockCode != 0) return;

  const std::vector<KindLength> members = KindsOf(ds.Members, ds.MemberCount);
  const std::vector<KindLength> sections = KindsOf(ds.Sections, ds.SectionCount);
  const std::vector<KindLength> blocks = KindsOf(ds.Blocks, ds.BlockCount);
  const Long lastMember = static_cast<Long>(members.size()) - 1;
  Long memberStart = 0;
  Long sectionStart = 0;
  Long blockStart = 0;
  while (memberStart <= lastMember) {
    const Run m = TakeRun(members, memberStart);
    const Run s = TakeRun(sections, sectionStart);
    const Run b = TakeRun(blocks, blockStart);
    // Only run lengths are compared, not the kinds themselves.
    if (std::abs(m.Length - s.Length) > kTotalTolerance) sectCode = 1;
    if (std::abs(m.Length - b.Length) > kTotalTolerance) blockCode = 1;
    if (sectCode != 0 || blockCode != 0) return;
    // Section or block runs left after the last member run are not compared.
    if (m.End >= lastMember) return;
    memberStart = m.End + 1;
    sectionStart = s.End + 1;
    blockStart = b.End + 1;
  }
}

}  // namespace girvane
