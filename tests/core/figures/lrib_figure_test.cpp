#include "figures/lrib_figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "core/figures/canvas_texts.h"
#include "figures/text_place.h"

namespace girvane {
namespace {

// Lines of text lower than the figure's row spacing: every text stands where
// the figure's own measures put it, none moved apart for a taller font.
constexpr double kLowLines = 0.3;

using namespace std::string_literals;
using testing::Text;
using testing::Texts;

constexpr double W = 20000;
constexpr double H = 20000;

// Launching nose 5 m, connection 2 m, then four main-girder members of 10,
// 12, 12 and 10 m (members 2 to 5, nodes 3 to 7). Node positions from the
// first node: 0, 5, 7, 17, 29, 41, 51. Sections: nose, connection and two
// main-girder sections of 20 and 24 m, the third without a name; blocks:
// nose, connection and two main-girder blocks of 22 m. Stiffener panels of
// the main-girder members: 1 (10), 3 (4/4/4), 2 (6/6), 3 (2/3/5).
DataSet Bridge() {
  DataSet ds;
  const std::pair<Byte, double> members[] = {{0, 5}, {1, 2}, {2, 10}, {2, 12}, {2, 12}, {2, 10}};
  ds.MemberCount = 6;
  ds.Members.assign(8, MemberRecord{});
  for (std::size_t i = 0; i < 6; ++i) {
    ds.Members[i].Kind = members[i].first;
    ds.Members[i].Length = members[i].second;
    ds.Members[i].NodeName = "N" + std::to_string(i + 1);
  }
  ds.Members[6].NodeName = "END";
  ds.MainGirderFirst = 2;
  ds.MainGirderLast = 5;
  ds.MemberTotalLength = 51;
  ds.SectionCount = 4;
  ds.Sections.assign(5, SectionRecord{});
  const std::pair<Byte, double> sections[] = {{0, 5}, {1, 2}, {2, 20}, {2, 24}};
  for (std::size_t s = 0; s < 4; ++s) {
    ds.Sections[s].Kind = sections[s].first;
    ds.Sections[s].Length = sections[s].second;
    ds.Sections[s].Name = s == 2 ? "" : "SEC" + std::to_string(s + 1);
  }
  ds.SectionTotalLength = 51;
  ds.BlockCount = 4;
  ds.Blocks.assign(5, BlockRecord{});
  const std::pair<Byte, double> blocks[] = {{0, 5}, {1, 2}, {2, 22}, {2, 22}};
  for (std::size_t b = 0; b < 4; ++b) {
    ds.Blocks[b].Kind = blocks[b].first;
    ds.Blocks[b].Length = blocks[b].second;
  }
  ds.StiffPanels.assign(5, StiffPanelRecord{});
  ds.StiffPanels[0] = {1, {10}};
  ds.StiffPanels[1] = {3, {4, 4, 4}};
  ds.StiffPanels[2] = {2, {6, 6}};
  ds.StiffPanels[3] = {3, {2, 3, 5}};
  ds.SectCheckData.resize(3, 9);
  for (std::size_t st = 0; st < 2; ++st)
    for (std::size_t s = 0; s < 4; ++s) {
      SectCheckRecord& r = ds.SectCheckData(st, 2 * s);
      r.Hru = 0.2 + 0.01 * static_cast<double>(st);
      r.Tru = 0.012;
      r.Hrl = 0.25;
      r.Trl = 0.015;
    }
  ds.LRibsUpper.resize(3, 4);
  ds.LRibsLower.resize(3, 4);
  ds.InputStatus[1] = ds.InputStatus[4] = ds.InputStatus[5] = 1;
  return ds;
}

void SetRuns(DataSet& ds, int flange, int state, std::vector<LRibRecord> runs) {
  Array2<LRibRecord>& list = flange == 0 ? ds.LRibsUpper : ds.LRibsLower;
  (flange == 0 ? ds.LRibCountUpper : ds.LRibCountLower)[static_cast<std::size_t>(state)] =
      static_cast<Long>(runs.size());
  Long& bound = flange == 0 ? ds.LRibMaxUpper : ds.LRibMaxLower;
  bound = std::max(bound, static_cast<Long>(runs.size()));
  if (list.cols() < runs.size() + 1) list.resizeKeep(runs.size() + 1);
  for (std::size_t k = 0; k < runs.size(); ++k) list(static_cast<std::size_t>(state), k) = runs[k];
}

LRibRecord RibRun(Long endNode, Long endPanel, Long ribs = 2) {
  LRibRecord r;
  r.EndNode = endNode;
  r.EndPanel = endPanel;
  r.RibCount = ribs;
  return r;
}

struct Drawn {
  FixedTextMetrics metrics{kLowLines};
  Canvas canvas{metrics};
};

// The width of "A" in x units at a font of `size` H: half an em, the em
// measured along y, where a unit of the 20000 x 20000 window over the
// 11520 x 8640 twips page is 0.75 of a unit along x.
double AWidth(double size) {
  return size * H / 2 * 0.75;
}

bool Near(double a, double b) {
  return std::abs(a - b) < 1e-6;
}

// Horizontal lines on y (arrow shafts of a row).
std::vector<CanvasLine> Shafts(const Canvas& c, double y) {
  std::vector<CanvasLine> found;
  for (const CanvasLine& l : c.lines())
    if (Near(l.y1, y) && Near(l.y2, y) && !Near(l.x1, l.x2)) found.push_back(l);
  return found;
}

// The x of the elevation for a position p (m) along the main girder of 44 m.
double ElevationX(double p) {
  return 0.18 * W + p * (0.8 * W / 44.0);
}

TEST(LRibFigureRuns, EndsFromNodesAndPanelsWithoutReadingOutsideTheData) {
  DataSet ds = Bridge();
  struct Case {
    Long node, panel;
    double end;
  };
  const Case cases[] = {
      {5, 0, 29},  {4, 3, 29},   // three panels fill member 3
      {4, 2, 25},  {3, 1, 17},   // one panel of 10 m fills member 2
      {6, 2, 46},  {7, 0, 51},   // member 5's first two panels: 41 + 2 + 3
      {1, 0, 7},   {0, 2, 17},   // before the girder: its first node
      {99, 0, 51}, {99, 4, 51},  // past it: its last node, no member there
      {4, 8, 29},  {4, -1, 17},  // only the widths the member has
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.node) + "," + std::to_string(k.panel));
    EXPECT_DOUBLE_EQ(LRibFigureRunEnd(ds, RibRun(k.node, k.panel)), k.end);
  }
  // A member without a stiffener-panel entry has no widths.
  ds.StiffPanels.resize(2);
  EXPECT_DOUBLE_EQ(LRibFigureRunEnd(ds, RibRun(5, 2)), 29);
  ds.StiffPanels.clear();
  EXPECT_DOUBLE_EQ(LRibFigureRunEnd(ds, RibRun(3, 1)), 7);

  // Lengths: run 0 from node 3, later runs from the previous end; RunLength
  // as stored is not read.
  ds = Bridge();
  LRibRecord stale = RibRun(7, 0);
  stale.RunLength = 99;
  SetRuns(ds, 0, 1, {RibRun(4, 2), RibRun(5, 0), stale});
  EXPECT_EQ(LRibFigureRunLengths(ds, 0, 1), (std::vector<Double>{18, 4, 22}));
  EXPECT_TRUE(LRibFigureRunLengths(ds, 0, 0).empty());
  EXPECT_TRUE(LRibFigureRunLengths(ds, 1, 1).empty());
  EXPECT_TRUE(LRibFigureRunLengths(ds, 0, 5).empty());
  // A count beyond the stored runs reads only those.
  ds.LRibCountUpper[1] = 50;
  EXPECT_EQ(LRibFigureRunLengths(ds, 0, 1).size(), ds.LRibsUpper.cols());
}

TEST(DrawSectBGLRib, NothingWithoutConfirmedInput) {
  DataSet ds = Bridge();
  ds.InputStatus[1] = ds.InputStatus[4] = ds.InputStatus[5] = 2;
  ds.FigModelFmtDim = "";
  Drawn d;
  d.canvas.setPageSize(100, 100);
  EXPECT_FALSE(DrawSectBGLRib(d.canvas, ds, 0, 0));
  EXPECT_TRUE(d.canvas.items().empty());
  EXPECT_EQ(d.canvas.pageWidth(), 100);
  EXPECT_EQ(ds.FigModelFmtDim, "");
  for (int item : {1, 4, 5}) {
    DataSet one = Bridge();
    one.InputStatus[1] = one.InputStatus[4] = one.InputStatus[5] = 2;
    one.InputStatus[static_cast<std::size_t>(item)] = 1;
    EXPECT_TRUE(DrawSectBGLRib(d.canvas, one, 0, 0));
  }
}

TEST(DrawSectBGLRib, MembersOnlyGiveTitleElevationAndNodeIntervals) {
  DataSet ds = Bridge();
  ds.SectionCount = ds.BlockCount = 0;
  Drawn d;
  ASSERT_TRUE(DrawSectBGLRib(d.canvas, ds, 0, 0));
  const Canvas& c = d.canvas;
  EXPECT_TRUE(c.finished());
  const CanvasText* title = Text(c, "縦リブの配置");
  ASSERT_NE(title, nullptr);
  EXPECT_DOUBLE_EQ(title->x, 0.5 * W);
  EXPECT_DOUBLE_EQ(title->y, 0.15 * H);
  EXPECT_DOUBLE_EQ(title->fontSize, 0.022 * H);
  const CanvasText* label = Text(c, "格点間長[m]");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->align, AlignEnd);
  EXPECT_DOUBLE_EQ(label->x, 0.16 * W);
  EXPECT_DOUBLE_EQ(label->y, 0.65 * H);
  const CanvasText* total = Text(c, "  (51.0000)");  // nose and connection included
  ASSERT_NE(total, nullptr);
  EXPECT_DOUBLE_EQ(total->y, 0.65 * H - 1.2 * 0.016 * H);
  EXPECT_EQ(Shafts(c, 0.64 * H).size(), 4u);
  for (const char* absent : {"断面長[m]", "上側縦リブ寸法", "下側縦リブ寸法", "上側縦リブ配置",
                             "下側縦リブ配置", "SEC4", "S3"})
    EXPECT_EQ(Text(c, absent), nullptr) << absent;
  // The elevation: four outlines of four lines each, the blue panel lines of
  // 3, 2 and 3 panels, and no section or block lines.
  std::size_t solid = 0, blue = 0;
  for (const CanvasLine& l : c.lines()) {
    if (l.y1 < 0.45 * H - 1e-6 || l.y2 > 0.47 * H + 1e-6 || l.y1 > 0.47 * H + 1e-6) continue;
    if (l.pen.style == PenDash) {
      EXPECT_EQ(l.pen.color, MakeRgb(0, 0, 255));
      ++blue;
    } else {
      ++solid;
    }
  }
  EXPECT_EQ(solid, 16u);
  EXPECT_EQ(blue, 2u + 1u + 2u);
}

TEST(DrawSectBGLRib, RowsLabelsAndRibSizes) {
  DataSet ds = Bridge();
  SetRuns(ds, 0, 0, {RibRun(4, 2, 3), RibRun(7, 0, 4)});
  SetRuns(ds, 1, 0, {RibRun(5, 0, 2), RibRun(6, 1, 5), RibRun(7, 0, 6)});
  Drawn d;
  ASSERT_TRUE(DrawSectBGLRib(d.canvas, ds, 0, 0));
  const Canvas& c = d.canvas;
  struct Row {
    const char* label;
    double labelY, size, y;
    std::size_t shafts;
  };
  const Row rows[] = {
      {"格点間長[m]", 0.65, 0.016, 0.64, 4},    {"断面長[m]", 0.73, 0.016, 0.72, 2},
      {"上側縦リブ寸法", 0.57, 0.014, 0.56, 2}, {"下側縦リブ寸法", 0.29, 0.014, 0.28, 2},
      {"上側縦リブ配置", 0.52, 0.014, 0.51, 2}, {"下側縦リブ配置", 0.34, 0.014, 0.33, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.label);
    const CanvasText* label = Text(c, r.label);
    ASSERT_NE(label, nullptr);
    EXPECT_DOUBLE_EQ(label->x, 0.16 * W);
    EXPECT_DOUBLE_EQ(label->y, r.labelY * H);
    EXPECT_DOUBLE_EQ(label->fontSize, r.size * H);
    EXPECT_EQ(Shafts(c, r.y * H).size(), r.shafts);
  }
  // Section totals in the dimension format, the sections row with its names.
  EXPECT_EQ(Texts(c, "  (51.0000)").size(), 2u);
  EXPECT_NE(Text(c, "24.0000"), nullptr);
  // Rib sizes in mm over each main-girder section, labels below: S3 for the
  // section without a name (its number counts nose and connection).
  EXPECT_EQ(Texts(c, "200 x 12").size(), 2u);
  EXPECT_EQ(Texts(c, "250 x 15").size(), 2u);
  EXPECT_EQ(Texts(c, "S3").size(), 3u);  // sections row and both size rows
  EXPECT_EQ(Texts(c, "SEC4").size(), 3u);
  EXPECT_EQ(Text(c, "SEC1"), nullptr);  // the nose is not drawn
  const CanvasText* size = Text(c, "200 x 12");
  const double a = AWidth(0.013);  // "A" at the row font
  EXPECT_NEAR(size->x, 0.18 * W + 10.0 / 44.0 * 0.8 * W, 1e-6);
  EXPECT_DOUBLE_EQ(size->y, 0.56 * H + 1.1 * a);
  EXPECT_DOUBLE_EQ(Texts(c, "200 x 12")[1]->y, 0.56 * H + 2.1 * a);  // alternating
  // The sections row's copy is the highest of the three.
  double sectionsRow = -HUGE_VAL;
  for (const CanvasText* t : Texts(c, "S3")) sectionsRow = std::max(sectionsRow, t->y);
  EXPECT_NEAR(sectionsRow, 0.725 * H - AWidth(0.014), 1e-6);
  // Runs: counts above with "本", numbers below in brackets.
  ASSERT_NE(Text(c, "3本"), nullptr);
  EXPECT_DOUBLE_EQ(Text(c, "3本")->y, 0.51 * H + 1.1 * a);
  EXPECT_DOUBLE_EQ(Text(c, "4本")->y, 0.51 * H + 2.1 * a);
  EXPECT_EQ(Texts(c, "[2]").size(), 2u);
  EXPECT_EQ(Texts(c, "[3]").size(), 1u);
  EXPECT_DOUBLE_EQ(Texts(c, "[3]")[0]->y, 0.33 * H - 0.5 * a);
  const std::vector<CanvasLine> upper = Shafts(c, 0.51 * H);
  EXPECT_DOUBLE_EQ(upper[0].x1, 0.18 * W);
  EXPECT_NEAR(upper[0].x2, 0.18 * W + 18.0 / 44.0 * 0.8 * W, 1e-6);
}

TEST(DrawSectBGLRib, RunRowsShareTheScaleOfTheSections) {
  struct Case {
    std::vector<LRibRecord> runs;
    double endX;
  };
  const Case cases[] = {
      {{RibRun(4, 2), RibRun(5, 0)}, 0.18 * W + 0.80 * W * 22.0 / 44.0},  // 18 + 4 of 44 m
      {{RibRun(5, 0), RibRun(7, 0)}, 0.98 * W},                           // to the girder's end
      {{RibRun(4, 3), RibRun(7, 0)}, 0.98 * W},
  };
  for (const Case& k : cases) {
    DataSet ds = Bridge();
    SetRuns(ds, 0, 0, k.runs);
    Drawn d;
    ASSERT_TRUE(DrawSectBGLRib(d.canvas, ds, 0, 0));
    const std::vector<CanvasLine> runs = Shafts(d.canvas, 0.51 * H);
    ASSERT_EQ(runs.size(), k.runs.size());
    EXPECT_NEAR(runs.back().x2, k.endX, 1e-6);
    // The first run ends where its end lies on the elevation: (5, 0) and
    // (4, 3) both at node 5, 22 m along the girder.
    EXPECT_NEAR(runs[0].x2, ElevationX(LRibFigureRunEnd(ds, k.runs[0]) - 7), 1e-6);
    if (Near(k.endX, 0.98 * W)) {
      const std::vector<CanvasLine> sections = Shafts(d.canvas, 0.72 * H);
      EXPECT_NEAR(sections.back().x2, runs.back().x2, 1e-6);
    }
    // Upper runs only: no lower run row, both size rows.
    EXPECT_EQ(Text(d.canvas, "下側縦リブ配置"), nullptr);
    EXPECT_NE(Text(d.canvas, "上側縦リブ寸法"), nullptr);
    EXPECT_NE(Text(d.canvas, "下側縦リブ寸法"), nullptr);
  }
}

// Items outside the four rib rows, as texts "text@x,y" and lines.
std::vector<std::string> OutsideRibRows(const Canvas& c) {
  auto inRibRows = [](double y) {
    const double bands[][2] = {{0.26, 0.30}, {0.31, 0.35}, {0.49, 0.535}, {0.54, 0.58}};
    for (const auto& b : bands)
      if (y > b[0] * H && y < b[1] * H) return true;
    return false;
  };
  std::vector<std::string> found;
  for (const CanvasText& t : c.texts())
    if (!inRibRows(t.y))
      found.push_back(t.text + "@" + std::to_string(t.x) + "," + std::to_string(t.y));
  for (const CanvasLine& l : c.lines())
    if (!inRibRows(l.y1) || !inRibRows(l.y2))
      found.push_back(std::to_string(l.x1) + "," + std::to_string(l.y1) + "-" +
                      std::to_string(l.x2) + "," + std::to_string(l.y2));
  return found;
}

TEST(DrawSectBGLRib, StateSwitchChangesOnlyTheRibRows) {
  DataSet ds = Bridge();
  SetRuns(ds, 0, 0, {RibRun(4, 2, 3), RibRun(7, 0, 4)});
  SetRuns(ds, 0, 1, {RibRun(6, 0, 7)});
  SetRuns(ds, 1, 1, {RibRun(7, 0, 8)});
  Drawn before, after;
  ASSERT_TRUE(DrawSectBGLRib(before.canvas, ds, 0, 0));
  ASSERT_TRUE(DrawSectBGLRib(after.canvas, ds, 0, 1));
  EXPECT_EQ(OutsideRibRows(before.canvas), OutsideRibRows(after.canvas));
  EXPECT_NE(Text(before.canvas, "200 x 12"), nullptr);
  EXPECT_EQ(Text(after.canvas, "200 x 12"), nullptr);
  EXPECT_NE(Text(after.canvas, "210 x 12"), nullptr);
  EXPECT_EQ(Text(before.canvas, "下側縦リブ配置"), nullptr);
  EXPECT_NE(Text(after.canvas, "下側縦リブ配置"), nullptr);
  EXPECT_NE(Text(after.canvas, "7本"), nullptr);
  EXPECT_EQ(Text(after.canvas, "3本"), nullptr);
}

TEST(DrawSectBGLRib, NamesSwitchHidesSectionsRowLabelsAndNodeNamesOnly) {
  DataSet ds = Bridge();
  ds.FigModelShowName = 0;
  Drawn d;
  ASSERT_TRUE(DrawSectBGLRib(d.canvas, ds, 0, 0));
  EXPECT_EQ(Texts(d.canvas, "S3").size(), 2u);  // both size rows
  EXPECT_EQ(Text(d.canvas, "格点名称"), nullptr);
  EXPECT_EQ(Text(d.canvas, "N3"), nullptr);
  EXPECT_NE(Text(d.canvas, "格点番号"), nullptr);
  EXPECT_NE(Text(d.canvas, "垂直補剛材割"), nullptr);
}

TEST(DrawSectBGLRibNode, PanelLinesInEqualPartsAndTheirLabels) {
  DataSet ds = Bridge();
  Drawn d;
  ASSERT_TRUE(DrawSectBGLRib(d.canvas, ds, 0, 0));
  std::vector<double> blue;
  for (const CanvasLine& l : d.canvas.lines())
    if (l.pen.style == PenDash) blue.push_back(l.x1);
  // Member 2 (one panel) has none; member 5 (2, 3 and 5 m) is cut in thirds.
  const std::vector<double> expected = {ElevationX(14), ElevationX(18), ElevationX(28),
                                        ElevationX(34 + 10.0 / 3), ElevationX(34 + 20.0 / 3)};
  ASSERT_EQ(blue.size(), expected.size());
  for (std::size_t i = 0; i < blue.size(); ++i) EXPECT_NEAR(blue[i], expected[i], 1e-6);
  const double a = AWidth(0.015);
  const double yT = 0.45 * H - 0.1 * 0.02 * H;
  const CanvasText* one = Text(d.canvas, "1@");
  ASSERT_NE(one, nullptr);
  EXPECT_NEAR(one->x, ElevationX(5), 1e-6);
  EXPECT_NEAR(one->y, yT - 2 * a, 1e-6);
  EXPECT_EQ(Texts(d.canvas, "3@").size(), 2u);
  EXPECT_NE(Text(d.canvas, "2@"), nullptr);
  // Node numbers 3 to 7 with the names of their members.
  for (int n = 3; n <= 7; ++n) {
    const CanvasText* number = Text(d.canvas, std::to_string(n));
    ASSERT_NE(number, nullptr) << n;
    EXPECT_NEAR(number->y, yT, 1e-6);
  }
  EXPECT_NEAR(Text(d.canvas, "3")->x, ElevationX(0), 1e-6);
  EXPECT_NEAR(Text(d.canvas, "N3")->y, yT - a, 1e-6);
  EXPECT_NEAR(Text(d.canvas, "END")->x, ElevationX(44), 1e-6);
  EXPECT_EQ(Text(d.canvas, "N2"), nullptr);
  // Outlines are 10 twips on the control; the page stands in while unknown.
  EXPECT_DOUBLE_EQ(d.canvas.lines()[0].pen.width, 10 * W / 11520);
  Drawn shown;
  shown.canvas.setControlSize(8000, 4000);
  ASSERT_TRUE(DrawSectBGLRib(shown.canvas, ds, 0, 0));
  EXPECT_DOUBLE_EQ(shown.canvas.lines()[0].pen.width, 10 * W / 8000);
}

TEST(DrawSectBGLRibNode, TwoRowLabelsAlternateByNodeParity) {
  struct Case {
    Long first;                                   // MainGirderFirst: the first node is first + 1
    std::vector<std::pair<int, int>> numberRows;  // node number, row (0 yT, 1 yT - a)
  };
  const Case cases[] = {
      {2, {{3, 0}, {4, 1}, {5, 0}, {6, 1}, {7, 0}}},
      {1, {{2, 0}, {3, 0}, {4, 1}, {5, 0}, {6, 1}, {7, 0}}},  // even first node: shares
  };
  for (const Case& k : cases) {
    DataSet ds = Bridge();
    if (k.first == 1) ds.Members[1].Kind = 2;
    ds.MainGirderFirst = k.first;
    Drawn d;
    ASSERT_TRUE(DrawSectBGLRib(d.canvas, ds, 1, 0));
    const double a = AWidth(0.015);
    const double yT = 0.45 * H - 0.1 * 0.02 * H;
    for (auto [node, row] : k.numberRows) {
      const CanvasText* number = Text(d.canvas, std::to_string(node));
      ASSERT_NE(number, nullptr) << node;
      EXPECT_NEAR(number->y, yT - row * a, 1e-6) << node;
      const CanvasText* name = Text(d.canvas, node == 7 ? "END" : "N" + std::to_string(node));
      ASSERT_NE(name, nullptr) << node;
      EXPECT_NEAR(name->y, yT - (row + 2) * a, 1e-6) << node;
    }
    EXPECT_NEAR(Text(d.canvas, "格点名称")->y, yT - 2 * a, 1e-6);
    EXPECT_NEAR(Text(d.canvas, "垂直補剛材割")->y, yT - 4 * a, 1e-6);
    EXPECT_NEAR(Text(d.canvas, "1@")->y, yT - 4 * a, 1e-6);
  }
}

// Node names of 40 characters, each two or three times as wide as its
// node's room: each at the figure's size in rows further down or broken
// into lines, and read whole (one too wide for the page about its node
// moved in to stand on one line); the division row moves below them,
// and the lower flange's rows below that.
TEST(DrawSectBGLRibNode, LongNamesKeepTheirSizeAndReadWhole) {
  DataSet ds = Bridge();
  for (std::size_t i = 2; i <= 6; ++i) {
    std::string name;
    for (int k = 0; k < 39; ++k) name += "格";
    ds.Members[i].NodeName = name + std::to_string(i + 1);
  }
  SetRuns(ds, 1, 0, {RibRun(7, 0, 3)});
  Drawn d;
  ASSERT_TRUE(DrawSectBGLRib(d.canvas, ds, 0, 0));
  const double nodes[] = {0, 10, 22, 34, 44};  // m along the main girder
  double lowest = 0.45 * H;
  d.canvas.setFontSize(0.015 * H);  // the names' size, for their widths
  for (std::size_t k = 0; k < 5; ++k) {
    // A name that, centred on its node, would reach past the sheet moves
    // in to stand whole on one line inside it.
    const std::string& name = ds.Members[k + 2].NodeName;
    const double x = ElevationX(nodes[k]);
    const double half = d.canvas.textWidth(name) / 2;
    // It keeps a quarter of its size clear of the edge.
    const double gap = 0.25 * 0.015 * H * d.canvas.twipsPerUnitY() / d.canvas.twipsPerUnitX();
    const bool movedIn = x - half - gap < 0 || x + half + gap > W;
    std::vector<const CanvasText*> lines;
    for (const CanvasText& t : d.canvas.texts())
      if (movedIn ? t.text == name
                  : t.text.find("格") != std::string::npos &&
                        t.text.find("格点") == std::string::npos && Near(t.x, x))
        lines.push_back(&t);
    if (movedIn) {
      ASSERT_EQ(lines.size(), 1u) << k;
      EXPECT_GE(lines[0]->x - half, 0) << k;
      EXPECT_LE(lines[0]->x + half, W) << k;
    }
    ASSERT_FALSE(lines.empty()) << k;
    std::sort(lines.begin(), lines.end(),
              [](const CanvasText* a, const CanvasText* b) { return a->y > b->y; });
    std::string joined;
    for (const CanvasText* t : lines) {
      joined += t->text;
      EXPECT_DOUBLE_EQ(t->fontSize, 0.015 * H);
      lowest = std::min(lowest, t->y);
    }
    EXPECT_EQ(joined, name);
  }
  const CanvasText* division = Text(d.canvas, "垂直補剛材割");
  ASSERT_NE(division, nullptr);
  EXPECT_LT(division->y, lowest);
  EXPECT_NEAR(Text(d.canvas, "1@")->y, division->y, 1e-6);
  // The lower flange's rows moved down below them, in their order.
  const CanvasText* runs = Text(d.canvas, "下側縦リブ配置");
  const CanvasText* sizes = Text(d.canvas, "下側縦リブ寸法");
  ASSERT_NE(runs, nullptr);
  ASSERT_NE(sizes, nullptr);
  EXPECT_LT(runs->y, division->y - d.canvas.textHeight(division->text));
  EXPECT_LE(runs->y, 0.34 * H);
  EXPECT_NEAR(sizes->y, runs->y - 0.05 * H, 1e-6);
  const CanvasText* count = Text(d.canvas, "3本");
  ASSERT_NE(count, nullptr);
  EXPECT_LT(count->y, division->y - d.canvas.textHeight(division->text));
}

// A main girder of the members given, in sections of equal length named
// by `nameChars` full-width characters that differ only in the last, with
// ribs in two runs on each flange; short node names.
DataSet LongGirder(const std::vector<double>& members, std::size_t sections, int nameChars) {
  DataSet ds;
  const std::size_t n = members.size();
  ds.MemberCount = static_cast<Long>(n);
  ds.Members.assign(n + 1, MemberRecord{});
  double total = 0;
  for (std::size_t i = 0; i <= n; ++i) {
    ds.Members[i].Kind = 2;
    ds.Members[i].Length = i < n ? members[i] : 0.0;
    ds.Members[i].NodeName = std::to_string(i + 1);
    if (i < n) total += members[i];
  }
  ds.MainGirderFirst = 0;
  ds.MainGirderLast = static_cast<Long>(n) - 1;
  ds.MemberTotalLength = ds.SectionTotalLength = total;
  const std::string kinds = "径間部支点断面";
  ds.SectionCount = static_cast<Long>(sections);
  ds.Sections.assign(sections + 1, SectionRecord{});
  ds.SectCheckData.resize(3, 2 * sections + 1);
  for (std::size_t s = 0; s < sections; ++s) {
    ds.Sections[s].Kind = 2;
    ds.Sections[s].Length = total / static_cast<double>(sections);
    std::string name;
    for (int k = 0; k + 1 < nameChars; ++k) name += kinds.substr(3 * (k % 7), 3);
    ds.Sections[s].Name = name + "０１２３４５６７８９"s.substr(3 * (s % 10), 3);
    for (std::size_t st = 0; st < 2; ++st) {
      SectCheckRecord& r = ds.SectCheckData(st, 2 * s);
      r.Hru = r.Hrl = 0.165;
      r.Tru = r.Trl = 0.021;
    }
  }
  ds.BlockCount = 1;
  ds.Blocks.assign(2, BlockRecord{});
  ds.Blocks[0].Kind = 2;
  ds.Blocks[0].Length = total;
  ds.StiffPanels.assign(n, StiffPanelRecord{});
  for (std::size_t i = 0; i < n; ++i) ds.StiffPanels[i] = {1, {members[i]}};
  ds.LRibsUpper.resize(3, 4);
  ds.LRibsLower.resize(3, 4);
  const auto half = static_cast<Long>(n / 2 + 1), end = static_cast<Long>(n + 1);
  for (int flange : {0, 1}) SetRuns(ds, flange, 0, {RibRun(half, 0, 3), RibRun(end, 0, 4)});
  ds.InputStatus[1] = ds.InputStatus[4] = ds.InputStatus[5] = 1;
  return ds;
}

// Whether the line crosses the inside of the box: the line clipped to the
// box (Liang-Barsky) keeps a length.
bool Crosses(const CanvasLine& l, double left, double bottom, double right, double top) {
  constexpr double inset = 1e-6;
  left += inset, bottom += inset, right -= inset, top -= inset;
  double t0 = 0, t1 = 1;
  const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {l.x1 - left, right - l.x1, l.y1 - bottom, top - l.y1};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  return t1 > t0 && (t1 - t0) * std::hypot(dx, dy) > inset;
}

// Crowded rows of the rib figure: section names much wider than their
// sections under the section chain and under both size rows, and member
// lengths of a long girder of short members. Every text keeps its row's
// size, is read whole, lies on no other text, is crossed by no line and
// stays on the sheet.
TEST(DrawSectBGLRib, CrowdedRowsKeepTheirTextsWholeApartAndClearOfLines) {
  std::vector<double> fiveThenTwoThenSix(30, 5.0);
  fiveThenTwoThenSix.push_back(2.0);
  fiveThenTwoThenSix.insert(fiveThenTwoThenSix.end(), 10, 6.0);
  struct Case {
    const char* name;
    std::vector<double> members;
    std::size_t sections;
    int nameChars;
    double ratio;
  };
  const Case cases[] = {
      {"six sections of 40-character names", {10, 12, 12, 10, 12, 10}, 6, 40, 1.0},
      {"four sections of 18-character names", {10, 12, 12, 10}, 4, 18, 1.0},
      {"5 m members, one of 2 m, then 6 m", fiveThenTwoThenSix, 3, 6, 1.0},
      {"5 m members at ratio 2", fiveThenTwoThenSix, 6, 12, 2.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    DataSet ds = LongGirder(k.members, k.sections, k.nameChars);
    ds.FigModelRatioH = k.ratio;
    FixedTextMetrics metrics(1.25);
    Canvas c(metrics);
    ASSERT_TRUE(DrawSectBGLRib(c, ds, 0, 0));
    const double h = std::abs(c.windowHeight());
    const double top = std::max(c.windowTop(), c.windowTop() + c.windowHeight());
    const double bottom = std::min(c.windowTop(), c.windowTop() + c.windowHeight());
    struct Box {
      double left, bottom, right, top;
      const CanvasText* text;
    };
    std::vector<Box> boxes;
    std::string read;
    for (const CanvasText& t : c.texts()) {
      read += t.text;
      EXPECT_EQ(t.text.find("\xE2\x80\xA6"), std::string::npos) << t.text;
      EXPECT_GE(t.fontSize, 0.013 * h - 1e-9) << t.text;
      if (t.text.find_first_not_of(' ') == std::string::npos) continue;
      const std::string inked = t.text.substr(t.text.find_first_not_of(' '));
      CanvasText part = t;
      part.text = inked;
      const double w = c.drawnWidth(part);
      const double lead = c.drawnWidth(t) - w;
      const double start = t.align == AlignCentre ? t.x - c.drawnWidth(t) / 2
                           : t.align == AlignEnd  ? t.x - c.drawnWidth(t)
                                                  : t.x;
      boxes.push_back({start + lead, t.y - c.drawnHeight(t), start + lead + w, t.y, &t});
    }
    for (std::size_t s = 0; s < k.sections; ++s)
      EXPECT_NE(read.find(ds.Sections[s].Name), std::string::npos) << ds.Sections[s].Name;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const Box& a = boxes[i];
      EXPECT_GE(a.left, 0) << a.text->text;
      EXPECT_LE(a.right, W) << a.text->text;
      EXPECT_GE(a.bottom, bottom) << a.text->text;
      EXPECT_LE(a.top, top) << a.text->text;
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const Box& b = boxes[j];
        EXPECT_FALSE(std::min(a.right, b.right) > std::max(a.left, b.left) + 1e-6 &&
                     std::min(a.top, b.top) > std::max(a.bottom, b.bottom) + 1e-6)
            << a.text->text << " and " << b.text->text;
      }
      for (const CanvasLine& l : c.lines())
        EXPECT_FALSE(Crosses(l, a.left, a.bottom, a.right, a.top))
            << a.text->text << " crossed by " << l.x1 << "," << l.y1 << " - " << l.x2 << ","
            << l.y2;
    }
  }
}

TEST(DrawSectBGLRib, RatioTwoHalvesHeightAndJointWidth) {
  DataSet ds = Bridge();
  ds.FigModelRatioH = 2;
  Drawn d;
  ASSERT_TRUE(DrawSectBGLRib(d.canvas, ds, 0, 0));
  const Canvas& c = d.canvas;
  EXPECT_EQ(c.pageWidth(), 23040);
  EXPECT_EQ(c.pageHeight(), 8640);
  EXPECT_EQ(c.windowTop(), 10000);
  EXPECT_EQ(c.windowHeight(), -10000);
  EXPECT_EQ(c.viewMode(), ViewWholePage);
  // The joint between the two main-girder blocks at 22 m: nine points, d =
  // 16000 / 250 / 2.
  const double xj = ElevationX(22), y0 = 0.45 * 10000, h = 0.02 * 10000, d8 = 32;
  std::vector<CanvasLine> joint;
  for (const CanvasLine& l : c.lines())
    if (!Near(l.x1, l.x2) && !Near(l.y1, l.y2) && l.y1 >= y0 - 1e-6 && l.y2 <= y0 + h + 1e-6)
      joint.push_back(l);
  ASSERT_EQ(joint.size(), 8u);
  EXPECT_NEAR(joint[0].x1, xj, 1e-6);
  EXPECT_DOUBLE_EQ(joint[0].y1, y0);
  EXPECT_NEAR(joint[1].x2, xj + d8, 1e-9);
  EXPECT_NEAR(joint[1].y2, y0 + 0.25 * h, 1e-9);
  EXPECT_NEAR(joint[5].x2, xj - d8, 1e-9);
  EXPECT_NEAR(joint[7].y2, y0 + h, 1e-9);
  const CanvasText* title = Text(c, "縦リブの配置");
  EXPECT_DOUBLE_EQ(title->y, 0.15 * 10000);
  EXPECT_DOUBLE_EQ(title->fontSize, 0.022 * 10000);
}

TEST(DrawSectBGLRib, SettingsNormalisedAndFormatsApplied) {
  DataSet ds = Bridge();
  ds.FigModelFmtDim = "";
  ds.FigModelFmtWeight = "";
  ds.FigModelRatioH = -1;
  ds.FigModelRatioSpare = 0;
  Drawn d;
  ASSERT_TRUE(DrawSectBGLRib(d.canvas, ds, 0, 0));
  EXPECT_EQ(ds.FigModelFmtDim, "0.0000");
  EXPECT_EQ(ds.FigModelFmtWeight, "0.000");
  EXPECT_EQ(ds.FigModelRatioH, 1.0);
  EXPECT_EQ(ds.FigModelRatioSpare, 1.0);
  ds.FigModelFmtDim = "0.0";
  ASSERT_TRUE(DrawSectBGLRib(d.canvas, ds, 0, 0));
  EXPECT_EQ(Texts(d.canvas, "  (51.0)").size(), 2u);
  EXPECT_NE(Text(d.canvas, "12.0"), nullptr);
  EXPECT_EQ(Text(d.canvas, "  (51.0000)"), nullptr);  // a new picture each time
}

TEST(DrawSectBGLRibRow, ZeroIntervalKeepsItsLinesAndTextsWithoutArrow) {
  FixedTextMetrics metrics{kLowLines};
  Canvas c(metrics);
  // The sheet reaches below the row, so that the texts under it have room
  // on it: none is drawn past the sheet's edge.
  c.setLogicalWindow(0, W, H - 2000, -H);
  DisplaySettings settings;
  const std::vector<std::string> upper = {"a", "b", "c"}, lower = {"x", "y", "z"};
  const std::vector<double> lengths = {2, 0, 2};
  DrawSectBGLRibRow(c, settings, 1000, 5000, 100, 50, 200, upper, lower, lengths, 1, 1);
  EXPECT_EQ(Shafts(c, 100).size(), 2u);
  EXPECT_EQ(c.texts().size(), 6u);
  const CanvasText* b = Text(c, "b");
  EXPECT_DOUBLE_EQ(b->x, 3000);
  std::size_t extensions = 0;
  for (const CanvasLine& l : c.lines())
    if (Near(l.x1, 3000) && Near(l.y1, 50) && Near(l.y2, 150)) ++extensions;
  EXPECT_EQ(extensions, 4u);  // ends of intervals 0 and 2, both ends of interval 1
  // Heads: H / 150 / R at the ends.
  const double head = H / 150;
  bool found = false;
  for (const CanvasLine& l : c.lines())
    if (Near(l.x1, 1000) && Near(l.y1, 100) &&
        Near(l.x2, 1000 + head * std::cos(std::numbers::pi / 6)))
      found = true;
  EXPECT_TRUE(found);
  // Switches off: no texts.
  Canvas quiet(metrics);
  quiet.setLogicalWindow(0, W, H, -H);
  DrawSectBGLRibRow(quiet, settings, 1000, 5000, 100, 50, 200, upper, lower, lengths, 0, 0);
  EXPECT_TRUE(quiet.texts().empty());
}

// Forty runs of one metre along 1000 units, their numbers ("[1]" to
// "[40]") each several intervals wide: they take rows downwards, as many as
// the floor leaves them; where it leaves one, those with no room there are
// not drawn, none cut or over another number or across a line.
TEST(DrawSectBGLRibRow, CrowdedRunNumbersTakeRowsDownwardsAndNeverLieOverEachOther) {
  FixedTextMetrics metrics{kLowLines};
  DisplaySettings settings;
  const std::vector<double> lengths(40, 1.0);
  std::vector<std::string> numbers;
  for (int k = 1; k <= 40; ++k) numbers.push_back("[" + std::to_string(k) + "]");
  auto sheet = [&] {
    Canvas c(metrics);
    c.setLogicalWindow(0, W, H, -H);
    return c;
  };
  Canvas lines = sheet();
  DrawSectBGLRibRow(lines, settings, 1000, 2000, 10000, 9950, 10100, {}, {}, lengths, 0, 0);
  const FreeRoom bare(lines);
  const double oneRow = LRibRowTextsBottom(lines, 10000) - 1;
  struct Case {
    const char* what;
    double floor;
    bool all;
  } cases[] = {
      {"rows down to the sheet's foot: every number", -std::numeric_limits<double>::infinity(),
       true},
      {"one row above the floor: some left without room", oneRow, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Canvas c = sheet();
    DrawSectBGLRibRow(c, settings, 1000, 2000, 10000, 9950, 10100, {}, numbers, lengths, 0, 1,
                      HUGE_VAL, k.floor);
    std::vector<PageBox> boxes;
    for (const CanvasText& t : c.texts()) {
      EXPECT_EQ(t.text.find("\xE2\x80\xA6"), std::string::npos) << t.text;
      boxes.push_back(TextBoxAt(c, t.x, t.y, t.align, t.text));
      EXPECT_TRUE(bare.clear(boxes.back(), 0)) << t.text << " crossed by a line";
      EXPECT_GE(boxes.back().bottom, k.floor) << t.text;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(TextOnText(boxes[i], boxes[j], 0))
            << c.texts()[i].text << " over " << c.texts()[j].text;
    if (k.all) {
      EXPECT_EQ(c.texts().size(), numbers.size());
    } else {
      EXPECT_GT(c.texts().size(), 0u);
      EXPECT_LT(c.texts().size(), numbers.size());
    }
  }
}

TEST(DrawSectBGLRib, RowsWithoutScaleDrawOnlyTheirLabels) {
  DataSet ds = Bridge();
  SetRuns(ds, 0, 0, {RibRun(4, 2), RibRun(7, 0)});
  SetRuns(ds, 1, 0, {RibRun(3, 0)});  // ends where it begins: 0 m
  for (std::size_t s = 2; s < 4; ++s) ds.Sections[s].Length = 0;
  Drawn d;
  ASSERT_TRUE(DrawSectBGLRib(d.canvas, ds, 0, 0));
  for (const char* label :
       {"断面長[m]", "上側縦リブ寸法", "下側縦リブ寸法", "上側縦リブ配置", "下側縦リブ配置"})
    EXPECT_NE(Text(d.canvas, label), nullptr) << label;
  for (double y : {0.72, 0.56, 0.28, 0.51, 0.33}) EXPECT_TRUE(Shafts(d.canvas, y * H).empty());
  EXPECT_EQ(Text(d.canvas, "[1]"), nullptr);
  // With sections, a run row of 0 m still has no scale; a negative run is
  // drawn as it comes while its row adds up above 0.
  ds = Bridge();
  SetRuns(ds, 1, 0, {RibRun(3, 0)});
  SetRuns(ds, 0, 0, {RibRun(6, 0), RibRun(4, 0)});
  ASSERT_TRUE(DrawSectBGLRib(d.canvas, ds, 0, 0));
  EXPECT_TRUE(Shafts(d.canvas, 0.33 * H).empty());
  const std::vector<CanvasLine> upper = Shafts(d.canvas, 0.51 * H);
  ASSERT_EQ(upper.size(), 2u);
  EXPECT_LT(upper[1].x2, upper[1].x1);
}

TEST(DrawSectBGLRib, RunsOutsideTheGirderAreDrawnWithoutFault) {
  DataSet ds = Bridge();
  SetRuns(ds, 0, 0, {RibRun(-5, 3), RibRun(0, 20), RibRun(1000000, 7), RibRun(6, 1000)});
  SetRuns(ds, 1, 0, {RibRun(5, -3), RibRun(7, 12)});
  ds.StiffPanels.resize(1);
  ds.SectCheckData.resize(1, 1);
  Drawn d;
  ASSERT_TRUE(DrawSectBGLRib(d.canvas, ds, 0, 1));
  ASSERT_TRUE(DrawSectBGLRib(d.canvas, ds, 0, 0));
  EXPECT_NE(Text(d.canvas, "[4]"), nullptr);
  EXPECT_NE(Text(d.canvas, "0 x 0"), nullptr);  // sizes not held: none
}

// A file may put the main girder's ends, and a run's end node, anywhere in
// the integer range: the runs end on the girder's nodes and the figure draws,
// without overflowing.
TEST(DrawSectBGLRib, RangesAtTheEndsOfTheIntegerRange) {
  constexpr Long kMin = std::numeric_limits<Long>::min();
  constexpr Long kMax = std::numeric_limits<Long>::max();
  struct Case {
    Long first, last;
    double end;  // of a run to node 4 and two panels: -1 when not worked out here
  };
  const Case cases[] = {
      {kMin, kMax, 17},  // member 3 would take panel entry 2^31 + 3: none
      {kMin, kMin, 0},   // the run ends on the girder's first node
      {kMax, kMin, 51},  // and here on its last
      {kMax, kMax, -1}, {kMax - 1, kMax, -1},
      {0, kMax, 22},  // member 3 takes entry 3: 2 + 3 m of panels
      {kMin, 2, 17},    {2, kMax, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
    DataSet ds = Bridge();
    ds.MainGirderFirst = c.first;
    ds.MainGirderLast = c.last;
    SetRuns(ds, 0, 0, {RibRun(4, 2), RibRun(kMax, kMax), RibRun(kMin, kMin)});
    SetRuns(ds, 1, 0, {RibRun(kMax, 1), RibRun(kMin, kMax)});
    const Double end = LRibFigureRunEnd(ds, RibRun(4, 2));
    if (c.end >= 0)
      EXPECT_DOUBLE_EQ(end, c.end);
    else
      EXPECT_TRUE(std::isfinite(end));
    for (const LRibRecord& run : {RibRun(kMax, kMax), RibRun(kMin, kMin), RibRun(kMin, kMax)})
      EXPECT_TRUE(std::isfinite(LRibFigureRunEnd(ds, run)));
    EXPECT_EQ(LRibFigureRunLengths(ds, 0, 0).size(), 3u);
    Drawn d;
    EXPECT_TRUE(DrawSectBGLRib(d.canvas, ds, 0, 0));
    EXPECT_TRUE(DrawSectBGLRib(d.canvas, ds, 1, 1));
  }
}

}  // namespace
}  // namespace girvane
