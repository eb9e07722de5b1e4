// The detail pages show the check they belong to: its sub-panels, its stresses
// and its bearing width, whatever the table and the conditions say after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/report/web_detail_fixture.h"
#include "core/web/web_fixture.h"
#include "draw/sheet.h"
#include "files/result_file_reader.h"
#include "files/result_file_writer.h"
#include "model/number_format.h"
#include "report/web_detail_pages.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "tables/web_look_table.h"
#include "web/web_check.h"

namespace girvane {
namespace {

using testing::Doc;
using testing::HandTable;
using testing::PlainHalf;
using testing::ScriptedUi;

constexpr WebDetailSelection kUpper{true, false, 0, 0, false};
constexpr WebDetailSelection kLower{false, true, 0, 0, false};

// One row checked before reinforcement with these halves.
DataSet Checked(const WebPanelPartRecord& half, Byte lowerMethod = 0) {
  DataSet ds = HandTable(half, 1, lowerMethod);
  ScriptedUi ui;
  EXPECT_TRUE(CalcWebCheck(ds, ui, 0));
  EXPECT_TRUE(ui.events.empty());
  testing::MarkRunsCurrent(ds, 4);
  return ds;
}

// Two upper stiffener rows at 300 and 700 mm; bending and a shear above the
// critical shear of the 1300 mm deep sub-panel ③ (about 135 N/mm2), which
// the shallow ① and ② carry.
WebPanelPartRecord TwoUpperRows() {
  WebPanelPartRecord h = PlainHalf();
  h.HRowsUpper[0] = 2;
  h.PosUpper21[0] = 0.3;
  h.PosUpper22[0] = 0.7;
  h.SigmaU = 100000;
  h.SigmaL = -100000;
  h.Tau = 200000;
  return h;
}

void SetUpperRows(DataSet& ds, Byte rows) {
  for (WebPanelPartRecord* h : {&ds.WebPanels(0, 0).Upper, &ds.WebPanels(0, 0).Lower}) {
    h->HRowsUpper[0] = rows;
    h->PosUpper21[0] = rows == 2 ? 0.3 : 0;
    h->PosUpper22[0] = rows == 2 ? 0.7 : 0;
  }
}

std::vector<std::string> Texts(const Doc& d, int page) {
  std::vector<std::string> out;
  const Page& p = d.doc.page(page);
  for (const PageItem& i : p.items)
    if (i.kind == ItemKind::Text) out.emplace_back(p.textOf(i));
  return out;
}

bool HasText(const Doc& d, int page, const std::string& text) {
  for (const std::string& t : Texts(d, page))
    if (t == text) return true;
  return false;
}

// The red rectangles of the sketch, as fractions of the drawn web height from
// the lower flange line: (bottom, top).
std::vector<std::pair<double, double>> RedBands(const Doc& d, int page) {
  const Page& p = d.doc.page(page);
  double yB = 0, yT = 0;
  bool outline = false;
  for (const PageItem& i : p.items)
    if (i.kind == ItemKind::Segment && d.doc.shapeStyle(p.styleOf(i)).penWidth == 30 &&
        std::abs(i.x - i.w) < 0.01 && !outline) {
      yB = i.y;  // the first outline line runs from the lower to the upper flange
      yT = i.h;
      outline = true;
    }
  std::vector<std::pair<double, double>> out;
  if (!outline) return out;
  for (const PageItem& i : p.items)
    if (i.kind == ItemKind::Rectangle && d.doc.shapeStyle(p.styleOf(i)).brushColour == RgbRed)
      out.emplace_back((yB - (i.y + i.h)) / (yB - yT), (yB - i.y) / (yB - yT));
  return out;
}

TEST(WebDetailOfTheRun, SubPanelsAndTheirVerdictsAsChecked) {
  struct Case {
    const char* what;
    Byte checkedRows;  // upper stiffener rows when checked
    Byte rowsAfter;    // ... as the table stands when printed
  };
  const Case cases[] = {
      {"as checked", 2, 2},
      {"count lowered after the check", 2, 0},
  };
  for (const Case& c : cases) {
    DataSet ds = Checked(TwoUpperRows());
    const WebSumRecord& sum = ds.WebResultSum(0, 0, 0);
    ASSERT_EQ(sum.UpperOK[0], 1) << c.what;
    ASSERT_EQ(sum.UpperOK[1], 1) << c.what;
    ASSERT_EQ(sum.UpperOK[2], 0) << c.what;
    SetUpperRows(ds, c.rowsAfter);
    ASSERT_TRUE(WebPartFails(ds, 0, 0, 0, true)) << c.what;

    Doc d;
    ReadPrintWebDetail(ds, kUpper, d.doc, 0, 0);
    const auto cells = d.cells(1);
    ASSERT_EQ(cells.size(), 68u) << c.what;
    EXPECT_EQ(Doc::at(cells, 17, 2).text, "OK") << c.what;
    EXPECT_EQ(Doc::at(cells, 17, 3).text, "OK") << c.what;
    EXPECT_EQ(Doc::at(cells, 17, 4).text, "NG") << c.what;
    // Sub-panel ③ is 1300 mm of the 2000 mm web.
    EXPECT_EQ(Doc::at(cells, 3, 4).text, "1300.0") << c.what;
    for (int row = 1; row <= 17; ++row) {
      EXPECT_EQ(Doc::at(cells, row, 4).colour, RgbRed) << c.what << " " << row;
      EXPECT_EQ(Doc::at(cells, row, 2).colour, RgbBlack) << c.what << " " << row;
    }
    // The sketch shades ③: from the lower flange up to the second stiffener.
    const auto bands = RedBands(d, 1);
    ASSERT_EQ(bands.size(), 1u) << c.what;
    EXPECT_NEAR(bands[0].first, 0.0, 1e-6) << c.what;
    EXPECT_NEAR(bands[0].second, 0.65, 1e-6) << c.what;
    EXPECT_TRUE(HasText(d, 1, "③")) << c.what;
  }
}

TEST(WebDetailOfTheRun, StiffenersAddedAfterTheCheckGiveNoColumns) {
  WebPanelPartRecord h = PlainHalf();
  h.SigmaU = 50000;
  h.Tau = 10000;
  DataSet ds = Checked(h);
  SetUpperRows(ds, 2);
  Doc d;
  ReadPrintWebDetail(ds, kUpper, d.doc, 0, 0);
  const auto cells = d.cells(1);
  EXPECT_EQ(Doc::at(cells, 2, 2).text, "1500.0");
  EXPECT_NE(Doc::at(cells, 17, 2).text, "");
  for (int row = 2; row <= 17; ++row) {
    EXPECT_EQ(Doc::at(cells, row, 3).text, "") << row;
    EXPECT_EQ(Doc::at(cells, row, 4).text, "") << row;
  }
  EXPECT_FALSE(HasText(d, 1, "②"));
}

// The stresses of the sketch and the bearing-width row of the guideline
// table are those of the check, after the factors and the flange choice were
// edited.
TEST(WebDetailOfTheRun, SketchStressesAndBearingLabelAfterTheConditionsChange) {
  struct Case {
    Byte flangeAtCheck;
    const char* label;
    const char* width;
  };
  const Case cases[] = {
      {0, "支圧幅 c[mm]", "500.0"},
      {1, "支圧幅(下ﾌﾗﾝｼﾞ板厚考慮) c[mm]", "540.0"},
  };
  for (const Case& c : cases) {
    WebPanelPartRecord h = PlainHalf();
    h.SigmaU = 100000;
    h.SigmaL = -80000;
    h.Tau = 40000;
    h.Reaction = 500;
    DataSet ds = HandTable(h, 1, 2);
    ds.LowerFlangeInReaction = c.flangeAtCheck;
    ScriptedUi ui;
    ASSERT_TRUE(CalcWebCheck(ds, ui, 0));
    testing::MarkRunsCurrent(ds, 4);
    ds.UnevenFactorM = 1.5;
    ds.UnevenFactorS = 2.0;
    ds.UnevenFactorR = 1.2;
    ds.LowerFlangeInReaction = c.flangeAtCheck == 0 ? 1 : 0;

    Doc d;
    ReadPrintWebDetail(ds, {true, true, 0, 0, false}, d.doc, 0, 0);
    ASSERT_EQ(d.doc.pageCount(), 2);
    const auto upper = d.cells(1);
    EXPECT_EQ(Doc::at(upper, 6, 2).text, "100.00");
    for (int page : {1, 2}) {
      EXPECT_TRUE(HasText(d, page, "σu=100.0 N/mm2")) << page;
      EXPECT_TRUE(HasText(d, page, "σl=-80.0 N/mm2")) << page;
      EXPECT_TRUE(HasText(d, page, "τ=40.0")) << page;
    }
    EXPECT_TRUE(HasText(d, 2, "R=500.0 kN"));
    const auto lower = d.cells(2);
    EXPECT_EQ(Doc::at(lower, 8, 1).text, c.label);
    EXPECT_EQ(Doc::at(lower, 8, 2).text, c.width);
  }
}

// Every item of every page as text: kind, place, text and points.
std::vector<std::string> Described(const Doc& d) {
  std::vector<std::string> out;
  for (int n = 1; n <= d.doc.pageCount(); ++n) {
    const Page& p = d.doc.page(n);
    for (const PageItem& i : p.items) {
      std::string line = std::to_string(n) + " " + std::to_string(int(i.kind)) + " " +
                         std::to_string(i.x) + " " + std::to_string(i.y) + " " +
                         std::to_string(i.w) + " " + std::to_string(i.h) + " " +
                         std::string(p.textOf(i));
      for (float v : p.pointsOf(i)) line += " " + std::to_string(v);
      out.push_back(line);
    }
  }
  return out;
}

// The sample's pages and list after Save and Open are those before: the
// sketches draw the stresses, the shear and the reaction of the check, not
// those of the factors edited after it (M x1.5, S x2, R x1.3), whichever
// method checked the lower parts; the list shows the check's design reaction.
TEST(WebDetailOfTheRun, PagesAndListAreTheSameAfterSaveAndOpen) {
  for (const Byte method : {Byte{0}, Byte{2}, Byte{3}}) {
    SCOPED_TRACE(int(method));
    DataSet ds = testing::WebCheckedSample();
    ds.LowerCheckMethod = method;
    ds.UnevenFactorM = 1.1;
    ds.UnevenFactorS = 1.2;
    ds.UnevenFactorR = 1.3;
    ScriptedUi ui;
    ASSERT_TRUE(CalcWebCheck(ds, ui, 0));
    ds.UnevenFactorM = 1.65;
    ds.UnevenFactorS = 2.4;
    ds.UnevenFactorR = 1.69;
    ds.TabWebLookShowReaction = 1;

    DataSet reopened = ds;
    static_cast<LaunchResults&>(reopened) = LaunchResults{};
    static_cast<SectionResults&>(reopened) = SectionResults{};
    static_cast<WebResults&>(reopened) = WebResults{};
    ASSERT_EQ(ReadResultBytes(reopened, ResultFileBytes(ds).bytes), 4);

    Doc before, after;
    ReadPrintWebDetail(ds, {true, true, 0, 0, false}, before.doc, 0, 0);
    ReadPrintWebDetail(reopened, {true, true, 0, 0, false}, after.doc, 0, 0);
    ASSERT_EQ(before.doc.pageCount(), 2 * ds.WebPanelCount);
    EXPECT_EQ(Described(after), Described(before));
    // The upper edge stress of the first sketch, by the check's 1.1.
    const std::string su =
        "σu=" + formatNumberOrPlain(ds.WebPanels(0, 0).Upper.SigmaU / 1000 * 1.1, "0.0") + " N/mm2";
    EXPECT_TRUE(HasText(after, 1, su)) << su;

    // The list's design reactions, in the third row of each entry.
    auto reactions = [](const DataSet& d) {
      Sheet sheet;
      BuildWebLookTable(sheet, d, 0, 0);
      std::vector<std::string> texts;
      for (int row = 6; row <= sheet.rowCount(); row += 3) texts.push_back(sheet.text(10, row));
      return texts;
    };
    const std::vector<std::string> shown = reactions(ds);
    EXPECT_EQ(reactions(reopened), shown);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [](const std::string& t) { return !t.empty() && t != "0.0"; }));
  }
}

}  // namespace
}  // namespace girvane
