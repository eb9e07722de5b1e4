#include "figures/node_rows.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "draw/canvas_fingerprint.h"
#include "figures/cost_planes.h"
#include "figures/figure_common.h"
#include "figures/row_lines.h"
#include "figures/row_sweep.h"
#include "figures/text_fit.h"
#include "figures/text_place.h"

namespace girvane {

namespace {

// How many rows past its own a label may move, and into how many lines a
// name may break, before it stays where the figure puts it.
constexpr int ExtraRows = 6;
constexpr int MostLines = 8;
// Into how many lines a crowded name may break to keep within the room
// between its neighbours.
constexpr int MostNarrowLines = 20;
// How many names along the row a crowded name may reach past at most, on
// each side, when it keeps within the room its neighbours leave.
constexpr std::size_t MostReach = 8;
// How many steps of a row's height a node name with no clear place under
// its node may move along its rows, each way.
constexpr int MostShifts = 6;
// Names are repacked only where one in so many at most are still cut:
// where more are, the room for them is not there.
constexpr std::size_t MostLeftOut = 4;
// How many times farther along their rows names free to move may move when
// repacked farther along, and how many times longer that search runs: the
// room a crowded stretch of the row lacks may lie farther along.
constexpr int FartherShifts = 3;
constexpr int LongerSearch = 3;
// Names repacked farther along first search as near as they were placed
// where no more than one in so many is cut: the room the few cut lack lies
// near as a rule, and the near search, costing a small part of the farther
// one, finds it; where more are cut it seldom places them all, and the
// farther search would run after it all the same.
constexpr std::size_t NearFirstLeftOut = 8;
// How many times longer the repacking of names a strip loses runs: the
// room they lack may be had only by moving many names.
constexpr int LostNamesSearch = 2;

// A name at the band's ends would reach past the sheet when centred on its
// node: it moves in just far enough to stand whole, width wide. The sheet
// and the gap are read once: a sweep along the rows moves names in at
// every step it tries.
class MovingIn {
 public:
  explicit MovingIn(const Canvas& draw)
      : left_(draw.windowLeft()), right_(left_ + draw.windowWidth()), gap_(TextGap(draw)) {}
  double operator()(double x, double width) const {
    const double half = width / 2 + gap_;
    return 2 * half < right_ - left_ ? std::clamp(x, left_ + half, right_ - half) : x;
  }

 private:
  double left_, right_, gap_;
};

double MovedIn(const Canvas& draw, double x, double width) {
  return MovingIn(draw)(x, width);
}

// Whether boxes reach above or below the room's area: moved along their
// rows, they stay outside it, and none of the places along them is clear.
bool BeyondRows(const FreeRoom& room, std::span<const PageBox> boxes) {
  const PageBox area = room.area();
  return std::any_of(boxes.begin(), boxes.end(), [&](const PageBox& box) {
    return box.bottom < area.bottom || box.top > area.top;
  });
}

// Starts fetching what lies at from memory, to be read a little later.
inline void FetchAhead(const void* at) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(at);
#else
  static_cast<void>(at);
#endif
}

// A name broken into so many lines, and its widest line, worked out once
// for every placement that tries it, and with a memo once for every trial
// of the figure.
class NameShapes {
 public:
  NameShapes(const Canvas& draw, std::size_t names, PackingMemo* memo = nullptr)
      : draw_(&draw), memo_(memo), shapes_(names) {}
  using Shape = BrokenName;
  const Shape& of(std::size_t name, const std::string& text, int lines) {
    std::vector<std::shared_ptr<const Shape>>& shapes = shapes_[name];
    if (shapes.size() < static_cast<std::size_t>(lines)) shapes.resize(lines);
    std::shared_ptr<const Shape>& shape = shapes[static_cast<std::size_t>(lines - 1)];
    if (shape) return *shape;
    std::string key;
    if (memo_ != nullptr) {
      key = Fingerprint()
                .add(draw_->fontName())
                .add(draw_->fontSize())
                .add(draw_->twipsPerUnitX())
                .add(draw_->twipsPerUnitY())
                .add(lines)
                .add(text)
                .take();
      if ((shape = memo_->broken(key))) return *shape;
    }
    auto made = std::make_shared<Shape>(Shape{WrapIntoLines(*draw_, text, lines), 0.0, {}});
    for (const std::string& line : made->lines) {
      made->widest = std::max(made->widest, draw_->textWidth(line));
      made->measures.push_back(MeasureText(*draw_, line));
    }
    shape = made;
    if (memo_ != nullptr) memo_->keepBroken(std::move(key), shape);
    return *shape;
  }

 private:
  const Canvas* draw_;
  PackingMemo* memo_;
  std::vector<std::vector<std::shared_ptr<const Shape>>> shapes_;
};

// Where each name of a row stands whole, nullopt for a name cut.
using Wholes = std::vector<std::optional<PlacedText>>;

// A name with no clear place whole, cut at its front into the room the
// others leave, from its own row down or, where those rows hold not even
// its shortest form, beside them. Where not even so it finds room clear of
// the rest, it is left out (nullopt): a copy over another text or across a
// line spoils both; over counts it then, unless the page shows it
// elsewhere (LeftOutWithoutRoom), which loses nothing.
std::optional<PlacedText> PlaceCut(Canvas& draw, const FreeRoom& room, const RowText& label,
                                   double y, double step, int extraRows, std::size_t& over) {
  const double gap = TextGap(draw);
  const double x = MovedIn(draw, label.x, draw.textWidth(label.text));
  const std::vector<TextSpot> spots = RowSpots(x, y, AlignCentre, step, extraRows + 1);
  std::optional<PlacedText> placed = FindNameNearby(draw, room, label.text, spots, step, 1, gap);
  // Moved in by its whole width, a long name near the sheet's edge stands
  // far from its node, where its neighbours' copies were moved in to as
  // well: a copy moved in only as far as its shortest form needs may
  // still find room nearer its node.
  const double near = MovedIn(draw, label.x, draw.textWidth(CutAtFront(label.text, 1)));
  if (!placed && near != x)
    placed = FindNameNearby(draw, room, label.text,
                            RowSpots(near, y, AlignCentre, step, extraRows + 1), step, 1, gap);
  if (!placed) {
    if (!LeftOutWithoutRoom(label)) ++over;
    return std::nullopt;
  }
  DrawPlaced(draw, *placed);
  return placed;
}

// Notes in taken the row name took and how far down it reaches.
void Took(const Canvas& draw, const PlacedText& placed, int firstRow, std::size_t name,
          RowsTaken& taken) {
  const int lines = static_cast<int>(placed.lines.size());
  taken.rowOf[name] = firstRow + placed.spot.rank;
  taken.rows = std::max(taken.rows, taken.rowOf[name] + lines);
  for (const PageBox& box : PlacedBoxes(draw, placed))
    taken.bottom = std::min(taken.bottom, box.bottom);
}

// How wide a name may be: as wide as the way to the nearer of the names
// reach places away along x on either side (two such names reaching
// towards each other meet at most), p its place along x.
double WidthWithin(const std::vector<RowText>& labels, const std::vector<std::size_t>& alongX,
                   std::size_t p, std::size_t reach) {
  const double x = labels[alongX[p]].x;
  double width = HUGE_VAL;
  if (p >= reach) width = std::min(width, x - labels[alongX[p - reach]].x);
  if (p + reach < alongX.size()) width = std::min(width, labels[alongX[p + reach]].x - x);
  return width;
}

// One name's places along its rows, y its first row's: the name broken
// into lines as its shapes keep it.
struct NameRows {
  const Canvas& draw;
  const FreeRoom& room;
  const RowText& label;
  std::size_t name;
  double y, step, gap;
  int extraRows;
  NameShapes& shapes;

  const NameShapes::Shape& shape(int lines) const { return shapes.of(name, label.text, lines); }

  // The first clear place of the name in fewest lines or more, moved by
  // shift along its rows as long as it still spans its node: the fewest
  // rows down first, each line more counting as a row.
  std::optional<PlacedText> narrowest(int fewest, double shift) const {
    std::vector<PageBox> boxes;
    const MovingIn movedIn(draw);
    for (int cost = 0; cost <= extraRows + MostNarrowLines; ++cost)
      for (int lines = fewest; lines <= MostNarrowLines; ++lines) {
        const int rank = cost - (lines - fewest);
        if (rank < 0) break;
        if (rank > extraRows) continue;
        const NameShapes::Shape& broken = shape(lines);
        if (static_cast<int>(broken.lines.size()) != lines && lines > fewest) continue;
        if (std::abs(shift) > broken.widest / 2 - gap) continue;
        const double x = movedIn(label.x + shift, broken.widest);
        const TextSpot spot{x, y - rank * step, AlignCentre, rank};
        MeasuredBoxes(broken.measures, spot, step, boxes);
        if (room.clear(boxes, gap)) return PlacedText{broken.lines, spot, step};
      }
    return std::nullopt;
  }

  // The first clear place of the name as wide as it has to be, moved in
  // by its whole width where it would reach past the sheet: the place
  // FindPlace finds at its rows in MostNarrowLines lines at most, in its
  // order, with the breaks the shapes keep rather than broken afresh on
  // every trial.
  std::optional<PlacedText> widest() const {
    const double x = MovedIn(draw, label.x, draw.textWidth(label.text));
    std::vector<PageBox> boxes;
    for (int cost = 0; cost <= extraRows + MostNarrowLines - 1; ++cost)
      for (int lines = 1; lines <= MostNarrowLines; ++lines) {
        const int rank = cost - lines + 1;
        if (rank < 0 || rank > extraRows) continue;
        const NameShapes::Shape& broken = shape(lines);
        if (static_cast<int>(broken.lines.size()) != lines && lines > 1) continue;
        const TextSpot spot{x, y - rank * step, AlignCentre, rank};
        MeasuredBoxes(broken.measures, spot, step, boxes);
        if (room.clear(boxes, gap)) return PlacedText{broken.lines, spot, step};
      }
    return std::nullopt;
  }

  // The name whole no wider than width where it finds room so, else as
  // wide as it has to be, else narrow again, moved along its rows a row's
  // height at a time, moveSteps times at most, into the room its
  // neighbours left, still under its node.
  std::optional<PlacedText> whole(double width, int moveSteps) const {
    int fewest = 1;
    while (fewest < MostNarrowLines && shape(fewest).widest + gap > width) ++fewest;
    std::optional<PlacedText> placed = narrowest(fewest, 0);
    if (!placed) placed = widest();
    for (int k = 1; k <= moveSteps && !placed; ++k)
      for (double sign : {-1.0, 1.0})
        if (!placed) placed = narrowest(fewest, sign * k * step);
    return placed;
  }
};

// The names each at its first clear place from its own row down, as
// narrow as the room between the names `reach` places away on either side
// lets it be: as few lines as keep it that narrow, and more where those
// find no place; where none is clear under its node, moved along its rows
// a row's height at a time, moveSteps times at most. With reach 0, each at
// its first clear place whatever its width. A name that finds no place is
// cut at its front; over counts those not even cut finding room clear of
// the rest. With reach past 0, wholes (where given) takes the place of
// each name standing whole, nullopt for those cut.
RowsTaken PlaceNamesWithin(Canvas& draw, const FreeRoom& room, const std::vector<RowText>& labels,
                           double base, double step, int extraRows, std::size_t reach,
                           int moveSteps, NameShapes& shapes, std::size_t& over,
                           Wholes* wholes = nullptr) {
  if (reach == 0) {
    std::vector<RowText> movedIn = labels;
    for (RowText& label : movedIn) label.x = MovedIn(draw, label.x, draw.textWidth(label.text));
    return PlaceRows(draw, room, movedIn, base, step, extraRows, MostLines, true);
  }
  // The room a name may take is set by its neighbours along x, whatever
  // order the names are placed in.
  const std::vector<std::size_t> alongX = OrderOfX(labels);
  std::vector<std::size_t> placeAlongX(labels.size());
  for (std::size_t p = 0; p < alongX.size(); ++p) placeAlongX[alongX[p]] = p;
  RowsTaken taken{0, base, std::vector<int>(labels.size())};
  const double gap = TextGap(draw);
  if (wholes != nullptr) wholes->assign(labels.size(), std::nullopt);
  for (std::size_t name : OrderOfPlacing(labels)) {
    const RowText& label = labels[name];
    taken.rowOf[name] = label.firstRow;
    const double y = base - label.firstRow * step;
    if (label.text.empty()) {
      DrawPlaced(draw, {{label.text}, {label.x, y}, step});
      continue;
    }
    const NameRows rows{draw, room, label, name, y, step, gap, extraRows, shapes};
    std::optional<PlacedText> placed =
        rows.whole(WidthWithin(labels, alongX, placeAlongX[name], reach), moveSteps);
    if (placed) {
      DrawPlaced(draw, *placed);
      if (wholes != nullptr) (*wholes)[name] = placed;
    } else {
      placed = PlaceCut(draw, room, label, y, step, extraRows, over);
    }
    if (placed) Took(draw, *placed, label.firstRow, name, taken);
  }
  return taken;
}

// Where names placed one after another along the row leave some with no
// room whole, the room may still be there in patches that other places of
// the names placed first would leave: a search over the places each name
// may take whole moves names out of the way and into other places of
// theirs.
class NamePacking {
  struct NamePlace;
  struct Meeting;
  class Meetings;
  // The place each name takes, none for a name left out.
  using Packing = std::vector<const NamePlace*>;

 public:
  NamePacking(const Canvas& draw, const FreeRoom& room, const std::vector<RowText>& labels,
              double base, double step, int extraRows, int moveSteps, NameShapes& shapes,
              bool aside = false, int searchTimes = 1)
      : draw_(draw),
        room_(room),
        labels_(labels),
        base_(base),
        step_(step),
        extraRows_(extraRows),
        moveSteps_(moveSteps),
        aside_(aside),
        searchTimes_(searchTimes),
        gap_(TextGap(draw)),
        shapes_(shapes),
        places_(labels.size()),
        reach_(labels.size()),
        given_(labels.size()),
        givenPlaced_(labels.size()),
        givenSpans_(labels.size()),
        placeSpans_(labels.size()),
        at_(labels.size()),
        rowLines_(labels.size()),
        indexed_(labels.size()),
        meeting_(labels.size()),
        bitSets_(labels.size()) {}

  // Repacks wholes, where they leave names out that have places whole.
  // First each name left out, in the order names are placed, takes a place
  // whose few names in its way find places of theirs in turn (settle),
  // looking only at the names near it. Where that leaves none out, every
  // name has a place and no packing does better: it stands, at a small
  // part of what the search costs, as long as it reaches no lower than
  // wholes. Else the names are packed afresh in one pass along the rows,
  // each name trying the place wholes gave it before its others (swept),
  // the best packing so far carried along: where that leaves none out, it stands
  // too, for no search does better, and the search costs thousands of
  // moves. (Where the pass leaves some out, it may still leave fewer than
  // the search: it is not taken then, for the names a strip leaves out
  // take room elsewhere, as below.) Else the search runs from wholes as given
  // and its packing stands, though the settled one may leave fewer out
  // here: the names this strip leaves out take the room the figure has
  // elsewhere (the other strip, room of their own between them), and the
  // packing the search leaves gives them that room as drawings measured
  // before had it, where another packing, placing more here, may leave
  // fewer standing in the figure. The search keeps the packing that leaves
  // fewest out, a name whole nowhere else on the page counting before all
  // those whole elsewhere.
  void repack(Wholes& wholes) {
    for (std::size_t name : OrderOfPlacing(labels_))
      if (!labels_[name].text.empty() && wholes[name])
        at_[name] = &given_[name].emplace(measure(name, *wholes[name]));
    const Packing given = at_;
    if (leftOut(given) == 0) return;
    settle();
    if (leftOut(at_) > 0 || lowestRow(at_) > lowestRow(given) || anyWithoutPlace()) {
      const std::optional<Packing> packed = swept();
      if (packed && !anyWithoutPlace()) {
        at_ = *packed;
      } else {
        at_ = given;
        search();
      }
    }
    for (std::size_t name = 0; name < labels_.size(); ++name)
      wholes[name] =
          at_[name] ? std::optional<PlacedText>(placedAs(name, *at_[name])) : std::nullopt;
  }

 private:
  // How much a name left out weighs: one standing whole nowhere else on
  // the page more than all those whole elsewhere together.
  std::size_t weight(std::size_t name) const {
    return labels_[name].wholeElsewhere ? std::size_t{1} : labels_.size() + 1;
  }

  // The weight of the names left out of a packing that have places whole:
  // those with none are left out of every packing.
  std::size_t leftOut(const Packing& at) {
    std::size_t sum = 0;
    for (std::size_t name = 0; name < labels_.size(); ++name)
      if (!labels_[name].text.empty() && !at[name] && !placesOf(name).empty()) sum += weight(name);
    return sum;
  }

  // Whether a name has no place whole in the rows: where the names packed
  // leave it room decides whether it finds any elsewhere.
  bool anyWithoutPlace() {
    for (std::size_t name = 0; name < labels_.size(); ++name)
      if (!labels_[name].text.empty() && placesOf(name).empty()) return true;
    return false;
  }

  // The row below the lowest line of a packing's names, from the base:
  // the strip's rows below the names move down with it.
  static int lowestRow(const Packing& at) {
    int lowest = 0;
    for (const NamePlace* place : at)
      if (place) lowest = std::max(lowest, place->row + static_cast<int>(place->lines));
    return lowest;
  }

  // The names placed whole where one of name's places may reach: only
  // they can be in its way.
  void nearPlaced(std::size_t name, std::vector<std::size_t>& near) const {
    near.clear();
    for (std::size_t other = 0; other < at_.size(); ++other)
      if (other != name && at_[other] && Meet(reach_[name], at_[other]->around, gap_))
        near.push_back(other);
  }

  // Sets costs_, for each of name's places, to how many of the names
  // placed it lies on.
  void countInTheWay(std::size_t name) {
    nearPlaced(name, near_);
    weights_.assign(near_.size(), 1);
    addCosts(name, weights_);
  }

  // The first of name's places clear of the names placed, if any.
  const NamePlace* firstClear(std::size_t name) {
    const std::vector<NamePlace>& places = placesOf(name);
    if (places.empty()) return nullptr;
    countInTheWay(name);
    for (std::size_t p = 0; p < places.size(); ++p)
      if (costs_[p] == 0) return &places[p];
    return nullptr;
  }

  // Each name left out, in the order names are placed, takes the first of
  // its places where the names in its way, at most MostInTheWay, each take
  // another place of theirs clear of the rest, or in turn put as few out of
  // theirs, SettleDepth names down the chain at most. The names of the
  // chain keep their new places while it is worked out. The tries are
  // bounded by the number of names, so that a crowded row costs as many
  // tries as it has names.
  void settle() {
    std::size_t tries = SettleTries * labels_.size();
    std::vector<bool> held(labels_.size());
    for (std::size_t name : OrderOfPlacing(labels_))
      if (!labels_[name].text.empty() && !at_[name] && !placesOf(name).empty() && tries > 0) {
        Packing before = at_;
        if (!placeAside(name, SettleDepth, held, tries)) at_ = std::move(before);
      }
  }

  bool placeAside(std::size_t name, int depth, std::vector<bool>& held, std::size_t& tries) {
    if (const NamePlace* clear = firstClear(name)) {
      at_[name] = clear;
      return true;
    }
    if (depth == 0) return false;
    const std::vector<NamePlace>& places = placesOf(name);
    std::vector<std::size_t> candidates;
    for (std::size_t p = 0; p < places.size(); ++p)
      if (costs_[p] <= MostInTheWay) candidates.push_back(p);
    held[name] = true;
    bool placed = false;
    std::vector<std::size_t> inWay;
    for (std::size_t p : candidates) {
      if (tries == 0) break;
      --tries;
      inTheWay(places[p], name, inWay);
      if (std::any_of(inWay.begin(), inWay.end(), [&](std::size_t other) { return held[other]; }))
        continue;
      Packing before = at_;
      at_[name] = &places[p];
      for (std::size_t other : inWay) at_[other] = nullptr;
      placed = std::all_of(inWay.begin(), inWay.end(), [&](std::size_t other) {
        return placeAside(other, depth - 1, held, tries);
      });
      if (placed) break;
      at_ = std::move(before);
    }
    held[name] = false;
    return placed;
  }

  // The names packed in one pass along the rows, in the order names are
  // placed, each trying the place it was given first, then its others;
  // nullopt where the pass leaves any out. A name's places are measured
  // only as the pass comes to it: it stops at the first name it cannot
  // place.
  std::optional<Packing> swept() {
    std::vector<std::size_t> order;
    for (std::size_t name : OrderOfPlacing(labels_))
      if (!labels_[name].text.empty()) order.push_back(name);
    // Where no line of a name's places begins before: centred on its node
    // (or on the sheet's right end, where the node lies past it and the
    // name is moved in from there), moved along its rows or begun or ended
    // at the node, a line begins no farther left than the name is wide on
    // one line, twice over, past that x and its shifts.
    const double sheetRight =
        std::max(draw_.windowLeft(), draw_.windowLeft() + draw_.windowWidth());
    std::vector<double> leftOf(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
      const std::size_t name = order[i];
      const double wide = shapes_.of(name, labels_[name].text, 1).widest;
      leftOf[i] = std::min(labels_[name].x, sheetRight) - 3 * wide - (moveSteps_ + 2) * step_;
      for (const LineSpan& line : givenSpans_[name]) leftOf[i] = std::min(leftOf[i], line.left);
    }
    std::vector<std::vector<const NamePlace*>> tried(order.size());
    const RowSweep sweep = SweepAlongRows(
        order.size(), leftOf,
        [&](std::size_t i, NameToSweep& swept) {
          const std::size_t name = order[i];
          swept.weight = weight(name);
          if (given_[name]) tried[i].push_back(&*given_[name]);
          for (const NamePlace& place : placesOf(name)) tried[i].push_back(&place);
          for (const NamePlace* place : tried[i])
            swept.places.push_back({spansOf(name, *place), place->lines, place->row});
        },
        gap_, SweepWidth, 0);
    if (sweep.leftOut > 0) return std::nullopt;
    Packing packing(labels_.size(), nullptr);
    for (std::size_t i = 0; i < order.size(); ++i)
      if (sweep.taken[i] != RowSweep::Left) packing[order[i]] = tried[i][sweep.taken[i]];
    return packing;
  }

  // The search: a name left out takes the place of those that puts
  // fewest names out of theirs, names put out of their places only a few
  // moves before last, and those put out take their turn after the rest.
  void search() {
    std::deque<std::size_t> out;
    // The weight of the names left out, those with no place whole at all
    // among them, kept as the names leave and join.
    std::size_t outNow = 0;
    for (std::size_t name : OrderOfPlacing(labels_))
      if (!labels_[name].text.empty() && !at_[name]) {
        out.push_back(name);
        outNow += weight(name);
      }
    const int mostMoves = MostMoves * searchTimes_;
    const int mostIdle = MostIdle * searchTimes_;
    Packing best = at_;
    std::size_t fewest = outNow;
    std::vector<int> placedAt(labels_.size(), -mostMoves);
    std::vector<std::size_t> moved;
    // The box around each name's place, beside the packing: the search
    // asks which names lie near the one it places at every move.
    std::vector<PageBox> aroundOf(labels_.size());
    for (std::size_t name = 0; name < labels_.size(); ++name)
      if (at_[name]) aroundOf[name] = at_[name]->around;
    int gained = 0;  // the move that last left fewer out
    for (int move = 0; move < mostMoves && move - gained < mostIdle && out.size() > 0; ++move) {
      const std::size_t name = out.front();
      out.pop_front();
      const std::vector<NamePlace>& places = placesOf(name);
      if (places.empty()) continue;  // left out of every packing: its weight stays
      outNow -= weight(name);
      // As nearPlaced finds them, from the boxes kept beside the places.
      near_.clear();
      for (std::size_t other = 0; other < at_.size(); ++other)
        if (other != name && at_[other] && Meet(reach_[name], aroundOf[other], gap_))
          near_.push_back(other);
      // What each place costs: the names it puts out of theirs, a name
      // just placed counting as many as all (a heavy unit). Of places that
      // cost alike, one now and then other than the first, so that the
      // moves do not go round in a circle.
      recent_.clear();
      for (std::size_t other : near_) recent_.push_back(move - placedAt[other] < Settled);
      costsByBits(name);
      const auto taken = static_cast<std::size_t>(planes_.choose(chance));
      const NamePlace* chosen = &places[taken];
      // Only the names near it can lie on a place of its: those whose
      // places' sets hold it.
      moved.clear();
      for (std::size_t i = 0; i < near_.size(); ++i)
        if ((bits_[setsAt_[i] + taken / 64] >> (taken % 64)) & 1u) moved.push_back(near_[i]);
      at_[name] = chosen;
      aroundOf[name] = chosen->around;
      placedAt[name] = move;
      for (std::size_t other : moved) {
        at_[other] = nullptr;
        out.push_back(other);
        outNow += weight(other);
      }
      if (outNow < fewest) {
        gained = move;
        fewest = outNow;
        best = at_;
      }
    }
    at_ = std::move(best);
  }

  // How many moves the packing makes at most, and past the last that left
  // fewer out; for how many moves a name just placed keeps its place
  // unless nothing else is left; how many of its places, from its first,
  // a name tries.
  static constexpr int MostMoves = 20000;
  static constexpr int MostIdle = 8000;
  // How many names in its way a name left out moves aside at most, how
  // far down the chain of names moved aside, and how many places each name
  // tries so at most, counted over all the names.
  static constexpr int MostInTheWay = 2;
  static constexpr int SettleDepth = 2;
  static constexpr std::size_t SettleTries = 64;
  static constexpr int Settled = 4;
  // How many packings the pass along the rows carries at once.
  static constexpr std::size_t SweepWidth = 1;
  static constexpr std::size_t MostPlaces = 5000;
  // How many numbers of places meeting others the packing keeps at most.
  static constexpr std::size_t MostMet = std::size_t{1} << 20;
  // How many words of sets of places the search keeps at most.
  static constexpr std::size_t MostBitWords = std::size_t{1} << 19;

  // A place a name takes whole: where it stands, the box around its lines
  // and where its lines are, the name broken into shape lines (0 for the
  // place it was given). A long name has thousands of places: the lines
  // are kept once, with the name's shapes, the spans of all its places'
  // lines in one array, and a place as small as it may be.
  struct NamePlace {
    double x = 0, y = 0;  // its spot
    PageBox around;
    std::uint32_t first = 0;  // its first line's span among its name's
    int row = 0;              // of its first line, from the base
    int rank = 0;             // its spot's
    std::int8_t align = AlignCentre;
    std::uint8_t shape = 0;
    std::uint16_t lines = 0;
  };
  static constexpr std::uint32_t Given = UINT32_MAX;

  // The place of the lines of shape at spot, the spans of their boxes
  // appended to store.
  NamePlace measure(std::vector<LineSpan>& store, const std::vector<PageBox>& boxes,
                    const TextSpot& spot, int shape) const {
    NamePlace place{spot.x,
                    spot.y,
                    boxes.front(),
                    static_cast<std::uint32_t>(store.size()),
                    static_cast<int>(std::lround((base_ - spot.y) / step_)),
                    spot.rank,
                    static_cast<std::int8_t>(spot.align),
                    static_cast<std::uint8_t>(shape),
                    static_cast<std::uint16_t>(boxes.size())};
    for (const PageBox& box : boxes) {
      place.around.left = std::min(place.around.left, box.left);
      place.around.right = std::max(place.around.right, box.right);
      place.around.bottom = std::min(place.around.bottom, box.bottom);
      place.around.top = std::max(place.around.top, box.top);
      store.push_back({box.left, box.right});
    }
    return place;
  }

  // The place a name was given.
  NamePlace measure(std::size_t name, const PlacedText& placed) {
    std::vector<TextMeasure> lines;
    for (const std::string& line : placed.lines) lines.push_back(MeasureText(draw_, line));
    std::vector<PageBox> boxes;
    MeasuredBoxes(lines, placed.spot, placed.step, boxes);
    givenPlaced_[name] = placed;
    givenSpans_[name].clear();
    return measure(givenSpans_[name], boxes, placed.spot, 0);
  }

  // The name as placed at place.
  PlacedText placedAs(std::size_t name, const NamePlace& place) {
    if (place.shape == 0) return *givenPlaced_[name];
    return PlacedText{shapes_.of(name, labels_[name].text, place.shape).lines,
                      TextSpot{place.x, place.y, place.align, place.rank}, step_};
  }

  // The spans of the lines of name's place.
  const LineSpan* spansOf(std::size_t name, const NamePlace& place) const {
    return (place.shape == 0 ? givenSpans_[name] : placeSpans_[name]).data() + place.first;
  }

  // The number of name's place among its places, Given for the place it
  // was given.
  std::uint32_t numberOf(std::size_t name, const NamePlace& place) const {
    return place.shape == 0 ? Given : static_cast<std::uint32_t>(&place - places_[name]->data());
  }

  static bool Meet(const PageBox& a, const PageBox& b, double gap) { return BoxesMeet(a, b, gap); }

  bool onEachOther(const NamePlace& a, std::size_t aName, const NamePlace& b,
                   std::size_t bName) const {
    if (!Meet(a.around, b.around, gap_)) return false;
    // Rows a step apart never meet: only the lines in one row can.
    const int offset = a.row - b.row;
    const int lines = static_cast<int>(a.lines);
    const LineSpan* aLines = spansOf(aName, a);
    const LineSpan* bLines = spansOf(bName, b);
    for (int i = std::max(0, -offset); i < lines && i + offset < static_cast<int>(b.lines); ++i)
      if (LinesMeet(aLines[i], bLines[i + offset], gap_)) return true;
    return false;
  }

  // The places clear of all but the other names where a name stands
  // whole, spanning its node, from its own row down: the shallowest
  // first, then the nearest its node.
  const std::vector<NamePlace>& placesOf(std::size_t name) {
    std::optional<std::vector<NamePlace>>& places = places_[name];
    if (places) return *places;
    const RowText& label = labels_[name];
    const double y = base_ - label.firstRow * step_;
    std::vector<PageBox> boxes;
    // Found into the scratch arrays, kept in arrays their size: a long
    // name has thousands of places.
    std::vector<NamePlace>& found = foundPlaces_;
    std::vector<LineSpan>& store = foundSpans_;
    found.clear();
    store.clear();
    std::vector<double> xs;
    const MovingIn movedIn(draw_);
    for (int cost = 1; cost <= extraRows_ + MostNarrowLines && found.size() < MostPlaces; ++cost)
      for (int lines = 1; lines <= std::min(cost, MostNarrowLines); ++lines) {
        const int rank = cost - lines;
        if (rank > extraRows_) continue;
        const NameShapes::Shape& broken = shapes_.of(name, label.text, lines);
        if (static_cast<int>(broken.lines.size()) != lines && lines > 1) continue;
        MeasuredBoxes(broken.measures, {label.x, y - rank * step_, AlignCentre, rank}, step_,
                      boxes);
        if (BeyondRows(room_, boxes)) continue;
        // Moved in from the sheet's edge, shifts may come to one place.
        xs.clear();
        for (int k = 0; k <= moveSteps_; ++k)
          for (double sign : {1.0, -1.0}) {
            if (k == 0 && sign < 0) continue;
            const double shift = sign * k * step_;
            if (k > 0 && std::abs(shift) > broken.widest / 2 - gap_) continue;
            const double x = movedIn(label.x + shift, broken.widest);
            if (std::find(xs.begin(), xs.end(), x) != xs.end()) continue;
            xs.push_back(x);
            const TextSpot spot{x, y - rank * step_, AlignCentre, rank};
            MeasuredBoxes(broken.measures, spot, step_, boxes);
            if (room_.clear(boxes, gap_)) found.push_back(measure(store, boxes, spot, lines));
          }
        if (!aside_) continue;
        for (int align : {AlignEnd, AlignStart}) {
          const TextSpot spot{label.x, y - rank * step_, align, rank};
          MeasuredBoxes(broken.measures, spot, step_, boxes);
          if (room_.clear(boxes, gap_)) found.push_back(measure(store, boxes, spot, lines));
        }
      }
    places.emplace(found.begin(), found.end());
    placeSpans_[name].assign(store.begin(), store.end());
    PageBox& reach = reach_[name];
    reach = {HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const NamePlace& place : *places) {
      reach.left = std::min(reach.left, place.around.left);
      reach.bottom = std::min(reach.bottom, place.around.bottom);
      reach.right = std::max(reach.right, place.around.right);
      reach.top = std::max(reach.top, place.around.top);
    }
    return *places;
  }

  // For each name near (near_), in turn, the entry of the pair of its place
  // and name's in entries: made by make(entry, near name) the first time
  // the pair is asked for, then given to take. Every pair's entry is asked
  // for before any is read, so that fetching them from memory overlaps.
  template <typename Make, typename Take>
  void eachNearEntry(Meetings& entries, const Make& make, const Take& take) {
    pairs_.clear();
    for (std::size_t other : near_) {
      const std::uint64_t pair =
          static_cast<std::uint64_t>(other) << 32 | numberOf(other, *at_[other]);
      pairs_.push_back(pair);
      entries.fetchAhead(pair);
    }
    for (std::size_t i = 0; i < near_.size(); ++i) {
      bool first = false;
      Meeting& found = entries.find(pairs_[i], first);
      if (first) make(found, near_[i]);
      take(found);
    }
  }

  // Sets costs_, for each of name's places, to the sum of the weights of
  // the names near it (near_, weighed as weights) whose places it lies on.
  // The search comes back to the same pairs of places again and again: the
  // places that meet are found once for each pair. The entries of all the
  // pairs are asked for before any is read, and their lists before any is
  // summed, so that fetching them from memory overlaps.
  void addCosts(std::size_t name, const std::vector<int>& weights) {
    costs_.assign(placesOf(name).size(), 0);
    if (met_.size() > MostMet) {
      // Past so many, the lists are found again as asked for: kept all,
      // a long search keeps hundreds of MB of them.
      met_.clear();
      for (Meetings& meetings : meeting_) meetings.clear();
    }
    lists_.clear();
    eachNearEntry(
        meeting_[name],
        [&](Meeting& found, std::size_t other) {
          const NamePlace& place = *at_[other];
          found.from = static_cast<std::uint32_t>(met_.size());
          placesMeeting(name, place, spansOf(other, place));
          found.count = static_cast<std::uint32_t>(met_.size() - found.from);
        },
        [&](const Meeting& found) {
          lists_.push_back({found.from, found.count});
          FetchAhead(met_.data() + found.from);
        });
    // Through pointers of their own: costs_ could otherwise be a list's
    // count, to be read afresh after every sum.
    int* costs = costs_.data();
    for (std::size_t i = 0; i < lists_.size(); ++i) {
      const int weight = weights[i];
      const std::uint32_t* from = met_.data() + lists_[i].first;
      for (const std::uint32_t *at = from, *end = from + lists_[i].second; at != end; ++at)
        costs[*at] += weight;
    }
  }

  // Sets planes_ to the costs of name's places, the names near it (near_)
  // weighed heavy where recent_ says so. The search comes back to the same
  // pairs of places again and again: the set of name's places that lie on
  // a place of another name is found once for each pair, as one bit a
  // place, and the sets of all the pairs asked for are found before any is
  // summed.
  void costsByBits(std::size_t name) {
    const std::size_t words = CostPlanes::WordsFor(placesOf(name).size());
    if (bits_.size() > MostBitWords) {
      // Past so many, the sets are found again as asked for.
      bits_.clear();
      for (Meetings& sets : bitSets_) sets.clear();
    }
    setsAt_.clear();
    eachNearEntry(
        bitSets_[name],
        [&](Meeting& found, std::size_t other) {
          found.from = static_cast<std::uint32_t>(bits_.size());
          bits_.resize(bits_.size() + words, 0);
          placesMeetingBits(name, *at_[other], spansOf(other, *at_[other]),
                            bits_.data() + found.from);
        },
        [&](const Meeting& found) {
          setsAt_.push_back(found.from);
          FetchAhead(bits_.data() + found.from);
        });
    const auto heavy = static_cast<std::size_t>(std::count(recent_.begin(), recent_.end(), true));
    planes_.reset(placesOf(name).size(), heavy, near_.size() - heavy);
    for (std::size_t i = 0; i < near_.size(); ++i)
      planes_.add(bits_.data() + setsAt_[i], recent_[i]);
  }

  // Appends to met_ the numbers of name's places that lie on other (its
  // lines at otherLines), each once, as onEachOther finds them.
  void placesMeeting(std::size_t name, const NamePlace& other, const LineSpan* otherLines) {
    const std::vector<NamePlace>& places = *places_[name];
    if (!indexed_[name]) indexRows(name);
    rowLines_[name].meeting(
        other.row, std::span<const LineSpan>(otherLines, other.lines), other.around, gap_,
        [&](std::uint32_t place) -> const PageBox& { return places[place].around; }, seen_,
        ++stamp_, met_);
  }

  // Sets in set the bits of name's places that lie on other (its lines at
  // otherLines), as placesMeeting finds them.
  void placesMeetingBits(std::size_t name, const NamePlace& other, const LineSpan* otherLines,
                         std::uint64_t* set) {
    const std::vector<NamePlace>& places = *places_[name];
    if (!indexed_[name]) indexRows(name);
    rowLines_[name].meetingBits(
        other.row, std::span<const LineSpan>(otherLines, other.lines), other.around, gap_,
        [&](std::uint32_t place) -> const PageBox& { return places[place].around; }, set);
  }

  // The lines of a name's places row by row, for finding the places
  // another name's lines may meet: made the first time they are asked
  // for, for a packing found in one pass asks for none.
  void indexRows(std::size_t name) {
    indexed_[name] = true;
    const std::vector<NamePlace>& places = *places_[name];
    if (places.empty()) return;
    std::vector<PlaceLines> lines;
    lines.reserve(places.size());
    for (const NamePlace& place : places)
      lines.push_back(
          {place.row, std::span<const LineSpan>(spansOf(name, place), place.lines), place.around});
    rowLines_[name] = RowLines(lines);
    if (seen_.size() < places.size()) seen_.resize(places.size());
  }

  // Sets found to the names placed whole that lie on place, name's own
  // aside.
  void inTheWay(const NamePlace& place, std::size_t name, std::vector<std::size_t>& found) const {
    found.clear();
    for (std::size_t other = 0; other < at_.size(); ++other)
      if (other != name && at_[other] && onEachOther(place, name, *at_[other], other))
        found.push_back(other);
  }

  const Canvas& draw_;
  const FreeRoom& room_;
  const std::vector<RowText>& labels_;
  double base_, step_;
  int extraRows_, moveSteps_;
  bool aside_;  // a name may begin or end at its node as well
  int searchTimes_;
  double gap_;
  NameShapes& shapes_;
  std::vector<std::optional<std::vector<NamePlace>>> places_;
  std::vector<PageBox> reach_;  // of all the places of each name
  // The place each name was given, as given and its lines' spans, and the
  // place each name takes (one of its places or the one given), none for
  // a name left out.
  std::vector<std::optional<NamePlace>> given_;
  std::vector<std::optional<PlacedText>> givenPlaced_;
  std::vector<std::vector<LineSpan>> givenSpans_;
  // By name, the spans of the lines of all its places, in their order.
  std::vector<std::vector<LineSpan>> placeSpans_;
  // The places of a name as they are found, before they are kept.
  std::vector<NamePlace> foundPlaces_;
  std::vector<LineSpan> foundSpans_;
  Packing at_;
  MinimalStandardChance chance;
  // By name, the lines of its places row by row, where indexed.
  std::vector<RowLines> rowLines_;
  std::vector<bool> indexed_;
  // By name, the numbers of its places that meet each place of another
  // name (by the other's number and the place's), as far as asked for.
  // Each list a stretch of met_, found by open addressing on the pair.
  struct Meeting {
    std::uint64_t pair = NoPair;
    std::uint32_t from = 0, count = 0;
  };
  static constexpr std::uint64_t NoPair = UINT64_MAX;
  class Meetings {
   public:
    // The entry of the pair, first where it is new.
    Meeting& find(std::uint64_t pair, bool& first) {
      if (2 * (used_ + 1) > slots_.size()) grow();
      for (std::size_t at = slotOf(pair);; at = (at + 1) & (slots_.size() - 1)) {
        Meeting& slot = slots_[at];
        if (slot.pair == pair) return slot;
        if (slot.pair == NoPair) {
          slot.pair = pair;
          ++used_;
          first = true;
          return slot;
        }
      }
    }

    void clear() {
      slots_.clear();
      used_ = 0;
    }

    // Starts fetching the slot the pair's entry is looked for from.
    void fetchAhead(std::uint64_t pair) const {
      if (!slots_.empty()) FetchAhead(&slots_[slotOf(pair)]);
    }

   private:
    std::size_t slotOf(std::uint64_t pair) const {
      return static_cast<std::size_t>((pair * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
    }
    void grow() {
      std::vector<Meeting> old = std::move(slots_);
      slots_.assign(std::max<std::size_t>(64, 2 * old.size()), Meeting{});
      for (const Meeting& slot : old) {
        if (slot.pair == NoPair) continue;
        std::size_t at = slotOf(slot.pair);
        while (slots_[at].pair != NoPair) at = (at + 1) & (slots_.size() - 1);
        slots_[at] = slot;
      }
    }
    std::vector<Meeting> slots_;
    std::size_t used_ = 0;
  };
  std::vector<Meetings> meeting_;
  std::vector<std::uint32_t> met_;
  std::vector<int> costs_;
  std::vector<std::size_t> near_;
  // For addCosts: the weights of the names near, their pairs of places and
  // the stretches of met_ that list the places meeting them.
  std::vector<int> weights_;
  std::vector<std::uint64_t> pairs_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> lists_;
  std::vector<unsigned> seen_;  // the stamp of the last name each place was met for
  // By name, the sets of its places that lie on each place of another name
  // (by the other's number and the place's), as far as asked for: each a
  // stretch of bits_, one bit a place, found by open addressing on the pair.
  std::vector<Meetings> bitSets_;
  std::vector<std::uint64_t> bits_;
  std::vector<std::uint32_t> setsAt_;
  std::vector<bool> recent_;
  CostPlanes planes_;
  unsigned stamp_ = 0;
};

// Repacks wholes as NamePacking does, or takes the packing the memo kept
// for the same drawing, room and names.
void RepackWholes(const Canvas& draw, const FreeRoom& room, const PageBox& bounds,
                  std::span<const PageBox> kept, const std::vector<RowText>& labels, double base,
                  double step, int extraRows, int moveSteps, NameShapes& shapes, bool aside,
                  int searchTimes, Wholes& wholes, PackingMemo* memo) {
  std::string key;
  if (memo != nullptr) {
    Fingerprint print;
    print.add(draw).add(bounds.left).add(bounds.bottom).add(bounds.right).add(bounds.top);
    print.add(kept.size());
    for (const PageBox& box : kept) print.add(box.left).add(box.bottom).add(box.right).add(box.top);
    print.add(labels.size());
    for (const RowText& label : labels)
      print.add(label.x)
          .add(label.text)
          .add(label.firstRow)
          .add(label.wholeElsewhere)
          .add(label.placedFirst)
          .add(label.shownElsewhere);
    print.add(base).add(step).add(extraRows).add(moveSteps).add(aside).add(searchTimes);
    print.add(wholes.size());
    for (const std::optional<PlacedText>& whole : wholes) {
      print.add(whole.has_value());
      if (!whole) continue;
      print.add(whole->lines.size());
      for (const std::string& line : whole->lines) print.add(line);
      print.add(whole->spot.x).add(whole->spot.y).add(whole->spot.align).add(whole->spot.rank);
      print.add(whole->step);
    }
    key = print.take();
    if (std::optional<Wholes> packed = memo->find(key)) {
      wholes = std::move(*packed);
      return;
    }
  }
  NamePacking(draw, room, labels, base, step, extraRows, moveSteps, shapes, aside, searchTimes)
      .repack(wholes);
  if (memo != nullptr) memo->keep(std::move(key), wholes);
}

// Draws the names standing whole where wholes has them, then those cut
// into the room left, as PlaceNamesWithin draws them; over counts the
// names that find no clear room even cut, overElsewhere those of them that
// stand whole elsewhere on the page.
RowsTaken DrawWholes(Canvas& draw, const FreeRoom& room, const std::vector<RowText>& labels,
                     double base, double step, int extraRows, const Wholes& wholes,
                     std::size_t& over, std::size_t& overElsewhere) {
  RowsTaken taken{0, base, std::vector<int>(labels.size())};
  std::vector<bool> drawn(labels.size());
  for (std::size_t name = 0; name < labels.size(); ++name) {
    taken.rowOf[name] = labels[name].firstRow;
    if (labels[name].text.empty()) {
      DrawPlaced(
          draw, {{labels[name].text}, {labels[name].x, base - labels[name].firstRow * step}, step});
    } else if (wholes[name] && room.clear(PlacedBoxes(draw, *wholes[name]), TextGap(draw))) {
      DrawPlaced(draw, *wholes[name]);
      Took(draw, *wholes[name], labels[name].firstRow, name, taken);
      drawn[name] = true;
    }
  }
  for (std::size_t name : OrderOfPlacing(labels))
    if (!drawn[name] && !labels[name].text.empty()) {
      const double y = base - labels[name].firstRow * step;
      const std::size_t before = over;
      if (const std::optional<PlacedText> cut =
              PlaceCut(draw, room, labels[name], y, step, extraRows, over))
        Took(draw, *cut, labels[name].firstRow, name, taken);
      if (over > before && labels[name].wholeElsewhere) ++overElsewhere;
    }
  return taken;
}

// The first clear place of a name whole, spanning its node, from its own
// row down: of the places of least rank (each extra line counting as one),
// the one farthest towards the row's start (its end, fromEnd), so that the
// names placed along the row after it find the most room left.
std::optional<PlacedText> SweptPlace(const Canvas& draw, const FreeRoom& room, const RowText& label,
                                     std::size_t name, double base, double step, int extraRows,
                                     int maxLines, bool fromEnd, NameShapes& shapes) {
  const double gap = TextGap(draw);
  const MovingIn movedIn(draw);
  const double stride = step / 2;
  const double y = base - label.firstRow * step;
  std::vector<PageBox> boxes;
  for (int cost = 0; cost < extraRows + maxLines; ++cost)
    for (int lines = 1; lines <= std::min(cost + 1, maxLines); ++lines) {
      const int rank = cost - (lines - 1);
      if (rank > extraRows) continue;
      const NameShapes::Shape& broken = shapes.of(name, label.text, lines);
      if (static_cast<int>(broken.lines.size()) != lines && lines > 1) continue;
      const double half = broken.widest / 2;
      const double first = std::min(label.x - half + gap, label.x + half - gap);
      const double last = std::max(label.x - half + gap, label.x + half - gap);
      MeasuredBoxes(broken.measures, {label.x, y - rank * step, AlignCentre, rank}, step, boxes);
      if (BeyondRows(room, boxes)) continue;
      double previous = HUGE_VAL;
      // The places up to where what lies in the lines' rows stops keeping
      // the name out of them are not asked for: none of them is clear.
      double blocked = fromEnd ? HUGE_VAL : -HUGE_VAL;
      // The farthest the name goes along its rows: where its lines open
      // only past there (by more than a step, which no rounding reaches),
      // none of the places left is clear, and how far past is not asked.
      const double end = movedIn(fromEnd ? first : last, broken.widest);
      for (double along = 0; along <= last - first + stride / 2; along += stride) {
        const double centre =
            fromEnd ? std::max(last - along, first) : std::min(first + along, last);
        const double x = movedIn(centre, broken.widest);
        if (x == previous || (fromEnd ? x > blocked : x < blocked)) continue;
        previous = x;
        const TextSpot spot{x, y - rank * step, AlignCentre, rank};
        MeasuredBoxes(broken.measures, spot, step, boxes);
        if (room.clear(boxes, gap)) return PlacedText{broken.lines, spot, step};
        // Each line is kept out of its row over the shifts up to where it
        // opens, so the name is over all of them up to the farthest.
        const double farthest = fromEnd ? end - x - stride : end - x + stride;
        double open = 0;
        bool past = false;
        for (const PageBox& box : boxes) {
          open = fromEnd ? std::min(open, room.openLeft(box, gap, 0, farthest))
                         : std::max(open, room.openRight(box, gap, 0, farthest));
          past = fromEnd ? open < farthest : open > farthest;
          if (past) break;
        }
        if (past) break;
        blocked = x + open;
      }
    }
  return std::nullopt;
}

// How many rows below its first a label may take at most and still have
// one inside bounds: a row whose top lies below the bounds' bottom holds no
// text, nor do the rows past it, so rows past the first such one need not
// be tried. The first row past the room is kept, so that what looks past
// the last row of a label (a name cut beside its rows) finds no room there
// either, as past all the rows asked for.
int RowsHeld(const std::vector<RowText>& labels, const PageBox& bounds, double base, double step,
             int extraRows) {
  if (labels.empty() || !(step > 0) || !std::isfinite(bounds.bottom)) return extraRows;
  int firstRow = INT_MAX;
  for (const RowText& label : labels) firstRow = std::min(firstRow, label.firstRow);
  const double down = (base - firstRow * step - bounds.bottom) / step;
  if (!(down < extraRows)) return extraRows;
  return std::clamp(static_cast<int>(std::floor(down)) + 1, 0, extraRows);
}

}  // namespace

std::size_t NamesCutFrom(const Canvas& draw, std::size_t from) {
  std::size_t cuts = 0;
  for (std::size_t i = from; i < draw.texts().size(); ++i)
    if (draw.texts()[i].text.rfind("\xE2\x80\xA6", 0) == 0) ++cuts;
  return cuts;
}

RowsTaken RepackNameRows(Canvas& draw, const PageBox& bounds, const std::vector<RowText>& labels,
                         double base, double step, int extraRows, std::span<const PageBox> kept,
                         int moveSteps, std::vector<std::optional<PlacedText>> wholes,
                         std::size_t& over, std::size_t& overElsewhere, PackingMemo* memo) {
  NameShapes shapes(draw, labels.size(), memo);
  FreeRoom room(draw);
  room.setBounds(bounds);
  room.keepClear({kept.begin(), kept.end()});
  wholes.resize(labels.size());
  RepackWholes(draw, room, bounds, kept, labels, base, step, extraRows, moveSteps, shapes, true,
               LostNamesSearch, wholes, memo);
  over = 0;
  overElsewhere = 0;
  return DrawWholes(draw, room, labels, base, step, extraRows, wholes, over, overElsewhere);
}

RowsTaken SweepNameRows(Canvas& draw, const PageBox& bounds, const std::vector<RowText>& labels,
                        double base, double step, int extraRows, std::span<const PageBox> kept,
                        int maxLines, std::size_t& over, bool fromEnd, PackingMemo* memo) {
  NameShapes shapes(draw, labels.size(), memo);
  auto roomOn = [&](const Canvas& canvas) {
    FreeRoom room(canvas);
    room.setBounds(bounds);
    room.keepClear({kept.begin(), kept.end()});
    return room;
  };
  Wholes wholes(labels.size());
  {
    // Names along the row one after another, each as far towards the row's
    // start as it may stand: those standing whole elsewhere after all the
    // others, into the room they leave.
    Canvas trial = draw;
    const FreeRoom room = roomOn(trial);
    std::vector<std::size_t> order = OrderOfX(labels);
    if (fromEnd) std::reverse(order.begin(), order.end());
    for (bool elsewhere : {false, true})
      for (std::size_t name : order) {
        const RowText& label = labels[name];
        if (label.text.empty() || label.wholeElsewhere != elsewhere) continue;
        wholes[name] =
            SweptPlace(trial, room, label, name, base, step, extraRows, maxLines, fromEnd, shapes);
        if (wholes[name]) DrawPlaced(trial, *wholes[name]);
      }
  }
  // The names whole at the places found, those cut after them.
  const FreeRoom room = roomOn(draw);
  over = 0;
  std::size_t overElsewhere = 0;
  RowsTaken taken =
      DrawWholes(draw, room, labels, base, step, extraRows, wholes, over, overElsewhere);
  taken.whole = std::move(wholes);
  return taken;
}

namespace {

// What one way of placing the names leaves: how many find no clear room
// even cut, how many are cut, and how far down the rows reach.
struct NamesLeft {
  std::size_t over = SIZE_MAX, cuts = SIZE_MAX;
  double bottom = -HUGE_VAL;

  bool allWhole() const { return over == 0 && cuts == 0; }
  // Fewer without room, then fewer cut.
  bool fewerThan(const NamesLeft& other) const {
    return over < other.over || (over == other.over && cuts < other.cuts);
  }
  // As fewerThan, then reaching less far down.
  bool betterThan(const NamesLeft& other) const {
    return fewerThan(other) || (over == other.over && cuts == other.cuts && bottom > other.bottom);
  }
};

// The room the names of a strip keep to on draw, inside bounds and clear
// of the boxes kept, with what draw holds already looked at: the trials
// take it over copies of draw rather than look at all of it again.
FreeRoom StripRoom(const Canvas& draw, const PageBox& bounds, std::span<const PageBox> kept) {
  FreeRoom room(draw);
  room.setBounds(bounds);
  room.keepClear({kept.begin(), kept.end()});
  room.clear(std::span<const PageBox>(), 0);  // looks at what draw holds
  return room;
}

// The names of one strip as PlaceNameRows places them, in its steps.
struct NameStrip {
  Canvas& draw;
  const PageBox& bounds;
  const std::vector<RowText>& labels;
  double base, step;
  int extraRows;
  std::span<const PageBox> kept;
  NameShapes& shapes;
  // The room on draw as it stands before the names.
  const FreeRoom& room;

  // The room on a trial copy of draw, made before anything is drawn on it.
  FreeRoom roomOn(const Canvas& trial) const { return room.over(trial); }

  // What the names placed within reach, moved moves steps at most, leave.
  NamesLeft within(std::size_t reach, int moves) const {
    Canvas trial = draw;
    const std::size_t from = trial.texts().size();
    NamesLeft left{0, 0, 0};
    left.bottom = PlaceNamesWithin(trial, roomOn(trial), labels, base, step, extraRows, reach,
                                   moves, shapes, left.over)
                      .bottom;
    left.cuts = NamesCutFrom(trial, from);
    return left;
  }

  // The way (reach, moves) that leaves fewest names without room, then
  // fewest cut, then reaches least far down, and what it leaves: the
  // reaches in turn, up to the first that leaves every name whole (a
  // wider one gains no more than a row); where names are still cut, those
  // free to move along their rows try that at the best reach, kept where
  // it leaves fewer: the names moved may take the room others needed even
  // cut.
  std::pair<std::size_t, int> bestWay(int moveSteps, NamesLeft& best) const {
    // Past the names there are, a reach leaves every name as wide as it is.
    const std::size_t mostReach = std::min(MostReach, labels.size());
    std::pair<std::size_t, int> way{0, 0};
    for (std::size_t reach = 0; reach <= mostReach; ++reach)
      if (const NamesLeft left = within(reach, 0); left.betterThan(best)) {
        way = {reach, 0};
        best = left;
      }
    if (moveSteps > 0 && way.first > 0 && !best.allWhole())
      if (const NamesLeft left = within(way.first, moveSteps); left.betterThan(best)) {
        way = {way.first, moveSteps};
        best = left;
      }
    return way;
  }

  // The names whole as the way leaves them (at reach 1 at least), nullopt
  // for those cut.
  Wholes wholesOf(std::pair<std::size_t, int> way) const {
    Wholes wholes;
    Canvas trial = draw;
    std::size_t over = 0;
    PlaceNamesWithin(trial, roomOn(trial), labels, base, step, extraRows,
                     std::max<std::size_t>(way.first, 1), way.second, shapes, over, &wholes);
    return wholes;
  }

  // What the names whole at wholes, those cut after them, leave.
  NamesLeft drawn(const Wholes& wholes) const {
    Canvas trial = draw;
    const std::size_t from = trial.texts().size();
    NamesLeft left{0, 0, 0};
    std::size_t overElsewhere = 0;
    left.bottom = DrawWholes(trial, roomOn(trial), labels, base, step, extraRows, wholes, left.over,
                             overElsewhere)
                      .bottom;
    left.cuts = NamesCutFrom(trial, from);
    return left;
  }

  // The wholes repacked, moveSteps along their rows at most, the search
  // searchTimes as long, and what they leave.
  Wholes repacked(Wholes wholes, int moveSteps, int searchTimes, PackingMemo* memo,
                  NamesLeft& left) const {
    RepackWholes(draw, room, bounds, kept, labels, base, step, extraRows, moveSteps, shapes, false,
                 searchTimes, wholes, memo);
    left = drawn(wholes);
    return wholes;
  }

  // The wholes the best way leaves repacked, where that leaves fewer
  // names cut than best: with the names moving as far as that way let
  // them; with fartherAlong, moving farther and searching longer, from the
  // same wholes, kept where that leaves fewer. Where few names are cut
  // (NearFirstLeftOut), the near search comes first and the farther one
  // only where names are still cut: it gains nothing once every name is
  // whole.
  std::optional<Wholes> repackedBest(std::pair<std::size_t, int> way, int moveSteps,
                                     bool fartherAlong, PackingMemo* memo,
                                     const NamesLeft& best) const {
    const Wholes given = wholesOf(way);
    const int moves = std::max(moveSteps, 0);
    NamesLeft left;
    std::optional<Wholes> kept;
    if (!fartherAlong || best.cuts + best.over <= labels.size() / NearFirstLeftOut)
      kept = repacked(given, moves, 1, memo, left);
    if (fartherAlong && !left.allWhole()) {
      NamesLeft farther;
      Wholes wider = repacked(given, moves * FartherShifts, LongerSearch, memo, farther);
      if (farther.fewerThan(left)) {
        kept = std::move(wider);
        left = farther;
      }
    }
    if (!left.fewerThan(best)) return std::nullopt;
    return kept;
  }
};

}  // namespace

RowsTaken PlaceNameRows(Canvas& draw, const PageBox& bounds, const std::vector<RowText>& labels,
                        double base, double step, int extraRows, std::span<const PageBox> kept,
                        int moveSteps, bool fartherAlong, PackingMemo* memo, bool reachOnly) {
  NameShapes shapes(draw, labels.size(), memo);
  const FreeRoom room = StripRoom(draw, bounds, kept);
  const NameStrip strip{draw, bounds, labels,
                        base, step,   RowsHeld(labels, bounds, base, step, extraRows),
                        kept, shapes, room};
  NamesLeft best;
  const std::pair<std::size_t, int> way = strip.bestWay(moveSteps, best);
  std::size_t over = 0;
  // Names still cut, though not so many that the room for them is not
  // there: the best way's names repacked, kept where that leaves fewer cut.
  const bool lastRowTaken = best.bottom - step < bounds.bottom;
  if (!best.allWhole() && best.cuts + best.over <= labels.size() / MostLeftOut &&
      !(reachOnly && lastRowTaken))
    if (const std::optional<Wholes> wholes =
            strip.repackedBest(way, moveSteps, fartherAlong, memo, best)) {
      std::size_t overElsewhere = 0;
      return DrawWholes(draw, room, labels, base, step, strip.extraRows, *wholes, over,
                        overElsewhere);
    }
  return PlaceNamesWithin(draw, room, labels, base, step, strip.extraRows, way.first, way.second,
                          shapes, over);
}

std::vector<bool> NamesStandingWhole(const Canvas& draw, const std::vector<std::string>& names,
                                     std::size_t first) {
  std::unordered_map<std::string_view, std::vector<std::size_t>> byName;
  std::size_t longest = 0;
  for (std::size_t n = 0; n < names.size(); ++n)
    if (!names[n].empty()) {
      byName[names[n]].push_back(n);
      longest = std::max(longest, names[n].size());
    }
  const std::vector<CanvasText>& texts = draw.texts();
  std::vector<bool> whole(names.size());
  std::string joined;
  for (std::size_t i = first; i < texts.size(); ++i) {
    if (texts[i].text.empty()) continue;
    joined = texts[i].text;
    for (std::size_t j = i; joined.size() <= longest; joined += texts[++j].text) {
      if (auto found = byName.find(joined); found != byName.end())
        for (std::size_t n : found->second) whole[n] = true;
      if (j + 1 >= texts.size() || texts[j + 1].x != texts[i].x || !(texts[j + 1].y < texts[j].y))
        break;
    }
  }
  return whole;
}

namespace {

// Into how many lines at most a name set whole in room of its own breaks.
constexpr int MostLinesOnItsOwn = 3;

// The place PlaceNameWhereClear finds, the canvas's font the name's, in a
// room over the canvas that keeps clear of the boxes kept and leaves out
// the name's copies that give way to it.
std::optional<PlacedText> RoomSpanning(const Canvas& draw, const FreeRoom& room,
                                       const std::string& name, double x, double top,
                                       double bottom) {
  const double W = std::abs(draw.windowWidth());
  const double left = std::min(draw.windowLeft(), draw.windowLeft() + draw.windowWidth());
  const double gap = TextGap(draw);
  const double step = TextRowStep(draw, draw.textWidth("A"));
  std::vector<PageBox> boxes;
  for (int count = 1; count <= MostLinesOnItsOwn; ++count) {
    const std::vector<std::string> lines = WrapIntoLines(draw, name, count);
    if (static_cast<int>(lines.size()) != count) continue;
    std::vector<TextMeasure> measures;
    double widest = 0;
    for (const std::string& line : lines) {
      measures.push_back(MeasureText(draw, line));
      widest = std::max(widest, measures.back().inked);
    }
    for (double y = top; y - count * step >= bottom; y -= step / 4) {
      std::optional<PlacedText> found;
      double nearest = 0;
      // The places up to where what lies in the lines' rows stops keeping
      // the name out of them are not asked for: none of them is clear.
      double blocked = -HUGE_VAL;
      const double stride = 0.002 * W;
      for (double at = x - widest + gap; at <= x - gap; at += stride) {
        if (at < blocked) continue;
        const TextSpot spot{at, y, AlignStart, 0};
        MeasuredBoxes(measures, spot, step, boxes);
        if (boxes.front().left < left) continue;
        if (!room.clear(boxes, gap)) {
          // Where a line opens only past the last start (by more than a
          // stride, which no rounding reaches), none is left to try.
          const double farthest = x - gap - at + stride;
          double open = 0;
          for (const PageBox& box : boxes) {
            open = std::max(open, room.openRight(box, gap, 0, farthest));
            if (open > farthest) break;
          }
          if (open > farthest) break;
          blocked = at + open;
          continue;
        }
        const double off = std::abs(at + widest / 2 - x);
        if (!found || off < nearest) {
          found = PlacedText{lines, spot, step};
          nearest = off;
        }
      }
      if (found) return found;
    }
  }
  return std::nullopt;
}

// The texts from the first on that are copies of name cut short at their
// front whose end is no other name's, by number.
std::vector<std::uint32_t> CopiesGivingWay(const Canvas& draw,
                                           const std::vector<std::string>& names,
                                           const std::string& name, std::size_t first) {
  const std::string mark = "\xE2\x80\xA6";
  std::vector<std::uint32_t> copies;
  const std::vector<CanvasText>& texts = draw.texts();
  for (std::size_t t = first; t < texts.size(); ++t) {
    const std::string& text = texts[t].text;
    if (!text.starts_with(mark)) continue;
    const std::string_view end = std::string_view(text).substr(mark.size());
    auto endsSo = [&](const std::string& other) {
      return other.size() > end.size() && other.ends_with(end);
    };
    if (endsSo(name) && std::count_if(names.begin(), names.end(), endsSo) == 1)
      copies.push_back(static_cast<std::uint32_t>(t));
  }
  return copies;
}

}  // namespace

bool PlaceNameWhereClear(Canvas& draw, std::span<const PageBox> kept,
                         const std::vector<std::string>& names, std::size_t which, double x,
                         double top, double bottom, std::size_t first) {
  const NameToPlace one{which, x};
  return PlaceNamesWhereClear(draw, kept, names, std::span(&one, 1), top, bottom, first) == 1;
}

std::size_t PlaceNamesWhereClear(Canvas& draw, std::span<const PageBox> kept,
                                 const std::vector<std::string>& names,
                                 std::span<const NameToPlace> each, double top, double bottom,
                                 std::size_t first) {
  // One room over the page for all the names, its copies left out for each
  // name in turn: made anew only where a name placed erased its copies,
  // which numbers the texts after them anew.
  std::optional<FreeRoom> room;
  std::size_t placed = 0;
  for (const NameToPlace& to : each) {
    const std::string& name = names[to.which];
    if (name.empty()) continue;
    const std::vector<std::uint32_t> copies = CopiesGivingWay(draw, names, name, first);
    if (!room) {
      room.emplace(draw);
      room->keepClear({kept.begin(), kept.end()});
    }
    room->leaveOut(copies);
    const std::optional<PlacedText> place = RoomSpanning(draw, *room, name, to.x, top, bottom);
    room->leaveOut({});
    if (!place) continue;
    if (!copies.empty()) {
      std::vector<bool> erased(draw.texts().size());
      for (std::uint32_t t : copies) erased[t] = true;
      const double size = draw.fontSize();
      draw.eraseTexts(erased);
      draw.setFontSize(size);
      room.reset();
    }
    DrawPlaced(draw, *place);
    ++placed;
  }
  return placed;
}

namespace {

// The band's labels: each node's number, on two rows by turns (rows 2)
// from the band's first node on, the first on top where asked, and each
// member's division into stiffener panels.
struct BandLabels {
  std::vector<RowText> numbers, divisions;
  std::vector<std::size_t> nodeOf;  // the node (from 1) of each number
};

BandLabels LabelsOfBand(std::span<const BandMember> members, int rows, bool firstOnTop) {
  BandLabels band;
  auto node = [&](std::size_t number, double x, bool onTop) {
    band.numbers.push_back(
        {x, std::to_string(number), onTop ? 0 : static_cast<int>((number - 1) % rows)});
    band.nodeOf.push_back(number);
  };
  for (std::size_t k = 0; k < members.size(); ++k) {
    const BandMember& m = members[k];
    if (k == 0) node(m.index + 1, m.xStart, firstOnTop);
    node(m.index + 2, m.xEnd, false);
    band.divisions.push_back({(m.xStart + m.xEnd) / 2, std::to_string(m.panels) + "@"});
  }
  return band;
}

// The node names, each from the row below its number's (rows below on two
// rows), an empty one for a node the data set has no member for.
std::vector<RowText> NodeNameLabels(const DataSet& ds, const BandLabels& band,
                                    const RowsTaken& numbered, int rows) {
  std::vector<RowText> labels;
  for (std::size_t k = 0; k < band.numbers.size(); ++k) {
    const std::size_t node = band.nodeOf[k];
    std::string name = node - 1 < ds.Members.size() ? ds.Members[node - 1].NodeName : std::string();
    labels.push_back({band.numbers[k].x, std::move(name), numbered.rowOf[k] + rows});
  }
  return labels;
}

// How many rows the divisions take among themselves from the row next on,
// two at least: a trial drawing finds how many.
int DivisionRows(const Canvas& draw, std::vector<RowText> divisions, double top, double step,
                 int next) {
  Canvas trial = draw;
  FreeRoom trialRoom(trial);
  for (RowText& division : divisions) division.firstRow = next;
  return std::max(
      2, PlaceRows(trial, trialRoom, divisions, top, step, ExtraRows, 1, false).rows - next);
}

}  // namespace

double DrawNodeRows(Canvas& draw, const DataSet& ds, std::span<const BandMember> members,
                    bool twoRows, bool firstOnTop, double top, double captionX, double floor,
                    bool reachOnly, PackingMemo* memo) {
  const double H = std::abs(draw.windowHeight());
  const int rows = twoRows ? 2 : 1;
  draw.setTextColor(Black);
  draw.setTextAngle(0);
  draw.setFontSize(0.015 * H);
  const double step = TextRowStep(draw, draw.textWidth("A"));
  double lowest = top;
  auto caption = [&](int q, const char* text) {
    draw.setTextAlign(AlignEnd);
    WriteAt(draw, captionX, top - q * step, text);
    draw.setTextAlign(AlignCentre);
    lowest = std::min(lowest, top - q * step - draw.textHeight(text));
  };
  BandLabels band = LabelsOfBand(members, rows, firstOnTop);

  FreeRoom room(draw);
  const double bottom = draw.windowTop() + draw.windowHeight();
  const PageBox bounds{draw.windowLeft(), std::max(floor, std::min(bottom, draw.windowTop())),
                       draw.windowLeft() + draw.windowWidth(), std::max(bottom, draw.windowTop())};
  room.setBounds(bounds);
  caption(0, "格点番号");
  const RowsTaken numbered = PlaceRows(draw, room, band.numbers, top, step, ExtraRows, 1, false);
  lowest = std::min(lowest, numbered.bottom);
  int next = std::max(rows, numbered.rows);
  if (ds.FigModelShowName == 1) {
    const std::vector<RowText> labels = NodeNameLabels(ds, band, numbered, rows);
    caption(next, "格点名称");
    // Crowded names may each need a row of their own; the sheet's bottom
    // still bounds them, and the divisions' rows below them keep their
    // room above the floor.
    const int nameRows = std::max(ExtraRows, static_cast<int>(labels.size()));
    const double namesFloor = std::min(
        bounds.bottom + DivisionRows(draw, band.divisions, top, step, next) * step, bounds.top);
    const RowsTaken named =
        PlaceNameRows(draw, {bounds.left, namesFloor, bounds.right, bounds.top}, labels, top, step,
                      nameRows, {}, MostShifts, true, memo, reachOnly);
    // The divisions take the row below the lowest name: a name packed or
    // broken into lines may count rows below where its lines end.
    const int belowNames = static_cast<int>(std::ceil((top - named.bottom) / step - 1e-9));
    next = std::max(next + rows, belowNames);
    lowest = std::min(lowest, named.bottom);
  } else {
    next += rows;  // the names' rows stay, empty
  }
  for (RowText& division : band.divisions) division.firstRow = next;
  caption(next, "垂直補剛材割");
  // The rows lie a step apart from the top, and the names' floor leaves the
  // divisions their rows above the floor exactly: a hair below it keeps the
  // last of them, whatever the rounding.
  const double hair = 1e-6 * step;
  room.setBounds({bounds.left, std::max(bounds.bottom - hair, std::min(bottom, draw.windowTop())),
                  bounds.right, bounds.top});
  return std::min(lowest,
                  PlaceRows(draw, room, band.divisions, top, step, ExtraRows, 1, false).bottom);
}

}  // namespace girvane
