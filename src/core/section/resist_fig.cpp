/*
 * Builds the four resisting-value lines (Mmax, Mmin, Smax, Smin) of one state, then refits the
 * vertical scales of the force figure. BuildLine gathers candidates from every section and from
 * every stiffener panel of the main girder through Gather. It orders them by position with
 * SortIndex and groups positions within kSamePosition. For each group it runs Pass twice, once for
 * the side just before the position and once for the side just after it. The candidate and point
 * buffers are shared by all four lines, so BuildLine clears them first. RefitScales must run last
 * because it reads the stored lines and counts.
 */
#include "section/resist_fig.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "analysis/step_forces.h"
#include "model/sort_index.h"
#include "section/check_locations.h"

namespace girvane {
namespace {

std::size_t At(Long i) {
  return static_cast<std::size_t>(i);
}

// Positions closer than this are one position of a line.
constexpr Double kSamePosition = 1e-6;
// Starting bound of the nearest-to-zero search in Pass; it is never stored, because the first
// competing candidate replaces it through the found flag.
constexpr Double kNoValue = 1e100;

// Where a value sits in its location; Pass drops L to get the value just before a position and
// drops R to get the one just after it, since a location's L lies where it starts.
enum class Side { L, C, R };

// One present resisting value at a position; Flag carries the case's Exceeds mark into the point.
struct Candidate {
  Double X = 0;
  Side Code = Side::L;
  Double Value = 0;
  Byte Flag = 0;
};

// Count and point storage of one of the eight lines in the dataset, so BuildLine can write any of
// them the same way.
struct LineSlots {
  Long* Count;
  std::vector<ResistFigPoint>* Points;
};

// c 0 to 3 picks Mmax, Mmin, Smax, Smin, and any other c falls to Smin; state 0 gives the plain
// lines and any other state the reinforced ones.
LineSlots LineOf(DataSet& ds, Byte state, int c) {
  if (state == 0) {
    switch (c) {
      case 0: return {&ds.ResistFigMmaxCount, &ds.ResistFigMmax};
      case 1: return {&ds.ResistFigMminCount, &ds.ResistFigMmin};
      case 2: return {&ds.ResistFigSmaxCount, &ds.ResistFigSmax};
      default: return {&ds.ResistFigSminCount, &ds.ResistFigSmin};
    }
  }
  switch (c) {
    case 0: return {&ds.ResistFigMmaxReinfCount, &ds.ResistFigMmaxReinf};
    case 1: return {&ds.ResistFigMminReinfCount, &ds.ResistFigMminReinf};
    case 2: return {&ds.ResistFigSmaxReinfCount, &ds.ResistFigSmaxReinf};
    default: return {&ds.ResistFigSminReinfCount, &ds.ResistFigSminReinf};
  }
}

// One location's resisting entries and envelope records at L, C and R.
struct LocationView {
  // Index 0, 1 and 2 hold positions L, C and R, as filled by BuildLine.
  std::array<const ResistRecord*, 3> Resist{};
  std::array<const MaxForceRecord*, 3> Envelope{};
};

// The candidates of one location for case c: L and R where present, C where
// present and apart from both ends.
void Gather(const LocationView& at, int c, std::vector<Candidate>& out) {
  const auto slot = At(c);
  const Double xL = at.Envelope[0]->Cases[slot].X;
  const Double xC = at.Envelope[1]->Cases[slot].X;
  const Double xR = at.Envelope[2]->Cases[slot].X;
  auto add = [&](std::size_t position, Double x, Side code) {
    const ResistCase& e = at.Resist[position]->Cases[slot];
    out.push_back({x, code, e.Resist, e.Exceeds});
  };
  if (at.Resist[0]->Cases[slot].Present == 1) add(0, xL, Side::L);
  // C is skipped when it coincides with an end, because neither pass excludes C and the value
  // would otherwise appear on both sides of that end's position.
  if (at.Resist[1]->Cases[slot].Present == 1 && std::abs(xC - xL) > kSamePosition &&
      std::abs(xC - xR) > kSamePosition)
    add(1, xC, Side::C);
  if (at.Resist[2]->Cases[slot].Present == 1) add(2, xR, Side::R);
}

// One pass over a group: the value of the line's sign nearest to zero, or a
// zero point when none has that sign; nothing when the pass has no candidate.
void Pass(const std::vector<Candidate>& candidates, const std::vector<Long>& order,
          std::size_t first, std::size_t last, Side excluded, bool positiveLine, Double x,
          std::vector<ResistFigPoint>& out) {
  // any records whether the group has a candidate of the wanted side at all, whatever its sign.
  bool any = false;
  bool found = false;
  Double best = positiveLine ? kNoValue : -kNoValue;
  Byte flag = 0;
  for (std::size_t i = first; i < last; ++i) {
    const Candidate& k = candidates[At(order[i])];
    if (k.Code == excluded) continue;
    any = true;
    const bool competes = positiveLine ? k.Value > 0.0 : k.Value < 0.0;
    if (!competes) continue;
    // On the positive line nearer means smaller, on the negative line larger: candidates 5, 3 and
    // -2 on a positive line give 3, and -2 alone gives a zero point.
    const bool nearer = positiveLine ? k.Value < best : k.Value > best;
    if (!found || nearer) {
      best = k.Value;
      flag = k.Flag;
      found = true;
    }
  }
  // A group with only the excluded side adds nothing: the first position of the girder has only L
  // candidates, so its before-pass emits no point.
  if (!any) return;
  if (found) {
    out.push_back({x, best, flag});
  } else {
    out.push_back({x, 0.0, 0});
  }
}

void BuildLine(DataSet& ds, Byte state, int c, std::vector<Candidate>& candidates,
               std::vector<ResistFigPoint>& points) {
  // The buffers still hold the previous line's data.
  candidates.clear();
  points.clear();
  // Sections are gathered first and panels after; SortIndex fixes the final order by position, so
  // the gathering order only affects equal positions.
  for (Long i = 0; i < ds.SectionCount; ++i) {
    LocationView at;
    for (Long q = 0; q < 3; ++q) {
      at.Resist[At(q)] = &ds.ResistSect(state, i, q);
      at.Envelope[At(q)] = &ds.MaxForceSect(At(i), At(q));
    }
    Gather(at, c, candidates);
  }
  const Long mains = MainGirderMemberCount(ds);
  for (Long k = 0; k < mains; ++k) {
    for (Long p = 0; p < ds.StiffPanels[At(k)].PanelCount; ++p) {
      LocationView at;
      for (Long q = 0; q < 3; ++q) {
        at.Resist[At(q)] = &ds.ResistPanel(state, k, p, q);
        at.Envelope[At(q)] = &ds.MaxForcePanel(k, p, q);
      }
      Gather(at, c, candidates);
    }
  }

  const LineSlots line = LineOf(ds, state, c);
  // With no candidate the count is set to 0 and the stored points are left untouched.
  if (candidates.empty()) {
    *line.Count = 0;
    return;
  }
  std::vector<double> xs(candidates.size());
  for (std::size_t i = 0; i < candidates.size(); ++i) xs[i] = candidates[i].X;
  // Indices of the candidates ordered by position, so equal positions end up next to each other.
  const std::vector<Long> order = SortIndex(static_cast<Long>(candidates.size()), xs);
  // Cases 0 and 2 are the max lines, which look for positive values; 1 and 3 look for negative
  // ones.
  const bool positiveLine = c == 0 || c == 2;
  std::size_t first = 0;
  while (first < order.size()) {
    const Double x = candidates[At(order[first])].X;
    std::size_t last = first + 1;
    // A group spans every following candidate within kSamePosition of its first x; for example 1.0
    // and 1.0000005 join, while 1.00001 starts a new group.
    while (last < order.size() && std::abs(candidates[At(order[last])].X - x) <= kSamePosition)
      ++last;
    // The before point must come first so that points at one position keep the before-then-after
    // order.
    Pass(candidates, order, first, last, Side::L, positiveLine, x, points);  // just before x
    Pass(candidates, order, first, last, Side::R, positiveLine, x, points);  // just after x
    first = last;
  }
  *line.Points = points;
  *line.Count = static_cast<Long>(points.size());
}

struct Range {
  // Starts inverted so that the first Take sets both bounds.
  Double High = -1e20;
  Double Low = 1e20;
  void Raise(Double v) {
    if (v > High) High = v;
  }
  void Lower(Double v) {
    if (v < Low) Low = v;
  }
  void Take(Double v) {
    Raise(v);
    Lower(v);
  }
};

void RaiseBy(Range& range, const std::vector<ResistFigPoint>& line, Long count) {
  // The loop is bounded by both the stored count and the vector size, so a count larger than the
  // vector reads nothing past it.
  for (std::size_t i = 0; i < At(count) && i < line.size(); ++i) range.Raise(line[i].Value);
}

void LowerBy(Range& range, const std::vector<ResistFigPoint>& line, Long count) {
  for (std::size_t i = 0; i < At(count) && i < line.size(); ++i) range.Lower(line[i].Value);
}

void RefitScales(DataSet& ds, Byte state) {
  Range moment, shear;
  // A negative StepCount counts as no step.
  const std::size_t steps = ds.StepCount > 0 ? At(ds.StepCount) : 0;
  for (std::size_t s = 0; s < steps && s < ds.StepElemCounts.size(); ++s) {
    const Long elements = ds.StepElemCounts[s];
    for (std::size_t e = 0; elements > 0 && e < At(elements); ++e) {
      // Stops a step's elements at the edge of the force table.
      if (s >= ds.StepElemForces.rows() || e >= ds.StepElemForces.cols()) break;
      const ElemForceRecord& f = ds.StepElemForces(s, e);
      moment.Take(f.M1);
      moment.Take(f.M2);
      shear.Take(f.S1);
      shear.Take(f.S2);
    }
  }
  RaiseBy(moment, ds.ResistFigMmax, ds.ResistFigMmaxCount);
  LowerBy(moment, ds.ResistFigMmin, ds.ResistFigMminCount);
  RaiseBy(shear, ds.ResistFigSmax, ds.ResistFigSmaxCount);
  LowerBy(shear, ds.ResistFigSmin, ds.ResistFigSminCount);
  // State 0 leaves the reinforced lines out of the ranges; state 1 adds them to the state-0 lines.
  if (state == 1) {
    RaiseBy(moment, ds.ResistFigMmaxReinf, ds.ResistFigMmaxReinfCount);
    LowerBy(moment, ds.ResistFigMminReinf, ds.ResistFigMminReinfCount);
    RaiseBy(shear, ds.ResistFigSmaxReinf, ds.ResistFigSmaxReinfCount);
    LowerBy(shear, ds.ResistFigSminReinf, ds.ResistFigSminReinfCount);
  }
  SetAutoScale(ds.FigForceScaleM, moment.High, moment.Low);
  SetAutoScale(ds.FigForceScaleS, shear.High, shear.Low);
}

}  // namespace

String MakeResistMomentFig(DataSet& ds, Byte state) {
  // Only states 0 and 1 have lines.
  if (state > 1) return "ERROR";
  // A negative SectionCount counts as no sections before the panels are added.
  Long locations = ds.SectionCount > 0 ? ds.SectionCount : 0;
  const Long mains = MainGirderMemberCount(ds);
  for (Long k = 0; k < mains; ++k) locations += ds.StiffPanels[At(k)].PanelCount;
  if (locations <= 0) return "ERROR";

  // A location gives at most three candidates and four points.
  std::vector<Candidate> candidates;
  std::vector<ResistFigPoint> points;
  candidates.reserve(4 * At(locations));
  points.reserve(4 * At(locations));
  // All four lines must exist before RefitScales reads them.
  for (int c = 0; c < 4; ++c) BuildLine(ds, state, c, candidates, points);
  RefitScales(ds, state);
  return {};
}

}  // namespace girvane
