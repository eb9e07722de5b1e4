#include "figures/declared_placement.h"

#include <algorithm>

namespace girvane {

namespace {

std::optional<PlacedText> Whole(const Canvas& draw, const FreeRoom& room, const DeclaredText& text,
                                std::span<const TextSpot> spots, double step, double gap) {
  if (spots.empty()) return std::nullopt;
  return FindFartherPlace(draw, room, text.text, spots, step, text.maxLines, gap, text.shifts,
                          text.below);
}

std::optional<PlacedText> Cut(const Canvas& draw, const FreeRoom& room, const DeclaredText& text,
                              std::span<const TextSpot> spots, double step, double gap) {
  if (!text.mayCut || spots.empty()) return std::nullopt;
  return FindCutClear(draw, room, text.text, spots, step, gap, text.shifts, text.below);
}

// The first clear one of the places of a note of several lines, in the
// order given: a figure may offer a note very many.
std::optional<PlacedText> Note(const Canvas& draw, const FreeRoom& room, const DeclaredText& text,
                               std::span<const TextSpot> spots, double step, double gap) {
  for (const TextSpot& spot : spots) {
    PlacedText placed{text.lines, spot, step};
    if (room.clear(PlacedBoxes(draw, placed), gap)) return placed;
  }
  return std::nullopt;
}

std::vector<TextSpot> FurtherOf(const FreeRoom& room, const DeclaredText& text, double step) {
  std::vector<TextSpot> further = text.further;
  if (text.rowsPast) {
    const std::vector<TextSpot> past = FurtherRows(room, text.places, step);
    further.insert(further.end(), past.begin(), past.end());
  }
  return further;
}

}  // namespace

DeclaredOutcome FindDeclared(const Canvas& draw, const FreeRoom& room, const DeclaredText& text,
                             double step, double gap) {
  if (!text.lines.empty()) {
    if (auto at = Note(draw, room, text, text.places, step, gap)) return {Placement::Own, at};
    if (text.mayLeaveOut) return {Placement::LeftOut, std::nullopt};
    if (auto at = Note(draw, room, text, FurtherOf(room, text, step), step, gap))
      return {Placement::Further, at};
    return {Placement::Lost, std::nullopt};
  }
  if (auto at = Whole(draw, room, text, text.places, step, gap)) return {Placement::Own, at};
  if (text.mayLeaveOut || text.cutBeforeFurther) {
    if (auto at = Cut(draw, room, text, text.places, step, gap)) return {Placement::Own, at};
    if (text.mayLeaveOut) return {Placement::LeftOut, std::nullopt};
  }
  const std::vector<TextSpot> further = FurtherOf(room, text, step);
  if (auto at = Whole(draw, room, text, further, step, gap)) return {Placement::Further, at};
  if (!text.cutBeforeFurther)
    if (auto at = Cut(draw, room, text, text.places, step, gap)) return {Placement::Own, at};
  if (auto at = Cut(draw, room, text, further, step, gap)) return {Placement::Further, at};
  return {Placement::Lost, std::nullopt};
}

std::vector<DeclaredOutcome> PlaceDeclared(Canvas& draw, const FreeRoom& room,
                                           std::span<const DeclaredText> texts, double step,
                                           double gap) {
  std::vector<DeclaredOutcome> outcomes;
  outcomes.reserve(texts.size());
  for (const DeclaredText& text : texts) {
    outcomes.push_back(FindDeclared(draw, room, text, step, gap));
    if (outcomes.back().at) DrawPlaced(draw, *outcomes.back().at);
  }
  return outcomes;
}

std::size_t CountPlaced(std::span<const DeclaredOutcome> outcomes, Placement placement) {
  return static_cast<std::size_t>(std::count_if(
      outcomes.begin(), outcomes.end(),
      [&](const DeclaredOutcome& outcome) { return outcome.placement == placement; }));
}

}  // namespace girvane
