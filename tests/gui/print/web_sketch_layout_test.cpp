// The web detail pages of panels whose sketch leaves little room for its
// texts, and the web buckling list with factors wider than their columns,
// measured in the fonts the program draws with: every text of the page
// clear of the sketch's lines, the table's rules and the other texts, and
// within the margin.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gui/print/full_width_name.h"
#include "gui/print/page_picture.h"
#include "gui/print/text_boxes.h"
#include "platform/qt_text_metrics.h"
#include "report/report_context.h"
#include "report/web_buckle_chapter.h"
#include "report/web_detail_pages.h"
#include "runs_current.h"
#include "web/web_panel_checks.h"

namespace girvane::gui {
namespace {

using testing::LayoutFaults;
using testing::PageOwnFaults;
using testing::PageTextBoxes;

// A panel as the web input holds it; lengths in m.
struct Panel {
  const char* what;
  double width, height;
  double bearing = 0.5;
  Byte vertical = 0;
  Byte upperRows = 0, lowerRows = 0;
  double upper1 = 0, lower21 = 0, lower22 = 0;
};

WebPanelPartRecord HalfOf(const Panel& panel, const std::string& label) {
  WebPanelPartRecord h;
  h.Label = label;
  h.WebHeight = panel.height;
  h.PanelWidth = panel.width;
  h.WebThick = 0.01;
  h.UpperFlangeThick = 0.039;
  h.LowerFlangeThick = 0.047;
  h.BearingWidth = panel.bearing;
  h.SigmaU = 10300;
  h.SigmaL = -9000;
  h.Tau = 11500;
  h.VStiffCount[0] = panel.vertical;
  h.HRowsUpper[0] = panel.upperRows;
  h.HRowsLower[0] = panel.lowerRows;
  h.PosUpper1[0] = panel.upper1;
  h.PosLower21[0] = panel.lower21;
  h.PosLower22[0] = panel.lower22;
  h.Grade = 1;
  h.YieldStress = 235000;
  return h;
}

// Two rows of the panel, both checked before reinforcement with the lower
// method given: the first without a roller reaction, the second under a
// roller. By the highway-bridge code (0) their lower parts have the sketch
// without and with the bearing; by the erection guideline (2), both with it.
DataSet PanelSet(const Panel& panel, const std::string& label, Byte lowerMethod) {
  DataSet ds;
  ds.LowerCheckMethod = lowerMethod;
  ds.WebCheckMethod[0] = lowerMethod;
  ds.UnevenFactorM = ds.UnevenFactorS = ds.UnevenFactorR = 1.0;
  ds.WebCheckConditions[0] = {1.0, 1.0, 1.0, 0};
  ds.WebPanelCount = 2;
  ds.WebPanels = Array2<WebPanelRecord>(3, 3);
  ds.WebResultSum = Array3<WebSumRecord>(2, 2, 2);
  ds.WebResultDetail = Array3<WebDetailRecord>(2, 2, 2);
  ds.WebResultGuide = Array3<WebGuideRecord>(2, 2, 2);
  for (std::size_t row = 0; row < 2; ++row) {
    WebPanelPartRecord upper = HalfOf(panel, label);
    // The lower part compressed at the bottom flange, as over a support.
    WebPanelPartRecord lower = upper;
    std::swap(lower.SigmaU, lower.SigmaL);
    lower.Reaction = row == 0 ? 0 : 600;
    ds.WebPanels(0, row) = {upper, lower};
    CalcWebUpper(ds, 0, 0, static_cast<Long>(row));
    CalcWebLower(ds, 0, 0, static_cast<Long>(row));
  }
  girvane::testing::MarkRunsCurrent(ds, 5);
  return ds;
}

// Panels of the generated bridges whose sketch texts were crossed by its
// lines: a panel narrower than its width's value (500 mm of a 1.8 m web,
// 1 m of a 3 m web), a bearing wider than the panel it carries, three
// vertical stiffeners whose fields are narrower than a sub-panel's number
// (in a panel narrower than 1.05 numbers each side of its middle, too); and
// a panel too flat to hold the shear's value between the thicknesses.
const Panel kPanels[] = {
    {"a 500 mm panel of a 1.8 m web", 0.5, 1.8},
    {"a 1 m panel of a 3 m web", 1.0, 3.0},
    {"a 400 mm panel on a 500 mm bearing", 0.4, 0.5},
    {"a 300 mm panel on a 600 mm bearing", 0.3, 0.5, 0.6},
    {"three vertical stiffeners 125 mm apart", 0.5, 1.4, 0.5, 3, 1, 2, 0.29, 0.2, 0.52},
    {"three vertical stiffeners in a 500 mm panel of a 3 m web", 0.5, 3.0, 0.5, 3, 1, 2, 0.4, 0.38,
     1.06},
    {"a wide flat panel", 4.0, 0.6, 0.5, 1},
};

// On every paper and orientation the item can hold.
TEST(WebSketchLayout, EveryTextOfTheDetailPagesStandsClearOfTheSketchLines) {
  QtTextMetrics metrics;
  int drawn = 0;
  for (const Panel& panel : kPanels)
    for (Byte method : {Byte{0}, Byte{2}})
      for (const std::string& label : {std::string("N1(1)-L"), testing::FullWidthName(40, 1)})
        for (Long paper : {PaperA4, PaperA3, PaperA2})
          for (Byte orientation : {Byte{0}, Byte{1}}) {
            SCOPED_TRACE(std::string(panel.what) + ", lower method " + std::to_string(method) +
                         ", label of " + std::to_string(testing::CharacterCount(label)) +
                         " characters, paper " + std::to_string(paper) +
                         (orientation == 1 ? " landscape" : " portrait"));
            DataSet ds = PanelSet(panel, label, method);
            ds.PrtItems[ItemWebDetail].PaperSize = paper;
            ds.PrtItems[ItemWebDetail].Orientation = orientation;
            PageDocument doc(metrics);
            ++drawn;
            ReadPrintWebDetail(ds, WebDetailSelection{}, doc, 0, 0);
            // A landscape A4 page holds the guideline's table only over two.
            if (paper == PaperA4 && orientation == 1)
              ASSERT_GE(doc.pageCount(), 4);
            else
              ASSERT_EQ(doc.pageCount(), 4);
            for (int page = 1; page <= doc.pageCount(); ++page) {
              const std::vector<testing::TextBox> boxes = PageTextBoxes(doc, page);
              std::vector<std::string> faults = LayoutFaults(boxes);
              testing::AppendFaults(faults, PageOwnFaults(doc, page, boxes, false));
              EXPECT_TRUE(faults.empty())
                  << "page " << page << ":\n  " << ::testing::PrintToString(faults);
              if (!faults.empty() && std::getenv("GIRVANE_PICTURE_DIR") != nullptr)
                testing::SavePagePicture(
                    doc, page,
                    QString::fromStdString("web_sketch_layout_" + std::to_string(drawn) + "_" +
                                           std::to_string(page)));
            }
          }
}

// A position of the buckling list whose existing factor and ratio are wider
// than their columns (as a nearly unloaded sub-panel gives them), on the
// upper or the lower part: the row keeps within the right margin, and its
// numbers stand apart.
TEST(WebBuckleListLayout, FactorsWiderThanTheirColumnsKeepTheRowWithinTheMargin) {
  QtTextMetrics metrics;
  for (bool lower : {false, true}) {
    SCOPED_TRACE(lower ? "lower part" : "upper part");
    DataSet ds;
    ds.WebPanelCount = 1;
    ds.WebPanels = Array2<WebPanelRecord>(3, 2);
    ds.WebResultSum = Array3<WebSumRecord>(2, 2, 1);
    ds.WebResultDetail = Array3<WebDetailRecord>(2, 2, 1);
    ds.WebResultGuide = Array3<WebGuideRecord>(2, 2, 1);
    ds.WebPanels(0, 0).Upper.Label = ds.WebPanels(0, 0).Lower.Label = "格点第１(1)-L";
    WebSumRecord& sum = ds.WebResultSum(0, 0, 0);
    sum.AnyComputed = 1;
    sum.UpperStiffText = "H2";
    sum.LowerStiffText = "H0";
    sum.UpperComputed[0] = sum.LowerComputed[0] = 1;
    sum.UpperNu[0] = sum.LowerNu[0] = 0.486;
    sum.UpperNuReq[0] = sum.LowerNuReq[0] = 1.154;
    sum.UpperRatio[0] = sum.LowerRatio[0] = 0.421;
    (lower ? sum.LowerNu : sum.UpperNu)[0] = 21636.436;
    (lower ? sum.LowerNuReq : sum.UpperNuReq)[0] = 1.25;
    (lower ? sum.LowerRatio : sum.UpperRatio)[0] = 17309.149;
    (lower ? sum.LowerOK : sum.UpperOK)[0] = 1;
    girvane::testing::MarkRunsCurrent(ds, 5);
    ds.PrtItems[ItemWebBuckle].PrintFlag = 1;
    ds.PrtItems[ItemWebBuckleBefore].PrintFlag = 1;
    AppState app;
    PageDocument doc(metrics);
    ReportContext ctx(ds, app, doc);
    Byte start = 0;
    PrtTabWebBuckle(ctx, start);
    doc.endDoc();
    ASSERT_GE(doc.pageCount(), 1);
    const std::vector<testing::TextBox> boxes = PageTextBoxes(doc, 1);
    std::vector<std::string> faults = LayoutFaults(boxes);
    testing::AppendFaults(faults, PageOwnFaults(doc, 1, boxes, false));
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    const std::string row = WebBuckleRow(ds, 0, 0, 0)[0];
    EXPECT_NE(row.find(" 21636.436 >"), std::string::npos) << row;
    EXPECT_NE(row.find(" 1.250 17309.149 "), std::string::npos) << row;
  }
}

}  // namespace
}  // namespace girvane::gui
