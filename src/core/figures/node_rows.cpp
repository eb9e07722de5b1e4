#include "figures/node_rows.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "figures/figure_common.h"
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

// A name at the band's ends would reach past the sheet when centred on its
// node: it moves in just far enough to stand whole, width wide.
double MovedIn(const Canvas& draw, double x, double width) {
  const double left = draw.windowLeft();
  const double right = left + draw.windowWidth();
  const double half = width / 2 + TextGap(draw);
  return 2 * half < right - left ? std::clamp(x, left + half, right - half) : x;
}

// A name broken into so many lines, and its widest line, worked out once
// for every placement that tries it.
class NameShapes {
 public:
  NameShapes(const Canvas& draw, std::size_t names) : draw_(&draw), shapes_(names) {}
  struct Shape {
    std::vector<std::string> lines;
    double widest = 0;
    std::vector<TextMeasure> measures;  // of the lines, for every place tried
  };
  const Shape& of(std::size_t name, const std::string& text, int lines) {
    std::vector<std::optional<Shape>>& shapes = shapes_[name];
    if (shapes.size() < static_cast<std::size_t>(lines)) shapes.resize(lines);
    std::optional<Shape>& shape = shapes[static_cast<std::size_t>(lines - 1)];
    if (!shape) {
      shape = Shape{WrapIntoLines(*draw_, text, lines), 0.0};
      for (const std::string& line : shape->lines) {
        shape->widest = std::max(shape->widest, draw_->textWidth(line));
        shape->measures.push_back(MeasureText(*draw_, line));
      }
    }
    return *shape;
  }

 private:
  const Canvas* draw_;
  std::vector<std::vector<std::optional<Shape>>> shapes_;
};

// The names each at its first clear place from its own row down, as
// narrow as the room between the names `reach` places away on either side
// lets it be: as few lines as keep it that narrow, and more where those
// find no place; where none is clear under its node, moved along its rows
// a row's height at a time, moveSteps times at most. With reach 0, each at its first clear place
// whatever its width. A name that finds no place is cut at its front; over counts those not even
// cut finding room clear of the rest.
RowsTaken PlaceNamesWithin(Canvas& draw, const FreeRoom& room, const std::vector<RowText>& labels,
                           double base, double step, int extraRows, std::size_t reach,
                           int moveSteps, NameShapes& shapes, std::size_t& over) {
  if (reach == 0) {
    std::vector<RowText> movedIn = labels;
    for (RowText& label : movedIn) label.x = MovedIn(draw, label.x, draw.textWidth(label.text));
    return PlaceRows(draw, room, movedIn, base, step, extraRows, MostLines, true);
  }
  const std::vector<std::size_t> order = OrderOfPlacing(labels);
  // The room a name may take is set by its neighbours along x, whatever
  // order the names are placed in.
  const std::vector<std::size_t> alongX = OrderOfX(labels);
  std::vector<std::size_t> placeAlongX(labels.size());
  for (std::size_t p = 0; p < alongX.size(); ++p) placeAlongX[alongX[p]] = p;
  RowsTaken taken{0, base, std::vector<int>(labels.size())};
  const double gap = TextGap(draw);
  std::vector<PageBox> boxes;
  for (std::size_t k = 0; k < order.size(); ++k) {
    const RowText& label = labels[order[k]];
    taken.rowOf[order[k]] = label.firstRow;
    const double y = base - label.firstRow * step;
    if (label.text.empty()) {
      DrawPlaced(draw, {{label.text}, {label.x, y}, step});
      continue;
    }
    // As wide as the way to the nearer of those names: two such names
    // reaching towards each other meet at most.
    double width = HUGE_VAL;
    const std::size_t p = placeAlongX[order[k]];
    if (p >= reach) width = std::min(width, label.x - labels[alongX[p - reach]].x);
    if (p + reach < alongX.size()) width = std::min(width, labels[alongX[p + reach]].x - label.x);
    auto shape = [&](int lines) -> const NameShapes::Shape& {
      return shapes.of(order[k], label.text, lines);
    };
    int fewest = 1;
    while (fewest < MostNarrowLines && shape(fewest).widest + gap > width) ++fewest;
    // The first clear place with the name moved by shift along its rows,
    // as long as it still spans its node.
    auto narrowest = [&](double shift) {
      std::optional<PlacedText> found;
      for (int cost = 0; cost <= extraRows + MostNarrowLines && !found; ++cost) {
        for (int lines = fewest; lines <= MostNarrowLines && !found; ++lines) {
          const int rank = cost - (lines - fewest);
          if (rank < 0) break;
          if (rank > extraRows) continue;
          const NameShapes::Shape& broken = shape(lines);
          if (static_cast<int>(broken.lines.size()) != lines && lines > fewest) continue;
          if (std::abs(shift) > broken.widest / 2 - gap) continue;
          const double x = MovedIn(draw, label.x + shift, broken.widest);
          const TextSpot spot{x, y - rank * step, AlignCentre, rank};
          MeasuredBoxes(broken.measures, spot, step, boxes);
          if (room.clear(boxes, gap)) found = PlacedText{broken.lines, spot, step};
        }
      }
      return found;
    };
    std::optional<PlacedText> placed = narrowest(0);
    if (!placed) {
      // Too narrow anywhere: as wide as it has to be.
      const double x = MovedIn(draw, label.x, draw.textWidth(label.text));
      placed = FindPlace(draw, room, label.text, RowSpots(x, y, AlignCentre, step, extraRows + 1),
                         step, MostNarrowLines, gap);
    }
    // Else narrow again, moved along its rows a little at a time into the
    // room its neighbours left, still under its node.
    for (int k = 1; k <= moveSteps && !placed; ++k)
      for (double sign : {-1.0, 1.0})
        if (!placed) placed = narrowest(sign * k * step);
    if (placed) {
      DrawPlaced(draw, *placed);
    } else {
      const double x = MovedIn(draw, label.x, draw.textWidth(label.text));
      const std::vector<TextSpot> spots = RowSpots(x, y, AlignCentre, step, extraRows + 1);
      if (!FindNamePlace(draw, room, label.text, spots, step, 1, gap)) ++over;
      placed = PlaceNameNearby(draw, room, label.text, spots, step, 1, gap);
    }
    const int lines = static_cast<int>(placed->lines.size());
    taken.rowOf[order[k]] = label.firstRow + placed->spot.rank;
    taken.rows = std::max(taken.rows, taken.rowOf[order[k]] + lines);
    for (const PageBox& box : PlacedBoxes(draw, *placed))
      taken.bottom = std::min(taken.bottom, box.bottom);
  }
  return taken;
}

}  // namespace

RowsTaken PlaceNameRows(Canvas& draw, const PageBox& bounds, const std::vector<RowText>& labels,
                        double base, double step, int extraRows, std::span<const PageBox> kept,
                        int moveSteps) {
  std::size_t fewestOver = SIZE_MAX;
  std::size_t fewestCuts = SIZE_MAX;
  double highest = -HUGE_VAL;
  NameShapes shapes(draw, labels.size());
  // Past the names there are, a reach leaves every name as wide as it is.
  const std::size_t mostReach = std::min(MostReach, labels.size());
  std::pair<std::size_t, int> best{0, 0};
  auto tryWay = [&](std::size_t reach, int moves) {
    Canvas trial = draw;
    FreeRoom room(trial);
    room.setBounds(bounds);
    room.keepClear({kept.begin(), kept.end()});
    const std::size_t from = trial.texts().size();
    std::size_t over = 0;
    const double bottom =
        PlaceNamesWithin(trial, room, labels, base, step, extraRows, reach, moves, shapes, over)
            .bottom;
    std::size_t cuts = 0;
    for (std::size_t i = from; i < trial.texts().size(); ++i)
      if (trial.texts()[i].text.rfind("\xE2\x80\xA6", 0) == 0) ++cuts;
    if (over < fewestOver || (over == fewestOver && cuts < fewestCuts) ||
        (over == fewestOver && cuts == fewestCuts && bottom > highest)) {
      best = {reach, moves};
      fewestOver = over;
      fewestCuts = cuts;
      highest = bottom;
    }
  };
  for (std::size_t reach = 0; reach <= mostReach; ++reach) tryWay(reach, 0);
  // Where names are still cut, those free to move along their rows try
  // that at the best reach, kept where it leaves fewer without room: the
  // names moved may take the room others needed even cut.
  if (moveSteps > 0 && best.first > 0 && fewestCuts + fewestOver > 0) tryWay(best.first, moveSteps);
  FreeRoom room(draw);
  room.setBounds(bounds);
  room.keepClear({kept.begin(), kept.end()});
  std::size_t over = 0;
  return PlaceNamesWithin(draw, room, labels, base, step, extraRows, best.first, best.second,
                          shapes, over);
}

double DrawNodeRows(Canvas& draw, const DataSet& ds, std::span<const BandMember> members,
                    bool twoRows, bool firstOnTop, double top, double captionX, double floor) {
  const double H = std::abs(draw.windowHeight());
  const int rows = twoRows ? 2 : 1;
  const bool names = ds.FigModelShowName == 1;
  draw.setTextColor(Black);
  draw.setTextAngle(0);
  draw.setFontSize(0.015 * H);
  const double step = TextRowStep(draw, draw.textWidth("A"));
  auto row = [&](int q) { return top - q * step; };
  double lowest = top;
  auto caption = [&](int q, const char* text) {
    draw.setTextAlign(AlignEnd);
    WriteAt(draw, captionX, row(q), text);
    draw.setTextAlign(AlignCentre);
    lowest = std::min(lowest, row(q) - draw.textHeight(text));
  };

  std::vector<RowText> numbers, divisions;
  std::vector<std::size_t> nodeOf;  // the node (from 1) of each number
  auto node = [&](std::size_t number, double x, bool onTop) {
    numbers.push_back(
        {x, std::to_string(number), onTop ? 0 : static_cast<int>((number - 1) % rows)});
    nodeOf.push_back(number);
  };
  for (std::size_t k = 0; k < members.size(); ++k) {
    const BandMember& m = members[k];
    if (k == 0) node(m.index + 1, m.xStart, firstOnTop);
    node(m.index + 2, m.xEnd, false);
    divisions.push_back({(m.xStart + m.xEnd) / 2, std::to_string(m.panels) + "@"});
  }

  FreeRoom room(draw);
  const double bottom = draw.windowTop() + draw.windowHeight();
  const PageBox bounds{draw.windowLeft(), std::max(floor, std::min(bottom, draw.windowTop())),
                       draw.windowLeft() + draw.windowWidth(), std::max(bottom, draw.windowTop())};
  room.setBounds(bounds);
  caption(0, "格点番号");
  const RowsTaken numbered = PlaceRows(draw, room, numbers, top, step, ExtraRows, 1, false);
  lowest = std::min(lowest, numbered.bottom);
  int next = std::max(rows, numbered.rows);
  if (names) {
    std::vector<RowText> labels;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
      std::string name =
          nodeOf[k] - 1 < ds.Members.size() ? ds.Members[nodeOf[k] - 1].NodeName : std::string();
      labels.push_back({numbers[k].x, std::move(name), numbered.rowOf[k] + rows});
    }
    caption(next, "格点名称");
    // Crowded names may each need a row of their own; the sheet's bottom
    // still bounds them.
    const int nameRows = std::max(ExtraRows, static_cast<int>(labels.size()));
    // The divisions' rows below them keep their room above the floor: as
    // many as the divisions take among themselves (a trial drawing finds
    // how many), two at least.
    int divisionRows = 2;
    {
      Canvas trial = draw;
      FreeRoom trialRoom(trial);
      for (RowText& division : divisions) division.firstRow = next;
      divisionRows = std::max(
          divisionRows,
          PlaceRows(trial, trialRoom, divisions, top, step, ExtraRows, 1, false).rows - next);
    }
    const double namesFloor = std::min(bounds.bottom + divisionRows * step, bounds.top);
    const RowsTaken named = PlaceNameRows(draw, {bounds.left, namesFloor, bounds.right, bounds.top},
                                          labels, top, step, nameRows, {}, MostShifts);
    next = std::max(next + rows, named.rows);
    lowest = std::min(lowest, named.bottom);
  } else {
    next += rows;  // the names' rows stay, empty
  }
  for (RowText& division : divisions) division.firstRow = next;
  caption(next, "垂直補剛材割");
  return std::min(lowest, PlaceRows(draw, room, divisions, top, step, ExtraRows, 1, false).bottom);
}

}  // namespace girvane
