#include "figures/sect_struct_figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace girvane {
namespace {

// Lines of text lower than the figure's row spacing: every text stands where
// the figure's own measures put it, none moved apart for a taller font.
constexpr double kLowLines = 0.3;

constexpr Rgb Blue = MakeRgb(0, 0, 255);
constexpr Rgb Red = MakeRgb(255, 0, 0);

// A nose of 10 m (member 0), then the main girder: member 1 of 12 m in three
// stiffener panels (entered 3, 4 and 5 m wide) and member 2 of 6 m in one.
// Blocks: the nose, then two main-girder blocks of 9 m. The panel table
// holds three records (L, C, R) per stiffener panel, each with one upper
// and one lower level (a 2 m web, stiffeners 0.4 m from the top and from the
// bottom), in both states alike.
DataSet Girder() {
  DataSet ds;
  ds.InputStatus[1] = 1;
  ds.MemberCount = 3;
  ds.Members.assign(4, MemberRecord{});
  const Byte kinds[] = {0, 2, 2};
  const double lengths[] = {10, 12, 6};
  for (std::size_t i = 0; i < 3; ++i) {
    ds.Members[i].Kind = kinds[i];
    ds.Members[i].Length = lengths[i];
  }
  for (std::size_t i = 0; i < 4; ++i) ds.Members[i].NodeName = "N" + std::to_string(i + 1);
  ds.MainGirderFirst = 1;
  ds.StiffPanels.assign(3, StiffPanelRecord{});
  ds.StiffPanels[0].PanelCount = 3;
  ds.StiffPanels[0].Widths = {3, 4, 5};
  ds.StiffPanels[1].PanelCount = 1;
  ds.StiffPanels[1].Widths = {6};
  ds.BlockCount = 3;
  ds.Blocks.assign(4, BlockRecord{});
  ds.Blocks[0] = {};
  ds.Blocks[0].Kind = 0;
  ds.Blocks[0].Length = 10;
  for (std::size_t b = 1; b < 3; ++b) {
    ds.Blocks[b].Kind = 2;
    ds.Blocks[b].Length = 9;
  }
  const std::pair<Long, Long> panels[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}};
  ds.WebPanelCount = 12;
  ds.WebPanels.resize(3, 13);
  for (std::size_t web = 0; web < 2; ++web) {
    for (std::size_t p = 0; p < 4; ++p) {
      for (std::size_t at = 0; at < 3; ++at) {
        WebPanelPartRecord& part = ds.WebPanels(web, 3 * p + at).Lower;
        part.MemberNo = panels[p].first;
        part.PanelNo = panels[p].second;
        part.WebHeight = 2.0;
        part.HRowsUpper = {1, 1};
        part.HRowsLower = {1, 1};
        part.PosUpper1 = {0.4, 0.4};
        part.PosLower1 = {0.4, 0.4};
      }
    }
  }
  return ds;
}

// Window 20000 x 20000 on 11520 x 8640 twips at ratio 1: x0 3600, sx =
// 16000 / 18 per metre, y0 9000, sy 400, band 1200 high (9000 .. 10200).
// Count texts are 240 high, "A" 90 wide; node rows 300 high, "A" 112.5 wide.
constexpr double X0 = 3600, SX = 16000.0 / 18, Y0 = 9000, YT = 10200, HB = 1200;
constexpr double TW = 90, ROW = 112.5;
constexpr double UpperCountY = YT + 1.5 * TW;
constexpr double LowerCountY = Y0 - 40 - 0.5 * TW;
constexpr double AddedCountY = LowerCountY - 1.5 * TW;

double X(double metres) {
  return X0 + metres * SX;
}

bool Near(double a, double b) {
  return std::abs(a - b) < 1e-6;
}

Canvas Drawn(const TextMetrics& metrics, DataSet& ds, Byte state, Byte web = 0, Byte rows = 0) {
  Canvas c(metrics);
  EXPECT_TRUE(DrawSectStruct(c, ds, state, web, rows));
  return c;
}

std::vector<const CanvasText*> TextsAt(const Canvas& c, double y) {
  std::vector<const CanvasText*> found;
  for (const CanvasText& t : c.texts())
    if (Near(t.y, y)) found.push_back(&t);
  return found;
}

const CanvasText* Text(const Canvas& c, const std::string& text) {
  for (const CanvasText& t : c.texts())
    if (t.text == text) return &t;
  return nullptr;
}

std::vector<const CanvasLine*> Coloured(const Canvas& c, Rgb colour) {
  std::vector<const CanvasLine*> found;
  for (const CanvasLine& l : c.lines())
    if (l.pen.color == colour) found.push_back(&l);
  return found;
}

// Thin black verticals across the band: the panel boundaries.
std::vector<double> Boundaries(const Canvas& c) {
  std::vector<double> xs;
  for (const CanvasLine& l : c.lines())
    if (l.pen.width == 0 && l.pen.style == PenSolid && l.pen.color == Black && l.x1 == l.x2 &&
        Near(l.y1, Y0) && Near(l.y2, YT))
      xs.push_back(l.x1);
  return xs;
}

TEST(DrawSectStruct, NothingWhileNoGirderInputIsConfirmed) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder();
  ds.InputStatus = {};
  ds.FigSectStructRatioH = -1;
  Canvas c(metrics);
  EXPECT_FALSE(DrawSectStruct(c, ds, 0, 0, 0));
  EXPECT_TRUE(c.items().empty());
  EXPECT_FALSE(c.finished());
  EXPECT_EQ(ds.FigSectStructRatioH, -1);  // nothing reset either
  for (int item : {4, 5}) {
    ds.InputStatus = {};
    ds.InputStatus[static_cast<std::size_t>(item)] = 1;
    EXPECT_TRUE(DrawSectStruct(c, ds, 0, 0, 0)) << item;
  }
}

TEST(DrawSectStruct, RatioTwoHalvesEveryHeight) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder();
  ds.FigSectStructRatioH = 2;
  Canvas c = Drawn(metrics, ds, 0);
  EXPECT_EQ(c.windowWidth(), 20000);
  EXPECT_EQ(c.windowHeight(), -10000);
  EXPECT_EQ(c.windowTop(), 10000);
  EXPECT_EQ(c.pageWidth(), 23040);
  EXPECT_EQ(c.pageHeight(), 8640);
  const CanvasText* title = Text(c, "腹板の水平補剛材・垂直補剛材の配置");
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->y, 1500, 1e-9);
  EXPECT_NEAR(title->fontSize, 220, 1e-9);
  EXPECT_NEAR(title->x, 10000, 1e-9);
  // The member outlines: x as at ratio 1, y halved.
  const CanvasLine& bottom = c.lines().front();
  EXPECT_NEAR(bottom.x1, X(0), 1e-9);
  EXPECT_NEAR(bottom.y1, Y0 / 2, 1e-9);
  EXPECT_NEAR(c.lines()[1].y2, YT / 2, 1e-9);
  EXPECT_NEAR(Text(c, "3@")->y, (7800 - 2 * ROW) / 2, 1e-9);
}

TEST(DrawSectStruct, RatiosNotAboveZeroDrawAsOneAndStayOne) {
  FixedTextMetrics metrics(kLowLines);
  for (double bad : {0.0, -3.0}) {
    DataSet ds = Girder();
    ds.FigSectStructRatioH = bad;
    ds.FigSectStructRatioHeight = bad;
    ds.FigSectStructRatioSpare = bad;
    Canvas c = Drawn(metrics, ds, 0);
    EXPECT_EQ(ds.FigSectStructRatioH, 1.0);
    EXPECT_EQ(ds.FigSectStructRatioHeight, 1.0);
    EXPECT_EQ(ds.FigSectStructRatioSpare, 1.0);
    EXPECT_EQ(c.pageWidth(), 11520);
    EXPECT_NEAR(c.lines()[1].y2, Y0 + 400, 1e-9);  // a band of one unit
  }
}

TEST(DrawSectStruct, PanelsDivideTheMemberEquallyWhateverTheirWidths) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder();
  Canvas c = Drawn(metrics, ds, 0);
  EXPECT_EQ(Boundaries(c), (std::vector<double>{X(4), X(8)}));
  const CanvasText* count = Text(c, "3@");
  ASSERT_NE(count, nullptr);
  EXPECT_NEAR(count->x, X(6), 1e-9);
  EXPECT_NEAR(count->y, 7800 - 2 * ROW, 1e-9);
  EXPECT_NE(Text(c, "1@"), nullptr);
  // The thick outlines at 10 twips of the control (the page stands in).
  EXPECT_NEAR(c.lines().front().pen.width, 10 * 20000.0 / 11520, 1e-9);
  // Before reinforcement every stiffener is blue: per panel one upper line
  // 0.4 m below the top and one lower line 0.4 m above the bottom.
  std::vector<const CanvasLine*> blue = Coloured(c, Blue);
  ASSERT_EQ(blue.size(), 8u);
  EXPECT_NEAR(blue[0]->y1, Y0 + HB * 1.6 / 2, 1e-9);
  EXPECT_NEAR(blue[1]->y1, Y0 + HB * 0.4 / 2, 1e-9);
  EXPECT_NEAR(blue[0]->x1, X(0), 1e-9);
  EXPECT_NEAR(blue[0]->x2, X(4), 1e-9);
  EXPECT_TRUE(Coloured(c, Red).empty());
}

TEST(DrawSectStruct, ReinforcedPanelShowsChangedLevelsAndAddedVerticalsInRed) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder();
  for (std::size_t at = 3; at < 6; ++at) {  // member 0, panel 1 (4 .. 8 m)
    WebPanelPartRecord& part = ds.WebPanels(0, at).Lower;
    part.HRowsUpper = {1, 2};
    part.PosUpper21[1] = 0.3;
    part.PosUpper22[1] = 0.6;
    part.VStiffCount = {0, 2};
  }
  Canvas c = Drawn(metrics, ds, 1);
  std::vector<const CanvasLine*> red = Coloured(c, Red);
  ASSERT_EQ(red.size(), 4u);
  EXPECT_NEAR(red[0]->y1, Y0 + HB * 1.7 / 2, 1e-9);  // 0.3 m below the top
  EXPECT_NEAR(red[1]->y1, Y0 + HB * 1.4 / 2, 1e-9);  // 0.6 m below the top
  EXPECT_NEAR(red[0]->x1, X(4), 1e-9);
  EXPECT_NEAR(red[0]->x2, X(8), 1e-9);
  for (int m = 0; m < 2; ++m) {
    const CanvasLine& v = *red[2 + static_cast<std::size_t>(m)];
    EXPECT_NEAR(v.x1, X(4 + 4.0 * (m + 1) / 3), 1e-9);
    EXPECT_EQ(v.x1, v.x2);
    EXPECT_NEAR(v.y1, Y0, 1e-9);
    EXPECT_NEAR(v.y2, Y0 + HB * 1.4 / 2, 1e-9);  // up to the second upper stiffener
  }
  // The lower line kept its level count: blue, as every other stiffener.
  EXPECT_EQ(Coloured(c, Blue).size(), 7u);
  // The counts of the panel: 2 above, 1 and 2 below.
  auto at = [&](double y) {
    for (const CanvasText* t : TextsAt(c, y))
      if (Near(t->x, X(6))) return t->text;
    return std::string("(none)");
  };
  EXPECT_EQ(at(UpperCountY), "2");
  EXPECT_EQ(at(LowerCountY), "1");
  EXPECT_EQ(at(AddedCountY), "2");
  // The row captions end at 0.16 W.
  const CanvasText* caption = Text(c, "追加垂直補剛材数");
  ASSERT_NE(caption, nullptr);
  EXPECT_NEAR(caption->y, AddedCountY, 1e-9);
  EXPECT_NEAR(caption->x, 3200, 1e-9);
  EXPECT_EQ(caption->align, AlignEnd);
  EXPECT_NEAR(Text(c, "上側水平補剛材段数")->y, UpperCountY, 1e-9);
}

TEST(DrawSectStruct, BeforeReinforcementNoVerticalsAndAllBlue) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder();
  for (std::size_t at = 3; at < 6; ++at) {
    WebPanelPartRecord& part = ds.WebPanels(0, at).Lower;
    part.HRowsUpper = {2, 1};
    part.VStiffCount = {3, 3};
  }
  Canvas c = Drawn(metrics, ds, 0);
  EXPECT_TRUE(Coloured(c, Red).empty());
  EXPECT_EQ(Coloured(c, Blue).size(), 9u);            // the panel's two upper lines
  EXPECT_TRUE(TextsAt(c, AddedCountY).size() == 1u);  // the caption alone
}

TEST(DrawSectStruct, LevelCountsOutsideZeroToTwoDrawNoLineAndFullVerticals) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder();
  WebPanelPartRecord& part = ds.WebPanels(0, 0).Lower;  // member 0, panel 0
  part.HRowsUpper = {3, 3};
  part.HRowsLower = {0, 0};
  part.VStiffCount = {0, 1};
  Canvas c = Drawn(metrics, ds, 1);
  std::vector<const CanvasLine*> red = Coloured(c, Red);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_NEAR(red[0]->x1, X(2), 1e-9);
  EXPECT_NEAR(red[0]->y2, YT, 1e-9);
  EXPECT_EQ(Coloured(c, Blue).size(), 6u);
  // The count rows show 3 and nothing for no lower level.
  bool three = false;
  for (const CanvasText* t : TextsAt(c, UpperCountY)) three = three || t->text == "3";
  EXPECT_TRUE(three);
}

TEST(DrawSectStruct, TitleNamesTheWebOnlyForABoxWithUnequalWebs) {
  struct Case {
    Byte bridgeType, heightMode, web;
    const char* title;
  };
  const Case cases[] = {
      {2, 1, 0, "腹板の水平補剛材・垂直補剛材の配置(左腹板)"},
      {2, 1, 1, "腹板の水平補剛材・垂直補剛材の配置(右腹板)"},
      {2, 0, 1, "腹板の水平補剛材・垂直補剛材の配置"},
      {1, 1, 1, "腹板の水平補剛材・垂直補剛材の配置"},
  };
  FixedTextMetrics metrics(kLowLines);
  for (const Case& tc : cases) {
    DataSet ds = Girder();
    ds.BridgeType = tc.bridgeType;
    ds.WebHeightMode = tc.heightMode;
    Canvas c = Drawn(metrics, ds, 0, tc.web);
    EXPECT_NE(Text(c, tc.title), nullptr) << tc.title;
  }
}

TEST(DrawSectStruct, TheChosenWebIsDrawnFromTheRecordOfTheLeftWebsIndex) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder();
  ds.WebPanels(1, 0).Lower.PosLower1 = {1.0, 1.0};  // right web, member 0 panel 0
  ds.WebPanels(1, 0).Lower.MemberNo = 9;            // not a search key
  Canvas c = Drawn(metrics, ds, 0, 1);
  EXPECT_NEAR(Coloured(c, Blue)[1]->y1, Y0 + HB * 1.0 / 2, 1e-9);
}

TEST(DrawSectStruct, NodeRowsOnTwoAlternatingRows) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder();
  Canvas c = Drawn(metrics, ds, 0, 0, 1);
  const double yN = Y0 - 1200;
  auto rowOf = [&](const std::string& text) {
    const CanvasText* t = Text(c, text);
    return t == nullptr ? -1.0 : (yN - t->y) / ROW;
  };
  EXPECT_NEAR(rowOf("2"), 1, 1e-9);  // the first main-girder node
  EXPECT_NEAR(rowOf("3"), 0, 1e-9);
  EXPECT_NEAR(rowOf("4"), 1, 1e-9);
  EXPECT_NEAR(rowOf("N2"), 3, 1e-9);
  EXPECT_NEAR(rowOf("N3"), 2, 1e-9);
  EXPECT_NEAR(rowOf("3@"), 4, 1e-9);
  EXPECT_NEAR(rowOf("格点名称"), 2, 1e-9);
  EXPECT_NEAR(rowOf("垂直補剛材割"), 4, 1e-9);
  EXPECT_NEAR(rowOf("格点番号"), 0, 1e-9);
  // The row captions end at 0.16 W, left of the labels' room from 0.165 W.
  for (const char* caption : {"格点番号", "格点名称", "垂直補剛材割"}) {
    const CanvasText* t = Text(c, caption);
    ASSERT_NE(t, nullptr) << caption;
    EXPECT_NEAR(t->x, 3200, 1e-9) << caption;
    EXPECT_EQ(t->align, AlignEnd) << caption;
  }
  for (double y : {yN, yN - ROW})  // the nose's start node is not shown
    for (const CanvasText* t : TextsAt(c, y)) EXPECT_NE(t->text, "1");
  EXPECT_NEAR(Text(c, "2")->x, X(0), 1e-9);
  EXPECT_NEAR(Text(c, "3")->x, X(12), 1e-9);

  ds.FigModelShowName = 0;
  c = Drawn(metrics, ds, 0, 0, 1);
  EXPECT_EQ(Text(c, "格点名称"), nullptr);
  EXPECT_EQ(Text(c, "N2"), nullptr);
  EXPECT_NEAR(rowOf("3@"), 4, 1e-9);
  EXPECT_NEAR(rowOf("2"), 1, 1e-9);
}

TEST(DrawSectStruct, BlockJointsOnlyBetweenMainGirderBlocks) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder();
  Canvas c = Drawn(metrics, ds, 0);
  std::vector<const CanvasLine*> dotted;
  for (const CanvasLine& l : c.lines())
    if (l.pen.style == PenDot) dotted.push_back(&l);
  ASSERT_EQ(dotted.size(), 1u);  // none next to the nose block
  EXPECT_NEAR(dotted[0]->x1, X(9), 1e-9);
  // The break line: eight strokes through the band, 0.49 and 0.7 of 64 wide.
  const double a = 16000.0 / 250;
  std::vector<const CanvasLine*> wave;
  for (const CanvasLine& l : c.lines())
    if (l.pen.style == PenSolid && l.pen.width == 0 && std::abs(l.x1 - X(9)) <= a + 1e-9 &&
        l.x1 != l.x2)
      wave.push_back(&l);
  ASSERT_EQ(wave.size(), 8u);
  EXPECT_NEAR(wave[0]->x2, X(9) + 0.49 * a, 1e-9);
  EXPECT_NEAR(wave[1]->x2, X(9) + 0.7 * a, 1e-9);
  EXPECT_NEAR(wave[7]->y2, YT, 1e-9);
}

TEST(DrawSectStruct, MissingTablePartsLeaveOutlinesBoundariesAndRows) {
  FixedTextMetrics metrics(kLowLines);
  // An empty table: outlines, each member's first inner boundary, the rows
  // and the joint; no stiffener and no count.
  DataSet ds = Girder();
  ds.WebPanelCount = 0;
  Canvas c = Drawn(metrics, ds, 1);
  EXPECT_EQ(Boundaries(c), (std::vector<double>{X(4)}));
  EXPECT_TRUE(Coloured(c, Blue).empty());
  EXPECT_TRUE(Coloured(c, Red).empty());
  EXPECT_EQ(TextsAt(c, UpperCountY).size(), 1u);  // the caption
  EXPECT_NE(Text(c, "3@"), nullptr);
  EXPECT_NE(Text(c, "4"), nullptr);

  // A table that does not cover member 1: member 0 complete.
  ds = Girder();
  ds.WebPanelCount = 9;
  c = Drawn(metrics, ds, 0);
  EXPECT_EQ(Coloured(c, Blue).size(), 6u);
  EXPECT_NE(Text(c, "1@"), nullptr);

  // A member without an entry in the panel counts: its outline and "0@".
  ds = Girder();
  ds.StiffPanels.resize(1);
  c = Drawn(metrics, ds, 0);
  EXPECT_NE(Text(c, "0@"), nullptr);
  EXPECT_EQ(Coloured(c, Blue).size(), 6u);

  // No main-girder length: the title alone.
  ds = Girder();
  ds.Members[1].Kind = ds.Members[2].Kind = 1;
  c = Drawn(metrics, ds, 0);
  ASSERT_EQ(c.texts().size(), 1u);
  EXPECT_TRUE(c.lines().empty());
}

TEST(DrawSectStruct, APanelWithoutReferenceHeightKeepsItsBoundaryAndCounts) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = Girder();
  WebPanelPartRecord& part = ds.WebPanels(0, 3).Lower;  // member 0, panel 1
  part.WebHeight = 0;
  part.VStiffCount = {0, 2};
  Canvas c = Drawn(metrics, ds, 1);
  EXPECT_EQ(Boundaries(c), (std::vector<double>{X(4), X(8)}));
  EXPECT_EQ(Coloured(c, Blue).size(), 6u);
  EXPECT_TRUE(Coloured(c, Red).empty());
  bool added = false;
  for (const CanvasText* t : TextsAt(c, AddedCountY)) added = added || t->text == "2";
  EXPECT_TRUE(added);
}

// A main girder of 20 members of 1 m, each in nine panels with two upper
// rows of stiffeners and one lower: 180 panels, their counts 89 units apart
// and 120 wide. Node names of twelve full-width characters, 2700 wide, 800
// apart.
DataSet ManyPanels(std::size_t members = 20) {
  DataSet ds;
  ds.InputStatus[1] = 1;
  ds.FigModelShowName = 1;
  constexpr std::size_t panels = 9;
  ds.MemberCount = members;
  ds.Members.assign(members + 1, MemberRecord{});
  for (std::size_t i = 0; i <= members; ++i) {
    ds.Members[i].Kind = 2;
    ds.Members[i].Length = i < members ? 1.0 : 0.0;
    std::string name;
    for (int k = 0; k < 10; ++k) name += "格";
    name += i + 1 < 10 ? "０" + std::to_string(i + 1) : std::to_string(i + 1);
    ds.Members[i].NodeName = name;
  }
  ds.StiffPanels.assign(members, StiffPanelRecord{});
  ds.WebPanelCount = static_cast<Long>(3 * members * panels);
  ds.WebPanels.resize(3, static_cast<std::size_t>(ds.WebPanelCount) + 1);
  for (std::size_t m = 0; m < members; ++m) {
    ds.StiffPanels[m].PanelCount = panels;
    for (std::size_t p = 0; p < panels; ++p)
      for (std::size_t at = 0; at < 3; ++at) {
        WebPanelPartRecord& part = ds.WebPanels(0, 3 * (panels * m + p) + at).Lower;
        part.MemberNo = static_cast<Long>(m);
        part.PanelNo = static_cast<Long>(p);
        part.WebHeight = 2.0;
        part.HRowsUpper = {2, 2};
        part.HRowsLower = {1, 1};
        part.PosUpper21 = {0.3, 0.3};
        part.PosUpper22 = {0.6, 0.6};
        part.PosLower1 = {0.4, 0.4};
      }
  }
  return ds;
}

void ExpectNoTextOnAnother(const Canvas& c) {
  std::vector<const CanvasText*> all;
  for (const CanvasText& t : c.texts()) all.push_back(&t);
  // Each text at its own size, whatever font the canvas was left with.
  auto box = [&](const CanvasText& t) {
    const double w = c.drawnWidth(t);
    const double left = t.align == AlignCentre ? t.x - w / 2 : t.align == AlignEnd ? t.x - w : t.x;
    return std::array<double, 4>{left, t.y - c.drawnHeight(t), left + w, t.y};
  };
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      const auto a = box(*all[i]), b = box(*all[j]);
      EXPECT_FALSE(std::min(a[2], b[2]) > std::max(a[0], b[0]) + 1e-6 &&
                   std::min(a[3], b[3]) > std::max(a[1], b[1]) + 1e-6)
          << all[i]->text << " and " << all[j]->text;
    }
}

// Texts too many for their rows at the figure's size keep that size and
// stay apart: a count whose place its neighbour took stands a row further
// from the band, a name too long for its room breaks into lines below its
// number and is read whole.
TEST(DrawSectStruct, CrowdedRowsKeepTheirSizeAndTheirTextsApart) {
  FixedTextMetrics metrics(kLowLines);
  DataSet ds = ManyPanels();
  for (Byte rows : {Byte{0}, Byte{1}}) {
    SCOPED_TRACE(rows);
    Canvas c = Drawn(metrics, ds, 0, 0, rows);
    std::vector<const CanvasText*> counts, names;
    for (const CanvasText& t : c.texts()) {
      if (t.text == "1" || t.text == "2") {
        if (t.y > YT || std::abs(t.fontSize - 240) < 1e-9) counts.push_back(&t);
      }
      if (t.text.find("格") != std::string::npos && t.text != "格点番号" && t.text != "格点名称")
        names.push_back(&t);
    }
    ASSERT_EQ(counts.size(), 2 * 180u);
    for (const CanvasText* t : counts) EXPECT_DOUBLE_EQ(t->fontSize, 240);
    for (const CanvasText* t : names) EXPECT_DOUBLE_EQ(t->fontSize, 300);
    ExpectNoTextOnAnother(c);
    // Each node's name whole under its node, its lines read from the top
    // down; the last nodes' names, which centred whole would reach past the
    // sheet's right edge (20000), stand inside it: broken into lines narrow
    // enough under their node, or moved in whole on one line.
    for (std::size_t i = 0; i <= 20; ++i) {
      const std::string& name = ds.Members[i].NodeName;
      const double x = X0 + 800.0 * static_cast<double>(i);
      std::vector<const CanvasText*> lines;
      for (const CanvasText* t : names)
        if (Near(t->x, x)) lines.push_back(t);
      bool movedIn = false;
      if (x + c.textWidth(name) / 2 > 20000 && lines.empty()) {
        // Its lines stand where its last line stands, left of its node.
        const CanvasText* last = nullptr;
        for (const CanvasText* t : names)
          if (name.size() >= t->text.size() &&
              name.compare(name.size() - t->text.size(), t->text.size(), t->text) == 0 &&
              (last == nullptr || t->text.size() > last->text.size()))
            last = t;
        ASSERT_NE(last, nullptr) << i;
        EXPECT_LT(last->x, x);
        for (const CanvasText* t : names)
          if (Near(t->x, last->x)) lines.push_back(t);
        movedIn = true;
      }
      for (const CanvasText* t : lines) EXPECT_LE(t->x + c.textWidth(t->text) / 2, 20000) << i;
      std::sort(lines.begin(), lines.end(),
                [](const CanvasText* a, const CanvasText* b) { return a->y > b->y; });
      std::string joined;
      for (const CanvasText* t : lines) joined += t->text;
      // Names moved in alike may share their x: each reads whole there.
      if (movedIn)
        EXPECT_NE(joined.find(name), std::string::npos) << i;
      else
        EXPECT_EQ(joined, name);
    }
  }
}

// Names of 40 characters at many nodes 1 m apart need more rows than lie
// between the band and the title: the band moves up to give them room, as
// far as the sheet above its highest text allows, then the title moves
// down towards the sheet's foot, and every name stands whole above the
// title, none on another text; in lines as low as the rows or as tall as
// our fonts'.
TEST(DrawSectStruct, CrowdedLongNamesLiftTheBandAndStayAboveTheTitle) {
  struct Case {
    double lineHeight;
    std::size_t members;
  };
  for (const Case& k : {Case{kLowLines, 48}, Case{1.25, 32}, Case{1.25, 44}}) {
    SCOPED_TRACE(k.lineHeight);
    FixedTextMetrics metrics(k.lineHeight);
    DataSet ds = ManyPanels(k.members);
    for (MemberRecord& member : ds.Members) {
      std::string name;
      for (int c = 0; c < 38; ++c) name += "格";
      member.NodeName = name + member.NodeName.substr(member.NodeName.size() - 2);
    }
    DataSet shortNames = ManyPanels(k.members);
    for (Byte rows : {Byte{0}, Byte{1}}) {
      SCOPED_TRACE(rows);
      Canvas c = Drawn(metrics, ds, 0, 0, rows);
      const Canvas plain = Drawn(metrics, shortNames, 0, 0, rows);
      const CanvasText* title = Text(c, "腹板の水平補剛材・垂直補剛材の配置");
      ASSERT_NE(title, nullptr);
      const CanvasText* caption = Text(c, "格点番号");
      const CanvasText* plainCaption = Text(plain, "格点番号");
      ASSERT_NE(caption, nullptr);
      ASSERT_NE(plainCaption, nullptr);
      EXPECT_GT(caption->y, plainCaption->y + 1);  // the band's rows moved up
      // The title, moved down where the names need it, stays on the sheet.
      EXPECT_LE(title->y, 0.15 * 20000 + 1e-6);
      EXPECT_GE(title->y - c.drawnHeight(*title), 0);
      std::string read;
      for (const CanvasText& t : c.texts()) {
        EXPECT_EQ(t.text.find("\xE2\x80\xA6"), std::string::npos) << t.text;
        if (&t != title) {
          EXPECT_GT(t.y - c.textHeight(t.text), title->y) << t.text;
        }
        EXPECT_LE(t.y, 20000) << t.text;
        read += t.text;
      }
      for (const MemberRecord& member : ds.Members)
        EXPECT_NE(read.find(member.NodeName), std::string::npos) << member.NodeName;
      ExpectNoTextOnAnother(c);
    }
  }
}

TEST(FindWebPanel, FirstRecordOfTheLeftWebAndTheMapAgrees) {
  DataSet ds = Girder();
  ds.WebPanels(0, 7).Lower.PanelNo = 0;  // a second record of member 0 panel 0
  EXPECT_EQ(FindWebPanel(ds, 0, 0), 0);
  EXPECT_EQ(FindWebPanel(ds, 0, 2), 6);
  EXPECT_EQ(FindWebPanel(ds, 1, 0), 9);
  EXPECT_EQ(FindWebPanel(ds, 1, 1), -1);
  const WebPanelIndex index(ds);
  for (Long member = -1; member < 3; ++member)
    for (Long panel = -1; panel < 4; ++panel)
      EXPECT_EQ(index.find(member, panel), FindWebPanel(ds, member, panel)) << member << panel;
  ds.WebPanelCount = 0;
  EXPECT_EQ(FindWebPanel(ds, 0, 0), -1);
  EXPECT_EQ(WebPanelIndex(ds).find(0, 0), -1);
  ds.WebPanelCount = 500;  // more than the table holds
  EXPECT_EQ(FindWebPanel(ds, 1, 0), 9);
}

}  // namespace
}  // namespace girvane
