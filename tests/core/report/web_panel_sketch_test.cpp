#include "report/web_panel_sketch.h"
#include "runs_current.h"
#include "web/web_panel_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace girvane {
namespace {

// The sketch box every test draws in: W = 7000, H = -3000 twips.
constexpr double Xi = 1000, Yi = 5000, Xj = 8000, Yj = 2000;
constexpr double W = Xj - Xi;
constexpr double H = Yj - Yi;
// With the panel 1.5 m long and the web 2.0 m high (a/hw = 0.75): the web
// takes 70 % of the box height.
constexpr double XL = Xi + 0.15 * W;  // 2050
constexpr double YB = Yi + 0.2 * H;   // 4400
constexpr double YT = Yi + 0.9 * H;   // 2300
constexpr double D = YT - YB;         // -2100
constexpr double XR = XL + 2100 * 0.75;
constexpr double Xs0 = XR + 0.2 * W;
constexpr double Xs1 = XR + 0.35 * W;
constexpr double Tol = 0.02;  // the page keeps coordinates as floats

WebPanelPartRecord Half() {
  WebPanelPartRecord h;
  h.Label = "N1(1)-L";
  h.WebHeight = 2.0;
  h.PanelWidth = 1.5;
  h.WebThick = 0.012;
  h.UpperFlangeThick = 0.02;
  h.LowerFlangeThick = 0.03;
  h.BearingWidth = 0.5;
  return h;
}

// The factors and the lower-side method a set is checked with.
struct Run {
  double m = 1, s = 1, r = 1;
  Byte lowerMethod = 0;
};

// One row whose halves are both `half`, checked before reinforcement: the
// sketch draws the panel as that check saw it.
DataSet SketchSet(const WebPanelPartRecord& half, const Run& run = {}) {
  DataSet ds;
  ds.UnevenFactorM = run.m;
  ds.UnevenFactorS = run.s;
  ds.UnevenFactorR = run.r;
  ds.LowerCheckMethod = run.lowerMethod;
  ds.WebPanelCount = 1;
  ds.WebPanels = Array2<WebPanelRecord>(3, 2);
  ds.WebPanels(0, 0) = {half, half};
  ds.WebResultSum = Array3<WebSumRecord>(2, 2, 1);
  ds.WebResultDetail = Array3<WebDetailRecord>(2, 2, 1);
  ds.WebResultGuide = Array3<WebGuideRecord>(2, 2, 1);
  CalcWebUpper(ds, 0, 0, 0);
  CalcWebLower(ds, 0, 0, 0);
  ds.WebCheckMethod[0] = run.lowerMethod;
  ds.WebCheckConditions[0] = {run.m, run.s, run.r, 0};
  testing::MarkRunsCurrent(ds, 4);
  return ds;
}

struct Drawn {
  FixedTextMetrics metrics;
  PageDocument doc{metrics};
  const Page& page() const { return doc.page(1); }

  std::vector<PageItem> items(ItemKind kind) const {
    std::vector<PageItem> out;
    if (doc.pageCount() == 0) return out;
    for (const PageItem& i : page().items)
      if (i.kind == kind) out.push_back(i);
    return out;
  }
  std::vector<PageItem> segments(double penWidth) const {
    std::vector<PageItem> out;
    for (const PageItem& i : items(ItemKind::Segment))
      if (doc.shapeStyle(page().styleOf(i)).penWidth == penWidth) out.push_back(i);
    return out;
  }
  bool hasSegment(double x1, double y1, double x2, double y2) const {
    for (const PageItem& i : items(ItemKind::Segment))
      if (std::abs(i.x - x1) < Tol && std::abs(i.y - y1) < Tol && std::abs(i.w - x2) < Tol &&
          std::abs(i.h - y2) < Tol)
        return true;
    return false;
  }
  std::optional<PageItem> text(const std::string& s) const {
    for (const PageItem& i : items(ItemKind::Text))
      if (page().textOf(i) == s) return i;
    return std::nullopt;
  }
  int countTexts(std::string_view prefix) const {
    int n = 0;
    for (const PageItem& i : items(ItemKind::Text))
      if (page().textOf(i).starts_with(prefix)) ++n;
    return n;
  }
  // A filled arrow head with its tip at (x, y), pointing up the page
  // (pointing -1: the head's other corners lie below the tip) or down it (+1).
  bool filledHeadAt(double x, double y, int pointing) const {
    for (const PageItem& p : items(ItemKind::Polygon)) {
      const auto pts = page().pointsOf(p);
      if (pts.size() != 6 || doc.shapeStyle(page().styleOf(p)).brushColour != RgbBlack) continue;
      if (std::abs(pts[0] - x) > Tol || std::abs(pts[1] - y) > Tol) continue;
      if (pointing < 0 ? pts[3] > y && pts[5] > y : pts[3] < y && pts[5] < y) return true;
    }
    return false;
  }
  // Every item as text: kind, place, text, points and pen or brush.
  std::vector<std::string> described() const {
    std::vector<std::string> out;
    if (doc.pageCount() == 0) return out;
    for (const PageItem& i : page().items) {
      char place[128];
      std::snprintf(place, sizeof place, "%d %.3f %.3f %.3f %.3f ", int(i.kind), i.x, i.y, i.w,
                    i.h);
      std::string line = place + std::string(page().textOf(i));
      for (float v : page().pointsOf(i)) line += " " + std::to_string(v);
      if (!HoldsText(i.kind)) {
        const ShapeStyle& style = doc.shapeStyle(page().styleOf(i));
        line +=
            " pen " + std::to_string(style.penWidth) + " " + std::to_string(style.brushColour.r);
      }
      out.push_back(line);
    }
    return out;
  }
  // Red rectangles as (top, bottom) pairs.
  std::vector<std::pair<double, double>> redBands() const {
    std::vector<std::pair<double, double>> out;
    for (const PageItem& i : items(ItemKind::Rectangle))
      if (doc.shapeStyle(page().styleOf(i)).brushColour == RgbRed) out.emplace_back(i.y, i.y + i.h);
    return out;
  }
};

void Draw(Drawn& d, const DataSet& ds, SketchVariant variant, Byte state = 0) {
  d.doc.startDoc();
  DrawWebPanelSketch(d.doc, ds, variant, Xi, Yi, Xj, Yj, state, 0, 0);
}

double YOf(double mm, double hw = 2000) {
  return YB + D * mm / hw;
}

TEST(WebPanelSketch, NoStiffeners) {
  DataSet ds = SketchSet(Half());
  Drawn d;
  Draw(d, ds, SketchVariant::Upper);
  // The outline at pen 30, no stiffener at pen 5.
  ASSERT_EQ(d.segments(30).size(), 4u);
  EXPECT_TRUE(d.hasSegment(XL, YB, XL, YT));
  EXPECT_TRUE(d.hasSegment(XR, YB, XL, YB));
  EXPECT_TRUE(d.segments(5).empty());
  auto one = d.text("①");
  ASSERT_TRUE(one);
  EXPECT_NEAR(one->x, (XL + XR) / 2 - d.doc.textWidth("①") / 2, Tol);
  EXPECT_NEAR(one->y, YOf(1000) - d.doc.textHeight("①") / 2, Tol);
  EXPECT_FALSE(d.text("②"));
  // a above, hw at the right, one sub-panel of the full height.
  auto a = d.text("1500.0");
  ASSERT_TRUE(a);
  EXPECT_NEAR(a->y, YT + 0.12 * D - d.doc.textHeight("1500.0"), Tol);
  EXPECT_EQ(d.countTexts("2000.0"), 2);
  EXPECT_EQ(d.countTexts("σ="), 0);
  EXPECT_TRUE(d.text("tw=12"));
  EXPECT_TRUE(d.text("tfu=20"));
  EXPECT_TRUE(d.text("tfl=30"));
  auto tau = d.text("τ=0.0");
  ASSERT_TRUE(tau);
  EXPECT_NEAR(tau->x + tau->w, XL - 0.04 * W, Tol);
  auto unit = d.text("N/mm2");
  ASSERT_TRUE(unit);
  EXPECT_NEAR(unit->y, tau->y + d.doc.textHeight("τ=0.0"), Tol);
  // Ends with pen black 0 solid and a black solid brush.
  EXPECT_TRUE(d.redBands().empty());
}

TEST(WebPanelSketch, PlacementByAspectRatio) {
  struct Case {
    double a;  // m
    double width, top;
  };
  const double flat = 1.05 * 3000;
  for (const Case& c : {Case{3.0, 2100 * 1.5, YT}, Case{3.003, flat, YB - flat * 2000 / 3003},
                        Case{6.0, flat, YB - flat / 3}}) {
    WebPanelPartRecord h = Half();
    h.PanelWidth = c.a;
    Drawn d;
    Draw(d, SketchSet(h), SketchVariant::Upper);
    SCOPED_TRACE(c.a);
    EXPECT_TRUE(d.hasSegment(XL, c.top, XL + c.width, c.top));
    const double xR = XL + c.width;
    const double drawnD = c.top - YB;
    // "tw=" ends 0.02 W left of the panel, its top 0.06 |H| below the upper edge.
    auto tw = d.text("tw=12");
    ASSERT_TRUE(tw);
    EXPECT_NEAR(tw->x, XL - 0.02 * W - d.doc.textWidth("tw=12"), Tol);
    EXPECT_NEAR(tw->y, c.top - 0.06 * H, Tol);
    // The legend starts at the diagram's left edge, 0.1 |H| below the lower edge.
    auto legend = d.text("圧縮(＋)，引張(－)");
    ASSERT_TRUE(legend);
    EXPECT_NEAR(legend->x, xR + 0.2 * W, Tol);
    EXPECT_NEAR(legend->y, YB - 0.1 * H, Tol);
    // The shear arrows over the middle 30 % of the web: up along the left
    // edge, down along the right one.
    const double y1 = YB + 0.35 * drawnD;  // the lower end
    const double y2 = c.top - 0.35 * drawnD;
    const double xa = XL - 0.02 * W;
    const double xb = xR + 0.02 * W;
    EXPECT_TRUE(d.hasSegment(xa, y1, xa, y2));
    EXPECT_TRUE(d.hasSegment(xb, y1, xb, y2));
    EXPECT_TRUE(d.filledHeadAt(xa, y2, -1)) << "left arrow points up";
    EXPECT_FALSE(d.filledHeadAt(xa, y1, +1));
    EXPECT_TRUE(d.filledHeadAt(xb, y1, +1)) << "right arrow points down";
    EXPECT_FALSE(d.filledHeadAt(xb, y2, -1));
  }
}

TEST(WebPanelSketch, NumbersLeftOfCentreWhenAVerticalStiffenerRunsThrough) {
  for (int nV : {0, 1, 2, 3}) {
    WebPanelPartRecord h = Half();
    h.VStiffCount[0] = static_cast<Byte>(nV);
    Drawn d;
    Draw(d, SketchSet(h), SketchVariant::Upper);
    const double w = d.doc.textWidth("①");
    const double mid = (XL + XR) / 2;
    EXPECT_NEAR(d.text("①")->x, nV % 2 == 0 ? mid - w / 2 : mid - 1.05 * w, Tol) << nV;
    EXPECT_EQ(d.segments(5).size(), static_cast<std::size_t>(nV)) << nV;
    if (nV == 2) {
      EXPECT_TRUE(d.hasSegment(XL + (XR - XL) / 3, YB, XL + (XR - XL) / 3, YT));
    }
  }
}

TEST(WebPanelSketch, TwoStiffenersEachSideGiveFiveSubPanels) {
  WebPanelPartRecord h = Half();
  h.HRowsUpper[0] = 2;
  h.HRowsLower[0] = 2;
  h.PosUpper21[0] = 0.3;
  h.PosUpper22[0] = 0.7;
  h.PosLower21[0] = 0.4;
  h.PosLower22[0] = 0.9;
  h.VStiffCount[0] = 1;
  h.SigmaU = 100000;
  h.SigmaL = -100000;
  Drawn d;
  Draw(d, SketchSet(h), SketchVariant::Upper);
  // From the bottom: 400, 500, 400 (the rest), 400, 300.
  const double heights[] = {400, 500, 400, 400, 300};
  EXPECT_EQ(d.countTexts("400.0"), 3);
  EXPECT_EQ(d.countTexts("500.0"), 1);
  EXPECT_EQ(d.countTexts("300.0"), 1);
  double level = 0;
  for (int k = 0; k < 4; ++k) {
    level += heights[k];
    EXPECT_TRUE(d.hasSegment(XL, YOf(level), XR, YOf(level))) << k;
  }
  // Vertical stiffeners up to the second upper stiffener (700 below the top).
  const double xm = (XL + XR) / 2;
  EXPECT_TRUE(d.hasSegment(xm, YB, xm, YOf(1300)));
  ASSERT_EQ(d.segments(5).size(), 5u);
  EXPECT_EQ(d.countTexts("σ="), 4);
  EXPECT_TRUE(d.text("σ=-60.0 N/mm2"));  // at 400 mm: -100 + 200 x 0.2
  // "①" in the top sub-panel, "③" in the rest; nothing numbers the lower ones.
  EXPECT_NEAR(d.text("①")->y, YOf(2000 - 150) - d.doc.textHeight("①") / 2, Tol);
  EXPECT_NEAR(d.text("③")->y, YOf(900 + 200) - d.doc.textHeight("③") / 2, Tol);
  EXPECT_FALSE(d.text("④"));
}

TEST(WebPanelSketch, FlangeEscapeTakesTheThicknessOutOfThePosition) {
  for (Byte escape : {0, 1}) {
    WebPanelPartRecord h = Half();
    h.UpperFlangeThick = 0.012;
    h.UpperEscape = escape;
    h.HRowsUpper[0] = 1;
    h.PosUpper1[0] = 0.3;
    Drawn d;
    Draw(d, SketchSet(h), SketchVariant::Upper);
    EXPECT_TRUE(d.text(escape == 1 ? "288.0" : "300.0")) << int(escape);
    EXPECT_TRUE(d.text(escape == 1 ? "1712.0" : "1700.0")) << int(escape);
  }
}

// The zero line and the ends of the stress line for the edge stresses.
TEST(WebPanelSketch, StressDiagramCases) {
  struct Case {
    double su, sl;  // N/mm2
    SketchVariant variant;
    double x0;
    std::optional<double> xu, xl;  // the ends of the stress line; none: no line
  };
  const double span = Xs1 - Xs0;
  const Case cases[] = {
      {0, 0, SketchVariant::Upper, Xs1, Xs1, Xs1},
      {120, -80, SketchVariant::Upper, Xs0 + 0.4 * span, Xs1, Xs0},
      {-50, -100, SketchVariant::Upper, Xs1, Xs1 - 0.5 * span, Xs0},
      {30, 60, SketchVariant::Upper, Xs0, Xs0 + 0.5 * span, Xs1},
      // Opposite signs below 0.0001: zero for the lower sketches only.
      {0.00005, -0.00005, SketchVariant::Upper, Xs0 + 0.5 * span, Xs1, Xs0},
      {0.00005, -0.00005, SketchVariant::LowerSpec, Xs1, Xs1 + 0.00005 * span,
       Xs1 - 0.00005 * span},
      {0.0001, 0, SketchVariant::LowerSpec, Xs0, Xs1, Xs0},
      // Under a bearing near-zero stresses draw no stress line.
      {0, 0, SketchVariant::LowerBearing, Xs1, std::nullopt, std::nullopt},
      {0.00005, -0.00005, SketchVariant::LowerBearing, Xs1, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    WebPanelPartRecord h = Half();
    h.SigmaU = c.su * 1000;
    h.SigmaL = c.sl * 1000;
    Drawn d;
    Draw(d, SketchSet(h), c.variant);
    const std::string what = std::to_string(c.su) + "/" + std::to_string(c.sl);
    EXPECT_TRUE(d.hasSegment(c.x0, YB, c.x0, YT)) << what;
    if (c.xu) {
      EXPECT_TRUE(d.hasSegment(*c.xl, YB, *c.xu, YT)) << what;
    } else {
      // In the diagram only the zero line joins the two edges.
      for (const PageItem& s : d.items(ItemKind::Segment))
        EXPECT_FALSE(s.x > Xs0 - 1 && std::abs(s.y - YB) < Tol && std::abs(s.h - YT) < Tol &&
                     std::abs(s.x - c.x0) > Tol)
            << what;
    }
  }
  // The values are printed whatever the scale.
  Drawn zero;
  Draw(zero, SketchSet(Half()), SketchVariant::LowerBearing);
  EXPECT_TRUE(zero.text("σu=0.0 N/mm2"));
  EXPECT_TRUE(zero.text("σl=0.0 N/mm2"));
  EXPECT_TRUE(zero.text("圧縮(＋)，引張(－)"));
}

TEST(WebPanelSketch, FactorsAndTheFigureFormatApply) {
  WebPanelPartRecord h = Half();
  h.SigmaU = 100000;
  h.Tau = 40000;
  DataSet ds = SketchSet(h, {.m = 1.1, .s = 1.5});  // the factors of the check shown
  ds.UnevenFactorM = 2.0;                           // edited since
  ds.UnevenFactorS = 3.0;
  ds.TabWebLookFmtFigStress = "0.00";
  Drawn d;
  Draw(d, ds, SketchVariant::Upper);
  EXPECT_TRUE(d.text("σu=110.00 N/mm2"));
  EXPECT_TRUE(d.text("τ=60.00"));
}

TEST(WebPanelSketch, UpperShadingOfFirstAndThirdSubPanels) {
  WebPanelPartRecord h = Half();
  h.HRowsUpper[0] = 2;
  h.PosUpper21[0] = 0.3;
  h.PosUpper22[0] = 0.7;
  DataSet ds = SketchSet(h);
  auto& sub = ds.WebResultDetail(0, 0, 0).UpperSub;
  for (int k = 0; k < 3; ++k) sub[static_cast<std::size_t>(k)].Computed = 1;
  sub[0].OK = 0;
  sub[1].OK = 1;
  sub[2].OK = 0;
  Drawn d;
  Draw(d, ds, SketchVariant::Upper);
  const auto bands = d.redBands();
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_NEAR(bands[0].first, YT, Tol);
  EXPECT_NEAR(bands[0].second, YOf(1700), Tol);
  EXPECT_NEAR(bands[1].first, YOf(1300), Tol);
  EXPECT_NEAR(bands[1].second, YB, Tol);
  // Shading goes under the outline.
  const auto& items = d.page().items;
  std::size_t firstRect = items.size(), firstOutline = items.size();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].kind == ItemKind::Rectangle && firstRect == items.size()) firstRect = i;
    if (items[i].kind == ItemKind::Segment &&
        d.doc.shapeStyle(d.page().styleOf(items[i])).penWidth == 30 && firstOutline == items.size())
      firstOutline = i;
  }
  EXPECT_LT(firstRect, firstOutline);
}

TEST(WebPanelSketch, LowerNumbersAndBandFromTheBottomFlange) {
  WebPanelPartRecord h = Half();
  h.HRowsLower[0] = 2;
  h.HRowsUpper[0] = 1;
  h.VStiffCount[0] = 1;
  h.LowerEscape = 1;  // tfl 30
  h.PosLower21[0] = 0.33;
  h.PosLower22[0] = 0.8;
  h.PosUpper1[0] = 0.5;
  DataSet ds = SketchSet(h);
  auto& sub = ds.WebResultDetail(0, 0, 0).LowerSub;
  for (int k = 0; k < 3; ++k) {
    sub[static_cast<std::size_t>(k)].Computed = 1;
    sub[static_cast<std::size_t>(k)].OK = 1;
  }
  sub[1].OK = 0;
  sub[2].DastOK = 0;  // not this sketch's verdict
  Drawn d;
  Draw(d, ds, SketchVariant::LowerSpec);
  // h(0) = 330 - 30, h(1) = 470, h(2) = 730 (the rest), h(3) = 500.
  const double mids[] = {150, 300 + 235, 770 + 365};
  const char* numbers[] = {"①", "②", "③"};
  for (int k = 0; k < 3; ++k) {
    auto t = d.text(numbers[k]);
    ASSERT_TRUE(t) << k;
    EXPECT_NEAR(t->y, YOf(mids[k]) - d.doc.textHeight("①") / 2, Tol) << k;
    EXPECT_NEAR(t->x, (XL + XR) / 2 - 1.05 * d.doc.textWidth("①"), Tol) << k;
  }
  EXPECT_FALSE(d.text("④"));
  EXPECT_TRUE(d.text("730.0"));
  const double xm = (XL + XR) / 2;
  EXPECT_TRUE(d.hasSegment(xm, YB, xm, YOf(1500)));
  const auto bands = d.redBands();
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_NEAR(bands[0].first, YOf(770), Tol);
  EXPECT_NEAR(bands[0].second, YOf(300), Tol);
}

TEST(WebPanelSketch, UncheckedSubPanelsAreNeverShaded) {
  DataSet ds = SketchSet(Half());
  WebUpperDetailRecord& upper = ds.WebResultDetail(0, 0, 0).UpperSub[0];
  upper.Computed = 0;
  upper.OK = 0;
  WebLowerDetailRecord& lower = ds.WebResultDetail(0, 0, 0).LowerSub[0];
  lower.Computed = 2;  // skipped by DASt
  lower.OK = lower.DastOK = 0;
  for (SketchVariant v :
       {SketchVariant::Upper, SketchVariant::LowerSpec, SketchVariant::LowerBearing}) {
    Drawn d;
    Draw(d, ds, v);
    EXPECT_EQ(d.segments(30).size(), 4u) << int(v);
    EXPECT_TRUE(d.redBands().empty()) << int(v);
  }
}

// Which verdict shades the bearing sketch, by the run's method: the DASt
// verdict, the highway-bridge code's, or the guideline's; conditions edited after
// the check change nothing.
TEST(WebPanelSketch, BearingShadingFollowsTheCheckOfTheRun) {
  struct Case {
    Byte runMethod;
    Byte slotMethod;  // the record's own method byte
    Byte specOk, dastOk, guideOk;
    bool shaded;
  };
  for (const Case& c :
       {Case{0, 1, 1, 0, 1, true}, Case{0, 1, 0, 1, 0, false}, Case{0, 0, 0, 1, 1, true},
        Case{2, 1, 1, 1, 0, true}, Case{3, 1, 0, 0, 1, false}, Case{1, 0, 0, 0, 0, true}}) {
    WebPanelPartRecord h = Half();
    h.Reaction = c.runMethod == 0 ? 0 : 500;
    DataSet ds = SketchSet(h, {.lowerMethod = c.runMethod});
    ds.LowerCheckMethod = c.runMethod == 0 ? 2 : 0;  // edited since
    WebLowerDetailRecord& l = ds.WebResultDetail(0, 0, 0).LowerSub[0];
    l.Computed = 1;
    l.Method = c.slotMethod;
    l.OK = c.specOk;
    l.DastOK = c.dastOk;
    WebGuideSubRecord& g = ds.WebResultGuide(0, 0, 0).GuideSub[0];
    g.Computed = 1;
    g.OK = c.guideOk;
    Drawn d;
    Draw(d, ds, SketchVariant::LowerBearing);
    EXPECT_EQ(d.redBands().size(), c.shaded ? 1u : 0u)
        << int(c.runMethod) << " " << int(c.slotMethod);
  }
}

TEST(WebPanelSketch, BearingPlateWidthAndReaction) {
  struct Case {
    double bearing;  // m
    double reaction, factor;
    const char* width;
    const char* text;
  };
  for (const Case& c :
       {Case{0.5, 500, 1.2, "500.0", "R=600.0 kN"}, Case{2.0, 0, 1.0, "2000.0", "R=0.0 kN"}}) {
    WebPanelPartRecord h = Half();
    h.BearingWidth = c.bearing;
    h.Reaction = c.reaction;
    DataSet ds = SketchSet(h, {.r = c.factor});
    ds.UnevenFactorR = 2.0;  // edited since
    Drawn d;
    Draw(d, ds, SketchVariant::LowerBearing);
    const double xm = (XL + XR) / 2;
    const double e = (XR - XL) * c.bearing * 1000 / 1500 / 2;
    const double yP = YB - 0.1 * D;
    const auto polygons = d.items(ItemKind::Polygon);
    bool plate = false;
    for (const PageItem& p : polygons) {
      const auto pts = d.page().pointsOf(p);
      if (pts.size() == 8 &&
          d.doc.shapeStyle(d.page().styleOf(p)).brushColour == Rgb{128, 128, 128}) {
        plate = true;
        EXPECT_NEAR(pts[0], xm - e, Tol);
        EXPECT_NEAR(pts[1], yP, Tol);
        EXPECT_NEAR(pts[4], xm + e, Tol);
        EXPECT_NEAR(pts[5], YB, Tol);
        EXPECT_EQ(d.doc.shapeStyle(d.page().styleOf(p)).penWidth, 10);
      }
    }
    EXPECT_TRUE(plate) << c.bearing;
    EXPECT_EQ(d.hasSegment(xm - e, yP - 0.11 * D, xm + e, yP - 0.11 * D), c.bearing > 0);
    // The width centred under the plate (a sub-panel may show the same
    // number at the right).
    std::optional<PageItem> width;
    for (const PageItem& i : d.items(ItemKind::Text))
      if (d.page().textOf(i) == c.width && std::abs(i.x + i.w / 2 - xm) < Tol) width = i;
    ASSERT_TRUE(width) << c.bearing;
    auto r = d.text(c.text);
    ASSERT_TRUE(r) << c.text;
    // The width below the ends of its extension lines (0.15 D below the
    // plate), which would cross it where it is wider than the bearing; the
    // reaction below it, as far apart as the two lines stood before.
    EXPECT_NEAR(width->y, yP - 0.16 * D, Tol);
    EXPECT_GT(width->y, yP - 0.15 * D);
    EXPECT_NEAR(r->x, xm - d.doc.textWidth(c.text) / 2, Tol);
    EXPECT_NEAR(r->y, width->y + d.doc.textHeight(c.width) - 0.04 * D, Tol);
  }
}

// Every dimension, stiffener and the shear come from the check's records:
// edits of the table after the check change nothing of the sketch. Among
// them a web made 2350 mm high after it was checked 2300 mm high with an upper
// stiffener at 447.4 mm and a lower one at 450 mm: still 2300.0, of 447.4,
// 1402.6 and 450.0.
TEST(WebPanelSketch, ThePanelAsCheckedWhateverTheTableHoldsSince) {
  struct Case {
    const char* what;
    void (*edit)(WebPanelPartRecord&);
  };
  const Case cases[] = {
      {"web height", [](WebPanelPartRecord& h) { h.WebHeight = 2.35; }},
      {"panel width", [](WebPanelPartRecord& h) { h.PanelWidth = 1.8; }},
      {"web thickness", [](WebPanelPartRecord& h) { h.WebThick = 0.014; }},
      {"shear", [](WebPanelPartRecord& h) { h.Tau = 90000; }},
      {"stiffener positions",
       [](WebPanelPartRecord& h) {
         h.PosUpper1[0] = 0.5;
         h.PosLower1[0] = 0.6;
       }},
      {"stiffener counts",
       [](WebPanelPartRecord& h) {
         h.HRowsUpper[0] = 2;
         h.PosUpper21[0] = 0.2;
         h.PosUpper22[0] = 0.6;
         h.HRowsLower[0] = 0;
         h.VStiffCount[0] = 1;
       }},
  };
  WebPanelPartRecord checked = Half();
  checked.WebHeight = 2.3;
  checked.HRowsUpper[0] = 1;
  checked.PosUpper1[0] = 0.4474;
  checked.HRowsLower[0] = 1;
  checked.PosLower1[0] = 0.45;
  checked.VStiffCount[0] = 2;
  checked.SigmaU = 80000;
  checked.SigmaL = -60000;
  checked.Tau = 30000;
  checked.Reaction = 400;
  for (const Case& c : cases) {
    for (SketchVariant v :
         {SketchVariant::Upper, SketchVariant::LowerSpec, SketchVariant::LowerBearing}) {
      SCOPED_TRACE(std::string(c.what) + " " + std::to_string(int(v)));
      const DataSet before = SketchSet(checked);
      DataSet after = before;
      c.edit(after.WebPanels(0, 0).Upper);
      c.edit(after.WebPanels(0, 0).Lower);
      Drawn was, now;
      Draw(was, before, v);
      Draw(now, after, v);
      ASSERT_FALSE(was.page().items.empty());
      EXPECT_EQ(now.described(), was.described());
      if (v == SketchVariant::Upper) {
        // hw at the right, and the two sub-panels between the flanges: the
        // upper stiffener's field, the rest down to the lower stiffener at 450.
        EXPECT_EQ(now.countTexts("2300.0"), 1);
        EXPECT_TRUE(now.text("447.4"));
        EXPECT_TRUE(now.text("1402.6"));
        EXPECT_TRUE(now.text("450.0"));
        EXPECT_TRUE(now.text("1500.0"));
        EXPECT_TRUE(now.text("tw=12"));
        EXPECT_TRUE(now.text("τ=30.0"));
      }
    }
  }
}

// The part drawn as its check divided it, the other part's stiffeners as the
// table places them when the check did not reach that part (no bearing width
// below): the rest of the web height is the checked part's last sub-panel.
TEST(WebPanelSketch, TheOtherPartAsTheTablePlacesItWhenItsCheckDidNotReachIt) {
  WebPanelPartRecord h = Half();
  h.BearingWidth = 0;
  h.HRowsLower[0] = 1;
  h.PosLower1[0] = 0.4;
  h.VStiffCount[0] = 1;
  DataSet ds = SketchSet(h);
  ASSERT_TRUE(ds.WebResultSum(0, 0, 0).LowerStiffText.empty());
  Drawn d;
  Draw(d, ds, SketchVariant::Upper);
  EXPECT_TRUE(d.text("400.0"));
  EXPECT_TRUE(d.text("1600.0"));
  EXPECT_TRUE(d.text("2000.0"));
  EXPECT_TRUE(d.hasSegment(XL, YOf(400), XR, YOf(400)));
  // The vertical stiffener as the table counts it, over the whole height.
  const double xm = (XL + XR) / 2;
  EXPECT_TRUE(d.hasSegment(xm, YB, xm, YT));
}

// A part its check never reached (input it cannot take) has no panel to
// draw, whatever the table holds after the check.
TEST(WebPanelSketch, NothingForAPartTheCheckDidNotReach) {
  struct Case {
    const char* what;
    void (*edit)(WebPanelPartRecord&);
    bool upperReached;
  };
  const Case cases[] = {
      {"no web height", [](WebPanelPartRecord& h) { h.WebHeight = 0; }, false},
      {"no panel length", [](WebPanelPartRecord& h) { h.PanelWidth = 0; }, false},
      {"three upper rows",
       [](WebPanelPartRecord& h) {
         h.HRowsUpper[0] = 3;
         h.HRowsLower[0] = 3;
       },
       false},
      {"255 lower rows", [](WebPanelPartRecord& h) { h.HRowsLower[0] = 255; }, false},
      {"no bearing width", [](WebPanelPartRecord& h) { h.BearingWidth = 0; }, true},
  };
  for (const Case& c : cases) {
    WebPanelPartRecord h = Half();
    c.edit(h);
    DataSet ds = SketchSet(h);
    ds.WebPanels(0, 0) = {Half(), Half()};  // a usable table since
    for (SketchVariant v :
         {SketchVariant::Upper, SketchVariant::LowerSpec, SketchVariant::LowerBearing}) {
      Drawn d;
      Draw(d, ds, v);
      const bool drawn = v == SketchVariant::Upper && c.upperReached;
      EXPECT_EQ(d.page().items.empty(), !drawn) << c.what << " " << int(v);
    }
  }
}

TEST(WebPanelSketch, LowerKindOfTheRun) {
  DataSet ds = SketchSet(Half());
  EXPECT_EQ(LowerKindOfRun(ds, 0, 0, 0), LowerKind::Spec);
  ds.WebResultDetail(0, 0, 0).LowerSub[0].Method = 1;
  EXPECT_EQ(LowerKindOfRun(ds, 0, 0, 0), LowerKind::Dast);
  ds.LowerCheckMethod = 3;  // the conditions now: not what the run did
  EXPECT_EQ(LowerKindOfRun(ds, 0, 0, 0), LowerKind::Dast);
  for (Byte m : {1, 2, 3}) {
    ds.WebCheckMethod[0] = m;
    EXPECT_EQ(LowerKindOfRun(ds, 0, 0, 0), LowerKind::Guide);
  }
}

}  // namespace
}  // namespace girvane
