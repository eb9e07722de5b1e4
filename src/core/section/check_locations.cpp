/*
 * Turns a check position (family, location, panel, position) into what the section check reads and
 * writes: the section holding a girder position under one of four boundary rules, the location's
 * extent, the result record of a state, the force envelope record, its side letter and its
 * error-text code. ForEachCheckPosition gives the check order. None of these accessors tests its
 * indices, so SectCheckTablesFit is the guard for the current counts.
 */
#include "section/check_locations.h"

#include <cmath>
#include <cstddef>
#include <string>

namespace girvane {

namespace {

// A negative value wraps to a huge index rather than failing; SectCheckTablesFit rejects negative
// counts before converting them.
std::size_t Index(Long value) {
  return static_cast<std::size_t>(value);
}

Long PanelCountOf(const DataSet& ds, Long k) {
  return ds.StiffPanels[Index(k)].PanelCount;
}

}  // namespace

bool SectionHolds(const SectionRecord& section, Double x, SectionRule rule) {
  const Double tol = kCheckPositionTol;
  switch (rule) {
    // With sections [0, 10] and [10, 20], x = 10 fails the first (10 < 9.99999 is false) and
    // passes the second, so a left end on a boundary goes to the section beginning there.
    case SectionRule::LeftEnd: {
      const Double low = section.XStart - tol, high = section.XEnd - tol;
      return low < x && x < high;
    }
    // Mirror case: x = 10 passes [0, 10] as (0.00001, 10.00001) and fails [10, 20].
    case SectionRule::RightEnd: {
      const Double low = section.XStart + tol, high = section.XEnd + tol;
      return low < x && x < high;
    }
    // A boundary x lies in both neighbours; FindSection's scan from index 0 then returns the
    // earlier one.
    case SectionRule::Span: {
      const Double low = section.XStart - tol, high = section.XEnd + tol;
      return low < x && x < high;
    }
    case SectionRule::Closed: return section.XStart <= x && x <= section.XEnd;
  }
  return false;
}

Long FindSection(const DataSet& ds, Double x, SectionRule rule, bool mainOnly) {
  for (Long j = 0; j < ds.SectionCount; ++j) {
    const SectionRecord& section = ds.Sections[Index(j)];
    if (mainOnly && section.Kind != 2) continue;
    if (SectionHolds(section, x, rule)) return j;
  }
  return -1;
}

bool NearPosition(Double x, Double at) {
  const Double low = at - kCheckPositionTol, high = at + kCheckPositionTol;
  return low < x && x < high;
}

// With XStart 100, widths 2, 3, 4 and p = 2, the panel runs from 105 to 109. p is not tested
// against the member's panel count.
Interval PanelEnds(const DataSet& ds, Long k, Long p) {
  const StiffPanelRecord& panels = ds.StiffPanels[Index(k)];
  Interval ends;
  ends.Start = ds.Members[Index(ds.MainGirderFirst + k)].XStart;
  for (Long i = 0; i < p; ++i) ends.Start += panels.Widths[Index(i)];
  ends.End = ends.Start + panels.Widths[Index(p)];
  return ends;
}

Interval LocationEnds(const DataSet& ds, const CheckPosition& at) {
  switch (at.Family) {
    case CheckFamily::Section: {
      const SectionRecord& s = ds.Sections[Index(at.Location)];
      return {s.XStart, s.XEnd};
    }
    case CheckFamily::Block: {
      const BlockRecord& b = ds.Blocks[Index(at.Location)];
      return {b.XStart, b.XEnd};
    }
    case CheckFamily::Node: {
      const MemberRecord& m = ds.Members[Index(at.Location)];
      return {m.XStart, m.XEnd};
    }
    case CheckFamily::Panel: return PanelEnds(ds, at.Location, at.Panel);
  }
  return {};
}

SectResultRecord& ResultAt(DataSet& ds, Byte state, const CheckPosition& at) {
  switch (at.Family) {
    case CheckFamily::Section: return ds.SectResultSect(state, at.Location, at.Position);
    case CheckFamily::Block: return ds.SectResultBlock(state, at.Location, at.Position);
    case CheckFamily::Node: return ds.SectResultNode(state, at.Location, at.Position);
    case CheckFamily::Panel: return ds.SectResultPanel(state, at.Location, at.Panel, at.Position);
  }
  return ds.SectResultSect(state, at.Location, at.Position);
}

const MaxForceRecord& EnvelopeAt(const DataSet& ds, const CheckPosition& at) {
  switch (at.Family) {
    case CheckFamily::Section: return ds.MaxForceSect(Index(at.Location), Index(at.Position));
    case CheckFamily::Block: return ds.MaxForceBlock(Index(at.Location), Index(at.Position));
    case CheckFamily::Node: return ds.MaxForceNode(Index(at.Location), Index(at.Position));
    case CheckFamily::Panel: return ds.MaxForcePanel(at.Location, at.Panel, at.Position);
  }
  return ds.MaxForceSect(Index(at.Location), Index(at.Position));
}

// Otherwise the start is tested first, so on a zero-length location an x at both ends yields L;
// both tests are strict, so a distance of exactly tol gives C.
std::string_view CaseSide(const DataSet& ds, const CheckPosition& at, Double x) {
  if (at.Family == CheckFamily::Block) return at.Position == 0 ? "L" : "R";
  const Interval ends = LocationEnds(ds, at);
  if (std::abs(x - ends.Start) < kCheckPositionTol) return "L";
  if (std::abs(x - ends.End) < kCheckPositionTol) return "R";
  return "C";
}

// Location 0, panel 1, position 2 of a panel gives P1_1_2.
String CheckPositionCode(const CheckPosition& at) {
  const char* letter = "S";
  switch (at.Family) {
    case CheckFamily::Section: letter = "S"; break;
    case CheckFamily::Block: letter = "B"; break;
    case CheckFamily::Node: letter = "F"; break;
    case CheckFamily::Panel: letter = "P"; break;
  }
  String code = letter + std::to_string(at.Location + 1) + "_";
  if (at.Family == CheckFamily::Panel) code += std::to_string(at.Panel) + "_";
  return code + std::to_string(at.Position);
}

// Three positions per section, node and stiffener panel, two per block; Panel stays 0 outside the
// panel family.
void ForEachCheckPosition(const DataSet& ds,
                          const std::function<void(const CheckPosition&)>& visit) {
  for (Long j = 0; j < ds.SectionCount; ++j)
    for (Long q = 0; q < 3; ++q) visit({CheckFamily::Section, j, 0, q});
  for (Long b = 0; b < ds.BlockCount; ++b)
    for (Long q = 0; q < 2; ++q) visit({CheckFamily::Block, b, 0, q});
  for (Long m = 0; m < ds.MemberCount; ++m)
    for (Long q = 0; q < 3; ++q) visit({CheckFamily::Node, m, 0, q});
  const Long mains = MainGirderMemberCount(ds);
  for (Long k = 0; k < mains; ++k)
    for (Long p = 0; p < PanelCountOf(ds, k); ++p)
      for (Long q = 0; q < 3; ++q) visit({CheckFamily::Panel, k, p, q});
}

// Every result table must hold two states in its first extent, so a state above 1 fails. Negative
// counts are rejected before Index would wrap them.
bool SectCheckTablesFit(const DataSet& ds, Byte state) {
  if (state > 1) return false;
  if (ds.SectionCount < 0 || ds.BlockCount < 0 || ds.MemberCount < 0) return false;
  const std::size_t sections = Index(ds.SectionCount), blocks = Index(ds.BlockCount),
                    members = Index(ds.MemberCount);
  if (ds.Sections.size() < sections || ds.Blocks.size() < blocks || ds.Members.size() < members)
    return false;
  if (ds.SectCheckData.rows() <= state || ds.SectCheckData.cols() < 2 * sections) return false;

  const auto fits3 = [](const auto& table, std::size_t count, std::size_t positions) {
    return table.extent(0) >= 2 && table.extent(1) >= count && table.extent(2) >= positions;
  };
  // Tested only when the family has locations, so an empty family may have empty tables.
  if (sections > 0 && !fits3(ds.SectResultSect, sections, 3)) return false;
  if (blocks > 0 && !fits3(ds.SectResultBlock, blocks, 2)) return false;
  if (members > 0 && !fits3(ds.SectResultNode, members, 3)) return false;
  if (sections > 0 && (ds.MaxForceSect.rows() < sections || ds.MaxForceSect.cols() < 3))
    return false;
  if (blocks > 0 && (ds.MaxForceBlock.rows() < blocks || ds.MaxForceBlock.cols() < 2)) return false;
  if (members > 0 && (ds.MaxForceNode.rows() < members || ds.MaxForceNode.cols() < 3)) return false;

  const Long mains = MainGirderMemberCount(ds);
  if (mains == 0) return true;
  if (!MainGirderRangeFits(ds) || ds.MainGirderLast >= ds.MemberCount) return false;
  if (ds.StiffPanels.size() < Index(mains)) return false;
  Long mostPanels = 0;
  for (Long k = 0; k < mains; ++k) {
    const Long count = PanelCountOf(ds, k);
    if (count < 0 || count > kPanelSlots) return false;
    if (count > mostPanels) mostPanels = count;
  }
  // Results need kPanelSlots panels for every member, the envelope only the largest count: panel
  // counts 3 and 7 need result extent 2 of at least 10 and envelope extent 1 of at least 7.
  const auto& panel = ds.SectResultPanel;
  if (panel.extent(0) < 2 || panel.extent(1) < Index(mains) ||
      panel.extent(2) < Index(kPanelSlots) || panel.extent(3) < 3)
    return false;
  const auto& envelope = ds.MaxForcePanel;
  return envelope.extent(0) >= Index(mains) && envelope.extent(1) >= Index(mostPanels) &&
         envelope.extent(2) >= 3;
}

// Side 1 of section 3 is column 7; the range is covered by SectCheckTablesFit's test for 2 *
// SectionCount columns.
SectCheckRecord& SectRow(DataSet& ds, Byte state, Long j, int side) {
  return ds.SectCheckData(state, Index(2 * j + side));
}

}  // namespace girvane
