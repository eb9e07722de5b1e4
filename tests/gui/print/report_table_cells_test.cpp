// The tables of the report as our fonts set them: every label, heading and
// value of the web detail tables stands within its cell, clear of the
// column and row rules, for every label the tables can print.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/report/web_detail_fixture.h"
#include "gui/print/page_picture.h"
#include "gui/print/text_boxes.h"
#include "platform/page_output.h"
#include "platform/qt_text_metrics.h"
#include "report/web_detail_pages.h"
#include "report/web_detail_rows.h"

namespace girvane::gui {
namespace {

using girvane::testing::DetailSet;
using girvane::testing::LowerSub;
using girvane::testing::UpperSub;

std::string Joined(const std::vector<std::string>& faults) {
  std::string out;
  for (const std::string& fault : faults) out += "\n  " + fault;
  return out;
}

// The faults of a page against its own rules and cells, and its texts over
// each other or past the paper or the right margin.
std::vector<std::string> PageFaults(const PageDocument& doc, int page) {
  const auto boxes = testing::PageTextBoxes(doc, page);
  std::vector<std::string> faults = testing::LayoutFaults(boxes);
  for (std::string& f : testing::MarkFaults(boxes, testing::PageMarks(doc, page)))
    faults.push_back(std::move(f));
  for (std::string& f : testing::CellFaults(doc, page)) faults.push_back(std::move(f));
  for (std::string& f : testing::MarginFaults(doc, page)) faults.push_back(std::move(f));
  return faults;
}

// A checked sub-panel by the highway-bridge code whose ψ and R give one of
// the R row's rules, with values as wide as a real web gives them.
struct Rule {
  const char* name;
  double psi, eta, r;
};
constexpr Rule kFormula{"0.90-0.10ψ", 0.5, 0.1, 0.85};
constexpr Rule kHeld{"ψ<-1", -3.0, -0.2, 1.0};
constexpr Rule kShear{"shear alone", 0.0, 0.0, 1.0};

template <typename Record>
void FillSpec(Record& r, const Rule& rule) {
  r.Computed = 1;
  r.OK = 1;
  r.A = 12.345;
  r.B = 2.4567;
  r.T = 0.025;
  r.Alpha = 5.025;
  r.Psi = rule.psi, r.Eta = rule.eta, r.ParamR = rule.r;
  r.Sigma1 = -234567;
  r.Sigma2 = 198765;
  r.Tau = 87654;
  r.SigmaE = 1234567;
  r.KSigma = 23.9;
  r.KTau = 5.34;
  r.Nu = 12.345;
  r.NuB = 1.25;
}

// A sub-panel by DASt-Richtlinie 012 that failed and was checked without
// the tensile stresses, with values as wide as a real web gives them.
void FillDast(WebLowerDetailRecord& r) {
  r.Computed = 1;
  r.Method = 1;
  r.DastOK = 0;
  r.DastReserved1 = 1;  // checked without the tensile stresses
  r.A = 12.345;
  r.B = 2.4567;
  r.T = 0.025;
  r.Grade = 8;
  r.SigmaF = 450000;
  r.SigmaX1 = -234567;
  r.SigmaY1 = 1234567;
  r.DastSigmaE = 1234567;
  r.VorhNuB = 12.345;
}

// Every R rule alone and together, in the upper table (which names each)
// and the lower table by the code (which shows "－" for shear alone).
TEST(ReportTableCells, EveryRLabelOfTheWebDetailTablesStaysInItsCell) {
  QtTextMetrics metrics;
  const std::vector<std::vector<Rule>> combinations = {{kFormula},
                                                       {kHeld},
                                                       {kShear},
                                                       {kHeld, kFormula},
                                                       {kShear, kHeld},
                                                       {kFormula, kShear},
                                                       {kFormula, kHeld, kShear}};
  for (const std::vector<Rule>& rules : combinations) {
    for (const bool upper : {true, false}) {
      DataSet ds = DetailSet(1);
      const auto last = static_cast<Byte>(rules.size() - 1);
      ds.WebPanels(0, 0).Upper.HRowsUpper[0] = last;
      ds.WebPanels(0, 0).Lower.HRowsLower[0] = last;
      for (std::size_t k = 0; k < rules.size(); ++k) {
        if (upper)
          FillSpec(UpperSub(ds, 0, 0, static_cast<int>(k)), rules[k]);
        else
          FillSpec(LowerSub(ds, 0, 0, static_cast<int>(k)), rules[k]);
      }
      std::string name = upper ? "upper:" : "lower by the code:";
      for (const Rule& rule : rules) name += std::string(" ") + rule.name;
      SCOPED_TRACE(name);
      PageDocument doc(metrics);
      ReadPrintWebDetail(ds, {upper, !upper, 0, 0, false}, doc, 0, 0);
      ASSERT_EQ(doc.pageCount(), 1);
      ASSERT_EQ(doc.tables().size(), 1u);
      // Pictures for review when a folder is named for them.
      if (std::getenv("GIRVANE_PICTURE_DIR") != nullptr)
        testing::SavePagePicture(doc, 1, QString::fromStdString("R label, " + name));
      const std::vector<std::string> faults = PageFaults(doc, 1);
      EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Joined(faults);
    }
  }
}

// The lower tables by DASt-Richtlinie 012 and by each guideline method with
// either bearing width: every label and heading within its cell, and the
// line naming the sub-panels checked without the tensile stresses, all
// three of them, within the margins.
TEST(ReportTableCells, EveryLabelOfTheLowerBearingTablesStaysInItsCell) {
  QtTextMetrics metrics;
  struct Case {
    Byte method;  // 0 DASt, 1 and 2 guideline, 3 handbook
    Byte flange;
  };
  const Case cases[] = {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("method " + std::to_string(c.method) + ", flange " + std::to_string(c.flange));
    DataSet ds = DetailSet(1);
    ds.WebPanels(0, 0).Lower.HRowsLower[0] = 2;
    ds.WebCheckMethod[0] = c.method;
    ds.WebCheckConditions[0].LowerFlangeInReaction = c.flange;
    for (int k = 0; k < 3; ++k) {
      if (c.method == 0) {
        FillDast(LowerSub(ds, 0, 0, k));
      } else {
        WebGuideSubRecord& r = girvane::testing::GuideSub(ds, 0, 0, k);
        r.Computed = 1;
        r.OK = 0;
        r.A = 12.345;
        r.B = 2.4567;
        r.T = 0.025;
        r.Grade = 8;
        r.SigmaF = 450000;
        r.SigmaP0 = -1234567;
        r.SigmaE = 1234567;
        r.SigmaPCr = 1234567;
      }
    }
    PageDocument doc(metrics);
    ReadPrintWebDetail(ds, {false, true, 0, 0, false}, doc, 0, 0);
    ASSERT_EQ(doc.tables().size(), 1u);
    if (std::getenv("GIRVANE_PICTURE_DIR") != nullptr)
      testing::SavePagePicture(
          doc, 1,
          QString::fromStdString("lower table, method " + std::to_string(c.method) + " flange " +
                                 std::to_string(c.flange)));
    for (int page = 1; page <= doc.pageCount(); ++page) {
      const std::vector<std::string> faults = PageFaults(doc, page);
      EXPECT_TRUE(faults.empty()) << "page " << page << ", " << faults.size()
                                  << " faults:" << Joined(faults);
    }
  }
}

// The page's heading names the panel by its nodes, whose names a project
// file may hold up to 40 full-width characters: a heading wider than the
// margins continues on the next line, nothing of it lost, and the sketch
// below keeps clear of it, on the upper table, the lower table by the code
// and the lower table by DASt-Richtlinie 012 with its note on two lines.
TEST(ReportTableCells, ALongPanelHeadingContinuesAboveTheSketch) {
  QtTextMetrics metrics;
  std::string node40;
  for (int i = 0; i < 4; ++i) node40 += "仮設支点ベント第二後";
  struct Case {
    const char* name;
    std::string label;
    std::size_t lines;
  };
  const Case labels[] = {{"short", "U0", 1},
                         {"one name of 40 characters", node40 + "(1)-L", 2},
                         {"two names of 40 characters", node40 + "－" + node40 + "(1)-L", 3}};
  for (const Case& c : labels) {
    for (const int table : {0, 1, 2}) {  // upper, lower by the code, lower by DASt
      SCOPED_TRACE(std::string(c.name) + ", table " + std::to_string(table));
      DataSet ds = DetailSet(1);
      WebPanelRecord& panel = ds.WebPanels(0, 0);
      panel.Upper.Label = panel.Lower.Label = c.label;
      panel.Upper.HRowsUpper[0] = panel.Lower.HRowsLower[0] = 2;
      for (int k = 0; k < 3; ++k) {
        if (table == 0) FillSpec(UpperSub(ds, 0, 0, k), kFormula);
        if (table == 1) FillSpec(LowerSub(ds, 0, 0, k), kHeld);
        if (table == 2) FillDast(LowerSub(ds, 0, 0, k));
      }
      PageDocument doc(metrics);
      ReadPrintWebDetail(ds, {table == 0, table != 0, 0, 0, false}, doc, 0, 0);
      ASSERT_GE(doc.pageCount(), 1);
      const std::vector<std::string> printed = girvane::testing::PrintedLines(doc.page(1));
      ASSERT_GE(printed.size(), c.lines);
      std::string heading;
      for (std::size_t n = 0; n < c.lines; ++n) heading += printed[n];
      EXPECT_EQ(heading, std::string(table == 0 ? "腹板パネル座屈（上側" : "腹板パネル座屈（下側") +
                             "－パネル：" + c.label + "）");
      if (table == 2) {
        ASSERT_GT(printed.size(), c.lines);
        EXPECT_TRUE(printed[c.lines].starts_with(kDastNoteMark)) << printed[c.lines];
      }
      if (std::getenv("GIRVANE_PICTURE_DIR") != nullptr)
        testing::SavePagePicture(doc, 1,
                                 QString::fromStdString("heading, " + std::string(c.name) +
                                                        ", table " + std::to_string(table)));
      const std::vector<std::string> faults = PageFaults(doc, 1);
      EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Joined(faults);
    }
  }
}

// A part no sub-panel of which needed a check prints "（照査不要）" under
// its title above the panel's sketch, whose width stands centred over a
// narrow panel near the left margin: on the pages whose sketch stands above
// the table, under a chapter's heading or none, the line stands apart from
// the sketch's texts and lines.
TEST(ReportTableCells, TheNotCheckedLineStandsApartFromTheSketch) {
  QtTextMetrics metrics;
  struct Paper {
    const char* name;
    Long size;
    Byte orientation;
  };
  const Paper papers[] = {
      {"A4 portrait", PaperA4, 0}, {"A4 landscape", PaperA4, 1}, {"A3 landscape", PaperA3, 1}};
  for (const bool upper : {true, false}) {
    for (const Paper& paper : papers) {
      for (const Byte chapter : {Byte{0}, Byte{1}}) {
        const std::string name = std::string(upper ? "upper, " : "lower by the code, ") +
                                 paper.name + (chapter == 1 ? ", chapter's heading" : "");
        SCOPED_TRACE(name);
        // A panel 1500 mm wide and 2000 mm high as the check divided it: no
        // stiffener rows, no sub-panel needing a check.
        DataSet ds = DetailSet(1);
        WebSumRecord& sum = ds.WebResultSum(0, 0, 0);
        sum.UpperStiffText = sum.LowerStiffText = "H0";
        sum.VertStiffText = "V0";
        UpperSub(ds, 0, 0, 0).A = LowerSub(ds, 0, 0, 0).A = 1.5;
        UpperSub(ds, 0, 0, 0).B = LowerSub(ds, 0, 0, 0).B = 2.0;
        UpperSub(ds, 0, 0, 0).T = LowerSub(ds, 0, 0, 0).T = 0.012;
        ds.PrtItems[ItemWebDetail].PaperSize = paper.size;
        ds.PrtItems[ItemWebDetail].Orientation = paper.orientation;
        PageDocument doc(metrics);
        ReadPrintWebDetail(ds, {upper, !upper, 0, 0, false}, doc, 0, chapter);
        ASSERT_EQ(doc.pageCount(), 1);
        const std::vector<std::string> printed = girvane::testing::PrintedLines(doc.page(1));
        EXPECT_NE(std::find(printed.begin(), printed.end(), "　（照査不要）"), printed.end());
        if (std::getenv("GIRVANE_PICTURE_DIR") != nullptr)
          testing::SavePagePicture(doc, 1, QString::fromStdString("not checked, " + name));
        const std::vector<std::string> faults = PageFaults(doc, 1);
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << Joined(faults);
      }
    }
  }
}

// The label of all three rules as the PDF file holds it: two lines, the
// first ending at its comma, each within the label column's rule 10 cm from
// the paper's left edge (3.5 cm margin and 6.5 cm), the second below the
// first.
TEST(ReportTableCells, AWrappedLabelIsPaintedInItsCell) {
  QtTextMetrics metrics;
  DataSet ds = DetailSet(1);
  ds.WebPanels(0, 0).Upper.HRowsUpper[0] = 2;
  FillSpec(UpperSub(ds, 0, 0, 0), kFormula);
  FillSpec(UpperSub(ds, 0, 0, 1), kHeld);
  FillSpec(UpperSub(ds, 0, 0, 2), kShear);
  PageDocument doc(metrics);
  ReadPrintWebDetail(ds, {true, false, 0, 0, false}, doc, 0, 0);
  QTemporaryDir dir;
  const std::string file = dir.filePath("label.pdf").toStdString();
  ASSERT_FALSE(WritePdf(doc, file));
  QProcess process;
  process.start("pdftotext", {"-bbox", QString::fromStdString(file), "-"});
  ASSERT_TRUE(process.waitForFinished(30000));
  const QString html = QString::fromUtf8(process.readAllStandardOutput());
  // Each word with its box, in points from the top-left corner.
  struct Word {
    QString text;
    double left, top, right;
  };
  std::vector<Word> words;
  const QRegularExpression word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
  for (auto match = word.globalMatch(html); match.hasNext();) {
    const auto m = match.next();
    words.push_back({m.captured(4), m.captured(1).toDouble(), m.captured(2).toDouble(),
                     m.captured(3).toDouble()});
  }
  auto find = [&](const QString& part) -> const Word* {
    for (const Word& w : words)
      if (w.text.contains(part)) return &w;
    return nullptr;
  };
  const Word* first = find("Ｒ(=0.90-0.10ψ,");
  const Word* second = find("-1:1.0,せん断のみ:1.0)");  // its "<" escaped
  ASSERT_NE(first, nullptr) << html.toStdString();
  ASSERT_NE(second, nullptr) << html.toStdString();
  const double rule = 10.0 / 2.54 * 72;
  EXPECT_LT(first->right, rule);
  EXPECT_LT(second->right, rule);
  EXPECT_GT(second->top, first->top + 5);
  EXPECT_TRUE(first->text.endsWith(","));
}

}  // namespace
}  // namespace girvane::gui
