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
  };
  const Shape& of(std::size_t name, const std::string& text, int lines) {
    std::vector<std::optional<Shape>>& shapes = shapes_[name];
    if (shapes.size() < static_cast<std::size_t>(lines)) shapes.resize(lines);
    std::optional<Shape>& shape = shapes[static_cast<std::size_t>(lines - 1)];
    if (!shape) {
      shape = Shape{WrapIntoLines(*draw_, text, lines), 0.0};
      for (const std::string& line : shape->lines)
        shape->widest = std::max(shape->widest, draw_->textWidth(line));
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
// find no place. With reach 0, each at its first clear place whatever its
// width. A name that finds no place is cut at its front.
RowsTaken PlaceNamesWithin(Canvas& draw, const FreeRoom& room, const std::vector<RowText>& labels,
                           double base, double step, int extraRows, std::size_t reach,
                           NameShapes& shapes) {
  if (reach == 0) {
    std::vector<RowText> movedIn = labels;
    for (RowText& label : movedIn) label.x = MovedIn(draw, label.x, draw.textWidth(label.text));
    return PlaceRows(draw, room, movedIn, base, step, extraRows, MostLines, true);
  }
  const std::vector<std::size_t> order = OrderOfX(labels);
  RowsTaken taken{0, base, std::vector<int>(labels.size())};
  const double gap = TextGap(draw);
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
    if (k >= reach) width = std::min(width, label.x - labels[order[k - reach]].x);
    if (k + reach < order.size()) width = std::min(width, labels[order[k + reach]].x - label.x);
    auto shape = [&](int lines) -> const NameShapes::Shape& {
      return shapes.of(order[k], label.text, lines);
    };
    int fewest = 1;
    while (fewest < MostNarrowLines && shape(fewest).widest + gap > width) ++fewest;
    std::optional<PlacedText> placed;
    for (int cost = 0; cost <= extraRows + MostNarrowLines && !placed; ++cost) {
      for (int lines = fewest; lines <= MostNarrowLines && !placed; ++lines) {
        const int rank = cost - (lines - fewest);
        if (rank < 0) break;
        if (rank > extraRows) continue;
        const NameShapes::Shape& broken = shape(lines);
        if (static_cast<int>(broken.lines.size()) != lines && lines > fewest) continue;
        const double x = MovedIn(draw, label.x, broken.widest);
        PlacedText candidate{broken.lines, {x, y - rank * step, AlignCentre, rank}, step};
        if (room.clear(PlacedBoxes(draw, candidate), gap)) placed = std::move(candidate);
      }
    }
    if (!placed) {
      // Too narrow anywhere: as wide as it has to be.
      const double x = MovedIn(draw, label.x, draw.textWidth(label.text));
      placed = FindPlace(draw, room, label.text, RowSpots(x, y, AlignCentre, step, extraRows + 1),
                         step, MostNarrowLines, gap);
    }
    if (placed) {
      DrawPlaced(draw, *placed);
    } else {
      const double x = MovedIn(draw, label.x, draw.textWidth(label.text));
      placed = PlaceNameNearby(draw, room, label.text,
                               RowSpots(x, y, AlignCentre, step, extraRows + 1), step, 1, gap);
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
                        double base, double step, int extraRows, std::span<const PageBox> kept) {
  std::size_t best = 0;
  std::size_t fewestCuts = SIZE_MAX;
  double highest = -HUGE_VAL;
  NameShapes shapes(draw, labels.size());
  // Past the names there are, a reach leaves every name as wide as it is.
  const std::size_t mostReach = std::min(MostReach, labels.size());
  for (std::size_t reach = 0; reach <= mostReach; ++reach) {
    Canvas trial = draw;
    FreeRoom room(trial);
    room.setBounds(bounds);
    room.keepClear({kept.begin(), kept.end()});
    const std::size_t from = trial.texts().size();
    const double bottom =
        PlaceNamesWithin(trial, room, labels, base, step, extraRows, reach, shapes).bottom;
    std::size_t cuts = 0;
    for (std::size_t i = from; i < trial.texts().size(); ++i)
      if (trial.texts()[i].text.rfind("\xE2\x80\xA6", 0) == 0) ++cuts;
    if (cuts < fewestCuts || (cuts == fewestCuts && bottom > highest)) {
      best = reach;
      fewestCuts = cuts;
      highest = bottom;
    }
  }
  FreeRoom room(draw);
  room.setBounds(bounds);
  room.keepClear({kept.begin(), kept.end()});
  return PlaceNamesWithin(draw, room, labels, base, step, extraRows, best, shapes);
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
                                          labels, top, step, nameRows);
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
