/*
 * Carries the five allowables entered at the two ends of each main-girder section (Kind 2) to
 * every check location of one state, scaled by AllowIncFactor. AllowWriter reads the two rows of
 * section s at SectCheckData indices 2·s and 2·s+1 and interpolates linearly between the section's
 * ends. It then writes the result into stress points 0 to 3 of each force case. Sections, blocks,
 * nodes and panels are handled in turn. Ends of blocks, nodes and panels locate their section
 * through FindSection with an end rule, while position C of nodes and panels chooses a rule case
 * by case from where that case's extreme lies. Cases at positions that no main-girder section
 * covers keep whatever they held.
 */
#include "section/sect_allow_og.h"

#include <cstddef>

#include "section/check_locations.h"

namespace girvane {
namespace {

std::size_t At(Long i) {
  return static_cast<std::size_t>(i);
}

// The five entered allowables of one section end, or interpolated ones.
struct Allowables {
  Double TensionUpper = 0;
  Double TensionLower = 0;
  Double CompUpper = 0;
  Double CompLower = 0;
  Double Shear = 0;
};

// The field order matches Allowables: upper and lower tension, upper and lower compression, then
// shear.
Allowables OfRow(const SectCheckRecord& row) {
  return {row.SigmaTua, row.SigmaTla, row.SigmaCua, row.SigmaCla, row.TauA};
}

// Linear in x; for example left 100, right 140 and x = 2.5 in 0..10 give 100 + 40·0.25 = 110.
// Callers must keep xRight different from xLeft.
Double Between(Double left, Double right, Double x, Double xLeft, Double xRight) {
  return left + ((right - left) * (x - xLeft)) / (xRight - xLeft);
}

Allowables Interpolate(const Allowables& l, const Allowables& r, Double x, Double xLeft,
                       Double xRight) {
  return {Between(l.TensionUpper, r.TensionUpper, x, xLeft, xRight),
          Between(l.TensionLower, r.TensionLower, x, xLeft, xRight),
          Between(l.CompUpper, r.CompUpper, x, xLeft, xRight),
          Between(l.CompLower, r.CompLower, x, xLeft, xRight),
          Between(l.Shear, r.Shear, x, xLeft, xRight)};
}

class AllowWriter {
 public:
  // The increase factor is read once, when the writer is built.
  AllowWriter(DataSet& ds, Byte state) : ds_(ds), state_(state), factor_(ds.AllowIncFactor) {}

  // side 0 is the row of the section's start and side 1 the row of its end.
  Allowables Row(Long section, int side) const {
    return OfRow(ds_.SectCheckData(state_, At(2 * section + side)));
  }

  // The values at x inside the main-girder section that covers it by the
  // rule; false when none does.
  bool AtPosition(Double x, SectionRule rule, Allowables& values) const {
    const Long s = FindSection(ds_, x, rule, false);
    if (s < 0) return false;
    const SectionRecord& section = ds_.Sections[At(s)];
    // A covering section that is not of the main girder gives no values.
    if (section.Kind != 2) return false;
    values = Interpolate(Row(s, 0), Row(s, 1), x, section.XStart, section.XEnd);
    return true;
  }

  // Only the allowables are written; Present is left as it is.
  void Fill(SectCaseResult& r, const Allowables& v) const {
    auto set = [this](StressPointResult& p, Double tension, Double comp, Double shear) {
      p.SigmaAllowTension = tension * factor_;
      p.SigmaAllowComp = comp * factor_;
      p.TauAllow = shear * factor_;
    };
    set(r.Points[0], v.TensionUpper, v.CompUpper, v.Shear);
    set(r.Points[1], v.TensionUpper, v.TensionUpper, v.Shear);
    set(r.Points[2], v.TensionLower, v.TensionLower, v.Shear);
    set(r.Points[3], v.TensionLower, v.CompLower, v.Shear);
  }

  void FillAll(SectResultRecord& record, const Allowables& v) const {
    for (int c = 0; c < kForceCaseCount; ++c) Fill(record.Cases[At(c)], v);
  }

  // Position L or R of a block, node or panel: the values at x fill every case.
  void End(SectResultRecord& record, Double x, SectionRule rule) const {
    Allowables v;
    if (AtPosition(x, rule, v)) FillAll(record, v);
  }

  // Position C of a node or panel, case by case: an extreme at an end is
  // placed by that end's rule, one inside by the closed rule.
  void Inside(SectResultRecord& record, const MaxForceRecord& l, const MaxForceRecord& c,
              const MaxForceRecord& r) const {
    for (int k = 0; k < kForceCaseCount; ++k) {
      const Double xL = l.Cases[At(k)].X, xC = c.Cases[At(k)].X, xR = r.Cases[At(k)].X;
      // An extreme at xL is placed by the left-end rule and one at xR by the right-end rule, so a
      // point on a section joint takes the section on that end's side.
      SectionRule rule = SectionRule::Closed;
      if (NearPosition(xC, xL)) {
        rule = SectionRule::LeftEnd;
      } else if (NearPosition(xC, xR)) {
        rule = SectionRule::RightEnd;
      }
      Allowables v;
      if (AtPosition(xC, rule, v)) Fill(record.Cases[At(k)], v);
    }
  }

  void Sections() const {
    for (Long i = 0; i < ds_.SectionCount; ++i) {
      // Sections outside the main girder have every case at L, C and R marked absent and get no
      // allowables.
      if (ds_.Sections[At(i)].Kind != 2) {
        for (Long q = 0; q < 3; ++q)
          for (int c = 0; c < kForceCaseCount; ++c)
            ds_.SectResultSect(state_, i, q).Cases[At(c)].Present = 0;
        continue;
      }
      // The ends take the entered rows directly, without interpolation.
      const Allowables left = Row(i, 0), right = Row(i, 1);
      FillAll(ds_.SectResultSect(state_, i, 0), left);
      FillAll(ds_.SectResultSect(state_, i, 2), right);
      SectResultRecord& centre = ds_.SectResultSect(state_, i, 1);
      for (int c = 0; c < kForceCaseCount; ++c) {
        const Double xL = ds_.MaxForceSect(At(i), 0).Cases[At(c)].X;
        const Double xC = ds_.MaxForceSect(At(i), 1).Cases[At(c)].X;
        const Double xR = ds_.MaxForceSect(At(i), 2).Cases[At(c)].X;
        SectCaseResult& r = centre.Cases[At(c)];
        // Equal xL and xR leave no span to interpolate over, so the left row is used; otherwise,
        // for example, xL 0, xR 10 and xC 4 give values 40% of the way toward the right row.
        if (NearPosition(xC, xL) || xR == xL) {
          Fill(r, left);
        } else if (NearPosition(xC, xR)) {
          Fill(r, right);
        } else {
          Fill(r, Interpolate(left, right, xC, xL, xR));
        }
      }
    }
  }

  void Blocks() const {
    for (Long b = 0; b < ds_.BlockCount; ++b) {
      // Blocks have only two positions: 0 is the start and 1 is the end.
      End(ds_.SectResultBlock(state_, b, 0), ds_.Blocks[At(b)].XStart, SectionRule::LeftEnd);
      End(ds_.SectResultBlock(state_, b, 1), ds_.Blocks[At(b)].XEnd, SectionRule::RightEnd);
    }
  }

  void Nodes() const {
    for (Long n = 0; n < ds_.MemberCount; ++n) {
      const MemberRecord& member = ds_.Members[At(n)];
      End(ds_.SectResultNode(state_, n, 0), member.XStart, SectionRule::LeftEnd);
      End(ds_.SectResultNode(state_, n, 2), member.XEnd, SectionRule::RightEnd);
      Inside(ds_.SectResultNode(state_, n, 1), ds_.MaxForceNode(At(n), 0),
             ds_.MaxForceNode(At(n), 1), ds_.MaxForceNode(At(n), 2));
    }
  }

  void Panels() const {
    const Long mains = MainGirderMemberCount(ds_);
    for (Long j = 0; j < mains; ++j) {
      for (Long p = 0; p < ds_.StiffPanels[At(j)].PanelCount; ++p) {
        const MaxForceRecord& l = ds_.MaxForcePanel(j, p, 0);
        const MaxForceRecord& c = ds_.MaxForcePanel(j, p, 1);
        const MaxForceRecord& r = ds_.MaxForcePanel(j, p, 2);
        // A panel's ends come from the X of case 0 of its L and R envelope records.
        End(ds_.SectResultPanel(state_, j, p, 0), l.Cases[0].X, SectionRule::LeftEnd);
        End(ds_.SectResultPanel(state_, j, p, 2), r.Cases[0].X, SectionRule::RightEnd);
        Inside(ds_.SectResultPanel(state_, j, p, 1), l, c, r);
      }
    }
  }

 private:
  DataSet& ds_;
  Byte state_;
  Double factor_;
};

}  // namespace

// The four passes write different result tables, each from the entered rows, so none of them reads
// what another writes.
String CalcSectAllowOG(DataSet& ds, Byte state) {
  const AllowWriter writer(ds, state);
  writer.Sections();
  writer.Blocks();
  writer.Nodes();
  writer.Panels();
  return {};
}

}  // namespace girvane
