/*
 * Builds small DataSet models for the section tests and fills their force envelopes by hand.
 * SectionModel, in order, makes members and blocks through MakeGirder, adds section records, runs
 * DeriveInput, sizes the section input table, gives each main-girder member one panel over its
 * length, fills the envelopes and allocates the result tables with AllocSectCheck. FillEnvelopes
 * sets only each case's X and Step. The accessors return references into the result tables by
 * state, index, position and case.
 */
#include "core/section/section_fixture.h"

#include <cstddef>

#include "sample_bridges.h"
#include "section/sect_check_alloc.h"

namespace girvane::testing {

namespace {

// Converts a Long index to std::size_t for container access.
std::size_t At(Long i) {
  return static_cast<std::size_t>(i);
}

void SetCases(MaxForceRecord& record, Double x, Long step) {
  for (int c = 0; c < 5; ++c) {
    record.Cases[At(c)].X = x;
    record.Cases[At(c)].Step = step;
  }
}

// The left, centre and right records get the start, midpoint and end; for example a = 0 and b = 10
// give X values of 0, 5 and 10.
void SetLCR(MaxForceRecord& l, MaxForceRecord& c, MaxForceRecord& r, Double a, Double b,
            Long step) {
  SetCases(l, a, step);
  SetCases(c, (a + b) / 2, step);
  SetCases(r, b, step);
}

Long MainCount(const DataSet& ds) {
  // Members from MainGirderFirst to MainGirderLast are counted inclusively, and the result is
  // clamped to 0 when last is below first.
  const Long n = ds.MainGirderLast - ds.MainGirderFirst + 1;
  return n > 0 ? n : 0;
}

}  // namespace

void FillEnvelopes(DataSet& ds, Long step) {
  // Each table gets one row more than its count.
  ds.MaxForceSect.resize(At(ds.SectionCount) + 1, 4);
  ds.MaxForceBlock.resize(At(ds.BlockCount) + 1, 3);
  ds.MaxForceNode.resize(At(ds.MemberCount) + 1, 4);
  const Long mains = MainCount(ds);
  ds.MaxForcePanel.resize(At(mains) + 1, 11, 4);
  for (Long j = 0; j < ds.SectionCount; ++j) {
    const SectionRecord& s = ds.Sections[At(j)];
    SetLCR(ds.MaxForceSect(At(j), 0), ds.MaxForceSect(At(j), 1), ds.MaxForceSect(At(j), 2),
           s.XStart, s.XEnd, step);
  }
  for (Long b = 0; b < ds.BlockCount; ++b) {
    // Blocks get only a start record and an end record.
    SetCases(ds.MaxForceBlock(At(b), 0), ds.Blocks[At(b)].XStart, step);
    SetCases(ds.MaxForceBlock(At(b), 1), ds.Blocks[At(b)].XEnd, step);
  }
  for (Long m = 0; m < ds.MemberCount; ++m) {
    const MemberRecord& member = ds.Members[At(m)];
    SetLCR(ds.MaxForceNode(At(m), 0), ds.MaxForceNode(At(m), 1), ds.MaxForceNode(At(m), 2),
           member.XStart, member.XEnd, step);
  }
  // Panels are laid from the member's XStart. Widths {4, 6} from 0 give spans 0–4 with C at 2 and
  // 4–10 with C at 7.
  for (Long k = 0; k < mains; ++k) {
    Double a = ds.Members[At(ds.MainGirderFirst + k)].XStart;
    const StiffPanelRecord& panels = ds.StiffPanels[At(k)];
    for (Long p = 0; p < panels.PanelCount; ++p) {
      const Double b = a + panels.Widths[At(p)];
      SetLCR(ds.MaxForcePanel(k, p, 0), ds.MaxForcePanel(k, p, 1), ds.MaxForcePanel(k, p, 2), a, b,
             step);
      a = b;
    }
  }
}

DataSet SectionModel(const std::vector<LengthSpec>& members,
                     const std::vector<LengthSpec>& sections, const std::vector<LengthSpec>& blocks,
                     Long step) {
  std::vector<MemberSpec> memberSpecs;
  for (const LengthSpec& m : members) memberSpecs.push_back({m.Kind, m.Length});
  std::vector<BlockSpec> blockSpecs;
  for (const LengthSpec& b : blocks) blockSpecs.push_back({b.Kind, 1, b.Length, 0, ""});
  DataSet ds = MakeGirder(memberSpecs, blockSpecs);

  ds.SectionCount = static_cast<Long>(sections.size());
  // One spare record is kept past SectionCount.
  ds.Sections.assign(sections.size() + 1, SectionRecord{});
  for (std::size_t j = 0; j < sections.size(); ++j) {
    ds.Sections[j].Kind = sections[j].Kind;
    ds.Sections[j].Length = sections[j].Length;
  }
  // FillEnvelopes below reads XStart and XEnd of members, sections and blocks, so it runs after
  // DeriveInput.
  DeriveInput(ds);
  // The table holds 3 states and two rows per section, plus one spare row.
  ds.SectCheckData.resize(3, 2 * sections.size() + 1);

  const Long mains = MainCount(ds);
  for (Long k = 0; k < mains; ++k) {
    StiffPanelRecord& panels = ds.StiffPanels[At(k)];
    panels.PanelCount = 1;
    // Clearing the whole array first leaves no stale width past the single panel.
    panels.Widths = {};
    panels.Widths[0] = ds.Members[At(ds.MainGirderFirst + k)].Length;
  }
  ds.StepCount = step;
  FillEnvelopes(ds, step);
  // The result tables are allocated last, after the envelopes and panels exist.
  AllocSectCheck(ds);
  return ds;
}

void SetPanels(DataSet& ds, Long k, const std::vector<Double>& widths) {
  StiffPanelRecord& panels = ds.StiffPanels[At(k)];
  panels.PanelCount = static_cast<Long>(widths.size());
  // The whole width array is reset so that slots past the new count read 0.
  panels.Widths = {};
  for (std::size_t p = 0; p < widths.size(); ++p) panels.Widths[p] = widths[p];
}

void SetAllRows(DataSet& ds, Byte state, const SectCheckRecord& row) {
  // This writes rows 0 to 2·SectionCount − 1 and leaves the spare row alone.
  for (std::size_t r = 0; r < 2 * At(ds.SectionCount); ++r) ds.SectCheckData(state, r) = row;
}

const SectCaseResult& SectCase(const DataSet& ds, Byte state, Long j, Long position, int c) {
  return ds.SectResultSect(state, j, position).Cases[At(c)];
}

const SectCaseResult& BlockCase(const DataSet& ds, Byte state, Long b, Long position, int c) {
  return ds.SectResultBlock(state, b, position).Cases[At(c)];
}

const SectCaseResult& NodeCase(const DataSet& ds, Byte state, Long m, Long position, int c) {
  return ds.SectResultNode(state, m, position).Cases[At(c)];
}

const SectCaseResult& PanelCase(const DataSet& ds, Byte state, Long k, Long p, Long position,
                                int c) {
  return ds.SectResultPanel(state, k, p, position).Cases[At(c)];
}

}  // namespace girvane::testing
