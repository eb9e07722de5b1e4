/*
 * Fills one state's section-check results at every check position from the input rows of
 * main-girder sections, leaving the record writing to the caller's rules (Fill, Copy and
 * PresentByStep). Section positions take the section's own rows. Block, node and panel ends take
 * the row of the main section found at the end's girder position. Centres reuse an end's result
 * when a force extreme lies on that end, and otherwise use the section spanning the extreme. Ends
 * are filled before the centre of the same location because fillCentre reads them.
 */
#include "section/plate_data_walk.h"

#include <cstddef>

#include "section/check_locations.h"

namespace girvane {

namespace {

class PlateDataWalk {
 public:
  PlateDataWalk(DataSet& ds, Byte state, const PlateDataRules& rules)
      : ds_(ds), state_(state), rules_(rules) {}

  void run() {
    for (Long j = 0; j < ds_.SectionCount; ++j) {
      if (!isMain(j)) continue;
      fillPosition({CheckFamily::Section, j, 0, 0}, j, 0);
      fillPosition({CheckFamily::Section, j, 0, 2}, j, 1);
    }
    // Section centres take the L row (side 0).
    for (Long j = 0; j < ds_.SectionCount; ++j)
      if (isMain(j)) fillPosition({CheckFamily::Section, j, 0, 1}, j, 0);

    for (Long b = 0; b < ds_.BlockCount; ++b) {
      const BlockRecord& block = ds_.Blocks[At(b)];
      fillEnd({CheckFamily::Block, b, 0, 0}, block.XStart, SectionRule::LeftEnd);
      fillEnd({CheckFamily::Block, b, 0, 1}, block.XEnd, SectionRule::RightEnd);
    }

    for (Long m = 0; m < ds_.MemberCount; ++m) {
      const MemberRecord& member = ds_.Members[At(m)];
      fillEnd({CheckFamily::Node, m, 0, 0}, member.XStart, SectionRule::LeftEnd);
      fillEnd({CheckFamily::Node, m, 0, 2}, member.XEnd, SectionRule::RightEnd);
      fillCentre({CheckFamily::Node, m, 0, 1}, {member.XStart, member.XEnd});
    }

    const Long mains = MainGirderMemberCount(ds_);
    for (Long k = 0; k < mains; ++k) {
      for (Long p = 0; p < ds_.StiffPanels[At(k)].PanelCount; ++p) {
        // Panel ends come from the first force case's position in the envelope, not from
        // PanelEnds, which only bounds the centre.
        const Double left = ds_.MaxForcePanel(k, p, 0).Cases[0].X;
        const Double right = ds_.MaxForcePanel(k, p, 2).Cases[0].X;
        fillEnd({CheckFamily::Panel, k, p, 0}, left, SectionRule::LeftEnd);
        fillEnd({CheckFamily::Panel, k, p, 2}, right, SectionRule::RightEnd);
        fillCentre({CheckFamily::Panel, k, p, 1}, PanelEnds(ds_, k, p));
      }
    }
  }

 private:
  static std::size_t At(Long i) { return static_cast<std::size_t>(i); }
  bool isMain(Long j) const { return ds_.Sections[At(j)].Kind == 2; }

  // Present is 1 unless PresentByStep is set and the case's Step is 0 or less.
  Byte presentByEnvelope(const MaxForceCase& c) const {
    return !rules_.PresentByStep || c.Step > 0 ? 1 : 0;
  }

  // All five cases of a position from row `side` of section j.
  void fillPosition(const CheckPosition& at, Long j, int side) {
    // Every case gets the same row; only Present differs between cases.
    const SectCheckRecord& row = SectRow(ds_, state_, j, side);
    const MaxForceRecord& envelope = EnvelopeAt(ds_, at);
    SectResultRecord& result = ResultAt(ds_, state_, at);
    for (int c = 0; c < kForceCaseCount; ++c) {
      SectCaseResult& to = result.Cases[At(c)];
      to.Present = presentByEnvelope(envelope.Cases[At(c)]);
      rules_.Fill(ds_, to, row);
    }
  }

  void fillEnd(const CheckPosition& at, Double x, SectionRule rule) {
    const Long j = FindSection(ds_, x, rule, true);
    // When no main section holds x, the record is left as it was.
    if (j >= 0) fillPosition(at, j, 0);
  }

  void fillCentre(const CheckPosition& at, Interval ends) {
    CheckPosition left = at, right = at;
    left.Position = 0;
    right.Position = 2;
    // Copied by value before the loop. Only case 0's Present at each end decides whether that
    // end's result can be reused for every case.
    const SectCaseResult leftCase = ResultAt(ds_, state_, left).Cases[0];
    const SectCaseResult rightCase = ResultAt(ds_, state_, right).Cases[0];
    const MaxForceRecord& envelope = EnvelopeAt(ds_, at);
    SectResultRecord& result = ResultAt(ds_, state_, at);
    for (int c = 0; c < kForceCaseCount; ++c) {
      const MaxForceCase& force = envelope.Cases[At(c)];
      SectCaseResult& to = result.Cases[At(c)];
      if (NearPosition(force.X, ends.Start) && leftCase.Present == 1) {
        rules_.Copy(to, leftCase);
        to.Present = presentByEnvelope(force);
      } else if (NearPosition(force.X, ends.End) && rightCase.Present == 1) {
        rules_.Copy(to, rightCase);
        to.Present = 1;
      } else {
        const Long j = FindSection(ds_, force.X, SectionRule::Span, true);
        // When no main section spans the extreme, this case keeps its previous contents.
        if (j < 0) continue;
        to.Present = 1;
        rules_.Fill(ds_, to, SectRow(ds_, state_, j, 0));
      }
    }
  }

  DataSet& ds_;
  Byte state_;
  const PlateDataRules& rules_;
};

}  // namespace

void WalkPlateData(DataSet& ds, Byte state, const PlateDataRules& rules) {
  PlateDataWalk(ds, state, rules).run();
}

}  // namespace girvane
