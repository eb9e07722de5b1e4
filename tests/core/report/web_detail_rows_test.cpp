/*
 * Tests of the detail tables of the web-panel buckling pages: the grade names, the DASt 012 table,
 * the guideline table, and the lower tables built from a real check run. Most tests build a
 * one-row set with ThreeSubPanels, fill the lower sub-panel records of state 0, web 0, row 0,
 * print the lower page with LowerPage and read its cells back by row and column through Doc::at.
 * Columns 2 to 4 are compared with kDastTexts or kGuideTexts, which are converted by hand from
 * FillDast and FillGuide, so a change to a fill function must be matched in its list. The last
 * test runs CalcWebCheck, then edits the inputs, so its pages must show the values the run stored.
 */
#include "report/web_detail_rows.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/report/web_detail_fixture.h"
#include "core/web/web_fixture.h"
#include "report/web_detail_pages.h"
#include "runs_current.h"
#include "scripted_ui.h"
#include "web/panel_buckle_dast012.h"
#include "web/web_check.h"

namespace girvane {
namespace {

using testing::Doc;
using testing::GuideSub;
using testing::LowerSub;

// The grade code and the thickness in mm together pick the name. Codes 5, 6 and 8 take their "-H"
// name only above 40 mm, and 40 itself keeps the plain name. Code 7 gives SM490Y at 40 and
// SM520C-H at 45. Codes 0, 9 and 255 give "-".
TEST(WebGradeName, CodesAndTheFortyMillimetreLimit) {
  struct Case {
    Byte grade;
    Double mm;
    const char* name;
  };
  const Case cases[] = {
      {1, 12, "SM400"},      {1, 60, "SM400"},    {2, 41, "SM490"},      {3, 100, "SM490Y"},
      {4, 45, "SM570"},      {5, 40, "SM400"},    {5, 40.1, "SM400C-H"}, {6, 40.0, "SM490"},
      {6, 40.1, "SM490C-H"}, {7, 45, "SM520C-H"}, {7, 40, "SM490Y"},     {8, 40, "SM570"},
      {8, 40.01, "SM570-H"}, {0, 12, "-"},        {0, 50, "-"},          {9, 12, "-"},
      {255, 50, "-"},
  };
  // The cast to int makes a failure message print the code as a number.
  for (const Case& c : cases) EXPECT_EQ(WebGradeName(c.grade, c.mm), c.name) << int(c.grade);
  // A thickness stored in metres, as the tables convert it.
  EXPECT_EQ(WebGradeName(6, 0.040 * 1000), "SM490");
  // 0.0401 m times 1000 is 40.1 mm, just over the limit, so grade 6 switches to SM490C-H while
  // 0.040 m stays SM490.
  EXPECT_EQ(WebGradeName(6, 0.0401 * 1000), "SM490C-H");
}

// One row whose lower part has two horizontal stiffeners in state 0.
DataSet ThreeSubPanels() {
  DataSet ds = testing::DetailSet(1);
  // Two horizontal stiffeners split the lower part into three sub-panels, so columns 2 to 4 can
  // all hold values.
  ds.WebPanels(0, 0).Lower.HRowsLower[0] = 2;
  // Tests that change HRowsLower rewrite this text as well, so the count and the run's stiffener
  // text stay in step.
  ds.WebResultSum(0, 0, 0).LowerStiffText = "H2";  // as the run checked it
  ds.WebPanels(0, 0).Lower.Reaction = 500;
  return ds;
}

// A sub-panel checked by DASt-Richtlinie 012 with a distinct value in every
// field: the texts below are converted by hand.
void FillDast(WebLowerDetailRecord& r, Byte ok) {
  r.Computed = 1;
  // Method 1 with Computed 1 sends the lower part to the DASt table rather than the highway-code
  // table.
  r.Method = 1;
  // Lengths are stored in metres and printed in mm with one decimal: 1.5 becomes "1500.0" and CY1
  // 0.62 becomes "620.0".
  r.A = 1.5;
  r.B = 0.8;
  r.T = 0.012;
  r.Grade = 6;
  // Stresses are stored in kN/m2 and printed in N/mm2: 315000 becomes "315.0" for the yield and
  // SigmaX2 -210 becomes "-0.21".
  r.SigmaF = 315000;
  r.Alpha = 1.875;
  r.CY1 = 0.62;
  r.CY2 = 0.9125;
  r.SigmaX1 = 123456;
  r.SigmaX2 = -210;
  r.DastPsi = -0.0017;
  r.PsiWeb = 7;  // not shown
  r.SigmaY1 = 45678;
  r.SigmaY2 = 12345;
  r.DastTau = 67890;
  r.DastSigmaE = 43210;
  r.KSigmaX = 23.9;
  r.KP1 = 1.2345;
  r.KP2 = 0.98765;
  r.DastKTau = 5.34;
  r.SigmaX1Ki = 1032719;
  r.TauKi = 230731;
  r.SigmaY1Ki = 0;
  r.SigmaV0 = 150000;
  // 300000.4 and 280005 test the rounding of the stress format; the expected texts are "300.00"
  // and "280.01".
  r.SigmaVKi0 = 300000.4;
  r.SigmaV = 160000;
  r.SigmaVKi = 280005;
  r.FTau = 0.4567;
  r.LambdaV = 1.0712;
  r.Kappa = 0.8123;
  r.RatioKiX = 0.12345;
  r.RatioKiY = 2.5;
  r.ErfNuBX = 1.3;
  r.ErfNuBY = 1.32;
  r.ErfNuBTau = 1.25;
  r.VorhNuB = 1.5555;
  r.ErfNuB = 1.3289;
  // The highway-bridge code's fields of the same record are not this table's.
  r.Sigma1 = 999000;
  r.SigmaE = 888000;
  r.Psi = 0.5;
  // OK is set to the opposite of the DASt verdict, so a table that printed the highway code's
  // verdict would show the wrong word.
  r.OK = ok == 1 ? 0 : 1;
  r.DastOK = ok;
}

// Rows 2 to 38 of the DASt table for FillDast with the default formats.
const std::vector<std::string> kDastTexts = {
    "1500.0", "800.0",  "12.0",   "SM490",   "315.0",  "1.875",  "620.0",  "912.5",
    "123.46", "-0.21",  "-0.002", "45.68",   "12.35",  "67.89",  "43.21",  "23.900",
    "1.235",  "0.988",  "5.340",  "1032.72", "230.73", "0.00",   "150.00", "300.00",
    "160.00", "280.01", "0.457",  "1.071",   "0.812",  "0.1235", "2.5000", "1.300",
    "1.320",  "1.250",  "1.556",  "1.329",   "OK"};

// Row 1 is the header, so a 38-row table gives 37 texts, one for each entry of kDastTexts.
std::vector<std::string> Column(const std::vector<TableCell>& cells, int col, int rows) {
  std::vector<std::string> out;
  for (int r = 2; r <= rows; ++r) out.push_back(Doc::at(cells, r, col).text);
  return out;
}

// Selects only the lower parts of state 0 on web 0 and returns the cells of page 1 alone, which is
// enough because each set here has one row.
std::vector<TableCell> LowerPage(const DataSet& ds, Doc& d) {
  ReadPrintWebDetail(ds, {false, true, 0, 0, false}, d.doc, 0, 0);
  return d.cells(1);
}

// With the same record in all three sub-panels, every value column must match kDastTexts, and
// every cell stays black because each DastOK is 1.
TEST(DastDetailTable, EveryRowOfACheckedSubPanel) {
  DataSet ds = ThreeSubPanels();
  for (int k = 0; k < 3; ++k) FillDast(LowerSub(ds, 0, 0, k), 1);
  ASSERT_EQ(WebDetailPages(ds, {false, true, 0, 0, false}),
            (std::vector<WebDetailPage>{{0, WebDetailTable::LowerDast, false}}));
  Doc d;
  const auto cells = LowerPage(ds, d);
  // 38 rows of 4 cells: the header row and 37 labelled rows.
  ASSERT_EQ(cells.size(), 38u * 4);
  for (int col = 2; col <= 4; ++col) EXPECT_EQ(Column(cells, col, 38), kDastTexts) << col;
  for (const TableCell& c : cells) EXPECT_EQ(c.colour, RgbBlack);
  // The DASt label column is 6.5 cm wide, against 6.7 cm for the guideline table.
  EXPECT_NEAR(d.doc.tables()[0].columnWidths[0], 6.5 * TwipsPerCm, 1e-6);
  // The sketch, not the notice.
  EXPECT_EQ(d.lines(1), (std::vector<std::string>{"腹板パネル座屈（下側－パネル：L0）"}));
  bool sketched = false;
  // A Text item on the page stands for the drawn sketch; when nothing was computed the page has no
  // Text item at all.
  for (const PageItem& i : d.doc.page(1).items) sketched = sketched || i.kind == ItemKind::Text;
  EXPECT_TRUE(sketched);
}

TEST(DastDetailTable, HeaderAndLabels) {
  DataSet ds = ThreeSubPanels();
  // Only the method is set and nothing is computed, so the header and labels must appear without
  // any values.
  LowerSub(ds, 0, 0, 0).Method = 1;
  Doc d;
  const auto cells = LowerPage(ds, d);
  ASSERT_EQ(cells.size(), 38u * 4);
  const std::vector<std::string> head = {"項目（照査式：Dast指針012）", "パネル①", "パネル②",
                                         "パネル③"};
  for (int col = 1; col <= 4; ++col) EXPECT_EQ(Doc::at(cells, 1, col).text, head[col - 1]);
  struct Label {
    int row;
    const char* text;
  };
  // Rows whose blanks and signs are easy to get wrong.
  const Label labels[] = {
      {2, "パネル幅 ａ[mm]"},
      {4, "板厚 　　Ｔ[mm]"},
      {5, "材質"},
      {9, "　　　(上側) c(y)[mm]"},
      {11, "　　　　　　　　 σx2[N/mm2]"},
      {15, "せん断応力度     τ  [N/mm2]"},
      {23, "　　　　　　　 σ'y1Ki[N/mm2]"},
      {24, "比較応力度(σy＝0)   σv  [N/mm2]"},
      {25, "理想板座屈比較応力度 σVKi[N/mm2]"},
      {26, "比較応力度(σy≠0)　 σv  [N/mm2]"},
      {27, "理想板座屈比較応力度 σVKi[N/mm2]"},
      {28, "fτ=τ･ｋσx/(σx1･ｋτ)"},
      {29, "無次元細長比 λv[N/mm2]"},
      {31, "σxKi/σx1Ki"},
      {35, "　　　　　　　 erfνB(τ)"},
      {37, "所要座屈安全率 erfνB"},
      {38, "判定(OK:vorhνB > erfνB)"},
  };
  for (const Label& l : labels) EXPECT_EQ(Doc::at(cells, l.row, 1).text, l.text) << l.row;
  // Counting the distinct labels catches a label copied onto the wrong row.
  std::set<std::string> distinct;
  for (int r = 2; r <= 38; ++r) distinct.insert(Doc::at(cells, r, 1).text);
  EXPECT_EQ(distinct.size(), 36u);  // rows 25 and 27 share theirs
}

TEST(DastDetailTable, NothingComputedGivesTheNoticeLabelsAndNoValue) {
  DataSet ds = ThreeSubPanels();
  for (int k = 0; k < 3; ++k) {
    FillDast(LowerSub(ds, 0, 0, k), 1);
    // Computed 2 hides every value of a fully filled record, just as Computed 0 does.
    LowerSub(ds, 0, 0, k).Computed = 2;  // skipped: no compressive edge stress
  }
  Doc d;
  const auto cells = LowerPage(ds, d);
  EXPECT_EQ(d.lines(1),
            (std::vector<std::string>{"腹板パネル座屈（下側－パネル：L0）", "", "　（照査不要）"}));
  for (const PageItem& i : d.doc.page(1).items) {  // no sketch
    EXPECT_NE(i.kind, ItemKind::Polygon);
    EXPECT_NE(i.kind, ItemKind::Text);
  }
  ASSERT_EQ(cells.size(), 38u * 4);
  EXPECT_EQ(Doc::at(cells, 1, 3).text, "パネル②");
  for (int r = 2; r <= 38; ++r) {
    EXPECT_NE(Doc::at(cells, r, 1).text, "") << r;
    for (int col = 2; col <= 4; ++col) EXPECT_EQ(Doc::at(cells, r, col).text, "") << r;
  }
}

// A column is filled only when its sub-panel is within the stiffener count and has Computed 1. For
// example, rows 0 leaves only column 2, and rows 3 still fills just three columns.
TEST(DastDetailTable, ColumnsBySubPanelCountAndComputed) {
  struct Case {
    Byte rows;  // horizontal stiffeners of the lower part
    std::array<Byte, 3> computed;
    std::array<bool, 3> filled;  // columns 2 to 4
  };
  const Case cases[] = {
      {2, {1, 2, 1}, {true, false, true}},  // an empty column between filled ones
      {2, {0, 1, 1}, {false, true, true}},
      {0, {1, 1, 1}, {true, false, false}},  // only column 2 can hold values
      {1, {1, 1, 1}, {true, true, false}},
      {3, {1, 1, 1}, {true, true, true}},  // never beyond the third sub-panel
  };
  for (const Case& c : cases) {
    DataSet ds = ThreeSubPanels();
    ds.WebPanels(0, 0).Lower.HRowsLower[0] = c.rows;
    ds.WebResultSum(0, 0, 0).LowerStiffText = "H" + std::to_string(c.rows);
    for (int k = 0; k < 3; ++k) {
      FillDast(LowerSub(ds, 0, 0, k), 1);
      LowerSub(ds, 0, 0, k).Computed = c.computed[static_cast<std::size_t>(k)];
    }
    Doc d;
    const auto cells = LowerPage(ds, d);
    ASSERT_EQ(cells.size(), 38u * 4);
    for (int k = 0; k < 3; ++k) {
      const std::vector<std::string> column = Column(cells, k + 2, 38);
      if (c.filled[static_cast<std::size_t>(k)])
        EXPECT_EQ(column, kDastTexts) << int(c.rows) << " " << k;
      else
        EXPECT_EQ(column, std::vector<std::string>(37)) << int(c.rows) << " " << k;
      const char* const heads[] = {"パネル①", "パネル②", "パネル③"};
      EXPECT_EQ(Doc::at(cells, 1, k + 2).text, heads[k]);
    }
  }
}

// The colour follows the stored DastOK alone: the failing column is red from its header down,
// while the label column and the passing columns stay black.
TEST(DastDetailTable, TheStoredVerdictMarksTheColumn) {
  DataSet ds = ThreeSubPanels();
  FillDast(LowerSub(ds, 0, 0, 0), 1);
  FillDast(LowerSub(ds, 0, 0, 1), 0);  // sub-panel ② fails between passing ones
  FillDast(LowerSub(ds, 0, 0, 2), 1);
  Doc d;
  const auto cells = LowerPage(ds, d);
  EXPECT_EQ(Doc::at(cells, 38, 2).text, "OK");
  EXPECT_EQ(Doc::at(cells, 38, 3).text, "NG");
  EXPECT_EQ(Doc::at(cells, 38, 4).text, "OK");
  for (int r = 1; r <= 38; ++r) {
    EXPECT_EQ(Doc::at(cells, r, 1).colour, RgbBlack) << r;
    EXPECT_EQ(Doc::at(cells, r, 2).colour, RgbBlack) << r;
    EXPECT_EQ(Doc::at(cells, r, 3).colour, RgbRed) << r;
    EXPECT_EQ(Doc::at(cells, r, 4).colour, RgbBlack) << r;
  }

  // vorhνB equal to erfνB: the check stored a failure, the table shows it.
  // A verdict of any other value: an empty cell and a black column.
  struct Case {
    Byte ok;
    const char* text;
    Rgb colour;
  };
  // The two factors are equal at 1.35, yet the verdict cell and the colour come only from the
  // stored byte: 0 gives red NG, 2 gives an empty black cell, and 1 gives black OK.
  for (const Case& c : {Case{0, "NG", RgbRed}, Case{2, "", RgbBlack}, Case{1, "OK", RgbBlack}}) {
    LowerSub(ds, 0, 0, 1).VorhNuB = 1.35;
    LowerSub(ds, 0, 0, 1).ErfNuB = 1.35;
    LowerSub(ds, 0, 0, 1).DastOK = c.ok;
    Doc e;
    const auto equal = LowerPage(ds, e);
    EXPECT_EQ(Doc::at(equal, 37, 3).text, "1.350");
    EXPECT_EQ(Doc::at(equal, 36, 3).text, "1.350");
    EXPECT_EQ(Doc::at(equal, 38, 3).text, c.text);
    EXPECT_EQ(Doc::at(equal, 1, 3).colour, c.colour);
  }
}

TEST(DastDetailTable, SlendernessUpToPointSevenGivesTheFullLimitStress) {
  // λ 0.7 is the edge case; its κ row must read "1.000" just as it does at 0.3.
  for (const double lambda : {0.3, 0.7}) {
    DataSet ds = ThreeSubPanels();
    ds.WebPanels(0, 0).Lower.HRowsLower[0] = 0;
    ds.WebResultSum(0, 0, 0).LowerStiffText = "H0";
    WebLowerDetailRecord& r = LowerSub(ds, 0, 0, 0);
    FillDast(r, 1);
    r.LambdaV = lambda;
    r.Kappa = DastReductionFactor(lambda);
    Doc d;
    const auto cells = LowerPage(ds, d);
    EXPECT_EQ(Doc::at(cells, 29, 2).text, lambda == 0.7 ? "0.700" : "0.300");
    EXPECT_EQ(Doc::at(cells, 30, 2).text, "1.000");
  }
}

// The rows whose texts differ between two pages of the same sub-panel.
std::set<int> ChangedRows(const std::vector<TableCell>& a, const std::vector<TableCell>& b,
                          int rows) {
  // The label column is compared too, so a format that changed a label would show up as a changed
  // row.
  std::set<int> changed;
  for (int r = 1; r <= rows; ++r)
    for (int col = 1; col <= 4; ++col)
      if (Doc::at(a, r, col).text != Doc::at(b, r, col).text) changed.insert(r);
  return changed;
}

TEST(DastDetailTable, StressAndFactorFormatsReachTheirRowsOnly) {
  DataSet ds = ThreeSubPanels();
  for (int k = 0; k < 3; ++k) FillDast(LowerSub(ds, 0, 0, k), 1);
  Doc base;
  const auto before = LowerPage(ds, base);
  DataSet stress = ds;
  // Only the stress rows change; row 11, σx2 -210, becomes "-0.210". The yield in row 6 and the mm
  // rows keep their formats.
  stress.TabWebLookFmtStress = "0.000";
  Doc s;
  const auto byStress = LowerPage(stress, s);
  EXPECT_EQ(ChangedRows(before, byStress, 38),
            (std::set<int>{10, 11, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26, 27}));
  EXPECT_EQ(Doc::at(byStress, 11, 2).text, "-0.210");
  DataSet factor = ds;
  // Only the factor rows 33 to 37 change; vorhνB 1.5555 in row 36 becomes "1.6".
  factor.TabWebLookFmtFactor = "0.0";
  Doc f;
  const auto byFactor = LowerPage(factor, f);
  EXPECT_EQ(ChangedRows(before, byFactor, 38), (std::set<int>{33, 34, 35, 36, 37}));
  EXPECT_EQ(Doc::at(byFactor, 36, 2).text, "1.6");
}

// A sub-panel checked by a guideline method, every field distinct.
void FillGuide(WebGuideSubRecord& g, Byte ok) {
  g.Computed = 1;
  g.A = 1.5;
  g.B = 0.6667;
  // 0.045 m is 45 mm, over the 40 mm limit, so grade 7 prints "SM520C-H", as in the grade-name
  // cases.
  g.T = 0.045;
  g.Grade = 7;
  g.SigmaF = 355000;
  g.Alpha = 2.25;
  g.CEff = 0.56;
  g.SigmaX0 = 98765;
  g.SigmaX1 = -54321;
  g.SigmaC = 22222;
  g.SigmaB = 76543;
  g.SigmaP0 = 33333;
  g.SigmaP1 = 11111;
  g.Tau = 44444;
  g.SigmaE = 55555;
  // ACr is printed times 1000 with one decimal: 1.234 becomes "1234.0", and B 0.6667 becomes
  // "666.7".
  g.ACr = 1.234;
  g.PsiP = 0.3333;
  g.EtaP = 0.4567;
  g.KP = 1.111;
  g.KC = 4.0;
  g.KB = 23.9;
  g.KTau = 6.13;
  g.RP = 0.7;
  g.RC = 0.81;
  g.RB = 0.92;
  g.RTau = 1.03;
  g.FactorP = 9;  // the interaction terms are not shown
  g.SigmaPCr = 234567;
  g.SigmaCCr = 123000;
  g.SigmaBCr = 345678;
  g.TauCr = 135791;
  g.SF = 1.5;
  g.Nu = 1.35;
  g.NuRatio = 1.5 / 1.35;
  g.OK = ok;
}

const std::vector<std::string> kGuideTexts = {
    "1500.0", "666.7",  "45.0",   "SM520C-H", "355.0", "2.250", "560.0",  "98.77", "-54.32",
    "22.22",  "76.54",  "33.33",  "11.11",    "44.44", "55.56", "1234.0", "0.333", "0.457",
    "1.111",  "4.000",  "23.900", "6.130",    "0.700", "0.810", "0.920",  "1.030", "234.57",
    "123.00", "345.68", "135.79", "1.500",    "1.350", "OK"};

// A row checked by a guideline method with three sub-panels.
DataSet GuideSet(Byte method) {
  DataSet ds = ThreeSubPanels();
  // WebCheckMethod[0] is the method the run stored for state 0; the heading follows it even when
  // LowerCheckMethod is edited later.
  ds.WebCheckMethod[0] = method;
  ds.LowerCheckMethod = method;
  ds.WebResultGuide(0, 0, 0).GuideSub[0].Computed = 1;
  return ds;
}

TEST(GuideDetailTable, EveryRowOfACheckedSubPanel) {
  DataSet ds = GuideSet(2);
  for (int k = 0; k < 3; ++k) FillGuide(GuideSub(ds, 0, 0, k), 1);
  Doc d;
  const auto cells = LowerPage(ds, d);
  ASSERT_EQ(cells.size(), 34u * 4);
  for (int col = 2; col <= 4; ++col) EXPECT_EQ(Column(cells, col, 34), kGuideTexts) << col;
  EXPECT_NEAR(d.doc.tables()[0].columnWidths[0], 6.7 * TwipsPerCm, 1e-6);
  EXPECT_EQ(d.lines(1), (std::vector<std::string>{"腹板パネル座屈（下側－パネル：L0）"}));
}

TEST(GuideDetailTable, HeadingByTheRunsMethodAndTheBearingLabel) {
  struct Case {
    Byte method;
    Byte flange;
    const char* heading;
    const char* bearing;
  };
  const Case cases[] = {
      {1, 0, "項目(鋼構造架設設計施工指針2001年版)", "支圧幅 c[mm]"},
      {2, 1, "項目(鋼構造架設設計施工指針2012年版)", "支圧幅(下ﾌﾗﾝｼﾞ板厚考慮) c[mm]"},
      {3, 0, "項目(鋼道路橋施工便覧)", "支圧幅 c[mm]"},
      {3, 2, "項目(鋼道路橋施工便覧)", "支圧幅(下ﾌﾗﾝｼﾞ板厚考慮) c[mm]"},
  };
  std::vector<std::string> firstLabels;
  for (const Case& c : cases) {
    DataSet ds = GuideSet(c.method);
    // The bearing label follows the flag stored with the check: 1 and 2 both give the flange
    // label, 0 the plain one. The live flag is set to the opposite so that reading it would fail
    // the test.
    ds.WebCheckConditions[0].LowerFlangeInReaction = c.flange;
    ds.LowerFlangeInReaction = c.flange == 0 ? 1 : 0;  // edited since the check
    Doc d;
    const auto cells = LowerPage(ds, d);
    ASSERT_EQ(cells.size(), 34u * 4);
    EXPECT_EQ(Doc::at(cells, 1, 1).text, c.heading);
    EXPECT_EQ(Doc::at(cells, 8, 1).text, c.bearing);
    std::vector<std::string> labels;
    for (int r = 2; r <= 34; ++r)
      if (r != 8) labels.push_back(Doc::at(cells, r, 1).text);
    // Apart from the heading and row 8, every label must be the same for all three methods.
    if (firstLabels.empty()) firstLabels = labels;
    EXPECT_EQ(labels, firstLabels) << int(c.method);
  }
  const auto labels = GuideLabels(0);
  EXPECT_STREQ(labels[8], "　　　　　　　　  σx1[N/mm2]");
  EXPECT_STREQ(labels[13], "せん断応力度      τ  [N/mm2]");
  EXPECT_STREQ(labels[17], "ηp=(ψ^2+3ψ+1)/(1+ψ)^3");
  EXPECT_STREQ(labels[25], "                 Rτ");          // 17 blanks
  EXPECT_STREQ(labels[29], "               τcr  [N/mm2]");  // 15 blanks
  EXPECT_STREQ(labels[30], "存在座屈安全率　SF");
  EXPECT_STREQ(labels[31], "所要座屈安全率  ν");
  EXPECT_STREQ(labels[32], "判定(OK:SF > ν)");
  // The three labels from index 23 share an indent of 17 blanks, and the three from index 27 share
  // one of 15.
  for (std::size_t i : {23u, 24u, 25u})
    EXPECT_EQ(std::string(labels[i]).find_first_not_of(' '), 17u);
  for (std::size_t i : {27u, 28u, 29u})
    EXPECT_EQ(std::string(labels[i]).find_first_not_of(' '), 15u);
  // A method the engine never sends here: an empty heading.
  EXPECT_STREQ(GuideHeading(0), "");
  EXPECT_STREQ(GuideHeading(4), "");
}

TEST(GuideDetailTable, FactorsAndStoredVerdicts) {
  struct Case {
    Byte method;
    double sf, nu;
    Byte ok;
    const char* sfText;
    const char* nuText;
    const char* verdict;
    Rgb colour;
  };
  // Only the stored OK decides the verdict: SF 1.25 against ν 1.0 with OK 0 still prints NG, SF
  // 0.85 with OK 1 prints OK, and OK 7 prints nothing.
  const Case cases[] = {
      {2, 1.5, 1.35, 1, "1.500", "1.350", "OK", RgbBlack},
      {2, 1.2, 1.35, 0, "1.200", "1.350", "NG", RgbRed},
      {1, 1.35, 1.35, 1, "1.350", "1.350", "OK", RgbBlack},  // SF equal to ν passes
      {3, 0.85, 1.0, 1, "0.850", "1.000", "OK", RgbBlack},   // the handbook's check value
      {3, 1.0, 1.0, 1, "1.000", "1.000", "OK", RgbBlack},
      {3, 1.25, 1.0, 0, "1.250", "1.000", "NG", RgbRed},
      {1, 999.999, 1.35, 1, "999.999", "1.350", "OK", RgbBlack},  // the check's cap
      {2, 0, 0, 1, "0.000", "0.000", "OK", RgbBlack},             // zero is printed
      {2, 1.5, 1.35, 7, "1.500", "1.350", "", RgbBlack},
  };
  for (const Case& c : cases) {
    DataSet ds = GuideSet(c.method);
    // With no stiffener only sub-panel 0 is shown, so column 2 carries the case.
    ds.WebPanels(0, 0).Lower.HRowsLower[0] = 0;
    ds.WebResultSum(0, 0, 0).LowerStiffText = "H0";
    WebGuideSubRecord& g = GuideSub(ds, 0, 0, 0);
    FillGuide(g, c.ok);
    g.SF = c.sf;
    g.Nu = c.nu;
    Doc d;
    const auto cells = LowerPage(ds, d);
    EXPECT_EQ(Doc::at(cells, 32, 2).text, c.sfText) << c.sf;
    EXPECT_EQ(Doc::at(cells, 33, 2).text, c.nuText) << c.sf;
    EXPECT_EQ(Doc::at(cells, 34, 2).text, c.verdict) << c.sf;
    // The whole column, header included, takes the verdict's colour.
    for (int r = 1; r <= 34; ++r) EXPECT_EQ(Doc::at(cells, r, 2).colour, c.colour) << r;
  }
}

TEST(GuideDetailTable, UncheckedSubPanelsAndFormats) {
  DataSet ds = GuideSet(1);
  FillGuide(GuideSub(ds, 0, 0, 0), 1);
  FillGuide(GuideSub(ds, 0, 0, 1), 0);
  // A failing record with Computed 0 gives an empty, black column; only the computed failure in
  // sub-panel 3 turns its column red.
  GuideSub(ds, 0, 0, 1).Computed = 0;  // no stress acts on it
  FillGuide(GuideSub(ds, 0, 0, 2), 0);
  Doc d;
  const auto cells = LowerPage(ds, d);
  EXPECT_EQ(Column(cells, 2, 34), kGuideTexts);
  EXPECT_EQ(Column(cells, 3, 34), std::vector<std::string>(33));
  EXPECT_EQ(Doc::at(cells, 34, 4).text, "NG");
  EXPECT_EQ(Doc::at(cells, 1, 4).colour, RgbRed);
  EXPECT_EQ(Doc::at(cells, 1, 3).colour, RgbBlack);

  DataSet stress = ds;
  // The stress format reaches rows 9 to 16 and 28 to 31 only; ACr in row 17 and the yield in row 6
  // keep their own formats.
  stress.TabWebLookFmtStress = "0.0";
  Doc s;
  EXPECT_EQ(ChangedRows(cells, LowerPage(stress, s), 34),
            (std::set<int>{9, 10, 11, 12, 13, 14, 15, 16, 28, 29, 30, 31}));
  DataSet factor = ds;
  factor.TabWebLookFmtFactor = "0.00";
  Doc f;
  // Only SF and ν change: SF 1.5 becomes "1.50".
  EXPECT_EQ(ChangedRows(cells, LowerPage(factor, f), 34), (std::set<int>{32, 33}));

  // Nothing checked: the notice, no sketch, labels only.
  for (int k = 0; k < 3; ++k) GuideSub(ds, 0, 0, k).Computed = 0;
  Doc none;
  const auto empty = LowerPage(ds, none);
  EXPECT_EQ(none.lines(1),
            (std::vector<std::string>{"腹板パネル座屈（下側－パネル：L0）", "", "　（照査不要）"}));
  for (const PageItem& i : none.doc.page(1).items) EXPECT_NE(i.kind, ItemKind::Text);
  // With nothing computed, the heading still follows the run's method 1.
  EXPECT_EQ(Doc::at(empty, 1, 1).text, "項目(鋼構造架設設計施工指針2001年版)");
  for (int r = 2; r <= 34; ++r)
    for (int col = 2; col <= 4; ++col) EXPECT_EQ(Doc::at(empty, r, col).text, "") << r;
}

// The real checks of a row under a roller, then the conditions edited: the
// pages show what the run used.
TEST(LowerDetailTables, AfterTheCheckWithTheConditionsEdited) {
  WebPanelPartRecord h = testing::PlainHalf();
  h.SigmaU = 60000;
  h.SigmaL = 40000;
  h.Tau = 50000;
  h.Reaction = 150;
  // Methods 0 to 3 are run in turn; method 0 gives the DASt table and the others the guideline
  // table, as the assertion on WebDetailPages checks.
  for (const Byte method : {0, 1, 2, 3}) {
    DataSet ds = testing::HandTable(h, 1, method);
    ds.WebReinforceMode = 0.0;
    ds.LowerFlangeInReaction = 1;
    testing::ScriptedUi ui;
    ASSERT_TRUE(CalcWebCheck(ds, ui, 0)) << int(method);
    testing::MarkRunsCurrent(ds, 4);
    // The method and the flange flag are both edited after the check. The heading, the bearing
    // label and the width must still show what the run used.
    ds.LowerCheckMethod = method == 3 ? 1 : 3;
    ds.LowerFlangeInReaction = 0;
    Doc d;
    const auto cells = LowerPage(ds, d);
    const WebDetailTable kind =
        method == 0 ? WebDetailTable::LowerDast : WebDetailTable::LowerGuide;
    ASSERT_EQ(WebDetailPages(ds, {false, true, 0, 0, false})[0].table, kind);
    ASSERT_EQ(cells.size(), (method == 0 ? 38u : 34u) * 4) << int(method);
    const char* const headings[] = {
        "項目（照査式：Dast指針012）", "項目(鋼構造架設設計施工指針2001年版)",
        "項目(鋼構造架設設計施工指針2012年版)", "項目(鋼道路橋施工便覧)"};
    EXPECT_EQ(Doc::at(cells, 1, 1).text, headings[method]);
    // A panel 1.5 m by 2.0 m, 12 mm of grade 1, yield 235 N/mm2.
    EXPECT_EQ(Doc::at(cells, 2, 2).text, "1500.0");
    EXPECT_EQ(Doc::at(cells, 3, 2).text, "2000.0");
    EXPECT_EQ(Doc::at(cells, 4, 2).text, "12.0");
    EXPECT_EQ(Doc::at(cells, 5, 2).text, "SM400");
    EXPECT_EQ(Doc::at(cells, 6, 2).text, "235.0");
    // α is a/b: 1500 / 2000 gives 0.750.
    EXPECT_EQ(Doc::at(cells, 7, 2).text, "0.750");
    const int last = method == 0 ? 38 : 34;
    const std::string verdict = Doc::at(cells, last, 2).text;
    EXPECT_TRUE(verdict == "OK" || verdict == "NG") << verdict;
    // The printed verdict must agree with WebPartFails for this lower part in state 0.
    EXPECT_EQ(verdict == "NG", WebPartFails(ds, 0, 0, 0, false));
    if (method == 0) continue;
    // The bearing 0.5 m wide and the 20 mm flange twice, as checked, and so
    // labelled.
    EXPECT_EQ(Doc::at(cells, 8, 1).text, "支圧幅(下ﾌﾗﾝｼﾞ板厚考慮) c[mm]");
    // 500 mm of bearing plus 2 × 20 mm of flange gives 540.0.
    EXPECT_EQ(Doc::at(cells, 8, 2).text, "540.0");
    // The required factor is 1.000 for method 3 and 1.350 for methods 1 and 2, as in the stored
    // cases of FactorsAndStoredVerdicts.
    EXPECT_EQ(Doc::at(cells, 33, 2).text, method == 3 ? "1.000" : "1.350");
  }
}

}  // namespace
}  // namespace girvane
