#include "figures/declared_placement.h"

#include <algorithm>
#include <array>
#include <utility>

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

// One run as the search reads it, pointing into the text's places or the
// run the text gives (whose form, room and broken form it takes).
struct RunRef {
  std::span<const TextSpot> spots, rowsPastOf;
  int maxLines = 1;
  const Shifts* shifts = nullptr;
  bool cut = false;
  Placement as = Placement::Own;
  const PlaceTry* given = nullptr;
};

RunRef RefOf(const PlaceTry& run) {
  return {run.spots, run.rowsPastOf, run.maxLines, &run.shifts, run.cut, run.as, &run};
}

// The runs a text's own places, further rows and cuts make, in their order
// (see TriesOf), at most four.
struct OwnRuns {
  std::array<RunRef, 4> runs;
  std::size_t count = 0;
};

OwnRuns OwnRunsOf(const DeclaredText& text) {
  OwnRuns made;
  auto add = [&](bool further, bool cut) {
    const bool past = further && text.rowsPast;
    made.runs[made.count++] = {
        further ? std::span<const TextSpot>(text.further) : std::span<const TextSpot>(text.places),
        past ? std::span<const TextSpot>(text.places) : std::span<const TextSpot>(),
        text.maxLines,
        &text.shifts,
        cut,
        further ? Placement::Further : Placement::Own,
        nullptr};
  };
  add(false, false);
  if (text.mayLeaveOut || text.cutBeforeFurther) {
    if (text.mayCut) add(false, true);
    if (text.mayLeaveOut) return made;
  }
  add(true, false);
  if (text.mayCut) {
    if (!text.cutBeforeFurther) add(false, true);
    add(true, true);
  }
  return made;
}

// The first clear place of one run of a text's places.
std::optional<PlacedText> Run(const Canvas& draw, const FreeRoom& room, const DeclaredText& text,
                              const RunRef& run, double step, double gap) {
  const PlaceTry* given = run.given;
  const FreeRoom& in = given != nullptr && given->room != nullptr ? *given->room : room;
  if (given != nullptr && given->gap) gap = *given->gap;
  const bool made = given != nullptr && given->madeWhenReached;
  std::vector<TextSpot> joined;
  std::span<const TextSpot> spots = run.spots;
  if (made || !run.rowsPastOf.empty()) {
    joined.assign(run.spots.begin(), run.spots.end());
    if (made) {
      std::vector<TextSpot> more = given->madeWhenReached();
      if (joined.empty())
        joined = std::move(more);
      else
        joined.insert(joined.end(), more.begin(), more.end());
    }
    if (!run.rowsPastOf.empty()) {
      const std::vector<TextSpot> past = FurtherRows(in, run.rowsPastOf, step);
      joined.insert(joined.end(), past.begin(), past.end());
    }
    spots = joined;
  }
  if (spots.empty()) return std::nullopt;
  const bool formed = given != nullptr && !given->form.empty();
  const std::string& form = formed ? given->form : text.text;
  const std::string& below = formed ? given->formBelow : text.below;
  const Shifts& shifts = *run.shifts;
  if (run.cut) return FindCutClear(draw, in, form, spots, step, gap, shifts, below);
  std::optional<PlacedText> whole =
      FindFartherPlace(draw, in, form, spots, step, run.maxLines, gap, shifts, below);
  if (given != nullptr && given->orBroken) {
    std::optional<PlacedText> broken =
        FindFartherPlace(draw, in, given->head, spots, step, 1, gap, shifts, given->tail);
    if (broken && (!whole || broken->spot.rank + 1 < whole->spot.rank)) whole = std::move(broken);
  }
  return whole;
}

// A text's runs from one on, up to (not including) another, in turn.
class TextRuns {
 public:
  explicit TextRuns(const DeclaredText& text) : text_(text) {
    if (text.tries.empty()) own_ = OwnRunsOf(text);
  }
  std::size_t count() const { return text_.tries.empty() ? own_.count : text_.tries.size(); }
  RunRef at(std::size_t k) const {
    return text_.tries.empty() ? own_.runs[k] : RefOf(text_.tries[k]);
  }
  // The first run that waits for the other texts; count() where none does.
  std::size_t firstWaiting() const {
    for (std::size_t k = 0; k < text_.tries.size(); ++k)
      if (text_.tries[k].afterAll) return k;
    return count();
  }
  std::optional<DeclaredOutcome> find(const Canvas& draw, const FreeRoom& room, std::size_t from,
                                      std::size_t to, double step, double gap) const {
    for (std::size_t k = from; k < to; ++k) {
      const RunRef run = at(k);
      if (auto placed = Run(draw, room, text_, run, step, gap))
        return DeclaredOutcome{run.as, std::move(placed)};
    }
    return std::nullopt;
  }

 private:
  const DeclaredText& text_;
  OwnRuns own_;
};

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
  std::vector<PlaceTry> tries;
  const OwnRuns own = OwnRunsOf(text);
  for (std::size_t k = 0; k < own.count; ++k) {
    const RunRef& run = own.runs[k];
    PlaceTry made{{run.spots.begin(), run.spots.end()},
                  {run.rowsPastOf.begin(), run.rowsPastOf.end()}};
    made.maxLines = run.maxLines;
    made.shifts = *run.shifts;
    made.cut = run.cut;
    made.as = run.as;
    tries.push_back(std::move(made));
  }
  return tries;
}

DeclaredOutcome FindDeclared(const Canvas& draw, const FreeRoom& room, const DeclaredText& text,
                             double step, double gap) {
  if (!text.lines.empty()) return FindNote(draw, room, text, step, gap);
  const TextRuns runs(text);
  if (auto found = runs.find(draw, room, 0, runs.count(), step, gap)) return *found;
  return NoPlace(text);
}

std::vector<DeclaredOutcome> PlaceDeclared(Canvas& draw, const FreeRoom& room,
                                           std::span<const DeclaredText> texts, double step,
                                           double gap) {
  std::vector<DeclaredOutcome> outcomes(texts.size());
  auto settle = [&](std::size_t i, std::optional<DeclaredOutcome> found) {
    outcomes[i] = found ? std::move(*found) : NoPlace(texts[i]);
    if (outcomes[i].at) DrawPlaced(draw, *outcomes[i].at);
  };
  // Each text's runs up to its first that waits for the others; those
  // that find no place there go on from it once every text has had its
  // turn, in their order.
  std::vector<std::pair<std::size_t, std::size_t>> waiting;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const DeclaredText& text = texts[i];
    if (!text.lines.empty()) {
      settle(i, FindNote(draw, room, text, step, gap));
      continue;
    }
    const TextRuns runs(text);
    const std::size_t wait = runs.firstWaiting();
    std::optional<DeclaredOutcome> found = runs.find(draw, room, 0, wait, step, gap);
    if (!found && wait < runs.count()) {
      waiting.push_back({i, wait});
      continue;
    }
    settle(i, std::move(found));
  }
  for (const auto& [i, from] : waiting) {
    const TextRuns runs(texts[i]);
    settle(i, runs.find(draw, room, from, runs.count(), step, gap));
  }
  return outcomes;
}

std::size_t CountPlaced(std::span<const DeclaredOutcome> outcomes, Placement placement) {
  return static_cast<std::size_t>(std::count_if(
      outcomes.begin(), outcomes.end(),
      [&](const DeclaredOutcome& outcome) { return outcome.placement == placement; }));
}

}  // namespace girvane
