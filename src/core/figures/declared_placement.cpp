#include "figures/declared_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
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

// The first clear one of the spots, in their order, for a text broken into
// these lines: a figure may offer a text packed along its rows very many.
std::optional<PlacedText> Packed(const Canvas& draw, const FreeRoom& room,
                                 const std::vector<std::string>& lines,
                                 std::span<const TextSpot> spots, double step, double gap) {
  std::vector<TextMeasure> measures;
  for (const std::string& line : lines) measures.push_back(MeasureText(draw, line));
  std::vector<PageBox> boxes;
  for (const TextSpot& spot : spots) {
    MeasuredBoxes(measures, spot, step, boxes);
    if (room.clear(boxes, gap)) return PlacedText{lines, spot, step};
  }
  return std::nullopt;
}

// The first clear one of the places of a text drawn turned, in the order
// given, its own before its further ones.
DeclaredOutcome FindTurned(const FreeRoom& room, const DeclaredText& text, double step,
                           double gap) {
  for (const bool further : {false, true})
    for (const TextSpot& spot : further ? text.further : text.places)
      if (room.clear(text.turnedBoxes(spot), gap))
        return {further ? Placement::Further : Placement::Own, PlacedText{{text.text}, spot, step}};
  return {text.mayLeaveOut ? Placement::LeftOut : Placement::Lost, std::nullopt};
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
  if (given != nullptr && !given->broken.empty())
    return Packed(draw, in, given->broken, spots, step, gap);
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
  if (text.turnedBoxes) return FindTurned(room, text, step, gap);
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
    if (text.turnedBoxes) {
      settle(i, FindTurned(room, text, step, gap));
      continue;
    }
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

namespace {

// The most tries the search of places apart spends on one stretch of
// texts before it places them in turn: enough for the runs of a figure's
// chains, bounded for one crowded past any choice.
constexpr std::size_t MostTriesApart = 20000;

// A text of the search of places apart: its box at each of its own places
// and whether the box is clear of what is drawn.
struct ApartText {
  std::vector<PageBox> boxes;
  std::vector<bool> clear;
  bool clearSomewhere = false;
  double left = HUGE_VAL, right = -HUGE_VAL;
};

bool Apart(const PageBox& a, const PageBox& b, double gap) {
  // Most of the texts a text is asked against lie well away along its row
  // or in another: told at once.
  if (a.left > b.right + gap || b.left > a.right + gap || a.bottom >= b.top || b.bottom >= a.top)
    return true;
  return !TextOnText(a, b, gap) && !TextOnText(b, a, gap);
}

// The place of each text of a stretch, each clear and apart from the
// others placed: each its first such place, going back to change an
// earlier one where a later one finds none. A text clear nowhere has no
// place, and the others need not keep clear of it. None when there is no
// such choice, or when the tries run out first.
std::optional<std::vector<std::size_t>> ChoosePlacesApart(std::span<const ApartText> texts,
                                                          double gap) {
  // Where the texts go left to right, those before one that lie a gap or
  // more short of its places all along are not asked: how far right the
  // texts up to each reach.
  const bool leftToRight =
      std::is_sorted(texts.begin(), texts.end(),
                     [](const ApartText& a, const ApartText& b) { return a.left < b.left; });
  std::vector<double> reach(texts.size());
  for (std::size_t j = 0; j < texts.size(); ++j)
    reach[j] = std::max(j > 0 ? reach[j - 1] : -HUGE_VAL, texts[j].right);
  std::vector<std::size_t> chosen(texts.size(), 0);
  std::size_t tries = 0;
  std::size_t i = 0;
  while (i < texts.size()) {
    const ApartText& text = texts[i];
    bool placed = false;
    if (!text.clearSomewhere) {
      placed = chosen[i] == 0;
    } else {
      for (; chosen[i] < text.boxes.size(); ++chosen[i]) {
        if (++tries > MostTriesApart) return std::nullopt;
        if (!text.clear[chosen[i]]) continue;
        const PageBox& box = text.boxes[chosen[i]];
        bool apart = true;
        for (std::size_t j = i; j-- > 0 && apart;) {
          if (leftToRight && reach[j] + gap < text.left) break;
          apart = !texts[j].clearSomewhere || Apart(box, texts[j].boxes[chosen[j]], gap);
        }
        if (apart) {
          placed = true;
          break;
        }
      }
    }
    if (placed) {
      ++i;
      continue;
    }
    // None left for this one: the one before takes its next place.
    chosen[i] = 0;
    if (i == 0) return std::nullopt;
    --i;
    ++chosen[i];
  }
  return chosen;
}

// The texts in stretches that cannot meet: a stretch ends where the next
// text begins a gap or more past every place of the texts before it. One
// stretch where the texts do not go left to right.
std::vector<std::pair<std::size_t, std::size_t>> StretchesApart(std::span<const ApartText> texts,
                                                                double gap) {
  std::vector<std::pair<std::size_t, std::size_t>> stretches;
  const bool leftToRight =
      std::is_sorted(texts.begin(), texts.end(),
                     [](const ApartText& a, const ApartText& b) { return a.left < b.left; });
  std::size_t from = 0;
  double reach = -HUGE_VAL;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (leftToRight && i > from && texts[i].left >= reach + gap) {
      stretches.push_back({from, i});
      from = i;
    }
    reach = std::max(reach, texts[i].right);
  }
  if (from < texts.size()) stretches.push_back({from, texts.size()});
  return stretches;
}

// The texts with these numbers, in their order, as PlaceDeclared places
// them: the outcome of each into outcomes, at its number.
void PlaceNumbered(Canvas& draw, const FreeRoom& room, std::span<const DeclaredText> texts,
                   std::span<const std::size_t> numbers, double step, double gap,
                   std::vector<DeclaredOutcome>& outcomes) {
  std::vector<DeclaredText> ordered;
  for (std::size_t i : numbers) ordered.push_back(texts[i]);
  std::vector<DeclaredOutcome> placed = PlaceDeclared(draw, room, ordered, step, gap);
  for (std::size_t k = 0; k < numbers.size(); ++k) outcomes[numbers[k]] = std::move(placed[k]);
}

}  // namespace

std::vector<DeclaredOutcome> PlaceDeclaredApart(Canvas& draw, const FreeRoom& room,
                                                std::span<const DeclaredText> texts, double step,
                                                double gap) {
  std::vector<ApartText> apart(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ApartText& text = apart[i];
    for (const TextSpot& spot : texts[i].places) {
      text.boxes.push_back(TextBoxAt(draw, spot.x, spot.y, spot.align, texts[i].text));
      text.clear.push_back(room.clear(text.boxes.back(), gap));
      text.clearSomewhere = text.clearSomewhere || text.clear.back();
      text.left = std::min(text.left, text.boxes.back().left);
      text.right = std::max(text.right, text.boxes.back().right);
    }
  }
  std::vector<DeclaredOutcome> outcomes(texts.size());
  for (const auto& [from, to] : StretchesApart(apart, gap)) {
    const std::span<const ApartText> stretch(apart.data() + from, to - from);
    if (const auto chosen = ChoosePlacesApart(stretch, gap)) {
      for (std::size_t k = 0; k < stretch.size(); ++k) {
        const DeclaredText& text = texts[from + k];
        DeclaredOutcome& outcome = outcomes[from + k];
        if (!stretch[k].clearSomewhere) {
          outcome = NoPlace(text);
          continue;
        }
        outcome = {Placement::Own, PlacedText{{text.text}, text.places[(*chosen)[k]], step}};
        DrawPlaced(draw, *outcome.at);
      }
      continue;
    }
    std::vector<std::size_t> numbers;
    for (std::size_t i = from; i < to; ++i) numbers.push_back(i);
    PlaceNumbered(draw, room, texts, numbers, step, gap, outcomes);
  }
  return outcomes;
}

std::vector<DeclaredOutcome> PlaceDeclaredInOrders(Canvas& draw, const FreeRoom& room,
                                                   std::span<const DeclaredText> texts,
                                                   std::span<const std::vector<std::size_t>> orders,
                                                   double step, double gap) {
  std::vector<DeclaredOutcome> best(texts.size());
  if (orders.empty()) return best;
  // Each order from what is drawn before, over a copy of the room, so that
  // the room the figure goes on with sees the drawing kept as it grew from
  // there.
  // (The room before is asked nothing itself: what it has seen stays what
  // was drawn before.)
  const Canvas before = draw;
  const FreeRoom roomBefore = room;
  PlaceNumbered(draw, roomBefore.over(draw), texts, orders.front(), step, gap, best);
  std::size_t fewestOff = texts.size() - CountPlaced(best, Placement::Own);
  std::size_t fewestCut = CountCut(texts, best);
  for (std::size_t k = 1; k < orders.size() && fewestCut > 0; ++k) {
    Canvas trial = before;
    std::vector<DeclaredOutcome> outcomes(texts.size());
    PlaceNumbered(trial, roomBefore.over(trial), texts, orders[k], step, gap, outcomes);
    const std::size_t off = texts.size() - CountPlaced(outcomes, Placement::Own);
    const std::size_t cut = CountCut(texts, outcomes);
    if (off > fewestOff || cut > fewestCut || (off == fewestOff && cut == fewestCut)) continue;
    fewestOff = off;
    fewestCut = cut;
    best = std::move(outcomes);
    draw = std::move(trial);
  }
  return best;
}

std::size_t CountCut(std::span<const DeclaredText> texts,
                     std::span<const DeclaredOutcome> outcomes) {
  const std::string_view cut = "\xE2\x80\xA6";
  std::size_t count = 0;
  for (std::size_t i = 0; i < outcomes.size() && i < texts.size(); ++i) {
    const std::optional<PlacedText>& at = outcomes[i].at;
    if (at && !at->lines.empty() && at->lines.front().starts_with(cut) &&
        !texts[i].text.starts_with(cut))
      ++count;
  }
  return count;
}

std::size_t CountPlaced(std::span<const DeclaredOutcome> outcomes, Placement placement) {
  return static_cast<std::size_t>(std::count_if(
      outcomes.begin(), outcomes.end(),
      [&](const DeclaredOutcome& outcome) { return outcome.placement == placement; }));
}

}  // namespace girvane
