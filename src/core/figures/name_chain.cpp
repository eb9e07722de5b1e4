#include "figures/name_chain.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "model/utf8_characters.h"

namespace girvane {

namespace {

constexpr int MinCharactersALine = 2;

// One way a name can stand, and what it costs: the rows it lies from its
// own place, and its extra lines, which count as rows; a whole line before
// a broken one at the same cost.
struct Choice {
  PlacedText placed;
  std::vector<PageBox> boxes;
  int cost = 0;
};

// A name cut at its front costs more than any whole place of all the
// names, twice as much where it stands whole nowhere else on the page, and
// one left without a place here more than any cut.
constexpr int Cut = 1 << 12;
constexpr int Unplaced = 1 << 20;

int CostOf(int rank, int lines) {
  return 16 * (rank + lines - 1) + (lines - 1);
}

bool Apart(const Choice& a, const Choice& b, double gap) {
  for (const PageBox& p : a.boxes)
    for (const PageBox& q : b.boxes)
      if (TextOnText(p, q, gap) || TextOnText(q, p, gap)) return false;
  return true;
}

// The places of a name in its rows: centred on its mark, then beginning
// or ending there.
std::vector<TextSpot> SpotsOf(const ChainName& name, const ChainRows& rows) {
  std::vector<TextSpot> spots;
  if (rows.own.empty()) return spots;
  for (int align : {AlignCentre, AlignStart, AlignEnd}) {
    const int extra = align != AlignCentre;
    for (double y : rows.own) spots.push_back({name.x, y, align, extra});
    for (int row = 1; row < rows.rows; ++row)
      spots.push_back({name.x, rows.own.back() - row * rows.step, align, row + extra});
  }
  return spots;
}

// The places of a name that lie clear of everything drawn, within bounds,
// whole or, dearer, cut at its front; the last choice leaves it for later.
// A name is broken into lines only where each keeps a few characters.
std::vector<Choice> ChoicesOf(const Canvas& draw, FreeRoom& room, const ChainName& name,
                              const ChainRows& rows) {
  std::vector<Choice> choices;
  const std::vector<TextSpot> spots = SpotsOf(name, rows);
  auto placed = [&](std::vector<std::string> lines, const TextSpot& spot, int cost) {
    if (!name.below.empty()) lines.push_back(name.below);
    Choice choice{{std::move(lines), spot, rows.step}, {}, cost};
    choice.boxes = PlacedBoxes(draw, choice.placed);
    return room.clear(choice.boxes, rows.gap) ? std::optional<Choice>(std::move(choice))
                                              : std::nullopt;
  };
  const int characters = static_cast<int>(Utf8Characters(name.name).size());
  for (int lines = 1;
       lines <= rows.maxLines && (lines == 1 || characters >= MinCharactersALine * lines);
       ++lines) {
    const std::vector<std::string> broken = WrapIntoLines(draw, name.name, lines);
    if (static_cast<int>(broken.size()) != lines) continue;
    for (const TextSpot& spot : spots)
      if (auto choice = placed(broken, spot, CostOf(spot.rank, lines)))
        choices.push_back(std::move(*choice));
  }
  // Cut at its front, as much of its end as each place holds; a shorter
  // end fits wherever a longer one does.
  for (const TextSpot& spot : spots) {
    auto fits = [&](std::size_t keep) {
      return placed({CutAtFront(name.name, keep)}, spot,
                    (name.wholeElsewhere ? Cut : 2 * Cut) + CostOf(spot.rank, 1) + characters -
                        static_cast<int>(keep));
    };
    std::optional<Choice> longest;
    std::size_t low = 1, high = characters > 1 ? static_cast<std::size_t>(characters) - 1 : 0;
    while (low <= high) {
      const std::size_t keep = (low + high) / 2;
      if (auto choice = fits(keep)) {
        longest = std::move(choice);
        low = keep + 1;
      } else {
        high = keep - 1;
      }
    }
    if (longest) choices.push_back(std::move(*longest));
  }
  std::stable_sort(choices.begin(), choices.end(),
                   [](const Choice& a, const Choice& b) { return a.cost < b.cost; });
  choices.push_back({{}, {}, Unplaced});
  return choices;
}

// Whether a name was drawn whole: its first line begins it, where a cut
// one begins with "…" and its end.
bool StandsWhole(const ChainName& name, const PlacedText& placed) {
  return !placed.lines.empty() && name.name.rfind(placed.lines.front(), 0) == 0;
}

}  // namespace

std::vector<bool> PlaceNameChain(Canvas& draw, FreeRoom& room, const std::vector<ChainName>& given,
                                 const ChainRows& rows) {
  const std::size_t n = given.size();
  std::vector<std::size_t> order(n);
  for (std::size_t j = 0; j < n; ++j) order[j] = j;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return given[a].x < given[b].x; });
  std::vector<ChainName> names;
  for (std::size_t j : order) names.push_back(given[j]);
  std::vector<bool> stood(n, false);
  auto drawName = [&](std::size_t j, const PlacedText& placed) {
    DrawPlaced(draw, placed);
    stood[order[j]] = StandsWhole(names[j], placed);
  };
  const double gap = rows.gap;
  auto between = [&](std::size_t j) {
    PageBox box = rows.page;
    if (!rows.betweenNeighbours) return box;
    if (j > 0) box.left = std::max(box.left, names[j - 1].x + gap);
    if (j + 1 < n) box.right = std::min(box.right, names[j + 1].x - gap);
    return box;
  };

  // Each name between its neighbours' marks can meet only its neighbours:
  // the cheapest choices for all of them follow from the cheapest for the
  // names left of each, name by name. Names free to reach further are
  // chosen so as well, and each is checked again as it is drawn.
  std::vector<std::vector<Choice>> choices(n);
  for (std::size_t j = 0; j < n; ++j) {
    room.setBounds(between(j));
    if (names[j].name.empty() && !rows.own.empty()) {
      // Drawn all the same, as the figure draws an empty name.
      std::vector<std::string> lines{""};
      if (!names[j].below.empty()) lines.push_back(names[j].below);
      Choice own{{lines, {names[j].x, rows.own.front(), AlignCentre, 0}, rows.step}, {}, 0};
      own.boxes = PlacedBoxes(draw, own.placed);
      choices[j].push_back(std::move(own));
      continue;
    }
    choices[j] = ChoicesOf(draw, room, names[j], rows);
  }
  std::vector<std::vector<long long>> total(n);
  std::vector<std::vector<std::size_t>> from(n);
  for (std::size_t j = 0; j < n; ++j) {
    total[j].assign(choices[j].size(), std::numeric_limits<long long>::max());
    from[j].assign(choices[j].size(), 0);
    for (std::size_t c = 0; c < choices[j].size(); ++c) {
      if (j == 0) {
        total[j][c] = choices[j][c].cost;
        continue;
      }
      for (std::size_t p = 0; p < choices[j - 1].size(); ++p) {
        if (total[j - 1][p] == std::numeric_limits<long long>::max()) continue;
        if (!Apart(choices[j - 1][p], choices[j][c], gap)) continue;
        const long long sum = total[j - 1][p] + choices[j][c].cost;
        if (sum < total[j][c]) {
          total[j][c] = sum;
          from[j][c] = p;
        }
      }
    }
  }
  std::vector<std::size_t> chosen(n, 0);
  if (n > 0) {
    chosen[n - 1] = static_cast<std::size_t>(
        std::min_element(total[n - 1].begin(), total[n - 1].end()) - total[n - 1].begin());
    for (std::size_t j = n - 1; j > 0; --j) chosen[j - 1] = from[j][chosen[j]];
  }
  std::vector<std::size_t> later;
  for (std::size_t j = 0; j < n; ++j) {
    const Choice& choice = choices[j][chosen[j]];
    room.setBounds(between(j));
    // A name cut here waits until the whole names are drawn: the room they
    // leave may hold it whole a little along its rows.
    if (choice.cost >= Cut || !room.clear(choice.boxes, gap)) {
      later.push_back(j);
      continue;
    }
    drawName(j, choice.placed);
  }
  // Of these, the names standing whole nowhere else on the page look for
  // their room first: a name already whole elsewhere is the one left cut.
  std::stable_partition(later.begin(), later.end(),
                        [&](std::size_t j) { return !names[j].wholeElsewhere; });
  // The names with no place beside their neighbours' choices take what the
  // room they left holds: the name with its line below, or the two apart,
  // at their places or shifted along the rows; where it holds none, the
  // name cut to the least at its own place.
  // A name moved along its rows keeps off the places of the cut names still
  // to come, which their neighbours left them, unless each of those finds
  // another place beside it.
  std::vector<double> marks;
  for (const ChainName& name : names) marks.push_back(name.x);
  marks = MarksInOrder(std::move(marks));
  auto farther = [&](std::size_t j) { return NearestTo(rows.farther, marks, names[j].x); };
  auto keepsOffLater = [&](std::size_t from, const PlacedText& placed) {
    const Choice moved{placed, PlacedBoxes(draw, placed), 0};
    const std::vector<PageBox> kept = room.keptClear();
    std::vector<PageBox> keep = kept;
    keep.insert(keep.end(), moved.boxes.begin(), moved.boxes.end());
    room.keepClear(keep);
    bool off = true;
    for (std::size_t k = from + 1; off && k < later.size(); ++k) {
      const Choice& waiting = choices[later[k]][chosen[later[k]]];
      if (waiting.cost < Cut || waiting.cost == Unplaced || Apart(moved, waiting, gap)) continue;
      const ChainName& other = names[later[k]];
      room.setBounds(between(later[k]));
      off = FindNameClear(draw, room, other.name, SpotsOf(other, rows), rows.step, rows.maxLines,
                          gap, farther(later[k]), other.below)
                .has_value();
    }
    room.keepClear(kept);
    room.setBounds(between(later[from]));
    return off;
  };
  for (std::size_t i = 0; i < later.size(); ++i) {
    const std::size_t j = later[i];
    room.setBounds(between(j));
    const ChainName& name = names[j];
    const std::vector<TextSpot> spots = SpotsOf(name, rows);
    // Whole along its rows, else cut where it was to stand cut, where the
    // names drawn since left that clear.
    const Choice& choice = choices[j][chosen[j]];
    if (choice.cost >= Cut && choice.cost != Unplaced) {
      if (auto whole = FindFartherPlace(draw, room, name.name, spots, rows.step, rows.maxLines, gap,
                                        farther(j), name.below);
          whole && keepsOffLater(i, *whole)) {
        drawName(j, *whole);
        continue;
      }
      if (room.clear(choice.boxes, gap)) {
        drawName(j, choice.placed);
        continue;
      }
    }
    if (auto together = FindNameClear(draw, room, name.name, spots, rows.step, rows.maxLines, gap,
                                      farther(j), name.below)) {
      drawName(j, *together);
      continue;
    }
    // No room beside its neighbours: a copy of a name whole elsewhere adds
    // nothing and is left out; another takes the rows further on, and is
    // lost where they hold not even its shortest end, rather than drawn
    // over another text. Its line below takes a place of its own.
    if (!name.wholeElsewhere) {
      if (auto placed = PlaceNameClear(draw, room, name.name, spots, rows.step, rows.maxLines, gap,
                                       farther(j)))
        stood[order[j]] = StandsWhole(name, *placed);
    }
    if (!name.below.empty())
      PlaceTextClear(draw, room, name.below, spots, rows.step, 1, gap, farther(j));
  }
  room.setBounds(rows.page);
  return stood;
}

}  // namespace girvane
