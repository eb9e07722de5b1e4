// The detail pages of a lower web part under a roller, checked by
// DASt-Richtlinie 012 and by each guideline method, written as one PDF file
// whose text is read back; a DASt and a guideline page painted for review.
#include <gtest/gtest.h>

#include <utility>

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "gui/print/page_picture.h"
#include "platform/page_output.h"
#include "platform/qt_text_metrics.h"
#include "report/web_detail_pages.h"
#include "runs_current.h"
#include "scripted_ui.h"
#include "web/web_check.h"

namespace girvane::gui {
namespace {

using testing::SavePagePicture;

// One row of a box web 2.0 m high, 45 mm of grade 7, bending, shear and a
// roller reaction of 9000 kN, one lower horizontal stiffener 0.4 m above the
// flange; checked before reinforcement by the given lower method.
DataSet RollerRow(Byte method) {
  WebPanelPartRecord h;
  h.Label = "P3(2)-C";
  h.Group = 1;
  h.UpperFlangeThick = 0.03;
  h.LowerFlangeThick = 0.03;
  h.WebHeight = 2.0;
  h.PanelWidth = 1.5;
  h.WebThick = 0.045;
  h.BearingWidth = 0.5;
  h.YieldStress = 355000;
  h.Grade = 7;
  h.SigmaU = -150000;
  h.SigmaL = 180000;
  h.Tau = 60000;
  h.Reaction = 9000;
  h.HRowsLower = {1, 1};
  h.PosLower1 = {0.4, 0.4};
  DataSet ds;
  ds.UnevenFactorM = ds.UnevenFactorS = ds.UnevenFactorR = 1.0;
  ds.LowerCheckMethod = method;
  ds.WebReinforceMode = 0.0;
  ds.WebPanelCount = 1;
  ds.WebPanels = Array2<WebPanelRecord>(3, 2);
  ds.WebPanels(0, 0) = {h, h};
  ds.WebPanels(1, 0) = {h, h};
  ds.WebResultSum = Array3<WebSumRecord>(2, 2, 1);
  ds.WebResultDetail = Array3<WebDetailRecord>(2, 2, 1);
  ds.WebResultGuide = Array3<WebGuideRecord>(2, 2, 1);
  return ds;
}

QStringList PdfPages(const std::string& pdf) {
  QProcess process;
  process.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput()).split('\f');
}

TEST(WebLowerDetailPdf, DastAndEveryGuidelineMethod) {
  const char* const headings[] = {"項目（照査式：Dast指針012）",
                                  "項目(鋼構造架設設計施工指針2001年版)",
                                  "項目(鋼構造架設設計施工指針2012年版)", "項目(鋼道路橋施工便覧)"};
  QtTextMetrics metrics;
  PageDocument doc(metrics);
  std::vector<std::pair<int, int>> verdicts;  // passing and failing sub-panels
  for (const Byte method : {0, 1, 2, 3}) {
    DataSet ds = RollerRow(method);
    girvane::testing::ScriptedUi quiet;
    ASSERT_TRUE(CalcWebCheck(ds, quiet, 0)) << int(method);
    girvane::testing::MarkRunsCurrent(ds, 4);
    const WebDetailSelection lower{false, true, 0, 0, false};
    const auto pages = WebDetailPages(ds, lower);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].table, method == 0 ? WebDetailTable::LowerDast : WebDetailTable::LowerGuide);
    std::pair<int, int> count{0, 0};
    for (std::size_t k = 0; k < 2; ++k) {
      const WebLowerDetailRecord& l = ds.WebResultDetail(0, 0, 0).LowerSub[k];
      const WebGuideSubRecord& g = ds.WebResultGuide(0, 0, 0).GuideSub[k];
      const bool computed = method == 0 ? l.Computed == 1 : g.Computed == 1;
      const Byte ok = method == 0 ? l.DastOK : g.OK;
      if (computed && ok == 1) ++count.first;
      if (computed && ok == 0) ++count.second;
    }
    EXPECT_EQ(count.second > 0, pages[0].fails);
    verdicts.push_back(count);
    ReadPrintWebDetail(ds, lower, doc, method == 0 ? 0 : 1, method == 0 ? 1 : 0);
  }
  doc.endDoc();
  ASSERT_EQ(doc.pageCount(), 4);

  QTemporaryDir dir;
  const std::string file = dir.filePath("web_lower_detail.pdf").toStdString();
  ASSERT_FALSE(WritePdf(doc, file));
  const QStringList pages = PdfPages(file);
  ASSERT_GE(pages.size(), 4);
  for (int m = 0; m < 4; ++m) {
    const QString& text = pages[m];
    EXPECT_TRUE(text.contains("腹板パネル座屈（下側－パネル：P3(2)-C）")) << m;
    EXPECT_TRUE(text.contains(QString::fromUtf8(headings[m]))) << m;
    EXPECT_TRUE(text.contains("SM520C-H")) << m;  // 45 mm of grade 7
    EXPECT_TRUE(text.contains("パネル②")) << m;
    // The verdict label holds one "OK" of its own.
    const auto [pass, fail] = verdicts[static_cast<std::size_t>(m)];
    EXPECT_EQ(text.count("OK"), pass + 1) << m;
    EXPECT_EQ(text.count("NG"), fail) << m;
    EXPECT_GT(pass + fail, 0) << m;
    EXPECT_TRUE(text.contains(m == 0 ? "判定(OK:vorhνB > erfνB)" : "判定(OK:SF > ν)")) << m;
  }
  EXPECT_TRUE(SavePagePicture(doc, 1, "web_detail_dast_page"));
  EXPECT_TRUE(SavePagePicture(doc, 3, "web_detail_guide_page"));
}

}  // namespace
}  // namespace girvane::gui
