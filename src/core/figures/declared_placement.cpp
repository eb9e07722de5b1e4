#include "figures/declared_placement.h"

#include <algorithm>

namespace girvane {

namespace {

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

// The first clear place of one run of a text's places.
std::optional<PlacedText> Run(const Canvas& draw, const FreeRoom& room, const DeclaredText& text,
                              const PlaceTry& run, double step, double gap) {
  const FreeRoom& in = run.room != nullptr ? *run.room : room;
  std::vector<TextSpot> joined;
  std::span<const TextSpot> spots = run.spots;
  if (run.madeWhenReached || !run.rowsPastOf.empty()) {
    joined = run.spots;
    if (run.madeWhenReached) {
      const std::vector<TextSpot> made = run.madeWhenReached();
      joined.insert(joined.end(), made.begin(), made.end());
    }
    if (!run.rowsPastOf.empty()) {
      const std::vector<TextSpot> past = FurtherRows(in, run.rowsPastOf, step);
      joined.insert(joined.end(), past.begin(), past.end());
    }
    spots = joined;
  }
  if (spots.empty()) return std::nullopt;
  const bool formed = !run.form.empty();
  const std::string& form = formed ? run.form : text.text;
  const std::string& below = formed ? run.formBelow : text.below;
  if (run.cut) return FindCutClear(draw, in, form, spots, step, gap, run.shifts, below);
  std::optional<PlacedText> whole =
      FindFartherPlace(draw, in, form, spots, step, run.maxLines, gap, run.shifts, below);
  if (run.orBroken) {
    std::optional<PlacedText> broken =
        FindFartherPlace(draw, in, run.head, spots, step, 1, gap, run.shifts, run.tail);
    if (broken && (!whole || broken->spot.rank + 1 < whole->spot.rank)) whole = std::move(broken);
  }
  return whole;
}

// The outcome of the runs from first on up to (not including) end.
std::optional<DeclaredOutcome> RunFrom(const Canvas& draw, const FreeRoom& room,
                                       const DeclaredText& text, std::span<const PlaceTry> runs,
                                       double step, double gap) {
  for (const PlaceTry& run : runs)
    if (auto at = Run(draw, room, text, run, step, gap)) return DeclaredOutcome{run.as, at};
  return std::nullopt;
}

DeclaredOutcome NoPlace(const DeclaredText& text) {
  return {text.mayLeaveOut ? Placement::LeftOut : Placement::Lost, std::nullopt};
}

DeclaredOutcome FindNote(const Canvas& draw, const FreeRoom& room, const DeclaredText& text,
                         double step, double gap) {
  if (auto at = Note(draw, room, text, text.places, step, gap)) return {Placement::Own, at};
  if (text.mayLeaveOut) return {Placement::LeftOut, std::nullopt};
  std::vector<TextSpot> further = text.further;
  if (text.rowsPast) {
    const std::vector<TextSpot> past = FurtherRows(room, text.places, step);
    further.insert(further.end(), past.begin(), past.end());
  }
  if (auto at = Note(draw, room, text, further, step, gap)) return {Placement::Further, at};
  return {Placement::Lost, std::nullopt};
}

}  // namespace

std::vector<PlaceTry> TriesOf(const DeclaredText& text) {
  if (!text.tries.empty()) return text.tries;
  const std::vector<TextSpot> none;
  auto run = [&](const std::vector<TextSpot>& spots, bool cut, Placement as, bool past) {
    PlaceTry made{spots, past && text.rowsPast ? text.places : none};
    made.maxLines = text.maxLines;
    made.shifts = text.shifts;
    made.cut = cut;
    made.as = as;
    return made;
  };
  std::vector<PlaceTry> runs = {run(text.places, false, Placement::Own, false)};
  if (text.mayLeaveOut || text.cutBeforeFurther) {
    if (text.mayCut) runs.push_back(run(text.places, true, Placement::Own, false));
    if (text.mayLeaveOut) return runs;
  }
  runs.push_back(run(text.further, false, Placement::Further, true));
  if (text.mayCut) {
    if (!text.cutBeforeFurther) runs.push_back(run(text.places, true, Placement::Own, false));
    runs.push_back(run(text.further, true, Placement::Further, true));
  }
  return runs;
}

DeclaredOutcome FindDeclared(const Canvas& draw, const FreeRoom& room, const DeclaredText& text,
                             double step, double gap) {
  if (!text.lines.empty()) return FindNote(draw, room, text, step, gap);
  const std::vector<PlaceTry> built = text.tries.empty() ? TriesOf(text) : std::vector<PlaceTry>{};
  const std::vector<PlaceTry>& runs = text.tries.empty() ? built : text.tries;
  if (auto found = RunFrom(draw, room, text, runs, step, gap)) return *found;
  return NoPlace(text);
}

std::vector<DeclaredOutcome> PlaceDeclared(Canvas& draw, const FreeRoom& room,
                                           std::span<const DeclaredText> texts, double step,
                                           double gap) {
  std::vector<DeclaredOutcome> outcomes(texts.size());
  // Each text's runs up to its first that waits for the others; those
  // that find no place there go on from it once every text has had its
  // turn, in their order.
  std::vector<std::pair<std::size_t, std::size_t>> waiting;
  std::vector<std::vector<PlaceTry>> built(texts.size());
  auto runsOf = [&](std::size_t i) -> const std::vector<PlaceTry>& {
    if (!texts[i].tries.empty()) return texts[i].tries;
    if (built[i].empty()) built[i] = TriesOf(texts[i]);
    return built[i];
  };
  auto settle = [&](std::size_t i, std::optional<DeclaredOutcome> found) {
    outcomes[i] = found ? *found : NoPlace(texts[i]);
    if (outcomes[i].at) DrawPlaced(draw, *outcomes[i].at);
  };
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const DeclaredText& text = texts[i];
    if (!text.lines.empty()) {
      settle(i, FindNote(draw, room, text, step, gap));
      continue;
    }
    const std::vector<PlaceTry>& runs = runsOf(i);
    const auto wait =
        std::find_if(runs.begin(), runs.end(), [](const PlaceTry& run) { return run.afterAll; });
    const auto until = static_cast<std::size_t>(wait - runs.begin());
    std::optional<DeclaredOutcome> found =
        RunFrom(draw, room, text, std::span(runs.data(), until), step, gap);
    if (!found && wait != runs.end()) {
      waiting.push_back({i, until});
      continue;
    }
    settle(i, found);
  }
  for (const auto& [i, from] : waiting) {
    const std::vector<PlaceTry>& runs = runsOf(i);
    settle(i, RunFrom(draw, room, texts[i], std::span(runs).subspan(from), step, gap));
  }
  return outcomes;
}

std::size_t CountPlaced(std::span<const DeclaredOutcome> outcomes, Placement placement) {
  return static_cast<std::size_t>(std::count_if(
      outcomes.begin(), outcomes.end(),
      [&](const DeclaredOutcome& outcome) { return outcome.placement == placement; }));
}

}  // namespace girvane
