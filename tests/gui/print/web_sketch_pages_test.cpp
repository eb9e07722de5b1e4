// The three web panel sketches, each on a page of its own, painted for
// review.
#include <gtest/gtest.h>

#include "gui/print/page_picture.h"
#include "platform/qt_text_metrics.h"
#include "report/web_panel_sketch.h"
#include "web/web_panel_checks.h"

namespace girvane::gui {
namespace {

using testing::SavePagePicture;

// One page per sketch: a panel with two stiffeners on either side, a
// vertical stiffener, a failing sub-panel, opposite stresses and a roller.
TEST(WebSketchPages, OnePagePerVariantPainted) {
  DataSet ds;
  ds.UnevenFactorM = ds.UnevenFactorS = 1.0;
  ds.UnevenFactorR = 1.2;
  ds.WebCheckConditions[0].UnevenFactorR = 1.2;
  ds.WebPanelCount = 1;
  ds.WebPanels = Array2<WebPanelRecord>(3, 2);
  WebPanelPartRecord h;
  h.WebHeight = 2.4;
  h.PanelWidth = 1.8;
  h.WebThick = 0.012;
  h.UpperFlangeThick = 0.025;
  h.LowerFlangeThick = 0.032;
  h.BearingWidth = 0.5;
  h.SigmaU = 120000;
  h.SigmaL = -80000;
  h.Tau = 45000;
  h.Reaction = 500;
  h.HRowsUpper[0] = 1;
  h.HRowsLower[0] = 2;
  h.VStiffCount[0] = 1;
  h.PosUpper1[0] = 0.48;
  h.PosLower21[0] = 0.3;
  h.PosLower22[0] = 0.75;
  h.Grade = 1;
  h.YieldStress = 235000;
  ds.WebPanels(0, 0) = {h, h};
  ds.WebResultSum = Array3<WebSumRecord>(2, 2, 1);
  ds.WebResultDetail = Array3<WebDetailRecord>(2, 2, 1);
  ds.WebResultGuide = Array3<WebGuideRecord>(2, 2, 1);
  // The sketches draw the panel as its check saw it (DASt under the roller);
  // the verdicts set below.
  ds.LowerCheckMethod = 0;
  CalcWebUpper(ds, 0, 0, 0);
  CalcWebLower(ds, 0, 0, 0);
  auto& detail = ds.WebResultDetail(0, 0, 0);
  detail.UpperSub[0].Computed = 1;
  detail.UpperSub[0].OK = 0;
  detail.LowerSub[1].Computed = 1;
  detail.LowerSub[1].OK = 0;
  detail.LowerSub[1].Method = 1;
  detail.LowerSub[0].Method = 1;
  detail.LowerSub[0].Computed = 1;
  detail.LowerSub[0].DastOK = 0;

  QtTextMetrics metrics;
  PageDocument doc(metrics);
  const char* names[] = {"web_sketch_upper", "web_sketch_lower", "web_sketch_bearing"};
  const SketchVariant variants[] = {SketchVariant::Upper, SketchVariant::LowerSpec,
                                    SketchVariant::LowerBearing};
  for (int i = 0; i < 3; ++i) {
    doc.newPage();
    const double w = doc.pageWidth();
    const double hgt = doc.pageHeight();
    DrawWebPanelSketch(doc, ds, variants[i], 0.15 * w, 0.33 * hgt, 0.85 * w, 0.15 * hgt, 0, 0, 0);
    EXPECT_FALSE(doc.page(i + 1).items.empty());
    EXPECT_TRUE(SavePagePicture(doc, i + 1, names[i]));
  }
}

}  // namespace
}  // namespace girvane::gui
