#include "figures/node_rows.h"

#include <algorithm>
#include <cmath>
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

}  // namespace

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
    // A name at the band's ends would reach past the sheet when centred on
    // its node: it moves in just far enough to stand whole on one line.
    const double left = draw.windowLeft();
    const double right = left + draw.windowWidth();
    const double gap = TextGap(draw);
    std::vector<RowText> labels;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
      std::string name =
          nodeOf[k] - 1 < ds.Members.size() ? ds.Members[nodeOf[k] - 1].NodeName : std::string();
      const double half = draw.textWidth(name) / 2 + gap;
      double x = numbers[k].x;
      if (2 * half < right - left) x = std::clamp(x, left + half, right - half);
      labels.push_back({x, std::move(name), numbered.rowOf[k] + rows});
    }
    caption(next, "格点名称");
    // Crowded names may each need a row of their own; the sheet's bottom
    // still bounds them.
    const int nameRows = std::max(ExtraRows, static_cast<int>(labels.size()));
    // The divisions' rows below them keep their room above the floor.
    room.setBounds(
        {bounds.left, std::min(bounds.bottom + 2 * step, bounds.top), bounds.right, bounds.top});
    const RowsTaken named = PlaceRows(draw, room, labels, top, step, nameRows, MostLines, true);
    room.setBounds(bounds);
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
