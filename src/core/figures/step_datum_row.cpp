#include "figures/step_datum_row.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "model/utf8_characters.h"

namespace girvane {

namespace {

constexpr int Rows = 3;
constexpr int MaxLines = 2;
constexpr int MinCharactersALine = 2;

// One way a name can stand, and what it costs: the rows it lies from its
// own place, and its extra lines, which count as rows; a whole line before
// a broken one at the same cost.
struct Choice {
  PlacedText placed;
  std::vector<PageBox> boxes;
  int cost = 0;
};

// A name left without a place of its own here costs more than any whole
// place of all the names.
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

// The places of a name in its rows: centred on its line, then beginning
// or ending there.
std::vector<TextSpot> SpotsOf(const DatumRowName& name, std::span<const double> ownRows,
                              double step, int align) {
  std::vector<TextSpot> spots;
  const int extra = align != AlignCentre;
  for (double y : ownRows) spots.push_back({name.x, y, align, extra});
  for (int row = 1; row < Rows && !ownRows.empty(); ++row)
    spots.push_back({name.x, ownRows.back() - row * step, align, row + extra});
  return spots;
}

// The places of a name that lie clear of everything drawn, within bounds;
// the last choice leaves it for later. A name is broken into lines only
// where each keeps a few characters.
std::vector<Choice> ChoicesOf(const Canvas& draw, FreeRoom& room, const DatumRowName& name,
                              std::span<const double> ownRows, double step, double gap) {
  std::vector<Choice> choices;
  std::vector<TextSpot> spots;
  for (int align : {AlignCentre, AlignStart, AlignEnd})
    for (const TextSpot& spot : SpotsOf(name, ownRows, step, align)) spots.push_back(spot);
  const int characters = static_cast<int>(Utf8Characters(name.name).size());
  for (int lines = 1; lines <= MaxLines && characters >= MinCharactersALine * lines; ++lines) {
    const std::vector<std::string> broken = WrapIntoLines(draw, name.name, lines);
    if (static_cast<int>(broken.size()) != lines) continue;
    for (const TextSpot& spot : spots) {
      Choice choice{{broken, spot, step}, {}, CostOf(spot.rank, lines)};
      choice.boxes = PlacedBoxes(draw, choice.placed);
      if (room.clear(choice.boxes, gap)) choices.push_back(std::move(choice));
    }
  }
  std::stable_sort(choices.begin(), choices.end(),
                   [](const Choice& a, const Choice& b) { return a.cost < b.cost; });
  choices.push_back({{}, {}, Unplaced});
  return choices;
}

}  // namespace

void PlaceDatumRowNames(Canvas& draw, FreeRoom& room, const std::vector<DatumRowName>& given,
                        std::span<const double> ownRows, double step, double gap,
                        const PageBox& page) {
  std::vector<DatumRowName> names = given;
  std::stable_sort(names.begin(), names.end(),
                   [](const DatumRowName& a, const DatumRowName& b) { return a.x < b.x; });
  const std::size_t n = names.size();
  auto between = [&](std::size_t j) {
    PageBox box = page;
    if (j > 0) box.left = std::max(box.left, names[j - 1].x + gap);
    if (j + 1 < n) box.right = std::min(box.right, names[j + 1].x - gap);
    return box;
  };

  // Each name between its neighbours' lines can meet only its neighbours:
  // the cheapest choices for all of them follow from the cheapest for the
  // names left of each, name by name.
  std::vector<std::vector<Choice>> choices(n);
  for (std::size_t j = 0; j < n; ++j) {
    if (names[j].name.empty()) {
      choices[j].push_back({{{""}, {names[j].x, ownRows.front(), AlignCentre, 0}, step}, {}, 0});
      continue;
    }
    room.setBounds(between(j));
    choices[j] = ChoicesOf(draw, room, names[j], ownRows, step, gap);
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
    if (choice.cost == Unplaced) {
      later.push_back(j);
      continue;
    }
    DrawPlaced(draw, choice.placed);
  }
  // The names with no whole place, cut to the room their neighbours left.
  for (std::size_t j : later) {
    room.setBounds(between(j));
    const std::vector<TextSpot> spots = SpotsOf(names[j], ownRows, step, AlignCentre);
    PlaceName(draw, room, names[j].name, spots, step, 1, gap);
  }
  room.clearBounds();
}

}  // namespace girvane
