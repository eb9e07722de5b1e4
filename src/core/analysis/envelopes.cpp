#include "analysis/envelopes.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "analysis/step_forces.h"
#include "model/derive_girder.h"
#include "model/number_format.h"
#include "model/number_parse.h"

namespace girvane {
namespace {

constexpr Double kAdvanceTolerance = 1e-6;
// Widths of StiffPanelRecord: the most panels a member can describe.
constexpr std::size_t kMaxPanels = 10;

std::size_t Size(Long n) {
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

// The running extreme of a moment or shear search.
class ForceSearch {
 public:
  ForceSearch(bool moment, bool largest)
      : moment_(moment), largest_(largest), best_(largest ? -1e100 : 1e100) {}

  // Offers the values at x in step index s; true when they were taken.
  bool offer(Double x, Double m, Double s, std::size_t step) {
    const Double value = moment_ ? m : s;
    if (largest_ ? !(value > best_) : !(value < best_)) return false;
    best_ = value;
    found_ = {x, m, s, 0, static_cast<Long>(step + 1), 0};
    return true;
  }

  bool offerAt(const ElemForceRecord& e, Double x, std::size_t step) {
    const Double t = (x - e.X1) / (e.X2 - e.X1);
    return offer(x, e.M1 + (e.M2 - e.M1) * t, e.S1 + (e.S2 - e.S1) * t, step);
  }

  const StepValueAt& found() const { return found_; }

 private:
  bool moment_;
  bool largest_;
  Double best_;
  StepValueAt found_;
};

void SearchAtEnd(const DataSet& ds, Double x, ElementRule rule, ForceSearch& search) {
  for (std::size_t s = 0; s < Size(ds.StepCount); ++s) {
    if (const ElemForceRecord* e = ElementHolding(ds, s, x, rule)) search.offerAt(*e, x, s);
  }
}

void SearchStretch(const DataSet& ds, Double xLeft, Double xRight, ForceSearch& search) {
  for (std::size_t s = 0; s < Size(ds.StepCount); ++s) {
    // Elements wholly left of the stretch (X2 < xLeft - 1e-5) are passed over.
    for (std::size_t k = FirstElementNotLeftOf(ds, s, xLeft); k < Size(ds.StepElemCounts[s]); ++k) {
      const ElemForceRecord& e = ds.StepElemForces(s, k);
      if (e.X1 > xRight + kElementTolerance) break;
      if (e.X1 - kElementTolerance < xLeft && xLeft < e.X2 - kElementTolerance) {
        search.offerAt(e, xLeft, s);
      }
      if (e.X1 + kElementTolerance < xRight && xRight < e.X2 + kElementTolerance) {
        search.offerAt(e, xRight, s);
      }
      if (xLeft < e.X1 + kElementTolerance && e.X1 + kElementTolerance < xRight) {
        search.offer(e.X1, e.M1, e.S1, s);
      }
      if (xLeft < e.X2 - kElementTolerance && e.X2 - kElementTolerance < xRight) {
        search.offer(e.X2, e.M2, e.S2, s);
      }
    }
  }
}

Double RoundAdvance(Double advance) {
  const auto text = formatNumber(advance, "0.0000");
  if (!text) return advance;
  return parseNumber(*text).value_or(advance);
}

struct CaseQuery {
  std::string_view quantity;
  std::string_view extreme;
};

// Case slots 0 to 4: Mmax, Mmin, Smax, Smin, Rmax.
constexpr std::array<CaseQuery, 5> kCases = {
    {{"M", "X"}, {"M", "N"}, {"S", "X"}, {"S", "N"}, {"R", "X"}}};

void StoreCase(MaxForceCase& c, const StepValueAt& v, Double x) {
  c.X = x;
  c.M = v.M;
  c.S = v.S;
  c.R = v.R;
  c.Step = v.StepNo;
  c.Advance = v.Advance;
}

// One position of a location: side "L" at xLeft, "R" at xRight, "C" between.
void FillPosition(const DataSet& ds, MaxForceRecord& record, std::string_view side, Double xLeft,
                  Double xRight) {
  const Double left = side == "R" ? 0 : xLeft;
  const Double right = side == "L" ? 0 : xRight;
  for (std::size_t slot = 0; slot < kCases.size(); ++slot) {
    const StepValueAt v =
        SumMaxForceAt(ds, side, kCases[slot].quantity, kCases[slot].extreme, left, right);
    const Double x = side == "L" ? xLeft : (side == "R" ? xRight : v.XFound);
    StoreCase(record.Cases[slot], v, x);
  }
  // The configuration of the largest roller reaction, which may lie between
  // two steps, competes in the four force cases.
  auto& c = record.Cases;
  const MaxForceCase reaction = c[4];
  if (reaction.Step <= 0) return;
  if (reaction.M > c[0].M) c[0] = reaction;
  if (reaction.M < c[1].M) c[1] = reaction;
  if (reaction.S > c[2].S) c[2] = reaction;
  if (reaction.S < c[3].S) c[3] = reaction;
}

void FillLCR(const DataSet& ds, MaxForceRecord& l, MaxForceRecord& c, MaxForceRecord& r,
             Double xStart, Double xEnd) {
  FillPosition(ds, l, "L", xStart, xEnd);
  FillPosition(ds, r, "R", xStart, xEnd);
  FillPosition(ds, c, "C", xStart, xEnd);
}

void Progress(Ui& ui, std::string_view kind, std::size_t i) {
  ui.progress("断面力集計（" + std::string(kind) + "=" + std::to_string(i) + "）");
}

std::size_t MainGirderMembers(const DataSet& ds) {
  return Size(MainGirderMemberCount(ds));
}

std::size_t PanelsOf(const DataSet& ds, std::size_t i) {
  return std::min<std::size_t>(Size(ds.StiffPanels[i].PanelCount), kMaxPanels);
}

bool InputArraysFit(const DataSet& ds) {
  if (ds.Sections.size() < Size(ds.SectionCount) || ds.Blocks.size() < Size(ds.BlockCount) ||
      ds.Members.size() < Size(ds.MemberCount)) {
    return false;
  }
  if (!MainGirderRangeFits(ds)) return false;
  const std::size_t mains = MainGirderMembers(ds);
  if (mains == 0) return true;
  return ds.MainGirderFirst >= 0 && ds.MainGirderLast < ds.MemberCount &&
         ds.StiffPanels.size() >= mains;
}

void FixCase(const DataSet& ds, MaxForceCase& c) {
  const Long s = c.Step;
  const Double d = c.Advance;
  if (!(std::abs(d) > kAdvanceTolerance)) return;
  if (!(0 < s && s < ds.StepCount)) return;
  const Double nextFeed = ds.StepData[Size(s)].Feed;
  const Double feed = ds.StepData[Size(s - 1)].Feed;
  if (std::abs(nextFeed - (feed + d)) < kAdvanceTolerance) {
    c.Step = s + 1;
    c.Advance = 0;
  }
}

void FixRecord(const DataSet& ds, MaxForceRecord& record) {
  for (std::size_t slot = 0; slot < kCases.size(); ++slot) FixCase(ds, record.Cases[slot]);
}

}  // namespace

StepValueAt SumMaxForceAt(const DataSet& ds, std::string_view side, std::string_view quantity,
                          std::string_view extreme, Double xLeft, Double xRight) {
  StepValueAt v;
  const bool knownSide = side == "L" || side == "R" || side == "C";
  if (!knownSide) return v;
  if (quantity == "R") {
    v = GetMaxRollerReact(ds, side, xLeft, xRight);
    v.Advance = RoundAdvance(v.Advance);
    return v;
  }
  if ((quantity != "M" && quantity != "S") || (extreme != "X" && extreme != "N")) return v;
  ForceSearch search(quantity == "M", extreme == "X");
  if (side == "L") {
    SearchAtEnd(ds, xLeft, ElementRule::Left, search);
  } else if (side == "R") {
    SearchAtEnd(ds, xRight, ElementRule::Right, search);
  } else {
    SearchStretch(ds, xLeft, xRight, search);
  }
  v = search.found();
  v.Advance = RoundAdvance(v.Advance);
  if (v.StepNo > 0) v.R = GetStepReactAt(ds, v.XFound, v.StepNo);
  return v;
}

bool SumMaxForce(DataSet& ds, Ui& ui) {
  if (ds.SectionCount < 1 || ds.BlockCount < 1 || ds.MemberCount < 1) return false;
  if (!StepForcesCurrent(ds) || !InputArraysFit(ds)) {
    ui.message(kStaleResultsText, kStaleResultsTitle, Icon::Error);
    return false;
  }
  const std::size_t mains = MainGirderMembers(ds);
  ds.MaxForceSect.resize(Size(ds.SectionCount) + 1, 4);
  ds.MaxForceBlock.resize(Size(ds.BlockCount) + 1, 3);
  ds.MaxForceNode.resize(Size(ds.MemberCount) + 1, 4);
  if (mains > 0) ds.MaxForcePanel.resize(mains + 1, kMaxPanels + 1, 4);

  for (std::size_t i = 0; i < Size(ds.SectionCount); ++i) {
    Progress(ui, "断面", i);
    const SectionRecord& section = ds.Sections[i];
    FillLCR(ds, ds.MaxForceSect(i, 0), ds.MaxForceSect(i, 1), ds.MaxForceSect(i, 2), section.XStart,
            section.XEnd);
  }
  for (std::size_t i = 0; i < Size(ds.BlockCount); ++i) {
    Progress(ui, "ブロック", i);
    const BlockRecord& block = ds.Blocks[i];
    FillPosition(ds, ds.MaxForceBlock(i, 0), "L", block.XStart, block.XEnd);
    FillPosition(ds, ds.MaxForceBlock(i, 1), "R", block.XStart, block.XEnd);
  }
  for (std::size_t i = 0; i < Size(ds.MemberCount); ++i) {
    Progress(ui, "部材", i);
    const MemberRecord& member = ds.Members[i];
    FillLCR(ds, ds.MaxForceNode(i, 0), ds.MaxForceNode(i, 1), ds.MaxForceNode(i, 2), member.XStart,
            member.XEnd);
  }
  for (std::size_t i = 0; i < mains; ++i) {
    Progress(ui, "パネル", i);
    const StiffPanelRecord& panels = ds.StiffPanels[i];
    Double x1 = ds.Members[Size(ds.MainGirderFirst) + i].XStart;
    for (std::size_t j = 0; j < PanelsOf(ds, i); ++j) {
      const Double x2 = x1 + panels.Widths[j];
      FillLCR(ds, ds.MaxForcePanel(i, j, 0), ds.MaxForcePanel(i, j, 1), ds.MaxForcePanel(i, j, 2),
              x1, x2);
      x1 = x2;
    }
  }
  FixEnvelopeStepRef(ds);
  return true;
}

void FixEnvelopeStepRef(DataSet& ds) {
  auto fixAll = [&ds](auto& array, std::size_t count, std::size_t positions) {
    for (std::size_t i = 0; i < count && i < array.rows(); ++i) {
      for (std::size_t p = 0; p < positions && p < array.cols(); ++p) FixRecord(ds, array(i, p));
    }
  };
  fixAll(ds.MaxForceSect, Size(ds.SectionCount), 3);
  fixAll(ds.MaxForceBlock, Size(ds.BlockCount), 2);
  fixAll(ds.MaxForceNode, Size(ds.MemberCount), 3);
  const std::size_t mains = MainGirderMembers(ds);
  if (ds.StiffPanels.size() < mains || ds.MaxForcePanel.extent(0) < mains) return;
  for (std::size_t i = 0; i < mains; ++i) {
    for (std::size_t j = 0; j < PanelsOf(ds, i) && j < ds.MaxForcePanel.extent(1); ++j) {
      for (std::size_t p = 0; p < 3 && p < ds.MaxForcePanel.extent(2); ++p) {
        FixRecord(ds, ds.MaxForcePanel(i, j, p));
      }
    }
  }
}

}  // namespace girvane
