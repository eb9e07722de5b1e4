#include "report/web_detail_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/report/web_detail_fixture.h"
#include "model/report_settings.h"

namespace girvane {
namespace {

using testing::At;
using testing::Check;
using testing::DetailSet;
using testing::Doc;
using testing::LowerSub;
using testing::UpperSub;

using Pages = std::vector<WebDetailPage>;
using T = WebDetailTable;

TEST(WebDetailPages, SelectionOrderAndTableKinds) {
  DataSet ds = DetailSet(3);
  Check(UpperSub(ds, 0, 1, 0), 0);   // row 1 upper fails before
  Check(LowerSub(ds, 0, 2, 0), 0);   // row 2 lower fails before ...
  Check(LowerSub(ds, 1, 2, 0), 1);   // ... and passes after
  LowerSub(ds, 0, 1, 0).Method = 1;  // row 1 checked by DASt in state 0
  LowerSub(ds, 0, 1, 0).Computed = 1;
  LowerSub(ds, 0, 1, 0).DastOK = 1;
  LowerSub(ds, 0, 1, 0).OK = 0;  // the highway-bridge code's verdict: not this kind's
  struct Case {
    WebDetailSelection sel;
    Pages pages;
  };
  const Case cases[] = {
      {{true, true, 0, 0, false},
       {{0, T::Upper, false},
        {0, T::LowerSpec, false},
        {1, T::Upper, true},
        {1, T::LowerDast, false},
        {2, T::Upper, false},
        {2, T::LowerSpec, true}}},
      {{true, false, 0, 0, false}, {{0, T::Upper}, {1, T::Upper, true}, {2, T::Upper}}},
      {{false, false, 0, 0, false}, {}},
      {{true, true, 0, 0, true}, {{1, T::Upper, true}, {2, T::LowerSpec, true}}},
      // After reinforcement: the parts that failed before, passing now or not.
      {{true, true, 1, 0, true}, {{1, T::Upper, false}, {2, T::LowerSpec, false}}},
  };
  for (const Case& c : cases) EXPECT_EQ(WebDetailPages(ds, c.sel), c.pages);

  // A guideline run: every lower part gets the guideline table.
  ds.WebCheckMethod[0] = 2;
  ds.LowerCheckMethod = 0;  // edited since the check
  const Pages guide = WebDetailPages(ds, {false, true, 0, 0, false});
  ASSERT_EQ(guide.size(), 3u);
  for (const WebDetailPage& p : guide) EXPECT_EQ(p.table, T::LowerGuide);
}

TEST(WebDetailPages, MethodZeroWithoutReactionRecordIsTheHighwayCodeTable) {
  DataSet ds = DetailSet(1);
  ds.WebPanels(0, 0).Lower.Reaction = 0;
  EXPECT_EQ(WebDetailPages(ds, {false, true, 0, 0, false}), (Pages{{0, T::LowerSpec}}));
  // The reaction edited after the check changes nothing.
  ds.WebPanels(0, 0).Lower.Reaction = 300;
  EXPECT_EQ(WebDetailPages(ds, {false, true, 0, 0, false}), (Pages{{0, T::LowerSpec}}));
}

TEST(WebDetailPages, NothingSelectedGivesOneEmptyEndedPage) {
  DataSet ds = DetailSet(2);
  Doc d;
  ReadPrintWebDetail(ds, {false, false, 0, 0, false}, d.doc, 0, 0);
  EXPECT_EQ(d.doc.pageCount(), 1);
  EXPECT_TRUE(d.doc.page(1).items.empty());
  EXPECT_TRUE(d.doc.ended());
}

TEST(WebDetailPages, ChapterHeadingNumbersAndTag) {
  struct Case {
    Byte chapNo, chapHead, chap;
    std::vector<std::string> lines;
    std::string entry;
  };
  const Case cases[] = {
      {1, 1, 1, {"5　腹板座屈照査（詳細）", "　5.1　補強なし", ""}, "5.1　腹板座屈照査(詳細)"},
      {0, 1, 2, {"腹板座屈照査（詳細）", "　補強後", ""}, "腹板座屈照査(詳細)－補強後"},
      {1, 0, 2, {""}, "5.2　腹板座屈照査(詳細)－補強後"},
  };
  for (const Case& c : cases) {
    DataSet ds = DetailSet(2);
    ds.PrtChapNo = c.chapNo;
    ds.PrtChapHead = c.chapHead;
    ds.PrtItems[ItemWebDetail].ChapNo = "5";
    ds.PrtItems[ItemWebDetailBefore].ChapNo = "5.1";
    ds.PrtItems[ItemWebDetailBefore].ChapTitle = "補強なし";
    ds.PrtItems[ItemWebDetailAfter].ChapNo = "5.2";
    ds.PrtItems[ItemWebDetailAfter].ChapTitle = "補強後";
    Doc d;
    d.doc.startDoc();
    d.doc.printLine("前の章");
    ReadPrintWebDetail(ds, {false, false, Byte(c.chap - 1), 0, false}, d.doc, 1, c.chap);
    ASSERT_EQ(d.doc.pageCount(), 2);
    EXPECT_EQ(d.lines(2), c.lines);
    ASSERT_EQ(d.doc.chapterEntries().size(), 1u);
    EXPECT_EQ(d.doc.chapterEntries()[0].key, "2|2");
    EXPECT_EQ(d.doc.chapterEntries()[0].text, c.entry);
    ASSERT_EQ(d.doc.tags().size(), 1u);
    EXPECT_EQ(d.doc.tags()[0].text, c.chap == 1 ? "%PDFHeader|1|腹板座屈照査(詳細)"
                                                : "%PDFHeader|1|腹板座屈照査(詳細)－補強後");
    EXPECT_FALSE(d.doc.ended());
  }
}

TEST(WebDetailPages, PageSetUpAndTheFirstTableOnTheCurrentPage) {
  DataSet ds = DetailSet(2);
  ds.PrtFont.Size = 9;
  ds.PrtFont.FontName = "ＭＳ ゴシック";
  Doc d;
  d.doc.startDoc();
  ReadPrintWebDetail(ds, {true, false, 0, 0, false}, d.doc, 2, 0);
  EXPECT_EQ(d.doc.pageCount(), 2);  // row 0 on the current page, row 1 on a new one
  EXPECT_FALSE(d.doc.ended());
  EXPECT_EQ(d.lines(1)[0], "腹板パネル座屈（上側－パネル：U0）");
  EXPECT_EQ(d.lines(2)[0], "腹板パネル座屈（上側－パネル：U1）");
  EXPECT_NEAR(d.doc.marginTop(), 2.5 * TwipsPerCm, 1e-9);
  EXPECT_NEAR(d.doc.marginBottom(), 1.5 * TwipsPerCm, 1e-9);
  EXPECT_NEAR(d.doc.marginLeft(), 3.5 * TwipsPerCm, 1e-9);
  EXPECT_NEAR(d.doc.marginRight(), 1.0 * TwipsPerCm, 1e-9);
  EXPECT_EQ(d.doc.fontSize(), 9);
  EXPECT_EQ(d.doc.fontName(), "ＭＳ ゴシック");
  // Nothing checked: the notice directly under the title, clear of the
  // sketch below it, then the table 11 cm from the top.
  EXPECT_EQ(d.lines(2),
            (std::vector<std::string>{"腹板パネル座屈（上側－パネル：U1）", "　（照査不要）"}));
  const auto& items = d.doc.page(2).items;
  for (const PageItem& i : items)
    if (i.kind == ItemKind::Cell) {
      EXPECT_GT(i.y, 11.0 * TwipsPerCm);
      EXPECT_LT(i.y, 11.0 * TwipsPerCm + 0.45 * TwipsPerCm);
      break;
    }
}

// For a box whose webs were checked apart every page names its web in its
// title, in either report language, so that a loose page of the right web is
// not taken for the left's; a single web's titles stay as they were. The
// check decides, not the section conditions as they stand since; a right web
// the check did not take has no pages at all.
TEST(WebDetailPages, TitlesNameTheWebOfABoxCheckedApart) {
  struct Case {
    Byte apart, type, mode, web;
    const char* upper;
    const char* lower;
  };
  const Case cases[] = {
      {1, 2, 1, 0, "腹板パネル座屈（上側（腹板左）－パネル：U0）",
       "腹板パネル座屈（下側（腹板左）－パネル：L0）"},
      {1, 2, 1, 1, "腹板パネル座屈（上側（腹板右）－パネル：U0）",
       "腹板パネル座屈（下側（腹板右）－パネル：L0）"},
      {1, 2, 0, 1, "腹板パネル座屈（上側（腹板右）－パネル：U0）",
       "腹板パネル座屈（下側（腹板右）－パネル：L0）"},
      {1, 1, 1, 0, "腹板パネル座屈（上側（腹板左）－パネル：U0）",
       "腹板パネル座屈（下側（腹板左）－パネル：L0）"},
      {0, 2, 0, 0, "腹板パネル座屈（上側－パネル：U0）", "腹板パネル座屈（下側－パネル：L0）"},
      {0, 2, 1, 0, "腹板パネル座屈（上側－パネル：U0）", "腹板パネル座屈（下側－パネル：L0）"},
      {0, 2, 1, 1, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    for (const Byte english : {Byte{0}, Byte{1}}) {
      DataSet ds = DetailSet(1);
      ds.WebCheckApart = {c.apart, c.apart};
      ds.BridgeType = c.type;
      ds.WebHeightMode = c.mode;
      ds.PrtEnglish = english;
      const WebDetailSelection sel{true, true, 0, c.web, false};
      const std::string at = std::to_string(&c - cases) + " " + std::to_string(english);
      if (!c.upper) {
        EXPECT_TRUE(WebDetailPages(ds, sel).empty()) << at;
        continue;
      }
      Doc d;
      ReadPrintWebDetail(ds, sel, d.doc, 0, 0);
      ASSERT_EQ(d.doc.pageCount(), 2) << at;
      EXPECT_EQ(d.lines(1).front(), c.upper) << at;
      EXPECT_EQ(d.lines(2).front(), c.lower) << at;
    }
  }
}

// Each table draws its sketch in the box from 0.15 to 0.85 of the page's
// width and from 0.33 up to 0.15 of its height. The panel, 1.5 m long and
// 2.0 m high, takes 70 % of the box's height: its outline runs from 0.255 w
// over 0.126 h x 0.75 across and from 0.294 h up to 0.168 h.
TEST(WebDetailPages, EachTableDrawsItsSketchInItsBox) {
  struct Case {
    bool upper;
    Byte method;  // of the lower sub-panel record: 1 DASt, under a bearing
    bool plate;
  };
  for (const Case& c : {Case{true, 0, false}, Case{false, 0, false}, Case{false, 1, true}}) {
    SCOPED_TRACE(std::to_string(c.upper) + " " + std::to_string(c.method));
    DataSet ds = DetailSet(1);
    Check(UpperSub(ds, 0, 0, 0), 1);
    Check(LowerSub(ds, 0, 0, 0), 1);
    LowerSub(ds, 0, 0, 0).Method = c.method;
    LowerSub(ds, 0, 0, 0).DastOK = 1;
    // Each side checked as one sub-panel of the whole panel.
    WebSumRecord& sum = ds.WebResultSum(0, 0, 0);
    sum.UpperStiffText = sum.LowerStiffText = "H0";
    for (auto* r : {&UpperSub(ds, 0, 0, 0).A, &LowerSub(ds, 0, 0, 0).A}) *r = 1.5;
    for (auto* r : {&UpperSub(ds, 0, 0, 0).B, &LowerSub(ds, 0, 0, 0).B}) *r = 2.0;
    Doc d;
    ReadPrintWebDetail(ds, {c.upper, !c.upper, 0, 0, false}, d.doc, 0, 0);
    const double w = d.doc.pageWidth();
    const double h = d.doc.pageHeight();
    const double xL = 0.255 * w, xR = xL + 0.126 * h * 0.75;
    const double yB = 0.294 * h, yT = 0.168 * h;
    const double outline[4][4] = {
        {xL, yB, xL, yT}, {xL, yT, xR, yT}, {xR, yT, xR, yB}, {xR, yB, xL, yB}};
    const Page& page = d.doc.page(1);
    std::size_t n = 0;
    bool plate = false;
    for (const PageItem& i : page.items) {
      const ShapeStyle& style = d.doc.shapeStyle(page.styleOf(i));
      if (i.kind == ItemKind::Polygon && style.brushColour == Rgb{128, 128, 128}) plate = true;
      if (i.kind != ItemKind::Segment || style.penWidth != 30) continue;
      ASSERT_LT(n, 4u);
      EXPECT_NEAR(i.x, outline[n][0], 0.05) << n;
      EXPECT_NEAR(i.y, outline[n][1], 0.05) << n;
      EXPECT_NEAR(i.w, outline[n][2], 0.05) << n;
      EXPECT_NEAR(i.h, outline[n][3], 0.05) << n;
      ++n;
    }
    EXPECT_EQ(n, 4u);
    EXPECT_EQ(plate, c.plate);
  }
}

TEST(WebDetailPages, HighwayCodeTableValuesAndVerdicts) {
  DataSet ds = DetailSet(1);
  ds.WebPanels(0, 0).Upper.HRowsUpper[0] = 2;
  for (int k = 0; k < 3; ++k) {
    WebUpperDetailRecord& r = UpperSub(ds, 0, 0, k);
    r.A = 0.75;
    r.B = 0.5;
    r.T = 0.012;
    r.Sigma1 = -12340;
    r.Sigma2 = 5000;
    r.Tau = 1000;
  }
  Check(UpperSub(ds, 0, 0, 0), 1);
  Check(UpperSub(ds, 0, 0, 1), 0);  // the middle one fails
  UpperSub(ds, 0, 0, 1).Alpha = 1.5;
  UpperSub(ds, 0, 0, 1).Nu = 1.23456;
  UpperSub(ds, 0, 0, 1).SigmaE = 250000;
  // Sub-panel 2 not checked.
  Doc d;
  ReadPrintWebDetail(ds, {true, false, 0, 0, false}, d.doc, 0, 0);
  const auto cells = d.cells(1);
  ASSERT_EQ(cells.size(), 68u);
  auto at = [&](int row, int col) { return Doc::at(cells, row, col); };
  EXPECT_EQ(at(1, 1).text, "項目（照査式：道示Ⅱ鋼橋編）");
  EXPECT_EQ(at(1, 4).text, "パネル③");
  EXPECT_EQ(at(4, 1).text, "板厚　　 Ｔ[mm]");
  EXPECT_EQ(at(7, 1).text, "　　　　　  σ2 [N/mm2]");
  EXPECT_EQ(at(17, 1).text, "判定(OK:ν > νb)");
  EXPECT_EQ(at(2, 2).text, "750.0");
  EXPECT_EQ(at(6, 2).text, "-12.34");
  EXPECT_EQ(at(9, 2).text, "0.000");  // ψ 0 in the upper table
  EXPECT_EQ(at(17, 2).text, "OK");
  EXPECT_EQ(at(5, 3).text, "1.500");
  EXPECT_EQ(at(11, 3).text, "250.00");
  EXPECT_EQ(at(15, 3).text, "1.235");
  EXPECT_EQ(at(17, 3).text, "NG");
  // Not checked: a, b, T, σ1, σ2, τ only.
  for (int row : {2, 3, 4, 6, 7, 8}) EXPECT_NE(at(row, 4).text, "") << row;
  for (int row : {5, 9, 10, 11, 12, 13, 14, 15, 16, 17}) EXPECT_EQ(at(row, 4).text, "") << row;
  // The failing column red from its header down; its neighbours black.
  for (int row = 1; row <= 17; ++row) {
    EXPECT_EQ(at(row, 3).colour, RgbRed) << row;
    EXPECT_EQ(at(row, 2).colour, RgbBlack) << row;
  }
  EXPECT_EQ(at(1, 2).align, TextAlign::Center);
  EXPECT_EQ(at(3, 1).align, TextAlign::Left);
  EXPECT_EQ(at(3, 2).align, TextAlign::Right);
}

TEST(WebDetailPages, OneSubPanelFillsColumnTwoOnlyAndTheLowerTableDashesShearOnly) {
  DataSet ds = DetailSet(1);
  for (int k = 0; k < 3; ++k) Check(LowerSub(ds, 0, 0, k), 1);
  ds.WebResultSum(0, 0, 0).LowerStiffText = "H0";  // the run checked one sub-panel
  Doc d;
  ReadPrintWebDetail(ds, {false, true, 0, 0, false}, d.doc, 0, 0);
  const auto cells = d.cells(1);
  EXPECT_EQ(Doc::at(cells, 1, 3).text, "パネル②");
  for (int row = 2; row <= 17; ++row) {
    EXPECT_EQ(Doc::at(cells, row, 3).text, "") << row;
    EXPECT_EQ(Doc::at(cells, row, 4).text, "") << row;
  }
  for (int row : {9, 10, 12, 14}) EXPECT_EQ(Doc::at(cells, row, 2).text, "－") << row;
  for (int row : {5, 11, 13, 15, 16})
    EXPECT_EQ(Doc::at(cells, row, 2).text.find("－"), std::string::npos) << row;
  EXPECT_EQ(d.lines(1)[0], "腹板パネル座屈（下側－パネル：L0）");
}

TEST(WebDetailPages, StaleStateGivesOneLineInPlaceOfItsPages) {
  DataSet ds = DetailSet(2);
  Check(UpperSub(ds, 0, 0, 0), 0);
  ds.WebPanelCount = 1;
  Doc d;
  ReadPrintWebDetail(ds, {true, true, 0, 0, false}, d.doc, 0, 1);
  EXPECT_EQ(d.doc.pageCount(), 1);
  const auto lines = d.lines(1);
  EXPECT_EQ(lines.back(), "入力データが変更されています。前の計算からやり直して下さい！");
  EXPECT_TRUE(WebDetailPages(ds, {}).empty());
}

TEST(WebDetailPages, DastAndGuidelinePagesKeepTheFrame) {
  DataSet ds = DetailSet(1);
  LowerSub(ds, 0, 0, 0).Method = 1;
  Doc d;
  ReadPrintWebDetail(ds, {false, true, 0, 0, false}, d.doc, 0, 0);
  // Nothing checked: the notice and no sketch.
  EXPECT_EQ(d.lines(1),
            (std::vector<std::string>{"腹板パネル座屈（下側－パネル：L0）", "", "　（照査不要）"}));
  for (const PageItem& i : d.doc.page(1).items) EXPECT_NE(i.kind, ItemKind::Polygon);
  EXPECT_EQ(d.cells(1).front().text, "項目（照査式：Dast指針012）");

  ds.WebCheckMethod[0] = 3;
  WebGuideSubRecord& g = ds.WebResultGuide(0, 0, 0).GuideSub[0];
  g.Computed = 1;
  g.OK = 0;
  Doc guide;
  ReadPrintWebDetail(ds, {false, true, 0, 0, false}, guide.doc, 0, 0);
  const auto cells = guide.cells(1);
  EXPECT_EQ(cells.front().text, "項目(鋼道路橋施工便覧)");
  EXPECT_EQ(Doc::at(cells, 34, 2).text, "NG");
  EXPECT_EQ(Doc::at(cells, 1, 2).colour, RgbRed);
  EXPECT_NEAR(guide.doc.tables()[0].columnWidths[0], 6.7 * TwipsPerCm, 1e-6);
}

// The R row's label names the rules of the values it shows: 0.90 - 0.10ψ,
// held at 1.0 below ψ = -1, 1.0 for a check by shear alone; the lower table
// shows no R for shear alone ("－") and so names no rule for it. The label is
// Japanese in either report language.
TEST(WebDetailPages, TheRLabelNamesTheRulesOfItsValues) {
  struct Sub {
    double psi, eta, r;
  };
  const Sub formula{0.5, 0.1, 0.85}, held{-3.0, -0.2, 1.0}, shear{0.0, 0.0, 1.0};
  struct Case {
    std::vector<Sub> subs;
    const char* upper;
    const char* lower;
  };
  const Case cases[] = {
      {{formula}, "座屈パラメータ Ｒ(=0.90-0.10ψ)", "座屈パラメータ Ｒ(=0.90-0.10ψ)"},
      {{held}, "座屈パラメータ Ｒ(ψ<-1:1.0)", "座屈パラメータ Ｒ(ψ<-1:1.0)"},
      {{shear}, "座屈パラメータ Ｒ(せん断のみ:1.0)", "座屈パラメータ Ｒ(=0.90-0.10ψ)"},
      {{held, formula},
       "座屈パラメータ Ｒ(=0.90-0.10ψ,ψ<-1:1.0)",
       "座屈パラメータ Ｒ(=0.90-0.10ψ,ψ<-1:1.0)"},
      {{shear, held}, "座屈パラメータ Ｒ(ψ<-1:1.0,せん断のみ:1.0)", "座屈パラメータ Ｒ(ψ<-1:1.0)"},
      // ψ = -1 exactly is the formula's own 1.0.
      {{{-1.0, 0.0, 1.0}}, "座屈パラメータ Ｒ(=0.90-0.10ψ)", "座屈パラメータ Ｒ(=0.90-0.10ψ)"},
  };
  for (const Case& c : cases) {
    for (const bool upper : {true, false}) {
      for (const bool english : {false, true}) {
        DataSet ds = DetailSet(1);
        ds.PrtEnglish = english ? 1 : 0;
        const auto last = static_cast<Byte>(c.subs.size() - 1);
        ds.WebPanels(0, 0).Upper.HRowsUpper[0] = last;
        ds.WebPanels(0, 0).Lower.HRowsLower[0] = last;
        for (std::size_t k = 0; k < c.subs.size(); ++k) {
          const Sub& s = c.subs[k];
          if (upper) {
            WebUpperDetailRecord& r = UpperSub(ds, 0, 0, static_cast<int>(k));
            Check(r, 1);
            r.Psi = s.psi, r.Eta = s.eta, r.ParamR = s.r;
          } else {
            WebLowerDetailRecord& r = LowerSub(ds, 0, 0, static_cast<int>(k));
            Check(r, 1);
            r.Psi = s.psi, r.Eta = s.eta, r.ParamR = s.r;
          }
        }
        // A sub-panel beyond the counts or not checked names no rule.
        if (c.subs.size() < 3) {
          if (upper) {
            UpperSub(ds, 0, 0, 2).Psi = -5;
          } else {
            LowerSub(ds, 0, 0, 2).Psi = -5;
          }
        }
        Doc d;
        ReadPrintWebDetail(ds, {upper, !upper, 0, 0, false}, d.doc, 0, 0);
        const auto cells = d.cells(1);
        ASSERT_EQ(cells.size(), 68u);
        // Japanese in an English report too, as every text of these pages.
        EXPECT_EQ(Doc::at(cells, 14, 1).text, upper ? c.upper : c.lower)
            << c.upper << " upper " << upper << " english " << english;
        // The value under the label is the stored one.
        if (upper) {
          EXPECT_EQ(Doc::at(cells, 14, 2).text, c.subs[0].r == 0.85 ? "0.850" : "1.000");
        }
      }
    }
  }
}

// The line naming the sub-panels checked without the tensile stresses stays
// within the margins however many it names: named alone it is one line; all
// three run past the printable width of 93 columns and continue under the
// text after the mark, nothing of it lost.
TEST(WebDetailPages, TheTensionNoteStaysWithinTheMargins) {
  const std::string text = "：引張応力度では照査式が実数値とならないため、せん断と支点反力で照査";
  for (const int marked : {1, 3}) {
    DataSet ds = DetailSet(1);
    ds.WebPanels(0, 0).Lower.HRowsLower[0] = 2;
    for (int k = 0; k < 3; ++k) {
      WebLowerDetailRecord& r = LowerSub(ds, 0, 0, k);
      r.Computed = 1;
      r.Method = 1;
      r.DastOK = 1;
      r.DastReserved1 = k < marked ? 1 : 0;
    }
    Doc d;
    ReadPrintWebDetail(ds, {false, true, 0, 0, false}, d.doc, 0, 0);
    const std::vector<std::string> lines = d.lines(1);
    const double right = d.doc.pageWidth() - d.doc.marginRight();
    for (const PageItem& item : d.doc.page(1).items) {
      if (item.kind == ItemKind::Line) {
        EXPECT_LE(item.x + item.w, right + 1e-6) << marked;
      }
    }
    if (marked == 1) {
      EXPECT_EQ(lines, (std::vector<std::string>{"腹板パネル座屈（下側－パネル：L0）",
                                                 "　※パネル①" + text}));
      continue;
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[1].starts_with("　※パネル①、パネル②、パネル③：")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("    ")) << lines[2];
    EXPECT_NE(lines[2][4], ' ') << lines[2];
    EXPECT_EQ(lines[1] + lines[2].substr(4), "　※パネル①、パネル②、パネル③" + text);
  }
}

}  // namespace
}  // namespace girvane
