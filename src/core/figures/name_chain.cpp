#include "figures/name_chain.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "figures/declared_placement.h"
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

// The names of a chain in order of their marks, and the place of each
// in the order given.
struct MarksOrder {
  std::vector<ChainName> names;
  std::vector<std::size_t> given;
};

MarksOrder InOrderOfMarks(const std::vector<ChainName>& given) {
  MarksOrder order;
  for (std::size_t j = 0; j < given.size(); ++j) order.given.push_back(j);
  std::stable_sort(order.given.begin(), order.given.end(),
                   [&](std::size_t a, std::size_t b) { return given[a].x < given[b].x; });
  for (std::size_t j : order.given) order.names.push_back(given[j]);
  return order;
}

// The cheapest choices for all the names together: each name between its
// neighbours' marks can meet only its neighbours, so the cheapest for all
// follow from the cheapest for the names left of each, name by name.
std::vector<std::size_t> CheapestTogether(const std::vector<std::vector<Choice>>& choices,
                                          double gap) {
  const std::size_t n = choices.size();
  constexpr long long None = std::numeric_limits<long long>::max();
  std::vector<std::vector<long long>> total(n);
  std::vector<std::vector<std::size_t>> from(n);
  for (std::size_t j = 0; j < n; ++j) {
    total[j].assign(choices[j].size(), None);
    from[j].assign(choices[j].size(), 0);
    for (std::size_t c = 0; c < choices[j].size(); ++c) {
      if (j == 0) {
        total[j][c] = choices[j][c].cost;
        continue;
      }
      for (std::size_t p = 0; p < choices[j - 1].size(); ++p) {
        if (total[j - 1][p] == None || !Apart(choices[j - 1][p], choices[j][c], gap)) continue;
        const long long sum = total[j - 1][p] + choices[j][c].cost;
        if (sum < total[j][c]) {
          total[j][c] = sum;
          from[j][c] = p;
        }
      }
    }
  }
  std::vector<std::size_t> chosen(n, 0);
  if (n == 0) return chosen;
  chosen[n - 1] = static_cast<std::size_t>(
      std::min_element(total[n - 1].begin(), total[n - 1].end()) - total[n - 1].begin());
  for (std::size_t j = n - 1; j > 0; --j) chosen[j - 1] = from[j][chosen[j]];
  return chosen;
}

// One chain of names being placed: the names in order of their marks, the
// choices of each and the one chosen for it, and which stand whole.
class ChainPlacing {
 public:
  ChainPlacing(Canvas& draw, FreeRoom& room, const std::vector<ChainName>& given,
               const ChainRows& rows)
      : draw_(draw),
        room_(room),
        rows_(rows),
        order_(InOrderOfMarks(given)),
        names_(order_.names),
        stood_(given.size(), false) {
    std::vector<double> marks;
    for (const ChainName& name : names_) marks.push_back(name.x);
    marks_ = MarksInOrder(std::move(marks));
  }

  // Names free to reach past their neighbours' marks are chosen together
  // as well, and each is checked again as it is drawn.
  void chooseTogether() {
    for (std::size_t j = 0; j < names_.size(); ++j) choices_.push_back(choicesOf(j));
    chosen_ = CheapestTogether(choices_, rows_.gap);
  }

  // Draws the names whose choice is whole and still clear; the others wait
  // until these are drawn, for the room these leave may hold them whole a
  // little along their rows. Of those waiting, the names standing whole
  // nowhere else on the page look for their room first: a name already
  // whole elsewhere is the one left cut.
  void drawChosenWhole() {
    for (std::size_t j = 0; j < names_.size(); ++j) {
      const Choice& choice = chosenOf(j);
      room_.setBounds(between(j));
      if (choice.cost >= Cut || !room_.clear(choice.boxes, rows_.gap))
        later_.push_back(j);
      else
        drawName(j, choice.placed);
    }
    std::stable_partition(later_.begin(), later_.end(),
                          [&](std::size_t j) { return !names_[j].wholeElsewhere; });
  }

  // The names with no place beside their neighbours' choices take what the
  // room they left holds: the name with its line below, or the two apart,
  // at their places or shifted along the rows; where it holds none, the
  // name cut to the least at its own place.
  void drawWaiting() {
    for (std::size_t i = 0; i < later_.size(); ++i) {
      const std::size_t j = later_[i];
      room_.setBounds(between(j));
      if (drawnWholeAlongOrCut(i) || drawnTogether(j)) continue;
      drawApartOrLeaveOut(j);
    }
    room_.setBounds(rows_.page);
  }

  std::vector<bool> stood() const { return stood_; }

 private:
  const Choice& chosenOf(std::size_t j) const { return choices_[j][chosen_[j]]; }

  void drawName(std::size_t j, const PlacedText& placed) {
    DrawPlaced(draw_, placed);
    stood_[order_.given[j]] = StandsWhole(names_[j], placed);
  }

  // The room name j may take: the page, and between its neighbours' marks
  // where the rows ask it.
  PageBox between(std::size_t j) const {
    PageBox box = rows_.page;
    if (!rows_.betweenNeighbours) return box;
    if (j > 0) box.left = std::max(box.left, names_[j - 1].x + rows_.gap);
    if (j + 1 < names_.size()) box.right = std::min(box.right, names_[j + 1].x - rows_.gap);
    return box;
  }

  Shifts farther(std::size_t j) const { return NearestTo(rows_.farther, marks_, names_[j].x); }

  // Name j with its line below at its places, shifted along its rows as
  // far as its neighbours' marks let it, as the declared search takes it:
  // whole, and where cut, cut at its front only after every whole place;
  // left out of this search where none holds it, for the chain has further
  // ways for it.
  DeclaredText declaredOf(std::size_t j, bool cut) const {
    const ChainName& name = names_[j];
    DeclaredText declared{name.name, SpotsOf(name, rows_)};
    declared.maxLines = rows_.maxLines;
    declared.shifts = farther(j);
    declared.below = name.below;
    declared.mayCut = cut;
    declared.mayLeaveOut = true;
    return declared;
  }

  // Where the declared search finds name j a clear place, nothing drawn.
  std::optional<PlacedText> findDeclared(std::size_t j, bool cut) const {
    return FindDeclared(draw_, room_, declaredOf(j, cut), rows_.step, rows_.gap).at;
  }

  std::vector<Choice> choicesOf(std::size_t j) {
    room_.setBounds(between(j));
    const ChainName& name = names_[j];
    if (!name.name.empty() || rows_.own.empty()) return ChoicesOf(draw_, room_, name, rows_);
    // Drawn all the same, as the figure draws an empty name.
    std::vector<std::string> lines{""};
    if (!name.below.empty()) lines.push_back(name.below);
    Choice own{{lines, {name.x, rows_.own.front(), AlignCentre, 0}, rows_.step}, {}, 0};
    own.boxes = PlacedBoxes(draw_, own.placed);
    return {std::move(own)};
  }

  // The waiting name later_[i] whole along its rows, else cut where it was
  // to stand cut, where the names drawn since left that clear.
  bool drawnWholeAlongOrCut(std::size_t i) {
    const std::size_t j = later_[i];
    const Choice& choice = chosenOf(j);
    if (choice.cost < Cut || choice.cost == Unplaced) return false;
    if (auto whole = findDeclared(j, false); whole && keepsOffLater(i, *whole)) {
      drawName(j, *whole);
      return true;
    }
    if (!room_.clear(choice.boxes, rows_.gap)) return false;
    drawName(j, choice.placed);
    return true;
  }

  // A name moved along its rows keeps off the places of the cut names still
  // to come, which their neighbours left them, unless each of those finds
  // another place beside it.
  bool keepsOffLater(std::size_t from, const PlacedText& placed) {
    const Choice moved{placed, PlacedBoxes(draw_, placed), 0};
    const std::vector<PageBox> kept = room_.keptClear();
    std::vector<PageBox> keep = kept;
    keep.insert(keep.end(), moved.boxes.begin(), moved.boxes.end());
    room_.keepClear(keep);
    bool off = true;
    for (std::size_t k = from + 1; off && k < later_.size(); ++k) {
      const Choice& waiting = chosenOf(later_[k]);
      if (waiting.cost < Cut || waiting.cost == Unplaced || Apart(moved, waiting, rows_.gap))
        continue;
      room_.setBounds(between(later_[k]));
      off = findDeclared(later_[k], true).has_value();
    }
    room_.keepClear(kept);
    room_.setBounds(between(later_[from]));
    return off;
  }

  // The name with its line below, whole or cut, at its places or shifted.
  bool drawnTogether(std::size_t j) {
    const DeclaredText together = declaredOf(j, true);
    const std::optional<PlacedText> placed =
        PlaceDeclared(draw_, room_, std::span(&together, 1), rows_.step, rows_.gap).front().at;
    if (placed) stood_[order_.given[j]] = StandsWhole(names_[j], *placed);
    return placed.has_value();
  }

  // No room beside its neighbours: a copy of a name whole elsewhere adds
  // nothing and is left out; another takes the rows further on, and is
  // lost where they hold not even its shortest end, rather than drawn over
  // another text. Its line below takes a place of its own.
  void drawApartOrLeaveOut(std::size_t j) {
    const ChainName& name = names_[j];
    const std::vector<TextSpot> spots = SpotsOf(name, rows_);
    DeclaredText declared{{}, spots};
    declared.rowsPast = true;
    declared.shifts = farther(j);
    if (!name.wholeElsewhere) {
      declared.text = name.name;
      declared.maxLines = rows_.maxLines;
      declared.mayCut = true;
      if (auto placed = PlaceDeclared(draw_, room_, std::span(&declared, 1), rows_.step, rows_.gap)
                            .front()
                            .at)
        stood_[order_.given[j]] = StandsWhole(name, *placed);
    }
    if (name.below.empty()) return;
    declared.text = name.below;
    declared.maxLines = 1;
    declared.mayCut = false;
    PlaceDeclared(draw_, room_, std::span(&declared, 1), rows_.step, rows_.gap);
  }

  Canvas& draw_;
  FreeRoom& room_;
  const ChainRows& rows_;
  MarksOrder order_;
  const std::vector<ChainName>& names_;
  std::vector<double> marks_;
  std::vector<std::vector<Choice>> choices_;
  std::vector<std::size_t> chosen_;
  std::vector<std::size_t> later_;
  std::vector<bool> stood_;
};

}  // namespace

std::vector<bool> PlaceNameChain(Canvas& draw, FreeRoom& room, const std::vector<ChainName>& given,
                                 const ChainRows& rows) {
  ChainPlacing chain(draw, room, given, rows);
  chain.chooseTogether();
  chain.drawChosenWhole();
  chain.drawWaiting();
  return chain.stood();
}

}  // namespace girvane
