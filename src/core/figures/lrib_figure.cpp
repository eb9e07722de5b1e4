#include "figures/lrib_figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "figures/arrows.h"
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
  const double scale = (xEnd - xStart) / total;
  const double ratio = settings.FigModelRatioH > 0 ? settings.FigModelRatioH : 1.0;
  const double headLength = H / 150.0 / ratio;
  const double a = TextRowStep(draw, draw.textWidth("A"));
  const double yExtension = (yHead + y) / 2.0;
  const double upperRows = y + 2.1 * a > ceiling ? 0.0 : 1.0;

  std::vector<double> middles, starts, ends;
  double before = 0.0;
  for (double length : lengths) {
    const double xa = xStart + before * scale;
    const double xb = xa + length * scale;
    DrawArrow(draw, xa, y, xb, y, headLength, 1.0, ArrowOpen, ArrowOpen);
    draw.drawLine(xa, yFoot, xa, yExtension);
    draw.drawLine(xb, yFoot, xb, yExtension);
    middles.push_back((xa + xb) / 2.0);
    starts.push_back(std::min(xa, xb));
    ends.push_back(std::max(xa, xb));
    before += length;
  }

  // Every text at the row's size, clear of the lines and of each other:
  // one above its interval on its own height, else on the other or beside
  // its interval or, where the ceiling leaves room, a row higher; the names
  // below in rows downwards to the floor, as crowded names take them. A
  // text above that finds no clear place below the ceiling is left out
  // rather than drawn over another: the sheet makes room for it first, as
  // far as a trial drawing with upperReach finds the texts above reach in
  // the rows over the ceiling.
  FreeRoom room(draw);
  const double gap = TextGap(draw);
  const double left = draw.windowLeft();
  const double right = left + std::abs(draw.windowWidth());
  const double top = std::max(draw.windowTop(), draw.windowTop() + draw.windowHeight());
  const double bottom = std::min(draw.windowTop(), draw.windowTop() + draw.windowHeight());
  const PageBox below{left, y, right, std::min(ceiling, top)};
  double reach = y;
  for (std::size_t i = 0; i < middles.size() && showUpper == 1 && i < upperTexts.size(); ++i) {
    if (upperTexts[i].empty()) continue;
    const double own = 1.1 + upperRows * static_cast<double>(i % 2);
    const double other = 1.1 + upperRows * static_cast<double>((i + 1) % 2);
    std::vector<TextSpot> spots = {{middles[i], y + a * own, AlignCentre, 0},
                                   {middles[i], y + a * other, AlignCentre, 1},
                                   {ends[i] + gap, y + a * own, AlignStart, 1},
                                   {starts[i] - gap, y + a * own, AlignEnd, 1}};
    int row = 2;
    for (; y + a * (row + 1.1) <= ceiling && y + a * (row + 1.1) <= top; ++row)
      spots.push_back({middles[i], y + a * (row + 1.1), AlignCentre, row});
    room.setBounds(below);
    std::optional<PlacedText> placed = FindPlace(draw, room, upperTexts[i], spots, a, 1, gap);
    if (!placed) {
      if (crowded != nullptr) *crowded = true;
      if (upperReach == nullptr) continue;
      spots.clear();
      for (; y + a * (row + 1.1) <= top; ++row)
        spots.push_back({middles[i], y + a * (row + 1.1), AlignCentre, row});
      room.setBounds({left, y, right, top});
      placed = FindPlace(draw, room, upperTexts[i], spots, a, 1, gap);
      if (!placed) continue;
    }
    DrawPlaced(draw, *placed);
    reach = std::max(reach, placed->spot.y);
  }
  if (upperReach != nullptr) *upperReach = reach;
  if (showLower != 1) return y;
  // As many rows as have their texts above the floor (a floor a trial
  // drawing found stands exactly at a row's foot).
  const double lowestTop = std::max(floor, bottom) + draw.textHeight("A");
  const int rows =
      std::max(1, static_cast<int>(std::floor((y - 0.5 * a - lowestTop) / a + 1e-6)) + 1);
  std::vector<RowText> names;
  for (std::size_t i = 0; i < middles.size() && i < lowerTexts.size(); ++i)
    if (!lowerTexts[i].empty())
      names.push_back({middles[i], lowerTexts[i], 0, false, false, lowerShownElsewhere});
  return std::min(y, PlaceNameRows(draw, {left, std::max(floor, bottom), right, y}, names,
                                   y - 0.5 * a, a, rows - 1)
                         .bottom);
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

double DrawSectBGLRibNode(Canvas& draw, const DataSet& ds, int sectionSwitch, int blockSwitch,
                          int labelSwitch, int twoRows, double x0, double y0, double x1, double y1,
                          double jointFactor, double controlWidthTwips, double floor) {
  const double W = std::abs(draw.windowWidth());
  const std::size_t memberCount = UsedRows(ds.MemberCount, ds.Members.size());
  const double girder = MainGirderLength(ds);
  if (!(girder > 0)) return y0;
  const double sx = (x1 - x0) / girder;
  const double h = y1 - y0;
  auto X = [&](double p) { return x0 + p * sx; };

  // Members with their stiffener panels in equal parts.
  const double control = controlWidthTwips > 0 ? controlWidthTwips : draw.pageWidth();
  const double outline = control > 0 ? 10.0 * W / control : 0.0;
  double p = 0.0;
  for (std::size_t i = 0; i < memberCount; ++i) {
    const MemberRecord& m = ds.Members[i];
    if (m.Kind != MainGirderKind) continue;
    const double xa = X(p), xb = X(p + m.Length);
    SolidPen(draw, outline);
    DrawBox(draw, xa, y0, xb, y1);
    // A count beyond the widths a member holds comes only from a damaged
    // file: its divisions are drawn as for the most a member can hold.
    const Long panels = std::min(PanelCountOf(ds, static_cast<Long>(i)), MaxPanelWidths);
    draw.setPenColor(MakeRgb(0, 0, 255));
    draw.setPenStyle(PenDash);
    draw.setPenWidth(0.0);
    for (Long j = 1; j < panels; ++j) {
      const double x = X(p + static_cast<double>(j) * (m.Length / static_cast<double>(panels)));
      draw.drawLine(x, y0, x, y1);
    }
    p += m.Length;
  }
  SolidPen(draw);

  auto boundaries = [&](auto const& list, Long count) {
    double at = 0.0;
    for (std::size_t k = 0; k < UsedRows(count, list.size()); ++k) {
      if (list[k].Kind != MainGirderKind) continue;
      draw.drawLine(X(at), y0, X(at), y1);
      at += list[k].Length;
      draw.drawLine(X(at), y0, X(at), y1);
    }
  };
  if (sectionSwitch == 1) boundaries(ds.Sections, ds.SectionCount);
  if (blockSwitch == 1) {
    boundaries(ds.Blocks, ds.BlockCount);
    // Joint marks between two main-girder blocks.
    const double d = (x1 - x0) / 250.0 * jointFactor;
    const std::size_t blocks = UsedRows(ds.BlockCount, ds.Blocks.size());
    double at = 0.0;
    for (std::size_t k = 0; k + 1 < blocks; ++k) {
      if (ds.Blocks[k].Kind != MainGirderKind) continue;
      at += ds.Blocks[k].Length;
      if (ds.Blocks[k + 1].Kind != MainGirderKind) continue;
      DrawJointWave(draw, X(at), d, [&](double t) { return y0 + t * h; });
    }
  }

  if (labelSwitch != 1) return y0;
  std::vector<BandMember> band;
  p = 0.0;
  for (std::size_t i = 0; i < memberCount; ++i) {
    const MemberRecord& m = ds.Members[i];
    if (m.Kind != MainGirderKind) continue;
    band.push_back({i, X(p), X(p + m.Length), PanelCountOf(ds, static_cast<Long>(i))});
    p += m.Length;
  }
  return DrawNodeRows(draw, ds, band, twoRows == 1, true, y0 - 0.1 * h, 0.16 * W, floor);
}

bool DrawSectBGLRib(Canvas& draw, DataSet& ds, Byte nodeTwoRows, int state) {
  if (!BeginModelFigurePage(draw, ds)) return false;
  const double ratio = ds.FigModelRatioH;
  const double W = 20000;
  const double H = 20000 / ratio;
  SolidPen(draw);

  // Node labels that need more rows than the figure gives them push the
  // lower flange's rows and the title down, as far as the sheet's foot
  // leaves room, then lift the elevation and every row above it, as far
  // as the sheet above leaves room (trial drawings find how far down they
  // reach); the texts above the lower runs keep below them. The rows above
  // the elevation share what is left of that room.
  const double mostLift = 0.2 * H;
  auto nodes = [&](Canvas& canvas, double up, double floor) {
    return DrawSectBGLRibNode(canvas, ds, 1, 1, 1, nodeTwoRows == 1 ? 1 : 0, 0.18 * W,
                              0.45 * H + up, 0.98 * W, 0.47 * H + up, 1.0 / ratio,
                              draw.controlWidth(), floor);
  };
  // The main-girder members and sections, in stored order.
  std::vector<double> memberLengths;
  for (std::size_t i = 0; i < UsedRows(ds.MemberCount, ds.Members.size()); ++i)
    if (ds.Members[i].Kind == MainGirderKind) memberLengths.push_back(ds.Members[i].Length);
  std::vector<double> sectionLengths;
  std::vector<std::string> sectionLabels, upperSizes, lowerSizes;
  const auto st = static_cast<std::size_t>(std::clamp(state, 0, 2));
  for (std::size_t s = 0; s < UsedRows(ds.SectionCount, ds.Sections.size()); ++s) {
    if (ds.Sections[s].Kind != MainGirderKind) continue;
    sectionLengths.push_back(ds.Sections[s].Length);
    sectionLabels.push_back(SectionLabel(ds, s));
    SectCheckRecord left;
    if (st < ds.SectCheckData.rows() && 2 * s < ds.SectCheckData.cols())
      left = ds.SectCheckData(st, 2 * s);
    upperSizes.push_back(RibSize(left.Hru, left.Tru));
    lowerSizes.push_back(RibSize(left.Hrl, left.Trl));
  }
  double sectionTotal = 0.0;
  for (double length : sectionLengths) sectionTotal += length;
  const bool upperRuns = !LRibFigureRunLengths(ds, 0, state).empty();
  const bool lowerRuns = !LRibFigureRunLengths(ds, 1, state).empty();

  const double labelX = 0.16 * W;
  const double x0 = 0.18 * W, x1 = 0.98 * W;
  const double step = LRibRowStep(draw);

  // The lower flange's rows go down by as much as the node labels reach
  // below their place; the title keeps below their texts, at its place or
  // lower, on the sheet: a trial drawing finds how far the lower names
  // reach.
  auto dropFor = [&](double nodesBottom) {
    return std::max(0.0, LRibRowTextsTop(draw, 0.33 * H, false) - (nodesBottom - 0.25 * step));
  };
  // A size that finds no room above the lower size row, below the runs'
  // texts, moves the row down as far as the sizes need to stand apart, by
  // turns on their two heights at least and in as many rows as they take
  // where nothing bounds them above (trial drawings find whether one does,
  // and how high they then reach).
  double sizesDown = 0.0;
  auto lowerSizeRow = [&](Canvas& canvas, double drop, double floor, bool* crowded = nullptr,
                          double* reach = nullptr) {
    const double down = drop + sizesDown;
    const double ceiling =
        lowerRuns && reach == nullptr ? LRibRowTextsBottom(draw, 0.33 * H - drop) : HUGE_VAL;
    return DrawSectBGLRibRow(canvas, ds, x0, x1, 0.28 * H - down, 0.27 * H - down, 0.29 * H - down,
                             lowerSizes, sectionLabels, sectionLengths, 1, 1, ceiling, floor,
                             crowded, true, reach);
  };
  if (lowerRuns && !sectionLengths.empty()) {
    Canvas trial = draw;
    bool crowded = false;
    lowerSizeRow(trial, 0.0, -HUGE_VAL, &crowded);
    if (crowded) {
      Canvas rows = draw;
      double reach = 0.0;
      lowerSizeRow(rows, 0.0, -HUGE_VAL, nullptr, &reach);
      sizesDown = std::max(0.0, std::max(reach, LRibRowTextsTop(draw, 0.28 * H, true)) -
                                    LRibRowTextsBottom(draw, 0.33 * H) + 1e-6 * H);
    }
  }
  const double sheetBottom = std::min(draw.windowTop(), draw.windowTop() + draw.windowHeight());
  draw.setFontSize(0.022 * H);
  const double lowestTitle = sheetBottom + draw.textHeight(kTitle) + 0.25 * step;
  // How far down the lower rows' texts reach, and the title below them.
  auto lowerReach = [&](double drop) {
    double lowest = lowerRuns ? LRibRowTextsBottom(draw, 0.33 * H - drop) : HUGE_VAL;
    if (!sectionLengths.empty()) {
      Canvas trial = draw;
      lowest = std::min(lowest, lowerSizeRow(trial, drop, lowestTitle + 0.25 * step));
    }
    return lowest;
  };
  auto titleFor = [&](double lowest) {
    return std::max(lowestTitle, std::min(0.15 * H, lowest - 0.25 * step));
  };
  // The sections' chain keeps its values on the sheet: the two rows they
  // take by turns, or one where they stand apart in it, leaving the member
  // lengths below a row more.
  const double sheetTop = std::max(draw.windowTop(), draw.windowTop() + draw.windowHeight());
  const double chainStep = DimensionRowStep(draw);
  auto sections = [&](double at) {
    DimensionChain chain{
        x0, x1, 0.72 * H + at, 0.68 * H + at, 0.73 * H + at, sectionLabels, sectionLengths,
        0,  1,  std::nullopt};
    chain.valuesTop = std::min(sheetTop, chain.yLine + std::abs(chain.yLine - chain.yFoot));
    return chain;
  };
  const int sectionValueRows = DimensionValueRows(draw, ds, sections(0.0));
  const double mostUp = std::max(0.0, sheetTop - 0.72 * H - (sectionValueRows + 0.5) * chainStep);
  // The member lengths take the rows they need above their chain, up to
  // the sections' chain as high as the sheet keeps its values: where they
  // would not stand apart with the rows above the elevation lifted as far
  // as the rest asks, those rows rise no further than leaves the lengths
  // their rows (trial drawings find how far).
  auto membersApart = [&](double at) {
    DimensionChain chain{x0, x1, 0.64 * H + at, 0.60 * H + at, 0.65 * H + at, {}, memberLengths,
                         0,  1,  std::nullopt};
    chain.valuesTop = chain.yLine + 0.04 * H + std::max(0.0, mostUp - at);
    Canvas trial = draw;
    const std::size_t from = trial.texts().size();
    DrawDimensionLines(trial, ds, chain);
    DrawDimensionTexts(trial, ds, chain);
    std::vector<PageBox> boxes;
    for (std::size_t i = from; i < trial.texts().size(); ++i) {
      const CanvasText& text = trial.texts()[i];
      const PageBox box = TextBoxAt(trial, text.x, text.y, text.align, text.text);
      for (const PageBox& other : boxes)
        if (TextOnText(box, other, 0)) return false;
      boxes.push_back(box);
    }
    return true;
  };
  double mostRaised = HUGE_VAL;
  if (!memberLengths.empty() && !membersApart(std::min(mostLift, mostUp))) {
    double apart = 0.0, over = std::min(mostLift, mostUp);
    if (!membersApart(apart)) over = apart;
    for (int halving = 0; halving < 12 && over - apart > 0.01 * step; ++halving) {
      const double middle = (apart + over) / 2.0;
      (membersApart(middle) ? apart : over) = middle;
    }
    mostRaised = apart;
  }
  // The node labels may reach as far below their place as the title has
  // room to move down.
  const double nodesFloor = 0.25 * H - (titleFor(lowerReach(dropFor(0.25 * H))) - lowestTitle);
  // The trial lifts them as far as they may go, so that the sheet's foot
  // does not bound them before the lift does.
  double base = 0.0;
  {
    Canvas trial = draw;
    const double reach = nodes(trial, mostLift, -HUGE_VAL) - mostLift;
    base = std::clamp(nodesFloor - reach, 0.0, std::min(mostLift, mostRaised));
  }
  const double nodesBottom = nodes(draw, base, nodesFloor);
  const double belowNodes = nodesBottom - 0.25 * step;
  const double drop = dropFor(nodesBottom);

  // The upper size row with the section names below it. Names that need
  // more rows than the figure gives them lift the row, and the chains above
  // it, as far as the sheet above leaves room: a trial drawing finds how
  // far down they reach.
  const double bandTop = 0.47 * H + base + 0.5 * step;
  const double sizesFloor = upperRuns ? LRibRowTextsTop(draw, 0.51 * H + base, false) : bandTop;
  // Sizes that find no room above the upper size row, below the member
  // chain's extension lines, lift the chains above as far as the sizes
  // need to stand apart (by turns on their two heights at least, in as
  // many rows as they take where nothing bounds them above) and as far as
  // the sheet keeps the chains' values on it: trial drawings find whether
  // one does, and how high they then reach.
  double sizesUp = 0.0;
  auto upperSizeRow = [&](Canvas& canvas, double up, double floor, bool* crowded = nullptr,
                          double* reach = nullptr) {
    up += base;
    const double ceiling = reach == nullptr ? 0.60 * H + up + sizesUp : HUGE_VAL;
    return DrawSectBGLRibRow(canvas, ds, x0, x1, 0.56 * H + up, 0.55 * H + up, 0.57 * H + up,
                             upperSizes, sectionLabels, sectionLengths, 1, 1, ceiling, floor,
                             crowded, true, reach);
  };
  double lift = 0.0;
  if (!sectionLengths.empty()) {
    Canvas trial = draw;
    const double lowest =
        upperSizeRow(trial, 0.0, std::max(bandTop, sizesFloor - (mostLift - base)));
    lift = std::clamp(LRibRowTextsBottom(draw, 0.56 * H + base) - lowest, 0.0,
                      std::min(mostLift, mostRaised) - base);
  }
  if (!sectionLengths.empty()) {
    Canvas trial = draw;
    bool crowded = false;
    upperSizeRow(trial, lift, sizesFloor, &crowded);
    if (crowded) {
      Canvas rows = draw;
      double reach = 0.0;
      upperSizeRow(rows, lift, sizesFloor, nullptr, &reach);
      const double y = 0.56 * H + base + lift;
      sizesUp = std::clamp(
          std::max(reach, LRibRowTextsTop(draw, y, true)) - (0.60 * H + base + lift) + 1e-6 * H,
          0.0, std::max(0.0, std::min(mostUp, mostRaised) - base - lift));
    }
  }

  double sizesBottom = HUGE_VAL;
  double titleTop = 0.15 * H;
  if (!sectionLengths.empty()) {
    RowCaption(draw, labelX, 0.57 * H + base + lift, 0.014 * H, "上側縦リブ寸法", nullptr);
    sizesBottom = upperSizeRow(draw, lift, sizesFloor);
    // The names keep the room the trial found for them.
    const double lowest = lowerReach(drop);
    titleTop = titleFor(lowest);
    RowCaption(draw, labelX, 0.29 * H - drop - sizesDown, 0.014 * H, "下側縦リブ寸法", nullptr);
    lowerSizeRow(draw, drop, std::min(lowest, titleTop + 0.25 * step));
  }
  SolidPen(draw);
  draw.setFontSize(0.022 * H);
  draw.setTextAlign(AlignCentre);
  WriteAt(draw, 0.5 * W, titleTop, kTitle);

  struct RunRow {
    const char* label;
    double head, line, foot;  // label and extension tops, arrows, extension feet
  };
  constexpr RunRow kRunRows[] = {{"上側縦リブ配置", 0.52, 0.51, 0.50},
                                 {"下側縦リブ配置", 0.34, 0.33, 0.32}};
  for (int flange = 0; flange < 2; ++flange) {
    const std::vector<Double> lengths = LRibFigureRunLengths(ds, flange, state);
    if (lengths.empty()) continue;
    const RunRow& row = kRunRows[flange];
    const double down = flange == 1 ? drop : -base;
    RowCaption(draw, labelX, row.head * H - down, 0.014 * H, row.label, nullptr);
    // Runs and sections share one scale; without sections there is none.
    if (!(sectionTotal > 0)) continue;
    const Array2<LRibRecord>& runs = flange == 0 ? ds.LRibsUpper : ds.LRibsLower;
    std::vector<std::string> counts, numbers;
    double runTotal = 0.0;
    for (std::size_t k = 0; k < lengths.size(); ++k) {
      counts.push_back(std::to_string(runs(st, k).RibCount) + "本");
      numbers.push_back("[" + std::to_string(k + 1) + "]");
      runTotal += lengths[k];
    }
    const double xr = W * (0.18 + 0.80 * runTotal / sectionTotal);
    // Below the texts under the size row above the upper runs, below the
    // node labels above the lower ones.
    const double ceiling = flange == 0 ? sizesBottom : belowNodes;
    DrawSectBGLRibRow(draw, ds, x0, xr, row.line * H - down, row.foot * H - down,
                      row.head * H - down, counts, numbers, lengths, 1, 1, ceiling);
  }

  // The chains of the node intervals and of the sections above the size
  // row, lifted with it and the elevation, and above it as far as its
  // sizes need. Member lengths crowded along a
  // long girder take further rows and lift the sections' chain by as much:
  // a trial drawing finds how high they reach.
  lift += base + sizesUp;
  DimensionChain members{
      x0, x1, 0.64 * H + lift, 0.60 * H + lift, 0.65 * H + lift, {}, memberLengths,
      0,  1,  std::nullopt};
  const double valuesTop = members.yLine + 0.04 * H;
  double liftMembers = 0.0;
  // The highest the member lengths reach: the section names keep above it.
  double membersReach = members.yLine;
  if (!memberLengths.empty()) {
    Canvas trial = draw;
    DimensionChain high = members;
    high.valuesTop = valuesTop + std::max(0.0, mostUp - lift);
    const std::size_t from = trial.texts().size();
    DrawDimensionLines(trial, ds, high);
    DrawDimensionTexts(trial, ds, high);
    double reached = valuesTop;
    for (std::size_t i = from; i < trial.texts().size(); ++i)
      reached = std::max(reached, trial.texts()[i].y);
    liftMembers = std::clamp(reached - valuesTop, 0.0, std::max(0.0, mostUp - lift));
    members.valuesTop = valuesTop + liftMembers;

    const std::string total = formatNumberOrPlain(ds.MemberTotalLength, ds.FigModelFmtDim);
    RowCaption(draw, labelX, 0.65 * H + lift, 0.016 * H, "格点間長[m]", &total);
    DrawDimensionLines(draw, ds, members);
    const std::size_t from2 = draw.texts().size();
    DrawDimensionTexts(draw, ds, members);
    for (std::size_t i = from2; i < draw.texts().size(); ++i)
      membersReach = std::max(membersReach, draw.texts()[i].y);
  }
  if (!sectionLengths.empty()) {
    // The section names stand below the chain in rows, each under its own
    // section, as the node names do: crowded or wide names take rows
    // further down or break into lines, as far down as the member lengths;
    // where they still find no room whole, the chain moves up a row at a
    // time, as far as the sheet keeps its values on it: trial drawings find
    // how far.
    double up = lift + liftMembers;
    std::vector<RowText> names;
    if (ds.FigModelShowName == 1 && sectionTotal > 0) {
      double before = 0.0;
      for (std::size_t s = 0; s < sectionLengths.size(); ++s) {
        const double middle = before + sectionLengths[s] / 2.0;
        names.push_back({x0 + (x1 - x0) * middle / sectionTotal, sectionLabels[s], 0});
        before += sectionLengths[s];
      }
    }
    // With amongLengths, the names may go further down, as far as the
    // members' chain line, into the room the member lengths leave between
    // them: they keep clear of the lengths as of every text drawn.
    auto drawSections = [&](Canvas& canvas, double at, bool amongLengths) {
      const DimensionChain chain = sections(at);
      DrawDimensionLines(canvas, ds, chain);
      DrawDimensionTexts(canvas, ds, chain);
      if (names.empty()) return;
      const double a = DimensionRowStep(canvas);
      const double base = (chain.yLine + chain.yRef) / 2.0 - a;
      const double floor = (amongLengths ? members.yLine : membersReach) + 0.25 * a;
      const int rows = std::max(1, static_cast<int>((base - floor) / a));
      PlaceNameRows(canvas,
                    {canvas.windowLeft(), floor,
                     canvas.windowLeft() + std::abs(canvas.windowWidth()), base + a},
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
    RowCaption(draw, labelX, 0.73 * H + up, 0.016 * H, "断面長[m]", &total);
    drawSections(draw, up, amongLengths);
  }

  draw.endDrawing();
  return true;
}

}  // namespace girvane
