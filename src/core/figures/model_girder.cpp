#include "figures/model_girder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "figures/figure_common.h"
#include "figures/model_faults.h"
#include "figures/node_rows.h"
#include "figures/text_fit.h"
#include "figures/text_place.h"

namespace girvane {

double KindHeightFactor(Byte kind, double previous) {
  switch (kind) {
    case 0: return 0.5;
    case 1: return 0.8;
    case 2: return 1.0;
    default: return previous;
  }
}

std::optional<double> NodePosition(const DataSet& ds, Long node) {
  if (node < 1 || node > std::int64_t{ds.MemberCount} + 1) return std::nullopt;
  if (node == 1) {
    if (ds.Members.empty()) return std::nullopt;
    return ds.Members[0].XStart;
  }
  std::size_t member = static_cast<std::size_t>(node - 2);
  if (member >= ds.Members.size()) return std::nullopt;
  return ds.Members[member].XEnd;
}

namespace {

// The records of a list laid end to end from x0.
template <typename Record>
void Boundaries(Canvas& draw, const std::vector<Record>& records, Long count, double x0, double sx,
                double y0, double h, double& factor) {
  std::size_t n = UsedRows(count, records.size());
  double before = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    factor = KindHeightFactor(records[i].Kind, factor);
    double xa = x0 + sx * before;
    double xb = xa + sx * records[i].Length;
    double top = y0 + factor * h;
    draw.drawLine(xb, y0, xb, top);
    draw.drawLine(xa, top, xa, y0);
    before += records[i].Length;
  }
}

// The step between the rows of node labels, in their font (set).
double NodeRowStep(const Canvas& draw) {
  return TextRowStep(draw, draw.textWidth("A"));
}

// How many rows below its own a label may move, and into how many lines it
// may break, before it stays where the figure puts it.
constexpr int ExtraRows = 12;
constexpr int MostLines = 8;
// The node names, many and long on a girder of many members, may take as
// many rows below their own as the panel's parts leave them.
constexpr int NameExtraRows = 24;
// How many steps of a row's height a node name may move along its rows,
// still spanning its node, where names are repacked.
constexpr int NameShifts = 6;
// Names are repacked only where one in so many at most are lost.
constexpr std::size_t MostLostRepacked = 4;

// By member, whether its node name stands whole among the texts drawn
// from the first on.
std::vector<bool> NamesDrawnWhole(const Canvas& draw, const DataSet& ds, std::size_t first) {
  std::vector<std::string> names;
  for (const MemberRecord& member : ds.Members) names.push_back(member.NodeName);
  return NamesStandingWhole(draw, names, first);
}

}  // namespace

std::size_t NodesNamed(const DataSet& ds) {
  return std::min(static_cast<std::size_t>(std::max<Long>(ds.MemberCount, 0)) + 1,
                  ds.Members.size());
}

namespace {

// The members as outlines 10 twips wide on the control, each as high as
// its kind; then the section and block boundaries over them, and waves at
// the joints of neighbouring blocks of one kind.
void DrawGirderOutline(Canvas& draw, const DataSet& ds, double x0, double y0, double x1, double y1,
                       double invRatio) {
  const double sx = (x1 - x0) / ds.MemberTotalLength;
  const double h = y1 - y0;
  const double d = (x1 - x0) / 250.0 * invRatio;
  double factor = 0.0;
  draw.setPenColor(Black);
  draw.setPenWidth(std::abs(draw.windowWidth()) * 10.0 / draw.controlWidth());
  draw.setFillStyle(FillNone);
  const std::size_t members = UsedRows(ds.MemberCount, ds.Members.size());
  double before = 0.0;
  for (std::size_t i = 0; i < members; ++i) {
    const MemberRecord& m = ds.Members[i];
    factor = KindHeightFactor(m.Kind, factor);
    double xa = x0 + sx * before;
    double xb = xa + sx * m.Length;
    double top = y0 + factor * h;
    DrawBox(draw, xa, y0, xb, top);
    before += m.Length;
  }

  draw.setPenWidth(0.0);
  draw.setFillStyle(FillNone);
  Boundaries(draw, ds.Sections, ds.SectionCount, x0, sx, y0, h, factor);
  Boundaries(draw, ds.Blocks, ds.BlockCount, x0, sx, y0, h, factor);

  const std::size_t blocks = UsedRows(ds.BlockCount, ds.Blocks.size());
  double end = 0.0;
  for (std::size_t i = 0; i + 1 < blocks; ++i) {
    end += ds.Blocks[i].Length;
    Byte kind = ds.Blocks[i].Kind;
    if (kind != ds.Blocks[i + 1].Kind || kind > 2) continue;
    const double depth = KindHeightFactor(kind, 0.0) * h;
    DrawJointWave(draw, x0 + sx * end, d, [&](double t) { return y0 + t * depth; });
  }
}

// The carriages as red discs under the strip, with their names below them
// where names are shown. Where the node numbers' first row then lies
// (given yN, where it lies without carriages): two rows lower, and where
// the names take more rows than that leaves them, below their lowest row.
double DrawCarriages(Canvas& draw, const FreeRoom& room, const DataSet& ds, double x0, double y0,
                     double sx, double h, double ta, bool namesShown, double yN) {
  draw.setPenWidth(0.0);
  draw.setPenColor(Black);
  draw.setPenStyle(PenSolid);
  draw.setFillColor(MakeRgb(255, 0, 0));
  draw.setFillStyle(FillSolid);
  std::vector<RowText> names;
  for (std::size_t i = 0; i < UsedRows(ds.CarriageCount, ds.Carriages.size()); ++i) {
    // A carriage on no node of the girder has no place to be drawn.
    std::optional<double> at = NodePosition(ds, ds.Carriages[i].NodeNo);
    if (!at) continue;
    double x = x0 + sx * *at;
    draw.drawCircle(x, y0 - h / 4.0, h / 4.0);
    if (namesShown) names.push_back({x, ds.Carriages[i].Name});
  }
  const double yC = y0 - 3.0 * h / 4.0;
  const RowsTaken taken = PlaceRows(draw, room, names, yC, ta, ExtraRows, MostLines, true);
  yN -= 2.0 * ta;
  if (yC > yN && taken.bottom < yN) yN = yC - taken.rows * ta;
  return yN;
}

// The node numbers in their rows from yN, by turns in two rows with
// nodeRows 1.
std::vector<RowText> NodeNumbers(const DataSet& ds, double x0, double sx, int k,
                                 bool shownElsewhere) {
  std::vector<RowText> numbers;
  double position = 0.0;
  for (Long n = 1; n <= ds.MemberCount + 1; ++n) {
    if (n >= 2) {
      std::size_t previous = static_cast<std::size_t>(n - 2);
      if (previous < ds.Members.size()) position += ds.Members[previous].Length;
    }
    numbers.push_back({x0 + sx * position, std::to_string(n), static_cast<int>((n - 1) % (1 + k)),
                       false, false, shownElsewhere});
  }
  return numbers;
}

// Where and how the strip's node names are placed, below their numbers.
struct NameRowsAt {
  double yN = 0, ta = 0;
  PageBox sheet;
  std::span<const PageBox> kept;
  bool cutsLast = false, repackMany = false;
  PackingMemo* memo = nullptr;
};

// The names centred on their nodes in their turn; where some are lost,
// packed one after another along the rows from either end, and repacked
// where a few are lost, each kept where fewer are lost. By member, whether
// its node name stands whole.
std::vector<bool> PlaceNodeNames(Canvas& draw, const FreeRoom& room, const DataSet& ds,
                                 const std::vector<RowText>& names, const NameRowsAt& at) {
  const std::size_t first = draw.texts().size();
  Canvas repacked = draw;
  RowsTaken placed =
      PlaceRows(draw, room, names, at.yN, at.ta, NameExtraRows, MostLines, true, true, at.cutsLast);
  std::vector<bool> whole = NamesDrawnWhole(draw, ds, first);
  std::size_t lost = NamesLost(names, whole);
  // Names centred on their nodes leave gaps between them that no name
  // fills: packed one after another along the row, from its start or from
  // its end, more may stand whole.
  const double lowest = placed.bottom;
  for (bool fromEnd : {false, true}) {
    if (lost == 0) break;
    Canvas swept = repacked;
    std::size_t over = 0;
    RowsTaken taken = SweepNameRows(swept, at.sheet, names, at.yN, at.ta, NameExtraRows, at.kept,
                                    MostLines, over, fromEnd, at.memo);
    std::vector<bool> sweptWhole = NamesDrawnWhole(swept, ds, first);
    const std::size_t sweptLost = NamesLost(names, sweptWhole);
    if (taken.bottom >= lowest && sweptLost < lost) {
      draw = std::move(swept);
      whole = std::move(sweptWhole);
      placed = std::move(taken);
      lost = sweptLost;
    }
  }
  // Where many are lost, the room for them is not there: the other strip
  // or another layout of the figure is to hold them, unless the figure
  // asks for the repacking all the same (repackMany), for the layout it
  // has taken.
  if (lost == 0 || (!at.repackMany && lost > names.size() / MostLostRepacked)) return whole;
  // The names at the girder's ends have little room past them and are
  // placed last, into rows the names before them have taken: where names
  // are lost, those placed whole move to other places of theirs to make
  // room for them, kept where fewer are lost.
  std::size_t over = 0, overElsewhere = 0;
  RepackNameRows(repacked, at.sheet, names, at.yN, at.ta, NameExtraRows, at.kept, NameShifts,
                 placed.whole, over, overElsewhere, at.memo);
  std::vector<bool> repackedWhole = NamesDrawnWhole(repacked, ds, first);
  // A name that finds no clear room even cut is left out, lost as a name
  // cut is: the repacking is kept where it loses fewer.
  if (NamesLost(names, repackedWhole) >= lost) return whole;
  draw = std::move(repacked);
  return repackedWhole;
}

}  // namespace

std::vector<bool> DrawModelGirder(Canvas& draw, const DataSet& ds, double x0, double y0, double x1,
                                  double y1, double invRatio, int showCarriages, int nodeRows,
                                  std::span<const PageBox> kept,
                                  const std::vector<bool>& wholeElsewhere, bool cutsLast,
                                  const std::vector<bool>& placedFirst, PackingMemo* memo,
                                  bool shownElsewhere, bool repackMany, bool numbersShownElsewhere,
                                  StripNames shown) {
  if (!(ds.MemberTotalLength > 0)) return {};
  const bool namesShown = ds.FigModelShowName == 1 && shown != StripNames::NoNames;
  const double sx = (x1 - x0) / ds.MemberTotalLength;
  const double h = y1 - y0;
  DrawGirderOutline(draw, ds, x0, y0, x1, y1, invRatio);

  // The carriages, with their names below them; then the node numbers,
  // two rows below the strip's bottom where there are carriages, and the
  // node names below the numbers. Rows are a line of the font apart at
  // least; a label its neighbours leave no room takes a row further down,
  // and the rows after it move down with it.
  const double height = std::abs(draw.windowHeight());
  draw.setFontSize(0.015 * height);
  draw.setTextAlign(AlignCentre);
  const double ta = NodeRowStep(draw);
  FreeRoom room(draw);
  room.keepClear({kept.begin(), kept.end()});
  double yN = y0 - 0.1 * h;
  if (showCarriages == 1) yN = DrawCarriages(draw, room, ds, x0, y0, sx, h, ta, namesShown, yN);

  // Each name 1 + k rows below its own number, or lower where that row is
  // taken.
  const int k = nodeRows == 1 ? 1 : 0;
  const std::vector<RowText> numbers = NodeNumbers(ds, x0, sx, k, numbersShownElsewhere);
  const RowsTaken numbered = PlaceRows(draw, room, numbers, yN, ta, ExtraRows, 1, false);
  if (!namesShown) return {};
  std::vector<RowText> names;
  for (std::size_t i = 0; i < numbers.size() && i < ds.Members.size(); ++i)
    names.push_back({numbers[i].x,
                     shown == StripNames::All ? ds.Members[i].NodeName : std::string(),
                     numbered.rowOf[i] + 1 + k, i < wholeElsewhere.size() && wholeElsewhere[i],
                     i < placedFirst.size() && placedFirst[i], shownElsewhere});
  const double left = draw.windowLeft();
  const double right = left + draw.windowWidth();
  const double bottom = draw.windowTop() + draw.windowHeight();
  const PageBox sheet{std::min(left, right), std::min(bottom, draw.windowTop()),
                      std::max(left, right), std::max(bottom, draw.windowTop())};
  return PlaceNodeNames(draw, room, ds, names, {yN, ta, sheet, kept, cutsLast, repackMany, memo});
}

void LeaveOutCopiesOnOthers(Canvas& draw, const DataSet& ds, std::span<const PageBox> overlaid) {
  const std::string mark = "\xE2\x80\xA6";
  const std::size_t members = NodesNamed(ds);
  const std::vector<CanvasText>& texts = draw.texts();
  std::vector<PageBox> boxes;
  boxes.reserve(texts.size());
  for (const CanvasText& text : texts) {
    draw.setFontSize(text.fontSize);
    boxes.push_back(TextBoxAt(draw, text.x, text.y, text.align, text.text));
  }
  const double left = std::min(draw.windowLeft(), draw.windowLeft() + draw.windowWidth());
  const double right = std::max(draw.windowLeft(), draw.windowLeft() + draw.windowWidth());
  const double bottom = std::min(draw.windowTop(), draw.windowTop() + draw.windowHeight());
  const double top = std::max(draw.windowTop(), draw.windowTop() + draw.windowHeight());
  std::vector<bool> marked(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].angle != 0 || !texts[i].text.starts_with(mark)) continue;
    const std::string_view end = std::string_view(texts[i].text).substr(mark.size());
    const bool node = std::any_of(
        ds.Members.begin(), ds.Members.begin() + members, [&](const MemberRecord& member) {
          return member.NodeName.size() > end.size() && member.NodeName.ends_with(end);
        });
    if (!node) continue;
    const PageBox& box = boxes[i];
    bool on = box.left < left || box.right > right || box.bottom < bottom || box.top > top;
    for (const PageBox& other : overlaid) on = on || TextOnText(box, other, 0);
    for (std::size_t j = 0; j < texts.size() && !on; ++j)
      on = j != i && !marked[j] && !texts[j].text.empty() && texts[j].angle == 0 &&
           TextOnText(box, boxes[j], 0);
    marked[i] = on;
  }
  draw.eraseTexts(marked);
}

}  // namespace girvane
