#include "figures/lrib_figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "figures/arrows.h"
#include "figures/dimension.h"
#include "figures/figure_common.h"
#include "figures/model_figure.h"
#include "figures/node_rows.h"
#include "figures/text_fit.h"
#include "model/derive_girder.h"

namespace girvane {

namespace {

constexpr Byte MainGirderKind = 2;
// A member holds at most this many panel widths.
constexpr Long MaxPanelWidths = 10;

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

void DrawSectBGLRibRow(Canvas& draw, const DisplaySettings& settings, double xStart, double xEnd,
                       double y, double yFoot, double yHead,
                       std::span<const std::string> upperTexts,
                       std::span<const std::string> lowerTexts, std::span<const double> lengths,
                       int showUpper, int showLower, double ceiling) {
  const double H = std::abs(draw.windowHeight());
  SolidPen(draw);
  draw.setFontSize(0.013 * H);
  draw.setTextAlign(AlignCentre);
  double total = 0.0;
  for (double length : lengths) total += length;
  if (lengths.empty() || !(total > 0)) return;
  const double scale = (xEnd - xStart) / total;
  const double ratio = settings.FigModelRatioH > 0 ? settings.FigModelRatioH : 1.0;
  const double headLength = H / 150.0 / ratio;
  const double a = TextRowStep(draw, draw.textWidth("A"));
  const double yExtension = (yHead + y) / 2.0;
  const double upperRows = y + 2.1 * a > ceiling ? 0.0 : 1.0;

  std::vector<RowLabel> above, below;
  double before = 0.0;
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    const double xa = xStart + before * scale;
    const double xb = xa + lengths[i] * scale;
    DrawArrow(draw, xa, y, xb, y, headLength, 1.0, ArrowOpen, ArrowOpen);
    draw.drawLine(xa, yFoot, xa, yExtension);
    draw.drawLine(xb, yFoot, xb, yExtension);
    const double middle = (xa + xb) / 2.0;
    if (showUpper == 1 && i < upperTexts.size())
      above.push_back(
          {middle, y + a * (1.1 + upperRows * static_cast<double>(i % 2)), upperTexts[i]});
    if (showLower == 1 && i < lowerTexts.size())
      below.push_back({middle, y - 0.5 * a, lowerTexts[i]});
    before += lengths[i];
  }
  const double left = draw.windowLeft();
  const double right = left + std::abs(draw.windowWidth());
  DrawLabelRow(draw, above, left, right);
  DrawLabelRow(draw, below, left, right);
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

  draw.setFontSize(0.022 * H);
  draw.setTextAlign(AlignCentre);
  WriteAt(draw, 0.5 * W, 0.15 * H, "縦リブの配置");

  // Node labels that need more rows than the figure gives them push the
  // lower flange's rows down, as far as the title leaves room; the texts
  // above the lower runs keep below them.
  const double nodesBottom =
      DrawSectBGLRibNode(draw, ds, 1, 1, 1, nodeTwoRows == 1 ? 1 : 0, 0.18 * W, 0.45 * H, 0.98 * W,
                         0.47 * H, 1.0 / ratio, draw.controlWidth(), 0.25 * H);
  const double belowNodes = nodesBottom - 0.25 * LRibRowStep(draw);
  const double drop = std::max(0.0, LRibRowTextsTop(draw, 0.33 * H, false) - belowNodes);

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

  const double labelX = 0.16 * W;
  const double x0 = 0.18 * W, x1 = 0.98 * W;
  if (!memberLengths.empty()) {
    const std::string total = formatNumberOrPlain(ds.MemberTotalLength, ds.FigModelFmtDim);
    RowCaption(draw, labelX, 0.65 * H, 0.016 * H, "格点間長[m]", &total);
    DrawDimension(draw, ds, x0, x1, 0.64 * H, 0.60 * H, 0.65 * H, {}, memberLengths, 0, 1);
  }
  if (!sectionLengths.empty()) {
    const std::string total = formatNumberOrPlain(ds.SectionTotalLength, ds.FigModelFmtDim);
    RowCaption(draw, labelX, 0.73 * H, 0.016 * H, "断面長[m]", &total);
    DrawDimension(draw, ds, x0, x1, 0.72 * H, 0.68 * H, 0.73 * H, sectionLabels, sectionLengths, 1,
                  1);
    RowCaption(draw, labelX, 0.57 * H, 0.014 * H, "上側縦リブ寸法", nullptr);
    DrawSectBGLRibRow(draw, ds, x0, x1, 0.56 * H, 0.55 * H, 0.57 * H, upperSizes, sectionLabels,
                      sectionLengths, 1, 1);
    RowCaption(draw, labelX, 0.29 * H - drop, 0.014 * H, "下側縦リブ寸法", nullptr);
    DrawSectBGLRibRow(draw, ds, x0, x1, 0.28 * H - drop, 0.27 * H - drop, 0.29 * H - drop,
                      lowerSizes, sectionLabels, sectionLengths, 1, 1,
                      LRibFigureRunLengths(ds, 1, state).empty()
                          ? HUGE_VAL
                          : LRibRowTextsBottom(draw, 0.33 * H - drop));
  }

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
    const double down = flange == 1 ? drop : 0.0;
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
    const double ceiling = flange == 0 ? LRibRowTextsBottom(draw, 0.56 * H) : belowNodes;
    DrawSectBGLRibRow(draw, ds, x0, xr, row.line * H - down, row.foot * H - down,
                      row.head * H - down, counts, numbers, lengths, 1, 1, ceiling);
  }

  draw.endDrawing();
  return true;
}

}  // namespace girvane
