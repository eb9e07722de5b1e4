#pragma once
// The check locations of the section check and what every section-constants
// routine shares about them: the families (sections, blocks, nodes, stiffener
// panels) with their positions, the search for the section that holds a
// position, the result and envelope records of a location position, the side
// of a force case and the code that names a location position in an error
// text.
#include <functional>
#include <string_view>

#include "model/dataset.h"
#include "model/derive_girder.h"

namespace girvane {

// Positions along the girder closer than this count as the same point.
inline constexpr Double kCheckPositionTol = 1e-5;
// Force cases Mmax, Mmin, Smax, Smin, Rmax; the sixth case is never written.
inline constexpr int kForceCaseCount = 5;
// Stiffener panels per main-girder member that the panel tables hold.
inline constexpr Long kPanelSlots = 10;

enum class CheckFamily { Section, Block, Node, Panel };

struct CheckPosition {
  CheckFamily Family = CheckFamily::Section;
  Long Location = 0;  // section, block, member, or main-girder member ordinal
  Long Panel = 0;     // panels only
  Long Position = 0;  // 0 L, 1 C, 2 R; blocks 0 L, 1 R
};

// Which positions a section holds: a left end on a boundary belongs to the
// section that begins there, a right end to the one that ends there; the span
// rule takes the earlier section, the closed rule both ends without tolerance.
enum class SectionRule { LeftEnd, RightEnd, Span, Closed };

bool SectionHolds(const SectionRecord& section, Double x, SectionRule rule);

// Index of the first section (main-girder sections only when mainOnly) that
// holds x by the rule; -1 when none does.
Long FindSection(const DataSet& ds, Double x, SectionRule rule, bool mainOnly);

// x - tol < at < x + tol with the bounds formed first.
bool NearPosition(Double x, Double at);

struct Interval {
  Double Start = 0;
  Double End = 0;
};

// Start and end of stiffener panel p of main-girder member k, accumulated
// from the member's start along the panel widths.
Interval PanelEnds(const DataSet& ds, Long k, Long p);

// Start and end of the location of a section, node or panel position.
Interval LocationEnds(const DataSet& ds, const CheckPosition& at);

SectResultRecord& ResultAt(DataSet& ds, Byte state, const CheckPosition& at);
const MaxForceRecord& EnvelopeAt(const DataSet& ds, const CheckPosition& at);

// "L", "R" or "C" for a force case whose extreme lies at x: blocks by their
// position; sections, nodes and panels by x against the location's ends.
std::string_view CaseSide(const DataSet& ds, const CheckPosition& at, Double x);

// "S2_1", "B1_0", "F4_1", "P1_2_2": family letter, location number from 1,
// the panel from 0 and the position from 0.
String CheckPositionCode(const CheckPosition& at);

// Every location position in the order of the check: sections, blocks,
// nodes, panels; locations ascending, positions ascending.
void ForEachCheckPosition(const DataSet& ds,
                          const std::function<void(const CheckPosition&)>& visit);

// True when the model arrays, the section input, the force envelopes and the
// result tables of the state are large enough for the current counts, so the
// walk stays inside them. A table made for other counts (the model edited
// after the allocation) fails here instead of being written past its end.
bool SectCheckTablesFit(const DataSet& ds, Byte state);

// The input row of side 0 (L) or 1 (R) of section j in the state.
SectCheckRecord& SectRow(DataSet& ds, Byte state, Long j, int side);

}  // namespace girvane
