#include "figures/lrib_figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "figures/arrows.h"
#include "figures/declared_placement.h"
#include "figures/dimension.h"
#include "figures/figure_common.h"
#include "figures/model_figure.h"
#include "figures/node_rows.h"
#include "figures/text_fit.h"
#include "figures/text_place.h"
#include "model/derive_girder.h"

namespace girvane {

namespace {

constexpr Byte MainGirderKind = 2;
// A member holds at most this many panel widths.
constexpr Long MaxPanelWidths = 10;
constexpr const char* kTitle = "縦リブの配置";

// Positions of the nodes from the start of the first member: node n (from 1)
// at element n - 1.
std::vector<Double> NodePositions(const DataSet& ds) {
  const std::size_t members = UsedRows(ds.MemberCount, ds.Members.size());
  std::vector<Double> at(members + 1, 0.0);
  for (std::size_t i = 0; i < members; ++i) at[i + 1] = at[i] + ds.Members[i].Length;
  return at;
}

// Node numbers and member indices are worked in 64 bits: a file may put the
// main girder's ends anywhere in the integer range.
Double NodeAt(const std::vector<Double>& at, std::int64_t node) {
  const auto last = static_cast<std::int64_t>(at.size());
  return at[static_cast<std::size_t>(std::clamp<std::int64_t>(node, 1, last) - 1)];
}

// The stiffener panels of member `member` (its index in the members), or
// null for a member off the main girder or without an entry.
const StiffPanelRecord* PanelsOf(const DataSet& ds, std::int64_t member) {
  const std::int64_t j = member - ds.MainGirderFirst;
  if (j < 0 || j >= MainGirderMemberCount(ds)) return nullptr;
  if (static_cast<std::size_t>(j) >= ds.StiffPanels.size()) return nullptr;
  return &ds.StiffPanels[static_cast<std::size_t>(j)];
}

Long PanelCountOf(const DataSet& ds, Long member) {
  const StiffPanelRecord* panels = PanelsOf(ds, member);
  return panels != nullptr ? panels->PanelCount : 0;
}

Double RunEnd(const DataSet& ds, const std::vector<Double>& at, const LRibRecord& run) {
  const std::int64_t first = std::int64_t{ds.MainGirderFirst} + 1;
  const std::int64_t last = std::max(first, std::int64_t{ds.MainGirderLast} + 2);
  const std::int64_t node = std::clamp<std::int64_t>(run.EndNode, first, last);
  Double end = NodeAt(at, node);
  if (const StiffPanelRecord* panels = PanelsOf(ds, node - 1)) {
    const Long widths =
        std::clamp<Long>(std::min(run.EndPanel, panels->PanelCount), 0, MaxPanelWidths);
    for (Long w = 0; w < widths; ++w) end += panels->Widths[static_cast<std::size_t>(w)];
  }
  return end;
}

std::string SectionLabel(const DataSet& ds, std::size_t s) {
  const std::string& name = ds.Sections[s].Name;
  return name.empty() ? "S" + std::to_string(s + 1) : name;
}

std::string RibSize(Double height, Double thickness) {
  return formatNumberOrPlain(height * 1000.0, "0") + " x " +
         formatNumberOrPlain(thickness * 1000.0, "0");
}

void SolidPen(Canvas& draw, double width = 0.0) {
  draw.setPenColor(Black);
  draw.setPenStyle(PenSolid);
  draw.setPenWidth(width);
}

// A row caption ending at x, with the total in parentheses 1.2 sizes below.
void RowCaption(Canvas& draw, double x, double y, double size, const char* label,
                const std::string* total) {
  SolidPen(draw);
  draw.setFontSize(size);
  draw.setTextAlign(AlignEnd);
  WriteAt(draw, x, y, label);
  if (total != nullptr) WriteAt(draw, x, y - TextRowStep(draw, 1.2 * size), "  (" + *total + ")");
}

}  // namespace

Double LRibFigureRunEnd(const DataSet& ds, const LRibRecord& run) {
  return RunEnd(ds, NodePositions(ds), run);
}

std::vector<Double> LRibFigureRunLengths(const DataSet& ds, int flange, int state) {
  const Array2<LRibRecord>& runs = flange == 0 ? ds.LRibsUpper : ds.LRibsLower;
  const std::array<Long, 3>& counts = flange == 0 ? ds.LRibCountUpper : ds.LRibCountLower;
  std::vector<Double> lengths;
  if (state < 0 || static_cast<std::size_t>(state) >= std::min(runs.rows(), counts.size()))
    return lengths;
  const auto st = static_cast<std::size_t>(state);
  const std::size_t count = UsedRows(counts[st], runs.cols());
  const std::vector<Double> at = NodePositions(ds);
  Double start = NodeAt(at, std::int64_t{ds.MainGirderFirst} + 1);
  lengths.reserve(count);
  for (std::size_t k = 0; k < count; ++k) {
    const Double end = RunEnd(ds, at, runs(st, k));
    lengths.push_back(end - start);
    start = end;
  }
  return lengths;
}

namespace {

// The intervals of a row's chain on the page, in order.
struct RowIntervals {
  std::vector<double> middles, starts, ends;
};

// The chain's arrows from xStart on, scale page units a metre, with their
// extension lines from yFoot up to yExtension.
RowIntervals DrawRowArrows(Canvas& draw, std::span<const double> lengths, double xStart,
                           double scale, double y, double yFoot, double yExtension,
                           double headLength) {
  RowIntervals at;
  double before = 0.0;
  for (double length : lengths) {
    const double xa = xStart + before * scale;
    const double xb = xa + length * scale;
    DrawArrow(draw, xa, y, xb, y, headLength, 1.0, ArrowOpen, ArrowOpen);
    draw.drawLine(xa, yFoot, xa, yExtension);
    draw.drawLine(xb, yFoot, xb, yExtension);
    at.middles.push_back((xa + xb) / 2.0);
    at.starts.push_back(std::min(xa, xb));
    at.ends.push_back(std::max(xa, xb));
    before += length;
  }
  return at;
}

// The texts above a row on the line y, a apart, through the declared
// search: each above its interval on its own height (by turns the lower
// and, with upperRows, the higher), else on the other or beside its
// interval or, where the ceiling leaves room, a row higher. A text that
// finds no clear place below the ceiling is not drawn over another: the
// sheet makes room for it first, as far as a trial drawing (trial) finds
// the texts reach in the rows over the ceiling, which only the trial offers
// them. Whether every text found a place below the ceiling, and the
// highest top they reach (y without them).
struct TextsAbove {
  bool belowCeiling = true;
  double reach = 0;
};

TextsAbove PlaceTextsAbove(Canvas& draw, const RowIntervals& at, std::span<const std::string> texts,
                           double y, double a, double upperRows, double ceiling, bool trial) {
  const FreeRoom room(draw);
  const double gap = TextGap(draw);
  const double top = std::max(draw.windowTop(), draw.windowTop() + draw.windowHeight());
  const double highest = std::min(ceiling, top);
  std::vector<DeclaredText> above;
  for (std::size_t i = 0; i < at.middles.size() && i < texts.size(); ++i) {
    if (texts[i].empty()) continue;
    const double own = 1.1 + upperRows * static_cast<double>(i % 2);
    const double other = 1.1 + upperRows * static_cast<double>((i + 1) % 2);
    const double middle = at.middles[i];
    DeclaredText text{texts[i]};
    for (const TextSpot& spot : {TextSpot{middle, y + a * own, AlignCentre, 0},
                                 TextSpot{middle, y + a * other, AlignCentre, 1},
                                 TextSpot{at.ends[i] + gap, y + a * own, AlignStart, 1},
                                 TextSpot{at.starts[i] - gap, y + a * own, AlignEnd, 1}})
      if (spot.y <= highest) text.places.push_back(spot);
    int row = 2;
    for (; y + a * (row + 1.1) <= ceiling && y + a * (row + 1.1) <= top; ++row)
      text.places.push_back({middle, y + a * (row + 1.1), AlignCentre, row});
    if (trial)
      for (; y + a * (row + 1.1) <= top; ++row)
        text.further.push_back({middle, y + a * (row + 1.1), AlignCentre, row});
    above.push_back(std::move(text));
  }
  const std::vector<DeclaredOutcome> placed = PlaceDeclared(draw, room, above, a, gap);
  TextsAbove drawn{CountPlaced(placed, Placement::Own) == placed.size(), y};
  for (const DeclaredOutcome& text : placed)
    if (text.at) drawn.reach = std::max(drawn.reach, text.at->spot.y);
  return drawn;
}

// The texts below a row on the line y, a apart, in rows downwards to the
// floor: names the sheet shows in another row too (shownElsewhere) as
// crowded names take them, one that finds no clear room even cut left out;
// other texts (the runs' numbers) through the declared search, whole at
// the first clear row under their interval, not drawn where none is. The
// lowest y they reach (y without them).
double PlaceTextsBelow(Canvas& draw, const RowIntervals& at, std::span<const std::string> texts,
                       double y, double a, double floor, bool shownElsewhere) {
  const double left = draw.windowLeft();
  const double right = left + std::abs(draw.windowWidth());
  const double bottom = std::min(draw.windowTop(), draw.windowTop() + draw.windowHeight());
  // As many rows as have their texts above the floor (a floor a trial
  // drawing found stands exactly at a row's foot).
  const double lowestTop = std::max(floor, bottom) + draw.textHeight("A");
  const int rows =
      std::max(1, static_cast<int>(std::floor((y - 0.5 * a - lowestTop) / a + 1e-6)) + 1);
  if (!shownElsewhere) {
    FreeRoom room(draw);
    room.setBounds({left, std::max(floor, bottom), right, y});
    std::vector<DeclaredText> below;
    for (std::size_t i = 0; i < at.middles.size() && i < texts.size(); ++i)
      if (!texts[i].empty())
        below.push_back({texts[i], RowSpots(at.middles[i], y - 0.5 * a, AlignCentre, a, rows)});
    double lowest = y - 0.5 * a;
    for (const DeclaredOutcome& text : PlaceDeclared(draw, room, below, a, TextGap(draw)))
      if (text.at)
        for (const PageBox& box : PlacedBoxes(draw, *text.at))
          lowest = std::min(lowest, box.bottom);
    return lowest;
  }
  // A name the sheet already shows whole (the other size row's) gives way
  // to those it shows whole nowhere yet: between them the rows show more
  // names whole.
  const std::vector<bool> whole =
      NamesStandingWhole(draw, std::vector<std::string>(texts.begin(), texts.end()));
  std::vector<RowText> labels;
  for (std::size_t i = 0; i < at.middles.size() && i < texts.size(); ++i)
    if (!texts[i].empty()) labels.push_back({at.middles[i], texts[i], 0, whole[i], false, true});
  return std::min(y, PlaceNameRows(draw, {left, std::max(floor, bottom), right, y}, labels,
                                   y - 0.5 * a, a, rows - 1)
                         .bottom);
}

}  // namespace

double DrawSectBGLRibRow(Canvas& draw, const DisplaySettings& settings, double xStart, double xEnd,
                         double y, double yFoot, double yHead,
                         std::span<const std::string> upperTexts,
                         std::span<const std::string> lowerTexts, std::span<const double> lengths,
                         int showUpper, int showLower, double ceiling, double floor, bool* crowded,
                         bool lowerShownElsewhere, double* upperReach) {
  const double H = std::abs(draw.windowHeight());
  SolidPen(draw);
  draw.setFontSize(0.013 * H);
  draw.setTextAlign(AlignCentre);
  double total = 0.0;
  for (double length : lengths) total += length;
  if (lengths.empty() || !(total > 0)) return y;
  const double ratio = settings.FigModelRatioH > 0 ? settings.FigModelRatioH : 1.0;
  const double a = TextRowStep(draw, draw.textWidth("A"));
  const RowIntervals at = DrawRowArrows(draw, lengths, xStart, (xEnd - xStart) / total, y, yFoot,
                                        (yHead + y) / 2.0, H / 150.0 / ratio);
  // Every text at the row's size, clear of the lines and of each other.
  if (showUpper == 1) {
    const double upperRows = y + 2.1 * a > ceiling ? 0.0 : 1.0;
    const TextsAbove above =
        PlaceTextsAbove(draw, at, upperTexts, y, a, upperRows, ceiling, upperReach != nullptr);
    if (crowded != nullptr && !above.belowCeiling) *crowded = true;
    if (upperReach != nullptr) *upperReach = above.reach;
  } else if (upperReach != nullptr) {
    *upperReach = y;
  }
  if (showLower != 1) return y;
  return PlaceTextsBelow(draw, at, lowerTexts, y, a, floor, lowerShownElsewhere);
}

double LRibRowStep(Canvas& draw) {
  const double size = draw.fontSize();
  draw.setFontSize(0.013 * std::abs(draw.windowHeight()));
  const double step = TextRowStep(draw, draw.textWidth("A"));
  draw.setFontSize(size);
  return step;
}

double LRibRowTextsTop(Canvas& draw, double y, bool alternate) {
  return y + (alternate ? 2.1 : 1.1) * LRibRowStep(draw);
}

double LRibRowTextsBottom(Canvas& draw, double y) {
  const double size = draw.fontSize();
  draw.setFontSize(0.013 * std::abs(draw.windowHeight()));
  const double bottom = y - 0.5 * TextRowStep(draw, draw.textWidth("A")) - draw.textHeight("A");
  draw.setFontSize(size);
  return bottom;
}

namespace {

// The main girder's members, x from their start at the page x of p = 0,
// sx page units a metre: each with the first page x it takes.
struct GirderOnPage {
  double x0 = 0, sx = 0;
  double x(double p) const { return x0 + p * sx; }
};

// The members' outlines, pen outline wide, with their stiffener panels in
// equal parts.
void DrawMembersWithPanels(Canvas& draw, const DataSet& ds, const GirderOnPage& girder, double y0,
                           double y1, double outline) {
  const std::size_t memberCount = UsedRows(ds.MemberCount, ds.Members.size());
  double p = 0.0;
  for (std::size_t i = 0; i < memberCount; ++i) {
    const MemberRecord& m = ds.Members[i];
    if (m.Kind != MainGirderKind) continue;
    SolidPen(draw, outline);
    DrawBox(draw, girder.x(p), y0, girder.x(p + m.Length), y1);
    // A count beyond the widths a member holds comes only from a damaged
    // file: its divisions are drawn as for the most a member can hold.
    const Long panels = std::min(PanelCountOf(ds, static_cast<Long>(i)), MaxPanelWidths);
    draw.setPenColor(MakeRgb(0, 0, 255));
    draw.setPenStyle(PenDash);
    draw.setPenWidth(0.0);
    for (Long j = 1; j < panels; ++j) {
      const double x =
          girder.x(p + static_cast<double>(j) * (m.Length / static_cast<double>(panels)));
      draw.drawLine(x, y0, x, y1);
    }
    p += m.Length;
  }
  SolidPen(draw);
}

// The ends of the main girder's entries of a list (sections, blocks).
template <typename List>
void DrawBoundaries(Canvas& draw, const GirderOnPage& girder, const List& list, Long count,
                    double y0, double y1) {
  double at = 0.0;
  for (std::size_t k = 0; k < UsedRows(count, list.size()); ++k) {
    if (list[k].Kind != MainGirderKind) continue;
    draw.drawLine(girder.x(at), y0, girder.x(at), y1);
    at += list[k].Length;
    draw.drawLine(girder.x(at), y0, girder.x(at), y1);
  }
}

// Joint marks between two main-girder blocks, d wide.
void DrawBlockJoints(Canvas& draw, const DataSet& ds, const GirderOnPage& girder, double y0,
                     double h, double d) {
  const std::size_t blocks = UsedRows(ds.BlockCount, ds.Blocks.size());
  double at = 0.0;
  for (std::size_t k = 0; k + 1 < blocks; ++k) {
    if (ds.Blocks[k].Kind != MainGirderKind) continue;
    at += ds.Blocks[k].Length;
    if (ds.Blocks[k + 1].Kind != MainGirderKind) continue;
    DrawJointWave(draw, girder.x(at), d, [&](double t) { return y0 + t * h; });
  }
}

// The main-girder members as the node rows take them.
std::vector<BandMember> BandOf(const DataSet& ds, const GirderOnPage& girder) {
  std::vector<BandMember> band;
  double p = 0.0;
  for (std::size_t i = 0; i < UsedRows(ds.MemberCount, ds.Members.size()); ++i) {
    const MemberRecord& m = ds.Members[i];
    if (m.Kind != MainGirderKind) continue;
    band.push_back(
        {i, girder.x(p), girder.x(p + m.Length), PanelCountOf(ds, static_cast<Long>(i))});
    p += m.Length;
  }
  return band;
}

}  // namespace

double DrawSectBGLRibNode(Canvas& draw, const DataSet& ds, int sectionSwitch, int blockSwitch,
                          int labelSwitch, int twoRows, double x0, double y0, double x1, double y1,
                          double jointFactor, double controlWidthTwips, double floor,
                          bool reachOnly, PackingMemo* memo) {
  const double W = std::abs(draw.windowWidth());
  const double length = MainGirderLength(ds);
  if (!(length > 0)) return y0;
  const GirderOnPage girder{x0, (x1 - x0) / length};
  const double h = y1 - y0;
  const double control = controlWidthTwips > 0 ? controlWidthTwips : draw.pageWidth();
  DrawMembersWithPanels(draw, ds, girder, y0, y1, control > 0 ? 10.0 * W / control : 0.0);
  if (sectionSwitch == 1) DrawBoundaries(draw, girder, ds.Sections, ds.SectionCount, y0, y1);
  if (blockSwitch == 1) {
    DrawBoundaries(draw, girder, ds.Blocks, ds.BlockCount, y0, y1);
    DrawBlockJoints(draw, ds, girder, y0, h, (x1 - x0) / 250.0 * jointFactor);
  }
  if (labelSwitch != 1) return y0;
  return DrawNodeRows(draw, ds, BandOf(ds, girder), twoRows == 1, true, y0 - 0.1 * h, 0.16 * W,
                      floor, reachOnly, memo);
}

namespace {

// What the sheet shows of the main girder in a state, and its frame: the
// logical size, the x range of the elevation and of every row, where the
// row captions end and the rows' text step.
struct RibSheet {
  double W = 20000, H = 0, ratio = 1;
  double x0 = 0, x1 = 0, labelX = 0, step = 0;
  double top = 0, bottom = 0;  // the sheet's edges
  double controlWidth = 0;
  // How far the elevation and every row above it may rise.
  double mostLift = 0;
  int state = 0;
  std::size_t st = 0;  // the state as an index of the stored checks
  bool nodeTwoRows = false;
  // The main-girder members and sections, in stored order.
  std::vector<double> memberLengths, sectionLengths;
  std::vector<std::string> sectionLabels, upperSizes, lowerSizes;
  double sectionTotal = 0;
  bool upperRuns = false, lowerRuns = false;
  // Whether the section lengths need rows above their chain higher than
  // its extension lines reach below it, as far as the sheet's top.
  bool sectionValuesHigh = false;
  // The node names broken into lines and packed, kept from the elevation's
  // trial for its drawing.
  PackingMemo* nodeNames = nullptr;
};

RibSheet RibSheetOf(Canvas& draw, const DataSet& ds, Byte nodeTwoRows, int state) {
  RibSheet sheet;
  sheet.ratio = ds.FigModelRatioH;
  sheet.H = 20000 / sheet.ratio;
  sheet.mostLift = 0.2 * sheet.H;
  sheet.controlWidth = draw.controlWidth();
  sheet.nodeTwoRows = nodeTwoRows == 1;
  sheet.state = state;
  sheet.st = static_cast<std::size_t>(std::clamp(state, 0, 2));
  for (std::size_t i = 0; i < UsedRows(ds.MemberCount, ds.Members.size()); ++i)
    if (ds.Members[i].Kind == MainGirderKind) sheet.memberLengths.push_back(ds.Members[i].Length);
  for (std::size_t s = 0; s < UsedRows(ds.SectionCount, ds.Sections.size()); ++s) {
    if (ds.Sections[s].Kind != MainGirderKind) continue;
    sheet.sectionLengths.push_back(ds.Sections[s].Length);
    sheet.sectionLabels.push_back(SectionLabel(ds, s));
    SectCheckRecord left;
    if (sheet.st < ds.SectCheckData.rows() && 2 * s < ds.SectCheckData.cols())
      left = ds.SectCheckData(sheet.st, 2 * s);
    sheet.upperSizes.push_back(RibSize(left.Hru, left.Tru));
    sheet.lowerSizes.push_back(RibSize(left.Hrl, left.Trl));
  }
  for (double length : sheet.sectionLengths) sheet.sectionTotal += length;
  sheet.upperRuns = !LRibFigureRunLengths(ds, 0, state).empty();
  sheet.lowerRuns = !LRibFigureRunLengths(ds, 1, state).empty();
  sheet.labelX = 0.16 * sheet.W;
  sheet.x0 = 0.18 * sheet.W;
  sheet.x1 = 0.98 * sheet.W;
  sheet.step = LRibRowStep(draw);
  sheet.top = std::max(draw.windowTop(), draw.windowTop() + draw.windowHeight());
  sheet.bottom = std::min(draw.windowTop(), draw.windowTop() + draw.windowHeight());
  return sheet;
}

// Where the sheet's rows stand, as the trial drawings find room for their
// texts: each a shift from the row's own place.
struct RibSheetPlaces {
  // The lower size row below its place, for sizes that need the room.
  double sizesDown = 0;
  // How far the chains may rise with the sheet keeping their values; how
  // far the rows above the elevation may rise with the member lengths
  // still apart.
  double mostUp = 0, mostRaised = HUGE_VAL;
  // The elevation and every row above it lifted, and the lowest the node
  // labels may reach.
  double base = 0, nodesFloor = 0;
  // The lowest the node labels reach; the lower flange's rows moved down
  // below them.
  double nodesBottom = 0, drop = 0;
  // The upper size row and the chains above lifted over base, the lowest
  // the upper sizes' names may reach, and the chains lifted further for
  // the upper sizes.
  double lift = 0, sizesFloor = 0, sizesUp = 0;
  // The title's lowest place, at the sheet's foot.
  double lowestTitle = 0;
};

// The elevation with its node labels, lifted by up, no label below floor;
// with reachOnly, on a trial drawing that asks only how far down they reach.
double DrawElevation(Canvas& canvas, const DataSet& ds, const RibSheet& sheet, double up,
                     double floor, bool reachOnly = false) {
  return DrawSectBGLRibNode(canvas, ds, 1, 1, 1, sheet.nodeTwoRows ? 1 : 0, 0.18 * sheet.W,
                            0.45 * sheet.H + up, 0.98 * sheet.W, 0.47 * sheet.H + up,
                            1.0 / sheet.ratio, sheet.controlWidth, floor, reachOnly,
                            sheet.nodeNames);
}

// The lower flange's rows go down by as much as the node labels reach
// below their place.
double DropFor(Canvas& draw, const RibSheet& sheet, double nodesBottom) {
  return std::max(0.0,
                  LRibRowTextsTop(draw, 0.33 * sheet.H, false) - (nodesBottom - 0.25 * sheet.step));
}

// The lower size row with the section names below it, moved down by drop
// and by the room its sizes need; below the lower runs' texts, except on a
// trial drawing that finds how high the sizes reach.
double LowerSizeRow(Canvas& canvas, const DataSet& ds, const RibSheet& sheet, double sizesDown,
                    double drop, double floor, bool* crowded = nullptr, double* reach = nullptr) {
  const double H = sheet.H;
  const double down = drop + sizesDown;
  const double ceiling =
      sheet.lowerRuns && reach == nullptr ? LRibRowTextsBottom(canvas, 0.33 * H - drop) : HUGE_VAL;
  return DrawSectBGLRibRow(canvas, ds, sheet.x0, sheet.x1, 0.28 * H - down, 0.27 * H - down,
                           0.29 * H - down, sheet.lowerSizes, sheet.sectionLabels,
                           sheet.sectionLengths, 1, 1, ceiling, floor, crowded, true, reach);
}

// A size that finds no room above the lower size row, below the runs'
// texts, moves the row down as far as the sizes need to stand apart, by
// turns on their two heights at least and in as many rows as they take
// where nothing bounds them above (trial drawings find whether one does,
// and how high they then reach).
double LowerSizesDown(const Canvas& draw, const DataSet& ds, const RibSheet& sheet) {
  if (!sheet.lowerRuns || sheet.sectionLengths.empty()) return 0.0;
  Canvas trial = draw;
  bool crowded = false;
  LowerSizeRow(trial, ds, sheet, 0.0, 0.0, -HUGE_VAL, &crowded);
  if (!crowded) return 0.0;
  Canvas rows = draw;
  double reach = 0.0;
  LowerSizeRow(rows, ds, sheet, 0.0, 0.0, -HUGE_VAL, nullptr, &reach);
  const double H = sheet.H;
  return std::max(0.0, std::max(reach, LRibRowTextsTop(rows, 0.28 * H, true)) -
                           LRibRowTextsBottom(rows, 0.33 * H) + 1e-6 * H);
}

// How far down the lower rows' texts reach with the lower flange's rows
// moved down by drop: a trial drawing finds how far the lower names reach.
double LowerReach(const Canvas& draw, const DataSet& ds, const RibSheet& sheet,
                  const RibSheetPlaces& at, double drop) {
  Canvas trial = draw;
  double lowest = sheet.lowerRuns ? LRibRowTextsBottom(trial, 0.33 * sheet.H - drop) : HUGE_VAL;
  if (!sheet.sectionLengths.empty())
    lowest = std::min(lowest, LowerSizeRow(trial, ds, sheet, at.sizesDown, drop,
                                           at.lowestTitle + 0.25 * sheet.step));
  return lowest;
}

// The title keeps below the lower rows' texts reaching down to lowest, at
// its place or lower, on the sheet.
double TitleFor(const RibSheet& sheet, const RibSheetPlaces& at, double lowest) {
  return std::max(at.lowestTitle, std::min(0.15 * sheet.H, lowest - 0.25 * sheet.step));
}

// The sections' chain lifted by at: its values take the rows above it as
// high as its extension lines reach below it, or where they need more, as
// many as they need on the sheet.
DimensionChain SectionsChain(const RibSheet& sheet, double at) {
  const double H = sheet.H;
  DimensionChain chain{sheet.x0,
                       sheet.x1,
                       0.72 * H + at,
                       0.68 * H + at,
                       0.73 * H + at,
                       sheet.sectionLabels,
                       sheet.sectionLengths,
                       0,
                       1,
                       std::nullopt};
  chain.valuesTop = sheet.sectionValuesHigh
                        ? sheet.top
                        : std::min(sheet.top, chain.yLine + std::abs(chain.yLine - chain.yFoot));
  return chain;
}

// Whether the section lengths find no clear place in the rows their chain
// gives them by default, with nothing else drawn (a trial drawing finds
// out): short sections between long ones need more than two.
bool SectionValuesHigh(const Canvas& draw, const DataSet& ds, RibSheet sheet) {
  sheet.sectionValuesHigh = false;
  Canvas trial = draw;
  const DimensionChain chain = SectionsChain(sheet, 0.0);
  DrawDimensionLines(trial, ds, chain);
  return DrawDimensionTexts(trial, ds, chain) > 0;
}

// How far above its line the sections' values reach: the rows they need
// on their own line, by turns on two where they do not stand apart in one;
// where they need rows higher, as high as they reach in those with nothing
// else drawn (a trial drawing finds out).
double SectionValuesReach(const Canvas& draw, const DataSet& ds, const RibSheet& sheet,
                          double chainStep) {
  Canvas trial = draw;
  const DimensionChain chain = SectionsChain(sheet, 0.0);
  double reach = (DimensionValueRows(trial, ds, chain) + 0.5) * chainStep;
  if (!sheet.sectionValuesHigh) return reach;
  const std::size_t from = trial.texts().size();
  DrawDimensionLines(trial, ds, chain);
  DrawDimensionTexts(trial, ds, chain);
  for (std::size_t i = from; i < trial.texts().size(); ++i)
    reach = std::max(reach, trial.texts()[i].y - chain.yLine + 0.2 * chainStep);
  return reach;
}

// The members' chain lifted by at, its values below valuesTop.
DimensionChain MembersChain(const RibSheet& sheet, double at) {
  const double H = sheet.H;
  return DimensionChain{
      sheet.x0, sheet.x1, 0.64 * H + at, 0.60 * H + at, 0.65 * H + at, {}, sheet.memberLengths,
      0,        1,        std::nullopt};
}

// Whether the member lengths each find a clear place and stand apart with
// their chain lifted by at, taking the rows above it up to the sections'
// chain as high as the sheet keeps its values (a trial drawing finds out).
bool MemberLengthsApart(const Canvas& draw, const DataSet& ds, const RibSheet& sheet, double mostUp,
                        double at) {
  DimensionChain chain = MembersChain(sheet, at);
  chain.valuesTop = chain.yLine + 0.04 * sheet.H + std::max(0.0, mostUp - at);
  Canvas trial = draw;
  const std::size_t from = trial.texts().size();
  DrawDimensionLines(trial, ds, chain);
  if (DrawDimensionTexts(trial, ds, chain) > 0) return false;
  std::vector<PageBox> boxes;
  for (std::size_t i = from; i < trial.texts().size(); ++i) {
    const CanvasText& text = trial.texts()[i];
    const PageBox box = TextBoxAt(trial, text.x, text.y, text.align, text.text);
    for (const PageBox& other : boxes)
      if (TextOnText(box, other, 0)) return false;
    boxes.push_back(box);
  }
  return true;
}

// The member lengths take the rows they need above their chain: where they
// would not stand apart with the rows above the elevation lifted as far as
// the rest asks, those rows rise no further than leaves the lengths their
// rows (halving finds how far).
double MostRaised(const Canvas& draw, const DataSet& ds, const RibSheet& sheet, double mostUp) {
  const double highest = std::min(sheet.mostLift, mostUp);
  if (sheet.memberLengths.empty()) return HUGE_VAL;
  double apart = 0.0, over = highest;
  if (MemberLengthsApart(draw, ds, sheet, mostUp, highest)) {
    // The elevation and the size row above it rise no further than the
    // sheet's lift, but crowded upper sizes lift the chains on over it, as
    // far as the sections' chain may go: there too the lengths keep their
    // rows.
    if (mostUp <= highest || MemberLengthsApart(draw, ds, sheet, mostUp, mostUp)) return HUGE_VAL;
    apart = highest;
    over = mostUp;
  } else if (!MemberLengthsApart(draw, ds, sheet, mostUp, apart)) {
    over = apart;
  }
  for (int halving = 0; halving < 12 && over - apart > 0.01 * sheet.step; ++halving) {
    const double middle = (apart + over) / 2.0;
    (MemberLengthsApart(draw, ds, sheet, mostUp, middle) ? apart : over) = middle;
  }
  return apart;
}

// Node labels that need more rows than the figure gives them lift the
// elevation and every row above it, as far as the sheet above leaves room:
// the trial lifts them as far as they may go, so that the sheet's foot
// does not bound them before the lift does.
double ElevationBase(const Canvas& draw, const DataSet& ds, const RibSheet& sheet,
                     const RibSheetPlaces& at) {
  Canvas trial = draw;
  const double reach =
      DrawElevation(trial, ds, sheet, sheet.mostLift, -HUGE_VAL, true) - sheet.mostLift;
  return std::clamp(at.nodesFloor - reach, 0.0, std::min(sheet.mostLift, at.mostRaised));
}

// The upper size row with the section names below it, lifted by up over
// the elevation's base, below the member chain's extension lines except on
// a trial drawing that finds how high the sizes reach.
double UpperSizeRow(Canvas& canvas, const DataSet& ds, const RibSheet& sheet,
                    const RibSheetPlaces& at, double up, double floor, bool* crowded = nullptr,
                    double* reach = nullptr) {
  const double H = sheet.H;
  up += at.base;
  const double ceiling = reach == nullptr ? 0.60 * H + up + at.sizesUp : HUGE_VAL;
  return DrawSectBGLRibRow(canvas, ds, sheet.x0, sheet.x1, 0.56 * H + up, 0.55 * H + up,
                           0.57 * H + up, sheet.upperSizes, sheet.sectionLabels,
                           sheet.sectionLengths, 1, 1, ceiling, floor, crowded, true, reach);
}

// Section names below the upper size row that need more rows than the
// figure gives them lift the row, and the chains above it, as far as the
// sheet above leaves room: a trial drawing finds how far down they reach.
double UpperSizesLift(const Canvas& draw, const DataSet& ds, const RibSheet& sheet,
                      const RibSheetPlaces& at, double bandTop) {
  if (sheet.sectionLengths.empty()) return 0.0;
  Canvas trial = draw;
  const double lowest = UpperSizeRow(trial, ds, sheet, at, 0.0,
                                     std::max(bandTop, at.sizesFloor - (sheet.mostLift - at.base)));
  return std::clamp(LRibRowTextsBottom(trial, 0.56 * sheet.H + at.base) - lowest, 0.0,
                    std::min(sheet.mostLift, at.mostRaised) - at.base);
}

// Sizes that find no room above the upper size row, below the member
// chain's extension lines, lift the chains above as far as the sizes need
// to stand apart (by turns on their two heights at least, in as many rows
// as they take where nothing bounds them above) and as far as the sheet
// keeps the chains' values on it: trial drawings find whether one does,
// and how high they then reach.
double UpperSizesUp(const Canvas& draw, const DataSet& ds, const RibSheet& sheet,
                    const RibSheetPlaces& at) {
  if (sheet.sectionLengths.empty()) return 0.0;
  Canvas trial = draw;
  bool crowded = false;
  UpperSizeRow(trial, ds, sheet, at, at.lift, at.sizesFloor, &crowded);
  if (!crowded) return 0.0;
  Canvas rows = draw;
  double reach = 0.0;
  UpperSizeRow(rows, ds, sheet, at, at.lift, at.sizesFloor, nullptr, &reach);
  const double H = sheet.H;
  const double y = 0.56 * H + at.base + at.lift;
  return std::clamp(
      std::max(reach, LRibRowTextsTop(rows, y, true)) - (0.60 * H + at.base + at.lift) + 1e-6 * H,
      0.0, std::max(0.0, std::min(at.mostUp, at.mostRaised) - at.base - at.lift));
}

// The panels of the rib sizes, 上側縦リブ寸法 and 下側縦リブ寸法, with the
// section names below each, then the title below the lowest of them. The
// lowest y the upper row's texts reach (HUGE_VAL without sections).
double DrawSizeRowsAndTitle(Canvas& draw, const DataSet& ds, const RibSheet& sheet,
                            const RibSheetPlaces& at) {
  const double H = sheet.H;
  double sizesBottom = HUGE_VAL;
  double titleTop = 0.15 * H;
  if (!sheet.sectionLengths.empty()) {
    RowCaption(draw, sheet.labelX, 0.57 * H + at.base + at.lift, 0.014 * H, "上側縦リブ寸法",
               nullptr);
    sizesBottom = UpperSizeRow(draw, ds, sheet, at, at.lift, at.sizesFloor);
    // The names keep the room the trial found for them.
    const double lowest = LowerReach(draw, ds, sheet, at, at.drop);
    titleTop = TitleFor(sheet, at, lowest);
    RowCaption(draw, sheet.labelX, 0.29 * H - at.drop - at.sizesDown, 0.014 * H, "下側縦リブ寸法",
               nullptr);
    LowerSizeRow(draw, ds, sheet, at.sizesDown, at.drop,
                 std::min(lowest, titleTop + 0.25 * sheet.step));
  }
  SolidPen(draw);
  draw.setFontSize(0.022 * H);
  draw.setTextAlign(AlignCentre);
  WriteAt(draw, 0.5 * sheet.W, titleTop, kTitle);
  return sizesBottom;
}

// The panels of the rib runs, 上側縦リブ配置 and 下側縦リブ配置: each run's
// rib count above it and its number below, on the sections' scale. The
// upper runs keep below ceilingUpper (the upper size row's texts), the
// lower ones below ceilingLower (the node labels).
void DrawRunRows(Canvas& draw, const DataSet& ds, const RibSheet& sheet, const RibSheetPlaces& at,
                 double ceilingUpper, double ceilingLower) {
  struct RunRow {
    const char* label;
    double head, line, foot;  // label and extension tops, arrows, extension feet
  };
  constexpr RunRow kRunRows[] = {{"上側縦リブ配置", 0.52, 0.51, 0.50},
                                 {"下側縦リブ配置", 0.34, 0.33, 0.32}};
  const double H = sheet.H;
  for (int flange = 0; flange < 2; ++flange) {
    const std::vector<Double> lengths = LRibFigureRunLengths(ds, flange, sheet.state);
    if (lengths.empty()) continue;
    const RunRow& row = kRunRows[flange];
    const double down = flange == 1 ? at.drop : -at.base;
    RowCaption(draw, sheet.labelX, row.head * H - down, 0.014 * H, row.label, nullptr);
    // Runs and sections share one scale; without sections there is none.
    if (!(sheet.sectionTotal > 0)) continue;
    const Array2<LRibRecord>& runs = flange == 0 ? ds.LRibsUpper : ds.LRibsLower;
    std::vector<std::string> counts, numbers;
    double runTotal = 0.0;
    for (std::size_t k = 0; k < lengths.size(); ++k) {
      counts.push_back(std::to_string(runs(sheet.st, k).RibCount) + "本");
      numbers.push_back("[" + std::to_string(k + 1) + "]");
      runTotal += lengths[k];
    }
    const double xr = sheet.W * (0.18 + 0.80 * runTotal / sheet.sectionTotal);
    const double ceiling = flange == 0 ? ceilingUpper : ceilingLower;
    DrawSectBGLRibRow(draw, ds, sheet.x0, xr, row.line * H - down, row.foot * H - down,
                      row.head * H - down, counts, numbers, lengths, 1, 1, ceiling);
  }
}

// The node intervals' chain as drawn: how far its lengths rose over their
// place, and the highest they reach (the chain's line without them).
struct MemberChainReach {
  DimensionChain chain;
  double risen = 0, highest = 0;
};

// The 格点間長 panel: the chain of the node intervals lifted by lift, its
// lengths crowded along a long girder taking further rows as high as the
// sections' chain may rise (mostUp): a trial drawing finds how high they
// reach. A length those rows leave no clear place stands aside in them,
// beside its neighbours' lengths (DimensionChain::valuesAsideTop).

MemberChainReach DrawMemberChain(Canvas& draw, const DataSet& ds, const RibSheet& sheet,
                                 double lift, double mostUp) {
  const double H = sheet.H;
  MemberChainReach drawn{MembersChain(sheet, lift), 0.0, 0.0};
  DimensionChain& members = drawn.chain;
  const double valuesTop = members.yLine + 0.04 * H;
  drawn.highest = members.yLine;
  if (sheet.memberLengths.empty()) return drawn;
  Canvas trial = draw;
  DimensionChain high = members;
  high.valuesTop = valuesTop + std::max(0.0, mostUp - lift);
  high.valuesAsideTop = high.valuesTop;
  const std::size_t from = trial.texts().size();
  DrawDimensionLines(trial, ds, high);
  DrawDimensionTexts(trial, ds, high);
  double reached = valuesTop;
  for (std::size_t i = from; i < trial.texts().size(); ++i)
    reached = std::max(reached, trial.texts()[i].y);
  drawn.risen = std::clamp(reached - valuesTop, 0.0, std::max(0.0, mostUp - lift));
  members.valuesTop = valuesTop + drawn.risen;

  const std::string total = formatNumberOrPlain(ds.MemberTotalLength, ds.FigModelFmtDim);
  RowCaption(draw, sheet.labelX, 0.65 * H + lift, 0.016 * H, "格点間長[m]", &total);
  DrawDimensionLines(draw, ds, members);
  members.valuesAsideTop = members.valuesTop;
  const std::size_t drawnFrom = draw.texts().size();
  DrawDimensionTexts(draw, ds, members);
  for (std::size_t i = drawnFrom; i < draw.texts().size(); ++i)
    drawn.highest = std::max(drawn.highest, draw.texts()[i].y);
  return drawn;
}

// The 断面長 panel: the sections' chain from up, with the section names
// below it in rows, each under its own section, as the node names are:
// crowded or wide names take rows further down or break into lines, as far
// down as the member lengths; where they still find no room whole, the
// chain moves up a row at a time, as far as the sheet keeps its values on
// it (mostUp): trial drawings find how far.
void DrawSectionChain(Canvas& draw, const DataSet& ds, const RibSheet& sheet,
                      const MemberChainReach& members, double up, double mostUp, double chainStep) {
  if (sheet.sectionLengths.empty()) return;
  std::vector<RowText> names;
  if (ds.FigModelShowName == 1 && sheet.sectionTotal > 0) {
    // The size rows drawn before show some names whole: those give way
    // here to the names they show whole nowhere.
    const std::vector<bool> whole = NamesStandingWhole(draw, sheet.sectionLabels);
    double before = 0.0;
    for (std::size_t s = 0; s < sheet.sectionLengths.size(); ++s) {
      const double middle = before + sheet.sectionLengths[s] / 2.0;
      names.push_back({sheet.x0 + (sheet.x1 - sheet.x0) * middle / sheet.sectionTotal,
                       sheet.sectionLabels[s], 0, whole[s]});
      before += sheet.sectionLengths[s];
    }
  }
  // With amongLengths, the names may go further down, as far as the
  // members' chain line, into the room the member lengths leave between
  // them: they keep clear of the lengths as of every text drawn.
  auto drawSections = [&](Canvas& canvas, double at, bool amongLengths) {
    const DimensionChain chain = SectionsChain(sheet, at);
    DrawDimensionLines(canvas, ds, chain);
    DrawDimensionTexts(canvas, ds, chain);
    if (names.empty()) return;
    const double a = DimensionRowStep(canvas);
    const double base = (chain.yLine + chain.yRef) / 2.0 - a;
    const double floor = (amongLengths ? members.chain.yLine : members.highest) + 0.25 * a;
    const int rows = std::max(1, static_cast<int>((base - floor) / a));
    PlaceNameRows(canvas,
                  {canvas.windowLeft(), floor, canvas.windowLeft() + std::abs(canvas.windowWidth()),
                   base + a},
                  names, base, a, rows - 1);
  };
  auto cutAt = [&](double at, bool amongLengths) {
    Canvas trial = draw;
    const std::size_t from = trial.texts().size();
    drawSections(trial, at, amongLengths);
    return NamesCutFrom(trial, from);
  };
  std::size_t cut = 0;
  for (double next = up; next <= mostUp; next += chainStep) {
    up = next;
    cut = cutAt(next, false);
    if (cut == 0) break;
  }
  // Names still cut as high as the chain goes may find their room among
  // the member lengths below, where those leave it.
  const bool amongLengths = cut > 0 && cutAt(up, true) < cut;
  const std::string total = formatNumberOrPlain(ds.SectionTotalLength, ds.FigModelFmtDim);
  RowCaption(draw, sheet.labelX, 0.73 * sheet.H + up, 0.016 * sheet.H, "断面長[m]", &total);
  drawSections(draw, up, amongLengths);
}

}  // namespace

bool DrawSectBGLRib(Canvas& draw, DataSet& ds, Byte nodeTwoRows, int state) {
  if (!BeginModelFigurePage(draw, ds)) return false;
  SolidPen(draw);
  RibSheet sheet = RibSheetOf(draw, ds, nodeTwoRows, state);
  PackingMemo nodeNames;
  sheet.nodeNames = &nodeNames;
  sheet.sectionValuesHigh = SectionValuesHigh(draw, ds, sheet);
  const double H = sheet.H;

  // Node labels that need more rows than the figure gives them push the
  // lower flange's rows and the title down, as far as the sheet's foot
  // leaves room, then lift the elevation and every row above it, as far
  // as the sheet above leaves room (trial drawings find how far down they
  // reach); the texts above the lower runs keep below them. The rows above
  // the elevation share what is left of that room.
  RibSheetPlaces at;
  at.sizesDown = LowerSizesDown(draw, ds, sheet);
  draw.setFontSize(0.022 * H);
  at.lowestTitle = sheet.bottom + draw.textHeight(kTitle) + 0.25 * sheet.step;
  const double chainStep = DimensionRowStep(draw);
  at.mostUp = std::max(0.0, sheet.top - 0.72 * H - SectionValuesReach(draw, ds, sheet, chainStep));
  at.mostRaised = MostRaised(draw, ds, sheet, at.mostUp);
  // The node labels may reach as far below their place as the title has
  // room to move down.
  at.nodesFloor =
      0.25 * H -
      (TitleFor(sheet, at, LowerReach(draw, ds, sheet, at, DropFor(draw, sheet, 0.25 * H))) -
       at.lowestTitle);
  at.base = ElevationBase(draw, ds, sheet, at);
  at.nodesBottom = DrawElevation(draw, ds, sheet, at.base, at.nodesFloor);
  at.drop = DropFor(draw, sheet, at.nodesBottom);

  const double bandTop = 0.47 * H + at.base + 0.5 * sheet.step;
  at.sizesFloor = sheet.upperRuns ? LRibRowTextsTop(draw, 0.51 * H + at.base, false) : bandTop;
  at.lift = UpperSizesLift(draw, ds, sheet, at, bandTop);
  at.sizesUp = UpperSizesUp(draw, ds, sheet, at);

  const double sizesBottom = DrawSizeRowsAndTitle(draw, ds, sheet, at);
  DrawRunRows(draw, ds, sheet, at, sizesBottom, at.nodesBottom - 0.25 * sheet.step);

  // The chains of the node intervals and of the sections above the size
  // row, lifted with it and the elevation, and above it as far as its
  // sizes need; member lengths crowded along a long girder lift the
  // sections' chain by as much as they rise.
  const double lift = at.lift + at.base + at.sizesUp;
  const MemberChainReach members = DrawMemberChain(draw, ds, sheet, lift, at.mostUp);
  DrawSectionChain(draw, ds, sheet, members, lift + members.risen, at.mostUp, chainStep);

  draw.endDrawing();
  return true;
}

}  // namespace girvane
