#pragma once
// What the results file holds, item by item, with the index ranges of every
// array. The file stores no sizes: each range comes from the counts of the
// project data (and StepCount), so the writer, the reader and the check that
// a block still fits its counts all walk these same lists.
//
// A visitor V offers:
//   v.array(member, shape)  an array with exactly this shape, written whole
//   v.count(member)         a Long held in the file; returns its value
//   v.list(member, count)   the first count elements of a vector
//   v.flag(value)           a Byte that no member holds; returns its value
//   v.blank(member, shape)  an array the reader allocates zero-filled
//                           without reading it (the writer skips it)
// Members are pointers to members of the result parts, so one list serves
// the data set and the reader's staging copy alike.
#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "model/array2.h"
#include "model/array_nd.h"
#include "model/dataset.h"
#include "model/model_counts.h"

namespace girvane {

// Extents of up to four indices; unused entries are ignored.
using ResultShape = std::array<std::size_t, 4>;

// The counts every index range of the file is built from.
struct ResultCounts {
  std::size_t Steps = 0;     // StepCount + 1 (steps 0 To StepCount)
  std::size_t S = 0;         // fixed supports
  std::size_t C = 0;         // carriages
  std::size_t W = 0;         // counterweights
  std::size_t B = 0;         // blocks
  std::size_t M = 0;         // members
  std::size_t Sections = 0;  // sections
  std::size_t Mains = 0;     // main-girder members, P + 1 (0 when none)
  std::size_t V = 0;         // rows of the web panel table
  std::size_t E() const { return M + B + S + C + W; }
};

ResultCounts ResultCountsOf(const DataSet& ds, Long stepCount);
// The same for the counts a calculation was made for.
ResultCounts ResultCountsOf(const ModelCounts& counts);

// Whether results made for the counts `made` still have their place in the
// blocks 0 to lastBlock of the file for the counts `now`: every array of
// these blocks has the shape the layout gives it for both (so the file
// could be read back), and from the section forces on, the main-girder run
// and its stiffener panels, by which envelopes and section results are kept,
// are the same.
bool SameResultLayout(const ModelCounts& made, const ModelCounts& now, int lastBlock);

// ---- Containers -------------------------------------------------------

template <typename A>
struct ResultContainer;

template <typename T>
struct ResultContainer<std::vector<T>> {
  using Element = T;
  static constexpr std::size_t Rank = 1;
  static void reshape(std::vector<T>& a, const ResultShape& s) { a.assign(s[0], T{}); }
  static bool hasShape(const std::vector<T>& a, const ResultShape& s) { return a.size() == s[0]; }
  static std::vector<T>& storage(std::vector<T>& a) { return a; }
  static const std::vector<T>& storage(const std::vector<T>& a) { return a; }
};

template <typename T>
struct ResultContainer<Array2<T>> {
  using Element = T;
  static constexpr std::size_t Rank = 2;
  static void reshape(Array2<T>& a, const ResultShape& s) { a.resize(s[0], s[1]); }
  static bool hasShape(const Array2<T>& a, const ResultShape& s) {
    return a.rows() == s[0] && a.cols() == s[1];
  }
  static std::span<T> storage(Array2<T>& a) { return a.storage(); }
  static std::span<const T> storage(const Array2<T>& a) { return a.storage(); }
};

template <typename T, std::size_t R>
struct ResultContainer<ArrayN<T, R>> {
  using Element = T;
  static constexpr std::size_t Rank = R;
  static void reshape(ArrayN<T, R>& a, const ResultShape& s) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      a.resize(s[I]...);
    }
    (std::make_index_sequence<R>{});
  }
  static bool hasShape(const ArrayN<T, R>& a, const ResultShape& s) {
    for (std::size_t d = 0; d < R; ++d)
      if (a.extent(d) != s[d]) return false;
    return true;
  }
  static std::span<T> storage(ArrayN<T, R>& a) { return a.storage(); }
  static std::span<const T> storage(const ArrayN<T, R>& a) { return a.storage(); }
};

// Number of elements of a shape for an array of the given rank.
std::size_t ResultElementCount(const ResultShape& shape, std::size_t rank);

// ---- Blocks 1 and 2 item by item --------------------------------------

// Items 2 to 37 of the file: calls f(member, shape) for one item.
template <typename F>
void WithResultItem(int item, const ResultCounts& c, F&& f) {
  const std::size_t n = c.Steps, sc = c.S + c.C;
  switch (item) {
    case 2: return f(&LaunchResults::StepBlockOn, ResultShape{n, c.B + 1});
    case 3: return f(&LaunchResults::BlockMarks, ResultShape{c.B + 1});
    case 4: return f(&LaunchResults::StepFixOn, ResultShape{n, c.S + 1});
    case 5: return f(&LaunchResults::FixSupportNames, ResultShape{c.S + 1});
    case 6: return f(&LaunchResults::StepFixHeights, ResultShape{n, c.S + 1});
    case 7: return f(&LaunchResults::StepMoveOn, ResultShape{n, c.C + 1});
    case 8: return f(&LaunchResults::MoveSupportNames, ResultShape{c.C + 1});
    case 9: return f(&LaunchResults::StepMoveHeights, ResultShape{n, c.C + 1});
    case 10: return f(&LaunchResults::StepSupportSpares1, ResultShape{n, 3 * sc + 1});
    case 11: return f(&LaunchResults::StepSupportSpares2, ResultShape{n, 3 * sc + 1});
    case 12: return f(&LaunchResults::StepWeightOn, ResultShape{n, c.W + 1});
    case 13: return f(&LaunchResults::WeightNames, ResultShape{c.W + 1});
    case 14: return f(&LaunchResults::StepData, ResultShape{n});
    case 15: return f(&LaunchResults::StepTipGaps, ResultShape{n});
    case 16: return f(&LaunchResults::StepElemCounts, ResultShape{n});
    case 17: return f(&LaunchResults::StepPointLoadCounts, ResultShape{n});
    case 18: return f(&LaunchResults::StepSupportCounts, ResultShape{n});
    case 19: return f(&LaunchResults::StepElems, ResultShape{n, c.E() + 1});
    case 20: return f(&LaunchResults::StepElemShapes, ResultShape{n, c.E() + 1});
    case 21: return f(&LaunchResults::StepPointLoads, ResultShape{n, c.M + c.W + 2});
    case 22: return f(&LaunchResults::StepSupports, ResultShape{n, sc + 1});
    case 23: return f(&LaunchResults::TurnStepData, ResultShape{n});
    case 24: return f(&LaunchResults::StepNodeDisps, ResultShape{n, c.E() + 2});
    case 25: return f(&LaunchResults::StepNodeBaseHeights, ResultShape{n, c.E() + 2});
    case 26: return f(&LaunchResults::StepNodeHeights, ResultShape{n, c.E() + 2});
    case 27: return f(&LaunchResults::StepElemForces, ResultShape{n, c.E() + 1});
    case 28: return f(&LaunchResults::StepReacts, ResultShape{n, sc + 1});
    case 29: return f(&LaunchResults::ReactShowFlags, ResultShape{sc + 1});
    case 30: return f(&LaunchResults::StepReactData, ResultShape{n, sc + 1});
    case 31: return f(&LaunchResults::TipReachData, ResultShape{c.S + 1});
    case 32: return f(&LaunchResults::TipHeightData, ResultShape{n, 3});
    case 33: return f(&LaunchResults::MaxForceSect, ResultShape{c.Sections + 1, 4});
    case 34: return f(&LaunchResults::MaxForceBlock, ResultShape{c.B + 1, 3});
    case 35: return f(&LaunchResults::MaxForceNode, ResultShape{c.M + 1, 4});
    case 36: return f(&LaunchResults::MaxForcePanel, ResultShape{c.Mains + 1, 11, 4});
    case 37: return f(&LaunchResults::TurnForceData, ResultShape{n});
    default: return;
  }
}

// Whether an item of blocks 1 and 2 is in the file for these counts.
bool ResultItemPresent(int item, const ResultCounts& c);

template <typename V>
void VisitResultItems(V& v, const ResultCounts& c, int first, int last) {
  for (int item = first; item <= last; ++item) {
    if (!ResultItemPresent(item, c)) continue;
    WithResultItem(item, c,
                   [&v](auto member, const ResultShape& shape) { v.array(member, shape); });
  }
}

// Block 1: the step model (items 2 to 23).
template <typename V>
void VisitStepModelBlock(V& v, const ResultCounts& c) {
  VisitResultItems(v, c, 2, 23);
}

// Block 2: section forces, tip heights, envelopes (items 24 to 37).
template <typename V>
void VisitForceBlock(V& v, const ResultCounts& c) {
  VisitResultItems(v, c, 24, 37);
}

// ---- Block 3, section check -------------------------------------------

// withSpares: the file carries items 38 to 40 (from version 6 on).
template <typename V>
void VisitSectionBlock(V& v, const ResultCounts& c, bool withSpares) {
  if (withSpares) {
    const Long spare = v.count(&SectionResults::SpareResultCount);
    if (c.Steps > 1 && spare > 0) {
      v.array(&SectionResults::SpareStepValues, ResultShape{c.Steps});
      v.array(&SectionResults::SpareResults,
              ResultShape{c.Steps, static_cast<std::size_t>(spare) + 1});
    }
  }
  const ResultShape sect{2, c.Sections, 3}, block{2, c.B, 2}, node{2, c.M, 3};
  const ResultShape panel{2, c.Mains, 10, 3};
  v.array(&SectionResults::SectResultSect, sect);
  v.array(&SectionResults::SectResultBlock, block);
  v.array(&SectionResults::SectResultNode, node);
  if (c.Mains > 0) v.array(&SectionResults::SectResultPanel, panel);
  v.array(&SectionResults::ResistSect, sect);
  v.array(&SectionResults::ResistBlock, block);
  v.array(&SectionResults::ResistNode, node);
  if (c.Mains > 0) v.array(&SectionResults::ResistPanel, panel);

  using Line = std::pair<Long SectionResults::*, std::vector<ResistFigPoint> SectionResults::*>;
  static constexpr std::array<Line, 10> lines{{
      {&SectionResults::ResistFigMmaxCount, &SectionResults::ResistFigMmax},
      {&SectionResults::ResistFigMminCount, &SectionResults::ResistFigMmin},
      {&SectionResults::ResistFigSmaxCount, &SectionResults::ResistFigSmax},
      {&SectionResults::ResistFigSminCount, &SectionResults::ResistFigSmin},
      {&SectionResults::ResistFigRmaxCount, &SectionResults::ResistFigRmax},
      {&SectionResults::ResistFigMmaxReinfCount, &SectionResults::ResistFigMmaxReinf},
      {&SectionResults::ResistFigMminReinfCount, &SectionResults::ResistFigMminReinf},
      {&SectionResults::ResistFigSmaxReinfCount, &SectionResults::ResistFigSmaxReinf},
      {&SectionResults::ResistFigSminReinfCount, &SectionResults::ResistFigSminReinf},
      {&SectionResults::ResistFigRmaxReinfCount, &SectionResults::ResistFigRmaxReinf},
  }};
  std::array<Long, 10> counts{};
  for (std::size_t i = 0; i < lines.size(); ++i) counts[i] = v.count(lines[i].first);
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (counts[i] > 0) v.list(lines[i].second, static_cast<std::size_t>(counts[i]));
}

// ---- Block 4, web check -----------------------------------------------

// Items 51 to 55; afterReinforcement is the byte of item 55 (the writer's
// CalcDone(5)). Returns the value of that byte as written or read. The guide
// results (items 56 and 57) follow separately.
template <typename V>
Byte VisitWebBlock(V& v, const ResultCounts& c, Byte afterReinforcement) {
  const ResultShape web{2, 2, c.V};
  if (c.V > 0) {
    v.array(&WebResults::WebResultDetail, web);
    v.array(&WebResults::WebResultSum, web);
    v.blank(&WebResults::WebResultGuide, web);
  }
  const Long orders = v.count(&WebResults::WebOrderCount);
  if (orders > 0) v.list(&WebResults::WebOrderLog, static_cast<std::size_t>(orders));
  return v.flag(afterReinforcement);
}

// Item 57, which follows the byte of item 56 while WebGuideOn is 1.
template <typename V>
void VisitWebGuide(V& v, const ResultCounts& c) {
  if (c.V > 0) v.array(&WebResults::WebResultGuide, ResultShape{2, 2, c.V});
}

}  // namespace girvane
