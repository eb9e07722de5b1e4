#include "analysis/envelopes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "analysis/parallel_runs.h"
#include "analysis/step_forces.h"
#include "model/derive_girder.h"
#include "model/large_blocks.h"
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

// The moment and the shear at x inside the element, linear between its ends.
std::pair<Double, Double> ForcesAt(const ElemForceRecord& e, Double x) {
  const Double t = (x - e.X1) / (e.X2 - e.X1);
  return {e.M1 + (e.M2 - e.M1) * t, e.S1 + (e.S2 - e.S1) * t};
}

// Values that differ by less than this part of their quantity's scale count
// as equal. The beam solutions round every force by some 1e-16 of the forces
// of the whole model, so the same configuration seen from two steps or from
// the two sides of a node gives values that agree only to some 1e-13 of
// those; where a quantity is zero in every step, as the moment at the
// girder's free ends, its candidates are that rounding alone. The scale is
// therefore the largest magnitude of the quantity over the whole run (and
// never less than the largest at the position). Far below any difference the
// printed forces can show.
constexpr Double kTieTolerance = 1e-9;

// The largest magnitude of the moment and of the shear at any element end of
// any step.
struct ForceScale {
  Double M = 0;
  Double S = 0;
};

ForceScale RunForceScale(const DataSet& ds) {
  ForceScale scale;
  for (std::size_t s = 0; s < Size(ds.StepCount); ++s) {
    for (std::size_t k = 0; k < Size(ds.StepElemCounts[s]); ++k) {
      const ElemForceRecord& e = ds.StepElemForces(s, k);
      scale.M = std::max({scale.M, std::abs(e.M1), std::abs(e.M2)});
      scale.S = std::max({scale.S, std::abs(e.S1), std::abs(e.S2)});
    }
  }
  return scale;
}

// The extremes of the moment and the shear at a position, found over all
// candidates in a first pass: slots 0 to 3, Mmax, Mmin, Smax, Smin.
class ForceExtremes {
 public:
  explicit ForceExtremes(const ForceScale& run) : run_(run) {}

  void offer(Double, Double m, Double s, std::size_t) {
    best_[0] = std::max(best_[0], m);
    best_[1] = std::min(best_[1], m);
    best_[2] = std::max(best_[2], s);
    best_[3] = std::min(best_[3], s);
  }
  void offerAt(const ElemForceRecord& e, Double x, std::size_t step) {
    const auto [m, s] = ForcesAt(e, x);
    offer(x, m, s, step);
  }
  void takeLater(const ForceExtremes& later) {
    for (std::size_t slot = 0; slot < 4; ++slot) {
      best_[slot] = slot % 2 == 0 ? std::max(best_[slot], later.best_[slot])
                                  : std::min(best_[slot], later.best_[slot]);
    }
  }

  // The scale of the moment (slot 0 or 1) or the shear (2 or 3): the largest
  // magnitude over the run, or among the position's candidates where that
  // is larger.
  Double scale(std::size_t slot) const {
    const std::size_t first = slot < 2 ? 0 : 2;
    const Double run = slot < 2 ? run_.M : run_.S;
    if (best_[first] < best_[first + 1]) return run;
    return std::max({run, std::abs(best_[first]), std::abs(best_[first + 1])});
  }

  // The value a candidate of a slot must reach to count as equal to the
  // slot's extreme; beyond any value when the position had no candidate.
  Double threshold(std::size_t slot) const {
    const std::size_t first = slot < 2 ? 0 : 2;
    if (best_[first] < best_[first + 1]) return slot % 2 == 0 ? 1e300 : -1e300;
    const Double tolerance = kTieTolerance * scale(slot);
    return slot % 2 == 0 ? best_[slot] - tolerance : best_[slot] + tolerance;
  }

 private:
  ForceScale run_;
  std::array<Double, 4> best_{-1e100, 1e100, -1e100, 1e100};
};

// The four force searches of one position in the second pass: for each
// case the first candidate, in visiting order, that reaches the extreme
// found in the first pass within the tolerance.
class ForceCases {
 public:
  ForceCases() = default;
  explicit ForceCases(const ForceExtremes& extremes) {
    for (std::size_t slot = 0; slot < 4; ++slot) threshold_[slot] = extremes.threshold(slot);
  }

  void offer(Double x, Double m, Double s, std::size_t step) {
    if (!taken_[0] && m >= threshold_[0]) take(0, x, m, s, step);
    if (!taken_[1] && m <= threshold_[1]) take(1, x, m, s, step);
    if (!taken_[2] && s >= threshold_[2]) take(2, x, m, s, step);
    if (!taken_[3] && s <= threshold_[3]) take(3, x, m, s, step);
  }
  void offerAt(const ElemForceRecord& e, Double x, std::size_t step) {
    const auto [m, s] = ForcesAt(e, x);
    offer(x, m, s, step);
  }

  // Takes over what `later` found among candidates offered after all of this
  // one's: a case this one has not found yet.
  void takeLater(const ForceCases& later) {
    for (std::size_t slot = 0; slot < 4; ++slot) {
      if (!taken_[slot] && later.taken_[slot]) {
        taken_[slot] = true;
        found_[slot] = later.found_[slot];
      }
    }
  }

  const StepValueAt& found(std::size_t slot) const { return found_[slot]; }

 private:
  void take(std::size_t slot, Double x, Double m, Double s, std::size_t step) {
    taken_[slot] = true;
    found_[slot] = {x, m, s, 0, static_cast<Long>(step + 1), 0};
  }

  // Nothing reaches these: a position without candidates finds nothing.
  std::array<Double, 4> threshold_{1e300, -1e300, 1e300, -1e300};
  std::array<bool, 4> taken_{};
  std::array<StepValueAt, 4> found_{};
};

// Offers what element e gives to the stretch from xLeft to xRight: its
// values at the stretch's ends and at its own ends inside the stretch.
// False once the element begins beyond the stretch.
template <typename Search>
bool OfferStretchElement(const ElemForceRecord& e, Double xLeft, Double xRight, std::size_t s,
                         Search& search) {
  if (e.X1 > xRight + kElementTolerance) return false;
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
  return true;
}

template <typename Search>
void SearchAtEnd(const DataSet& ds, Double x, ElementRule rule, Search& search) {
  for (std::size_t s = 0; s < Size(ds.StepCount); ++s) {
    if (const ElemForceRecord* e = ElementHolding(ds, s, x, rule)) search.offerAt(*e, x, s);
  }
}

// Elements wholly left of the stretch (X2 < xLeft - 1e-5) are passed over.
template <typename Search>
void SearchStretchInStep(const DataSet& ds, std::size_t s, Double xLeft, Double xRight,
                         Search& search) {
  for (std::size_t k = FirstElementNotLeftOf(ds, s, xLeft); k < Size(ds.StepElemCounts[s]); ++k) {
    if (!OfferStretchElement(ds.StepElemForces(s, k), xLeft, xRight, s, search)) break;
  }
}

template <typename Search>
void SearchStretch(const DataSet& ds, Double xLeft, Double xRight, Search& search) {
  for (std::size_t s = 0; s < Size(ds.StepCount); ++s)
    SearchStretchInStep(ds, s, xLeft, xRight, search);
}

// Where a position is examined: at xLeft by the left rule ("L"), at xRight
// by the right rule ("R"), or over the stretch between them ("C").
struct PositionQuery {
  char Side = 'C';
  Double XLeft = 0;
  Double XRight = 0;
};

// The force cases of many positions at once. Each step's elements are walked
// once, in position order, against the positions sorted by place; a step
// whose element ends do not ascend (which the searches above would bisect
// all the same) and places that cannot be sorted take the searches above.
class ForceSweep {
 public:
  // Built inside the worker threads and written whole at once: ordinary memory.
  template <typename Cases>
  using CaseList = std::vector<Cases>;

  explicit ForceSweep(const std::vector<PositionQuery>& queries) : queries_(queries) {
    for (std::size_t q = 0; q < queries.size(); ++q) {
      const PositionQuery& query = queries[q];
      const Double key = query.Side == 'R' ? query.XRight : query.XLeft;
      if (std::isnan(key)) {
        unsorted_.push_back(q);
      } else {
        (query.Side == 'L' ? left_ : query.Side == 'R' ? right_ : stretches_).push_back({key, q});
      }
    }
    for (auto* list : {&left_, &right_, &stretches_})
      std::sort(list->begin(), list->end(),
                [](const Keyed& a, const Keyed& b) { return a.Key < b.Key; });
  }

  // The steps are cut into one run of neighbouring steps per thread; each
  // thread searches its steps for every position, and the runs' finds are
  // joined in step order, which leaves what one pass over all steps would.
  // Each position's search starts from its entry of `start`.
  template <typename Cases>
  CaseList<Cases> run(const DataSet& ds, const CaseList<Cases>& start) const {
    const std::size_t steps = Size(ds.StepCount);
    const std::size_t threads = ParallelThreadCount(steps / kStepsPerThread);
    std::vector<CaseList<Cases>> cases(threads);
    RunOnThreads(threads, [&](std::size_t t) {
      cases[t] = start;
      searchSteps(ds, steps * t / threads, steps * (t + 1) / threads, cases[t]);
    });
    for (std::size_t t = 1; t < threads; ++t) {
      for (std::size_t q = 0; q < queries_.size(); ++q) cases[0][q].takeLater(cases[t][q]);
    }
    return std::move(cases[0]);
  }

 private:
  struct Keyed {
    Double Key = 0;
    std::size_t Query = 0;
  };

  // Fewer steps than this are not worth a thread of their own.
  static constexpr std::size_t kStepsPerThread = 16;
  // Steps whose elements are copied out together: one element of
  // neighbouring steps lies side by side in the step arrays.
  static constexpr std::size_t kStepsGathered = 8;

  template <typename Cases>
  void searchSteps(const DataSet& ds, std::size_t first, std::size_t end,
                   CaseList<Cases>& cases) const {
    std::vector<ElemForceRecord> gathered;
    for (std::size_t s0 = first; s0 < end; s0 += kStepsGathered) {
      const std::size_t count = std::min(kStepsGathered, end - s0);
      std::size_t most = 0;
      for (std::size_t i = 0; i < count; ++i)
        most = std::max(most, Size(ds.StepElemCounts[s0 + i]));
      gathered.resize(count * most);
      for (std::size_t k = 0; k < most; ++k) {
        const ElemForceRecord* side = &ds.StepElemForces(s0, k);  // steps s0, s0 + 1, ...
        for (std::size_t i = 0; i < count; ++i) {
          if (k < Size(ds.StepElemCounts[s0 + i])) gathered[i * most + k] = side[i];
        }
      }
      for (std::size_t i = 0; i < count; ++i) {
        const std::span<const ElemForceRecord> elements(gathered.data() + i * most,
                                                        Size(ds.StepElemCounts[s0 + i]));
        searchStep(ds, s0 + i, elements, cases);
      }
    }
  }

  template <typename Cases>
  void searchStep(const DataSet& ds, std::size_t s, std::span<const ElemForceRecord> elements,
                  CaseList<Cases>& cases) const {
    const std::size_t n = elements.size();
    for (std::size_t k = 1; k < n; ++k) {
      if (!(elements[k - 1].X2 <= elements[k].X2)) {
        for (std::size_t q = 0; q < queries_.size(); ++q) Search(ds, s, q, cases[q]);
        return;
      }
    }
    SweepPoints(left_, elements, -kElementTolerance, s, cases);
    SweepPoints(right_, elements, kElementTolerance, s, cases);
    std::size_t k = 0;
    for (const Keyed& stretch : stretches_) {
      const PositionQuery& query = queries_[stretch.Query];
      while (k < n && elements[k].X2 < query.XLeft - kElementTolerance) ++k;
      for (std::size_t j = k; j < n; ++j) {
        if (!OfferStretchElement(elements[j], query.XLeft, query.XRight, s, cases[stretch.Query]))
          break;
      }
    }
    for (const std::size_t q : unsorted_) Search(ds, s, q, cases[q]);
  }

  // The element holding each place by the rule (shift -1e-5 left, +1e-5
  // right): the first whose end lies beyond the place, if it begins before it.
  template <typename Cases>
  void SweepPoints(const std::vector<Keyed>& points, std::span<const ElemForceRecord> elements,
                   Double shift, std::size_t s, CaseList<Cases>& cases) const {
    std::size_t k = 0;
    const std::size_t n = elements.size();
    for (const Keyed& point : points) {
      const Double x = point.Key;
      while (k < n && !(x < elements[k].X2 + shift)) ++k;
      if (k < n && elements[k].X1 + shift < x) cases[point.Query].offerAt(elements[k], x, s);
    }
  }

  template <typename Cases>
  void Search(const DataSet& ds, std::size_t s, std::size_t q, Cases& cases) const {
    const PositionQuery& query = queries_[q];
    if (query.Side == 'C') return SearchStretchInStep(ds, s, query.XLeft, query.XRight, cases);
    const bool left = query.Side == 'L';
    const Double x = left ? query.XLeft : query.XRight;
    if (const ElemForceRecord* e =
            ElementHolding(ds, s, x, left ? ElementRule::Left : ElementRule::Right))
      cases.offerAt(*e, x, s);
  }

  const std::vector<PositionQuery>& queries_;
  std::vector<Keyed> left_, right_, stretches_;
  std::vector<std::size_t> unsorted_;
};

// Positions that look at the same places by the same side (bit for bit)
// find the same configurations: each such question is answered once.
struct SharedQueries {
  std::vector<PositionQuery> Queries;      // one for each question
  std::vector<std::size_t> QueryOf;        // position → its question
  std::vector<std::size_t> FirstPosition;  // question → its first position
};

SharedQueries ShareQueries(const std::vector<PositionQuery>& positions) {
  // What a position looks at: "L" only its left end, "R" only its right end.
  auto keyOf = [&positions](std::size_t p) {
    const PositionQuery& q = positions[p];
    const auto bits = [](Double x) { return std::bit_cast<std::uint64_t>(x); };
    return std::tuple(q.Side, q.Side == 'R' ? 0 : bits(q.XLeft),
                      q.Side == 'L' ? 0 : bits(q.XRight));
  };
  std::vector<std::size_t> order(positions.size());
  for (std::size_t p = 0; p < order.size(); ++p) order[p] = p;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return keyOf(a) < keyOf(b); });
  SharedQueries shared;
  shared.QueryOf.resize(positions.size());
  std::vector<std::size_t> firstOfGroup(positions.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const bool starts = i == 0 || keyOf(order[i - 1]) != keyOf(order[i]);
    firstOfGroup[order[i]] = starts ? order[i] : firstOfGroup[order[i - 1]];
  }
  // Questions numbered by their first position, in walking order.
  for (std::size_t p = 0; p < positions.size(); ++p) {
    if (firstOfGroup[p] == p) {
      shared.QueryOf[p] = shared.Queries.size();
      shared.Queries.push_back(positions[p]);
      shared.FirstPosition.push_back(p);
    } else {
      shared.QueryOf[p] = shared.QueryOf[firstOfGroup[p]];
    }
  }
  return shared;
}

Double RoundAdvance(Double advance) {
  // "0.0000" reads back as the same zero.
  if (advance == 0 && !std::signbit(advance)) return advance;
  const auto text = formatNumber(advance, "0.0000");
  if (!text) return advance;
  return parseNumber(*text).value_or(advance);
}

// Case slots 0 to 4: Mmax, Mmin, Smax, Smin, Rmax.
constexpr std::size_t kCaseSlots = 5;

void StoreCase(MaxForceCase& c, const StepValueAt& v, Double x) {
  c.X = x;
  c.M = v.M;
  c.S = v.S;
  c.R = v.R;
  c.Step = v.StepNo;
  c.Advance = v.Advance;
}

// A force case as found, with its advance rounded and the reaction of a
// support standing at its place.
StepValueAt FinishForceCase(const DataSet& ds, StepValueAt v) {
  v.Advance = RoundAdvance(v.Advance);
  if (v.StepNo > 0) v.R = GetStepReactAt(ds, v.XFound, v.StepNo);
  return v;
}

// One position of a location: side "L" at xLeft, "R" at xRight, "C" between;
// forces holds its four force cases.
void FillPosition(const DataSet& ds, const RollerReactIndex& index, const ForceCases& forces,
                  const ForceExtremes& extremes, MaxForceRecord& record, char side, Double xLeft,
                  Double xRight) {
  auto placeOf = [&](const StepValueAt& v) {
    return side == 'L' ? xLeft : (side == 'R' ? xRight : v.XFound);
  };
  for (std::size_t slot = 0; slot < 4; ++slot) {
    const StepValueAt v = FinishForceCase(ds, forces.found(slot));
    StoreCase(record.Cases[slot], v, placeOf(v));
  }
  const Double left = side == 'R' ? 0 : xLeft;
  const Double right = side == 'L' ? 0 : xRight;
  StepValueAt v = GetMaxRollerReact(ds, index, std::string_view(&side, 1), left, right);
  v.Advance = RoundAdvance(v.Advance);
  StoreCase(record.Cases[4], v, placeOf(v));
  // The configuration of the largest roller reaction, which may lie between
  // two steps, competes in the four force cases.
  // It takes a case only when it goes beyond the case's value by more than
  // the tolerance of the search: what the steps gave stays on a tie.
  auto& c = record.Cases;
  const MaxForceCase reaction = c[4];
  if (reaction.Step <= 0) return;
  const Double tolM = kTieTolerance * std::max(extremes.scale(0), std::abs(reaction.M));
  const Double tolS = kTieTolerance * std::max(extremes.scale(2), std::abs(reaction.S));
  if (reaction.M > c[0].M + tolM) c[0] = reaction;
  if (reaction.M < c[1].M - tolM) c[1] = reaction;
  if (reaction.S > c[2].S + tolS) c[2] = reaction;
  if (reaction.S < c[3].S - tolS) c[3] = reaction;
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

// Calls location(kind, i) for each check location in turn and, after it,
// position(record, side, xLeft, xRight) for each of its positions: sections
// and members L, R, C, blocks L, R, stiffener panels L, R, C.
template <typename Location, typename Position>
void WalkPositions(DataSet& ds, Location&& location, Position&& position) {
  auto lcr = [&position](MaxForceRecord& l, MaxForceRecord& c, MaxForceRecord& r, Double xStart,
                         Double xEnd) {
    position(l, 'L', xStart, xEnd);
    position(r, 'R', xStart, xEnd);
    position(c, 'C', xStart, xEnd);
  };
  for (std::size_t i = 0; i < Size(ds.SectionCount); ++i) {
    location("断面", i);
    const SectionRecord& section = ds.Sections[i];
    lcr(ds.MaxForceSect(i, 0), ds.MaxForceSect(i, 1), ds.MaxForceSect(i, 2), section.XStart,
        section.XEnd);
  }
  for (std::size_t i = 0; i < Size(ds.BlockCount); ++i) {
    location("ブロック", i);
    const BlockRecord& block = ds.Blocks[i];
    position(ds.MaxForceBlock(i, 0), 'L', block.XStart, block.XEnd);
    position(ds.MaxForceBlock(i, 1), 'R', block.XStart, block.XEnd);
  }
  for (std::size_t i = 0; i < Size(ds.MemberCount); ++i) {
    location("部材", i);
    const MemberRecord& member = ds.Members[i];
    lcr(ds.MaxForceNode(i, 0), ds.MaxForceNode(i, 1), ds.MaxForceNode(i, 2), member.XStart,
        member.XEnd);
  }
  const std::size_t mains = MainGirderMembers(ds);
  for (std::size_t i = 0; i < mains; ++i) {
    location("パネル", i);
    const StiffPanelRecord& panels = ds.StiffPanels[i];
    Double x1 = ds.Members[Size(ds.MainGirderFirst) + i].XStart;
    for (std::size_t j = 0; j < PanelsOf(ds, i); ++j) {
      const Double x2 = x1 + panels.Widths[j];
      lcr(ds.MaxForcePanel(i, j, 0), ds.MaxForcePanel(i, j, 1), ds.MaxForcePanel(i, j, 2), x1, x2);
      x1 = x2;
    }
  }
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
  for (std::size_t slot = 0; slot < kCaseSlots; ++slot) FixCase(ds, record.Cases[slot]);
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
  auto search = [&](auto& cases) {
    if (side == "L") {
      SearchAtEnd(ds, xLeft, ElementRule::Left, cases);
    } else if (side == "R") {
      SearchAtEnd(ds, xRight, ElementRule::Right, cases);
    } else {
      SearchStretch(ds, xLeft, xRight, cases);
    }
  };
  ForceExtremes extremes(RunForceScale(ds));
  search(extremes);
  ForceCases cases(extremes);
  search(cases);
  const std::size_t slot = (quantity == "M" ? 0 : 2) + (extreme == "X" ? 0 : 1);
  return FinishForceCase(ds, cases.found(slot));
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

  // The force cases of every position in one sweep over the steps, then the
  // reactions position by position, each position wholly by one thread; the
  // progress names each location in order once its first position is done.
  struct Location {
    std::string_view Kind;
    std::size_t Index = 0;
    std::size_t FirstPosition = 0;
  };
  std::vector<Location> locations;
  std::vector<PositionQuery> positions;
  std::vector<MaxForceRecord*> records;
  WalkPositions(
      ds,
      [&](std::string_view kind, std::size_t i) {
        locations.push_back({kind, i, positions.size()});
      },
      [&](MaxForceRecord& record, char side, Double xLeft, Double xRight) {
        positions.push_back({side, xLeft, xRight});
        records.push_back(&record);
      });
  const SharedQueries shared = ShareQueries(positions);
  // Two sweeps: the extremes of each position first, then the first
  // candidate of each case that reaches its extreme within the tolerance.
  const ForceSweep sweep(shared.Queries);
  const std::vector<ForceExtremes> extremes = sweep.run(
      ds, std::vector<ForceExtremes>(shared.Queries.size(), ForceExtremes(RunForceScale(ds))));
  const std::vector<ForceCases> forces =
      sweep.run(ds, std::vector<ForceCases>(extremes.begin(), extremes.end()));
  const RollerReactIndex index(ds);
  std::size_t reported = 0;
  auto reportUpTo = [&](std::size_t position) {
    for (; reported < locations.size() && locations[reported].FirstPosition <= position; ++reported)
      Progress(ui, locations[reported].Kind, locations[reported].Index);
  };
  constexpr std::size_t kPositionsPerRun = 64;
  RunItemsInOrder(
      positions.size(), kPositionsPerRun,
      [&](std::size_t, std::size_t p) {
        const std::size_t q = shared.QueryOf[p];
        if (shared.FirstPosition[q] != p) return;
        const PositionQuery& query = positions[p];
        FillPosition(ds, index, forces[q], extremes[q], *records[p], query.Side, query.XLeft,
                     query.XRight);
      },
      reportUpTo);
  reportUpTo(positions.size());
  for (std::size_t p = 0; p < positions.size(); ++p) {
    const std::size_t first = shared.FirstPosition[shared.QueryOf[p]];
    if (first != p) records[p]->Cases = records[first]->Cases;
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
