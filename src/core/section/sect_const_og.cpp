/*
 * Fills the section results of one state for the general girder from the two input rows (L and R)
 * of each section. It walks sections, block ends, node ends and centres, then stiffener panels of
 * the main-girder members. A case gets a row's values directly, or interpolated linearly at the
 * case's position. Positions that cannot be interpolated add their code to the error text, and
 * cases whose envelope step is below 1 are marked absent.
 */
#include "section/sect_const_og.h"

#include <cmath>
#include <cstddef>
#include <optional>

#include "section/check_locations.h"

namespace girvane {

namespace {

// Positions closer than this give no range to interpolate over.
constexpr Double kDegenerateRange = 1e-6;

// The values of one section end, or interpolated between the two ends.
struct GeneralValues {
  // Only the web grade is carried over, not interpolated; the other fields are the row's scalar
  // section values and input allowables.
  Byte GradeWeb = 0;
  Double Inertia = 0;
  Double As = 0;
  Double Yfu = 0;
  Double Yfl = 0;
  Double HeightCorrection = 0;
  Double Ywu = 0;
  Double Ywl = 0;
  Double Tw = 0;
  Double SigmaTua = 0;
  Double SigmaCua = 0;
  Double SigmaTla = 0;
  Double SigmaCla = 0;
  Double TauA = 0;
};

// The row's values after its height correction is made good.
GeneralValues ValuesOf(SectCheckRecord& row) {
  // A correction of 0 or less, or NaN, is replaced by 1.0 in the input row itself, so the dataset
  // is modified here.
  if (!(row.HeightCorrection > 0)) row.HeightCorrection = 1.0;
  return {row.GradeWeb,         row.I,        row.As,       row.Yfu, row.Yfl,
          row.HeightCorrection, row.Ywu,      row.Ywl,      row.Tw,  row.SigmaTua,
          row.SigmaCua,         row.SigmaTla, row.SigmaCla, row.TauA};
}

// Linear interpolation from a at xa to b at xb; for example, a 100, b 200, x 3, xa 2, xb 6 gives
// 100 * 1 / 4 + 100 = 125. Callers ensure xb and xa are more than kDegenerateRange apart.
Double Between(Double a, Double b, Double x, Double xa, Double xb) {
  return ((b - a) * (x - xa)) / (xb - xa) + a;
}

GeneralValues Interpolated(const GeneralValues& a, const GeneralValues& b, Double x, Double xa,
                           Double xb) {
  GeneralValues v;
  v.GradeWeb = a.GradeWeb;
  v.Inertia = Between(a.Inertia, b.Inertia, x, xa, xb);
  v.As = Between(a.As, b.As, x, xa, xb);
  v.Yfu = Between(a.Yfu, b.Yfu, x, xa, xb);
  v.Yfl = Between(a.Yfl, b.Yfl, x, xa, xb);
  v.HeightCorrection = Between(a.HeightCorrection, b.HeightCorrection, x, xa, xb);
  v.Ywu = Between(a.Ywu, b.Ywu, x, xa, xb);
  v.Ywl = Between(a.Ywl, b.Ywl, x, xa, xb);
  v.Tw = Between(a.Tw, b.Tw, x, xa, xb);
  v.SigmaTua = Between(a.SigmaTua, b.SigmaTua, x, xa, xb);
  v.SigmaCua = Between(a.SigmaCua, b.SigmaCua, x, xa, xb);
  v.SigmaTla = Between(a.SigmaTla, b.SigmaTla, x, xa, xb);
  v.SigmaCla = Between(a.SigmaCla, b.SigmaCla, x, xa, xb);
  v.TauA = Between(a.TauA, b.TauA, x, xa, xb);
  return v;
}

// Marks the case present and writes a single-axis section: no lateral inertia or product, no
// flange thickness, and the upper distances stored negative.
void Fill(SectCaseResult& to, const GeneralValues& v) {
  to.Present = 1;
  to.Inertia = v.Inertia;
  to.InertiaLateral = 0;
  to.InertiaProduct = 0;
  to.FibreYUpper = -v.Yfu;
  to.FibreYLower = v.Yfl;
  to.WebYUpper = -v.Ywu;
  to.WebYLower = v.Ywl;
  to.ThickUpper = 0;
  to.ThickLower = 0;
  // Example: Ywu 0.6 and Ywl 0.8 with a correction of 1 give a web height of 1.4.
  to.WebHeight = (v.Ywl + v.Ywu) * v.HeightCorrection;
  to.GradeWeb = v.GradeWeb;
  to.WebThick = v.Tw;
  to.InputAllowTensionUpper = v.SigmaTua;
  to.InputAllowTensionLower = v.SigmaTla;
  to.InputAllowCompUpper = v.SigmaCua;
  to.InputAllowCompLower = v.SigmaCla;
  to.InputTauAllow = v.TauA;
  // Four stress points from top to bottom: upper fibre, upper web edge, lower web edge, lower
  // fibre; only the web points carry the shear coefficient.
  const Double shear[4] = {0, v.As, v.As, 0};
  const Double y[4] = {-v.Yfu, -v.Ywu, v.Ywl, v.Yfl};
  for (std::size_t k = 0; k < 4; ++k) {
    to.Points[k].ShearCoef = shear[k];
    to.Points[k].PosZ = 0;
    to.Points[k].PosY = y[k];
  }
}

// Copies every field Fill writes, so a copied case is indistinguishable from one filled with the
// same values.
void Copy(SectCaseResult& to, const SectCaseResult& from) {
  to.Present = 1;
  to.Inertia = from.Inertia;
  to.InertiaLateral = from.InertiaLateral;
  to.InertiaProduct = from.InertiaProduct;
  to.FibreYUpper = from.FibreYUpper;
  to.FibreYLower = from.FibreYLower;
  to.WebYUpper = from.WebYUpper;
  to.WebYLower = from.WebYLower;
  to.ThickUpper = from.ThickUpper;
  to.ThickLower = from.ThickLower;
  to.WebHeight = from.WebHeight;
  to.GradeWeb = from.GradeWeb;
  to.WebThick = from.WebThick;
  to.InputAllowTensionUpper = from.InputAllowTensionUpper;
  to.InputAllowTensionLower = from.InputAllowTensionLower;
  to.InputAllowCompUpper = from.InputAllowCompUpper;
  to.InputAllowCompLower = from.InputAllowCompLower;
  to.InputTauAllow = from.InputTauAllow;
  for (std::size_t k = 0; k < 4; ++k) {
    to.Points[k].ShearCoef = from.Points[k].ShearCoef;
    to.Points[k].PosZ = from.Points[k].PosZ;
    to.Points[k].PosY = from.Points[k].PosY;
  }
}

class GeneralWalk {
 public:
  GeneralWalk(DataSet& ds, Byte state) : ds_(ds), state_(state) {}

  // Sections are filled before blocks, nodes and panels; the panel centres read the panel ends
  // that this same walk has just written.
  String run() {
    for (Long j = 0; j < ds_.SectionCount; ++j) sectionLocation(j);
    for (Long b = 0; b < ds_.BlockCount; ++b) {
      const BlockRecord& block = ds_.Blocks[At(b)];
      // Blocks have positions 0 and 1, nodes 0, 1 and 2; their ends look up the section at the end
      // coordinate with the matching end rule.
      endPosition({CheckFamily::Block, b, 0, 0}, block.XStart, SectionRule::LeftEnd);
      endPosition({CheckFamily::Block, b, 0, 1}, block.XEnd, SectionRule::RightEnd);
    }
    for (Long m = 0; m < ds_.MemberCount; ++m) {
      const MemberRecord& member = ds_.Members[At(m)];
      endPosition({CheckFamily::Node, m, 0, 0}, member.XStart, SectionRule::LeftEnd);
      endPosition({CheckFamily::Node, m, 0, 2}, member.XEnd, SectionRule::RightEnd);
      nodeCentre(m);
    }
    const Long mains = MainGirderMemberCount(ds_);
    // Only the first MainGirderMemberCount members are walked, each up to its own panel count.
    for (Long k = 0; k < mains; ++k)
      for (Long p = 0; p < ds_.StiffPanels[At(k)].PanelCount; ++p) panel(k, p);
    // Failures from all families are collected as codes appended after "Err", so one position can
    // appear once for each case that failed.
    return codes_.empty() ? String{} : "Err" + codes_;
  }

 private:
  static std::size_t At(Long i) { return static_cast<std::size_t>(i); }

  static void Absent(SectResultRecord& result) {
    for (std::size_t c = 0; c < kForceCaseCount; ++c) result.Cases[c].Present = 0;
  }

  // Side 0 reads row L and side 1 row R of section j for this state.
  GeneralValues row(Long j, int side) { return ValuesOf(SectRow(ds_, state_, j, side)); }

  // The values at x between the ends of section j; nothing when the section
  // has no length to interpolate over.
  std::optional<GeneralValues> valuesInSection(Long j, Double x) {
    const SectionRecord& section = ds_.Sections[At(j)];
    return valuesBetween(j, x, section.XStart, section.XEnd);
  }

  std::optional<GeneralValues> valuesBetween(Long j, Double x, Double xa, Double xb) {
    // The negated test also refuses a NaN range.
    if (!(std::abs(xb - xa) > kDegenerateRange)) return std::nullopt;
    const GeneralValues a = row(j, 0);
    const GeneralValues b = row(j, 1);
    return Interpolated(a, b, x, xa, xb);
  }

  void fail(const CheckPosition& at) { codes_ += CheckPositionCode(at); }

  void sectionLocation(Long j) {
    SectResultRecord& left = ds_.SectResultSect(state_, j, 0);
    SectResultRecord& centre = ds_.SectResultSect(state_, j, 1);
    SectResultRecord& right = ds_.SectResultSect(state_, j, 2);
    // Only sections of kind 2 take general values; other kinds have all three positions marked
    // absent.
    if (ds_.Sections[At(j)].Kind != 2) {
      Absent(left);
      Absent(centre);
      Absent(right);
      return;
    }
    // Cases at an end position take that end's row unchanged; a case without a step is marked
    // absent.
    const auto fromRow = [&](SectResultRecord& result, Long position, int side) {
      const MaxForceRecord& envelope = ds_.MaxForceSect(At(j), At(position));
      for (std::size_t c = 0; c < kForceCaseCount; ++c) {
        if (envelope.Cases[c].Step >= 1)
          Fill(result.Cases[c], row(j, side));
        else
          result.Cases[c].Present = 0;
      }
    };
    fromRow(left, 0, 0);
    fromRow(right, 2, 1);
    // The centre is interpolated between the envelope positions of the same case at the two ends,
    // not between the section's start and end.
    for (std::size_t c = 0; c < kForceCaseCount; ++c) {
      const MaxForceCase& force = ds_.MaxForceSect(At(j), 1).Cases[c];
      SectCaseResult& to = centre.Cases[c];
      if (force.Step <= 0) {
        to.Present = 0;
        continue;
      }
      const Double xl = ds_.MaxForceSect(At(j), 0).Cases[c].X;
      const Double xr = ds_.MaxForceSect(At(j), 2).Cases[c].X;
      // A centre position on an end's position takes that end's row outright, which also avoids
      // interpolating over a zero range.
      if (NearPosition(force.X, xl)) {
        Fill(to, row(j, 0));
      } else if (NearPosition(force.X, xr)) {
        Fill(to, row(j, 1));
      } else if (const auto values = valuesBetween(j, force.X, xl, xr)) {
        Fill(to, *values);
      } else {
        // Reached when the two end positions nearly coincide and the centre matches neither; the
        // case keeps its earlier contents.
        fail({CheckFamily::Section, j, 0, 1});
      }
    }
  }

  // Block and node ends, searched over all sections.
  void endPosition(const CheckPosition& at, Double x, SectionRule rule) {
    const Long j = FindSection(ds_, x, rule, false);
    // With no section found at x, the position's results are left as they were, and no code is
    // added.
    if (j < 0) return;
    SectResultRecord& result = ResultAt(ds_, state_, at);
    if (ds_.Sections[At(j)].Kind != 2) {
      Absent(result);
      return;
    }
    const MaxForceRecord& envelope = EnvelopeAt(ds_, at);
    std::optional<GeneralValues> values;
    bool failed = false;
    for (std::size_t c = 0; c < kForceCaseCount; ++c) {
      SectCaseResult& to = result.Cases[c];
      if (envelope.Cases[c].Step < 1) {
        to.Present = 0;
        continue;
      }
      // The interpolation is computed once per position, on the first present case, and is reused
      // or counted as failed for the rest.
      if (!values && !failed) {
        values = valuesInSection(j, x);
        failed = !values;
      }
      if (values)
        Fill(to, *values);
      else
        fail(at);
    }
  }

  void nodeCentre(Long m) {
    const CheckPosition at{CheckFamily::Node, m, 0, 1};
    SectResultRecord& result = ds_.SectResultNode(state_, m, 1);
    for (std::size_t c = 0; c < kForceCaseCount; ++c) {
      const MaxForceCase& force = ds_.MaxForceNode(At(m), 1).Cases[c];
      SectCaseResult& to = result.Cases[c];
      if (force.Step <= 0) {
        to.Present = 0;
        continue;
      }
      // A centre position matching an end's position uses that end's rule, so the same section is
      // found as for the node end; otherwise the section containing the point is sought.
      SectionRule rule = SectionRule::Closed;
      if (NearPosition(force.X, ds_.MaxForceNode(At(m), 0).Cases[c].X))
        rule = SectionRule::LeftEnd;
      else if (NearPosition(force.X, ds_.MaxForceNode(At(m), 2).Cases[c].X))
        rule = SectionRule::RightEnd;
      const Long j = FindSection(ds_, force.X, rule, false);
      // Without a section, the case is left unchanged and no code is added.
      if (j < 0) continue;
      if (ds_.Sections[At(j)].Kind != 2) {
        to.Present = 0;
        continue;
      }
      // Interpolation here spans the section's own start and end coordinates at the case's
      // position.
      if (const auto values = valuesInSection(j, force.X))
        Fill(to, *values);
      else
        fail(at);
    }
  }

  // Panel ends take row L of the main-girder section found, at both ends.
  void panelEnd(const CheckPosition& at, SectionRule rule) {
    // The case-0 position of the end serves for every case, and row L is used at both ends,
    // without interpolation.
    const Double x = ds_.MaxForcePanel(at.Location, at.Panel, at.Position).Cases[0].X;
    const Long j = FindSection(ds_, x, rule, true);
    if (j < 0) return;
    SectResultRecord& result = ResultAt(ds_, state_, at);
    const MaxForceRecord& envelope = EnvelopeAt(ds_, at);
    for (std::size_t c = 0; c < kForceCaseCount; ++c) {
      if (envelope.Cases[c].Step >= 1)
        Fill(result.Cases[c], row(j, 0));
      else
        result.Cases[c].Present = 0;
    }
  }

  void panel(Long k, Long p) {
    panelEnd({CheckFamily::Panel, k, p, 0}, SectionRule::LeftEnd);
    panelEnd({CheckFamily::Panel, k, p, 2}, SectionRule::RightEnd);
    const Interval ends = PanelEnds(ds_, k, p);
    // The two ends are copied after they have just been filled, and only their case 0 serves as
    // the source for the centre.
    const SectCaseResult left = ds_.SectResultPanel(state_, k, p, 0).Cases[0];
    const SectCaseResult right = ds_.SectResultPanel(state_, k, p, 2).Cases[0];
    SectResultRecord& result = ds_.SectResultPanel(state_, k, p, 1);
    for (std::size_t c = 0; c < kForceCaseCount; ++c) {
      const MaxForceCase& force = ds_.MaxForcePanel(k, p, 1).Cases[c];
      SectCaseResult& to = result.Cases[c];
      if (force.Step <= 0) {
        to.Present = 0;
      } else if (NearPosition(force.X, ends.Start) && left.Present == 1) {
        Copy(to, left);
      } else if (NearPosition(force.X, ends.End) && right.Present == 1) {
        Copy(to, right);
      } else {
        const Long j = FindSection(ds_, force.X, SectionRule::Span, true);
        // The centre takes row L of the main-girder section spanning its position; with no
        // section, the case keeps its earlier contents and no code is added.
        if (j >= 0) Fill(to, row(j, 0));
      }
    }
  }

  DataSet& ds_;
  Byte state_;
  String codes_;
};

}  // namespace

String SetSectConstOG(DataSet& ds, Byte state) {
  if (!SectCheckTablesFit(ds, state)) return "ErrSize";
  // The size check comes first, so a mismatch writes nothing; otherwise the walk's error text is
  // returned as is.
  return GeneralWalk(ds, state).run();
}

}  // namespace girvane
