#include "app/input/web_panels_input.h"

#include <gtest/gtest.h>

#include "core/web/web_fixture.h"
#include "draw/sheet.h"
#include "model/webs_apart.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// The six grids of the window, as designed.
struct Grids {
  Grids() {
    for (std::size_t i = 0; i < sheets.size(); ++i) ptrs[i] = &sheets[i];
    DesignWebPanelSheets(ptrs);
  }
  Sheet& operator[](int tab) { return sheets.at(static_cast<std::size_t>(tab)); }
  std::array<Sheet, WebPanelTabs> sheets;
  WebPanelSheets ptrs{};
};

int VisibleColumns(const Sheet& s) {
  int n = 0;
  for (int col = 1; col <= s.columnCount(); ++col) n += !s.columnHidden(col);
  return n;
}

WebPanelPartRecord Half() {
  WebPanelPartRecord p = testing::PlainHalf();
  p.WebHeight = 1.25;
  p.WebThick = 0.012;
  p.UpperFlangeThick = 0.02;
  p.SigmaU = 123456.0;
  p.Group = 2;
  p.MemberNo = 2;
  return p;
}

// A table of `rows` rows, shown in the grids.
struct Window {
  explicit Window(Long rows = 3) : ds(testing::HandTable(Half(), rows)) {
    ds.BridgeType = 1;
    for (Long k = 0; k < rows; ++k) {
      ds.WebPanels(0, static_cast<std::size_t>(k)).Upper.Label = "U" + std::to_string(k);
      ds.WebPanels(0, static_cast<std::size_t>(k)).Lower.Label = "L" + std::to_string(k);
    }
    ReadInWebCond2(ds, 0, g.ptrs);
  }
  bool Write(const char* count = nullptr) {
    const std::string text = count ? count : std::to_string(ds.WebPanelCount);
    return WriteInWebCond2(ds, 0, text, g.ptrs);
  }
  DataSet ds;
  Grids g;
  ScriptedUi ui;
};

TEST(WebPanelsInput, TheGridsAreDesignedWithTheirHeadingsAndLists) {
  Grids g;
  const int columns[] = {17, 5, 14, 18, 8, 14};
  for (int tab = 0; tab < WebPanelTabs; ++tab) {
    EXPECT_EQ(g[tab].columnCount(), columns[tab]) << tab;
    // The heading rows; the panel rows come with the count.
    EXPECT_EQ(g[tab].rowCount(), 3) << tab;
    EXPECT_EQ(g[tab].frozenRows(), 3);
    EXPECT_EQ(g[tab].frozenColumns(), 2);
    EXPECT_EQ(g[tab].fontName(), "ＭＳ Ｐゴシック");
    EXPECT_EQ(g[tab].text(1, 1), "No");
    EXPECT_EQ(g[tab].text(2, 1), "名称");
  }
  EXPECT_EQ(g[0].text(3, 3), "ｸﾞﾙｰﾌﾟ");
  EXPECT_EQ(g[0].text(17, 2), "垂直");
  EXPECT_EQ(g[3].text(13, 1), "支圧幅");
  EXPECT_EQ(g[3].text(18, 3), "材数");
  EXPECT_EQ(g[1].text(3, 1), "上側照査時");
  EXPECT_EQ(g[4].text(3, 3), "腹板材質");
  EXPECT_EQ(g[4].text(8, 2), "反力Ｒ");
  EXPECT_EQ(g[2].text(9, 1), "補強後");
  EXPECT_EQ(g[5].text(7, 1), "下側位置");
  EXPECT_EQ(g[0].columnWidth(6), 4.25);
  EXPECT_EQ(g[4].columnWidth(3), 9.5);
  EXPECT_STREQ(WebPanelTabCaptions()[1], "②上側－応力度　");
  EXPECT_STREQ(WebPanelTabCaptions()[3], "④下側－寸法、配置");
}

TEST(WebPanelsInput, RowsGrowWithTheCountAndNeverShrink) {
  Window w(5);
  EXPECT_EQ(w.g[0].rowCount(), 8);
  SetWebPanelCount(w.ds, 8, w.g.ptrs);
  for (int tab = 0; tab < WebPanelTabs; ++tab) EXPECT_EQ(w.g[tab].rowCount(), 11);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(w.g[0].text(1, k + 4), std::to_string(k + 1));
  EXPECT_EQ(w.g[0].listIndex(7, 11), 0);  // a new row: "外"
  EXPECT_EQ(w.g[4].text(3, 11), "なし");
  EXPECT_EQ(w.g[0].borders(17, 11), BorderAll);
  w.g[0].setText(2, 10, "kept");
  SetWebPanelCount(w.ds, 5, w.g.ptrs);
  EXPECT_EQ(w.g[0].rowCount(), 11);
  EXPECT_EQ(w.g[0].text(2, 10), "kept");
  EXPECT_TRUE(w.g[0].rowHidden(10));
  EXPECT_FALSE(w.g[0].rowHidden(8));
  // The panels beyond stay until the window stores: raised again they are
  // the panels the hidden rows show.
  EXPECT_EQ(w.ds.WebPanels.cols(), 9u);

  SetWebPanelCount(w.ds, 0, w.g.ptrs);
  EXPECT_EQ(w.ds.WebPanelCount, 0);
  EXPECT_EQ(w.g[0].rowCount(), 11);
  EXPECT_EQ(w.ds.WebPanels.cols(), 9u);  // a count of 0 leaves the table
}

TEST(WebPanelsInput, APreparedRowKeepsItsChoices) {
  Window w(2);
  w.g[0].setListIndex(7, 4, 1);
  w.g[4].setListIndex(3, 5, 3);
  SetWebPanelCount(w.ds, 3, w.g.ptrs);
  EXPECT_EQ(w.g[0].listIndex(7, 4), 1);
  EXPECT_EQ(w.g[4].listIndex(3, 5), 3);
}

TEST(WebPanelsInput, TheGeneralGirderHidesTheFlangeColumns) {
  for (Byte type : {0, 1, 2}) {
    Window w(1);
    w.ds.BridgeType = type;
    ReadInWebCond2(w.ds, 0, w.g.ptrs);
    EXPECT_EQ(VisibleColumns(w.g[0]), type == 0 ? 13 : 17);
    EXPECT_EQ(VisibleColumns(w.g[3]), type == 0 ? 14 : 18);
  }
}

TEST(WebPanelsInput, ValuesAreShownInTheGridsUnits) {
  Window w(1);
  EXPECT_EQ(w.g[0].text(11, 4), "1250.0");
  EXPECT_EQ(w.g[0].text(12, 4), "12");
  EXPECT_EQ(w.g[0].text(6, 4), "20");
  EXPECT_EQ(w.g[0].text(4, 4), "3");  // member 2 is the third
  EXPECT_EQ(w.g[1].text(3, 4), "123.46");
  EXPECT_EQ(w.g[3].text(13, 4), "500.0");
  EXPECT_EQ(w.g[4].text(3, 4), "SM400");
  EXPECT_EQ(w.g[0].text(2, 4), "U0");
  EXPECT_EQ(w.g[1].text(2, 4), "U0");
  EXPECT_EQ(w.g[3].text(2, 4), "L0");
}

TEST(WebPanelsInput, OpeningAndStoringLeaveTheTableExactly) {
  Window w(3);
  const DataSet before = w.ds;
  ASSERT_TRUE(w.Write());
  EXPECT_TRUE(w.ds.WebPanels == before.WebPanels);
  EXPECT_EQ(w.ds.WebDataReady[0], 1);
}

TEST(WebPanelsInput, TypedValuesAreStoredInTheTablesUnits) {
  Window w(2);
  ScriptedUi ui;
  w.g[0].setNumber(4, 4, 1);
  ASSERT_TRUE(w.g[0].enter(4, 4, "3", ui));
  ASSERT_TRUE(w.g[0].enter(6, 4, "12", ui));
  ASSERT_TRUE(w.g[3].enter(13, 5, "612.3", ui));
  ASSERT_TRUE(w.g[1].enter(4, 4, "-45.5", ui));
  ASSERT_TRUE(w.g[5].enter(12, 4, "250", ui));
  ASSERT_TRUE(w.g[0].enter(17, 5, "4", ui));
  ASSERT_TRUE(w.g[0].enter(3, 5, "-7", ui));
  w.g[1].clear(Block(3, 5));  // an emptied σu keeps its value
  ASSERT_TRUE(w.Write());
  const WebPanelRecord& r0 = w.ds.WebPanels(0, 0);
  const WebPanelRecord& r1 = w.ds.WebPanels(0, 1);
  EXPECT_EQ(r0.Upper.MemberNo, 2);
  EXPECT_EQ(r0.Upper.UpperFlangeThick, 0.012);
  EXPECT_EQ(r1.Lower.BearingWidth, 0.6123);
  EXPECT_EQ(r0.Upper.SigmaL, -45500);
  EXPECT_EQ(r0.Lower.PosLower1[1], 0.25);
  EXPECT_EQ(r1.Upper.VStiffCount[1], 4);
  EXPECT_EQ(r1.Upper.Group, -7);
  EXPECT_EQ(r1.Upper.SigmaU, 123456.0);
  ReadInWebCond2(w.ds, 0, w.g.ptrs);
  EXPECT_EQ(w.g[0].text(4, 4), "3");
}

TEST(WebPanelsInput, AGradeGivesTheYieldStressOfTheWebThickness) {
  struct Case {
    int grade;
    const char* thickness;
    const char* yieldCell;
    double stored;
  };
  const Case cases[] = {{3, "50", "1", 335000},
                        {3, "40", "1", 355000},
                        {3, "80", "1", 325000},
                        {0, "12", "300", 300000},
                        {2, "45", "0", 295000},
                        // SM400: 235 up to 40 mm, 215 above; the cell's text is ignored.
                        {1, "12", "300", 235000},
                        {1, "40", "300", 235000},
                        {1, "41", "1", 215000}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.thickness);
    Window w(1);
    ScriptedUi ui;
    w.g[3].enter(WebColWebThick, 4, k.thickness, ui);
    ASSERT_EQ(w.g[3].text(WebColWebThick, 4), k.thickness);
    w.g[4].setListIndex(WebColGrade, 4, k.grade);
    w.g[4].setText(WebColYield, 4, k.yieldCell);
    ASSERT_TRUE(w.Write());
    EXPECT_EQ(w.ds.WebPanels(0, 0).Lower.YieldStress, k.stored);
    EXPECT_EQ(w.ds.WebPanels(0, 0).Lower.Grade, k.grade);
  }
}

TEST(WebPanelsInput, TheGradeChoiceFillsTheYieldCell) {
  Window w(1);
  ScriptedUi ui;
  ASSERT_TRUE(w.g[3].enter(WebColWebThick, 4, "45", ui));
  w.g[4].setListIndex(WebColGrade, 4, 2);
  WebGradeChosen(w.ds, 0, w.g.ptrs, 4);
  EXPECT_EQ(w.g[4].text(WebColYield, 4), "295.0");
  w.g[4].setListIndex(WebColGrade, 4, 0);
  w.g[4].setNumber(WebColYield, 4, 123);
  WebGradeChosen(w.ds, 0, w.g.ptrs, 4);
  EXPECT_EQ(w.g[4].text(WebColYield, 4), "123.0");
}

// The yield point the grade gives, as the highway-bridge tables publish it
// (N/mm²): SM400 235 up to 40 mm and 215 above; SM490 315 and 295; SM490Y
// 355, 335 above 40 and 325 above 75 mm; SM570 450, 430 and 420; the
// grades of constant yield (-H) the same at every thickness.
TEST(WebPanelsInput, TheYieldCellFollowsTheGradeAndTheWebThickness) {
  struct Case {
    int grade;
    const char* name;
    std::vector<std::pair<const char*, const char*>> shown;  // thickness, yield cell
  };
  const Case cases[] = {
      {1, "SM400", {{"12", "235.0"}, {"40", "235.0"}, {"41", "215.0"}, {"100", "215.0"}}},
      {2, "SM490", {{"12", "315.0"}, {"40", "315.0"}, {"45", "295.0"}, {"90", "295.0"}}},
      {3, "SM490Y", {{"40", "355.0"}, {"50", "335.0"}, {"75", "335.0"}, {"80", "325.0"}}},
      {4, "SM570", {{"40", "450.0"}, {"41", "430.0"}, {"75", "430.0"}, {"76", "420.0"}}},
      {5, "SM400C-H", {{"12", "235.0"}, {"60", "235.0"}}},
      {6, "SM490C-H", {{"12", "315.0"}, {"60", "315.0"}}},
      {7, "SM520C-H", {{"12", "355.0"}, {"60", "355.0"}}},
      {8, "SM570-H", {{"12", "450.0"}, {"80", "450.0"}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Window w(2);
    ScriptedUi ui;
    w.g[4].enter(WebColGrade, 5, k.name, ui);
    WebGradeChosen(w.ds, 0, w.g.ptrs, 5);
    EXPECT_EQ(w.g[4].text(WebColYield, 5), k.shown.front().second);  // at 12 mm or the first
    for (const auto& [thickness, yield] : k.shown) {
      SCOPED_TRACE(thickness);
      w.g[3].enter(WebColWebThick, 5, thickness, ui);
      WebThickChanged(w.ds, 0, w.g.ptrs, 5);
      EXPECT_EQ(w.g[4].text(WebColYield, 5), yield);
      EXPECT_EQ(w.g[4].text(WebColYield, 4), "235.0");  // the other row stays
    }
    EXPECT_FALSE(RefuseYieldBesideGrade(w.ds, 0, "2", w.g.ptrs, ui));
    ASSERT_TRUE(w.Write());
    Window shown(2);
    shown.ds = w.ds;
    ReadInWebCond2(shown.ds, 0, shown.g.ptrs);
    EXPECT_EQ(shown.g[4].text(WebColYield, 5), k.shown.back().second);
    EXPECT_EQ(shown.g[4].text(WebColGrade, 5), k.name);
  }
  // Beside "なし" the cell stays; beside a thickness cell that holds no
  // number, the store keeps the stored thickness (12 mm), and the cell shows
  // the yield point of that.
  Window w(1);
  ScriptedUi ui;
  w.g[4].enter(WebColGrade, 4, "なし", ui);
  w.g[4].enter(WebColYield, 4, "400", ui);
  w.g[3].enter(WebColWebThick, 4, "45", ui);
  WebThickChanged(w.ds, 0, w.g.ptrs, 4);
  EXPECT_EQ(w.g[4].text(WebColYield, 4), "400.0");
  w.g[4].enter(WebColGrade, 4, "SM400", ui);
  WebGradeChosen(w.ds, 0, w.g.ptrs, 4);
  EXPECT_EQ(w.g[4].text(WebColYield, 4), "215.0");
  w.g[3].enter(WebColWebThick, 4, "", ui);
  WebThickChanged(w.ds, 0, w.g.ptrs, 4);
  EXPECT_EQ(w.g[4].text(WebColYield, 4), "235.0");
  // A row the table does not hold yet has no thickness: 0 mm, as stored.
  SetWebPanelCount(w.ds, 2, w.g.ptrs);
  w.g[4].enter(WebColGrade, 5, "SM570", ui);
  WebGradeChosen(w.ds, 0, w.g.ptrs, 5);
  EXPECT_EQ(w.g[4].text(WebColYield, 5), "450.0");
  EXPECT_FALSE(RefuseYieldBesideGrade(w.ds, 0, "2", w.g.ptrs, ui));
}

// Beside a grade the store takes the grade's yield point: a value typed
// there is refused naming the row; beside "なし" it is taken. A cell that
// still shows the stored value is the table's, not the user's, and the
// store rewrites it as it always has.
TEST(WebPanelsInput, AYieldTypedBesideAGradeIsRefusedNamingTheRow) {
  struct Case {
    const char* what;
    const char* grade;      // typed into row `row`'s grade cell, or null
    const char* thickness;  // typed into its thickness cell, or null
    const char* yield;      // typed into its yield cell, or null
    int row;                // grid row, 4 for the first panel
    const char* refused;    // the message, or null
    double stored;          // kN/m² after the store, when not refused
  };
  const Case cases[] = {
      {"SM400 with 400", nullptr, nullptr, "400", 4,
       "No=1の「降伏応力度」は腹板材質（SM400）から決まります。入力値を使う場合は腹板材質を「な"
       "し」にして下さい。",
       0},
      {"SM400 with 235", nullptr, nullptr, "235", 4, nullptr, 235000},
      {"SM400 with 235.0", nullptr, nullptr, "235.0", 4, nullptr, 235000},
      {"SM400 with 235.04, as the cell shows it", nullptr, nullptr, "235.04", 4, nullptr, 235000},
      {"SM400 with 235.06", nullptr, nullptr, "235.06", 4,
       "No=1の「降伏応力度」は腹板材質（SM400）から決まります。入力値を使う場合は腹板材質を「な"
       "し」にして下さい。",
       0},
      {"second row", nullptr, nullptr, "300", 5,
       "No=2の「降伏応力度」は腹板材質（SM400）から決まります。入力値を使う場合は腹板材質を「な"
       "し」にして下さい。",
       0},
      {"SM490Y at 50 mm with 355", "SM490Y", "50", "355", 4,
       "No=1の「降伏応力度」は腹板材質（SM490Y）から決まります。入力値を使う場合は腹板材質を「"
       "なし」にして下さい。",
       0},
      {"SM490Y at 50 mm with 335", "SM490Y", "50", "335", 4, nullptr, 335000},
      {"typed, then the grade chosen", nullptr, nullptr, "400", 4, nullptr, 315000},
      {"typed, then the thickness", nullptr, nullptr, "400", 4, nullptr, 215000},
      {"なし with 400", "なし", nullptr, "400", 4, nullptr, 400000},
      {"なし with 0", "なし", nullptr, "0", 4, nullptr, 0},
      {"untouched", nullptr, nullptr, nullptr, 4, nullptr, 235000},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Window w(2);
    ScriptedUi ui;
    if (k.grade) {
      w.g[4].enter(WebColGrade, k.row, k.grade, ui);
      WebGradeChosen(w.ds, 0, w.g.ptrs, k.row);
    }
    if (k.thickness) {
      w.g[3].enter(WebColWebThick, k.row, k.thickness, ui);
      WebThickChanged(w.ds, 0, w.g.ptrs, k.row);
    }
    if (k.yield) w.g[4].enter(WebColYield, k.row, k.yield, ui);
    if (std::string(k.what) == "typed, then the grade chosen") {
      w.g[4].enter(WebColGrade, k.row, "SM490", ui);
      WebGradeChosen(w.ds, 0, w.g.ptrs, k.row);
    } else if (std::string(k.what) == "typed, then the thickness") {
      w.g[3].enter(WebColWebThick, k.row, "41", ui);
      WebThickChanged(w.ds, 0, w.g.ptrs, k.row);
    }
    const DataSet before = w.ds;
    const std::optional<int> refused = RefuseYieldBesideGrade(w.ds, 0, "2", w.g.ptrs, ui);
    if (k.refused) {
      ASSERT_EQ(refused, k.row);
      ASSERT_EQ(ui.boxes().size(), 1u);
      EXPECT_EQ(ui.boxes()[0].text, k.refused);
      EXPECT_EQ(ui.boxes()[0].title, "入力エラー");
      EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
      EXPECT_TRUE(w.ds == before);
      continue;
    }
    EXPECT_FALSE(refused);
    EXPECT_TRUE(ui.boxes().empty());
    ASSERT_TRUE(w.Write());
    const auto panel = static_cast<std::size_t>(k.row - 4);
    EXPECT_EQ(w.ds.WebPanels(0, panel).Lower.YieldStress, k.stored);
    // Opened again, the cell shows what was stored; closing again refuses
    // nothing and stores the same.
    const std::string shownAtClose = w.g[4].text(WebColYield, k.row);
    ReadInWebCond2(w.ds, 0, w.g.ptrs);
    EXPECT_EQ(w.g[4].text(WebColYield, k.row), shownAtClose);
    EXPECT_FALSE(RefuseYieldBesideGrade(w.ds, 0, "2", w.g.ptrs, ui));
    const DataSet stored = w.ds;
    ASSERT_TRUE(w.Write());
    EXPECT_TRUE(w.ds == stored);
  }
  // Rows beyond the count the store takes are not looked at.
  Window beyond(2);
  ScriptedUi ui;
  beyond.g[4].enter(WebColYield, 5, "400", ui);
  EXPECT_FALSE(RefuseYieldBesideGrade(beyond.ds, 0, "1", beyond.g.ptrs, ui));
  EXPECT_FALSE(RefuseYieldBesideGrade(beyond.ds, 0, "x", beyond.g.ptrs, ui));
  EXPECT_EQ(RefuseYieldBesideGrade(beyond.ds, 0, "2", beyond.g.ptrs, ui), 5);
}

// A table whose stored yield differs from its grade's (written by hand, or
// by an older program) opens showing the stored value: closing it without
// an edit is not refused, and the store rewrites it to the grade's, as it
// always has; opened again, the grade's value shows.
TEST(WebPanelsInput, AStoredYieldUnlikeItsGradesOpensAsStoredAndIsRewrittenAtTheClose) {
  Window w(2);
  w.ds.WebPanels(0, 0).Lower.YieldStress = 400000;
  w.ds.WebPanels(0, 1).Lower.YieldStress = 215000;  // SM400 at 12 mm gives 235
  ReadInWebCond2(w.ds, 0, w.g.ptrs);
  EXPECT_EQ(w.g[4].text(WebColYield, 4), "400.0");
  EXPECT_EQ(w.g[4].text(WebColYield, 5), "215.0");
  ScriptedUi ui;
  EXPECT_FALSE(RefuseYieldBesideGrade(w.ds, 0, "2", w.g.ptrs, ui));
  EXPECT_TRUE(ui.boxes().empty());
  ASSERT_TRUE(w.Write());
  EXPECT_EQ(w.ds.WebPanels(0, 0).Lower.YieldStress, 235000);
  EXPECT_EQ(w.ds.WebPanels(0, 1).Lower.YieldStress, 235000);
  ReadInWebCond2(w.ds, 0, w.g.ptrs);
  EXPECT_EQ(w.g[4].text(WebColYield, 4), "235.0");
  EXPECT_EQ(w.g[4].text(WebColYield, 5), "235.0");
}

TEST(WebPanelsInput, TheCountBoxDecidesWhetherAnythingIsStored) {
  Window w(3);
  w.ds.WebDataReady[0] = 1;
  ScriptedUi ui;
  ASSERT_TRUE(w.g[0].enter(12, 4, "30", ui));
  const DataSet before = w.ds;
  EXPECT_FALSE(w.Write("abc"));
  EXPECT_FALSE(w.Write("40000"));
  EXPECT_TRUE(w.ds == before);

  EXPECT_TRUE(w.Write("0"));
  EXPECT_EQ(w.ds.WebPanelCount, 0);
  EXPECT_EQ(w.ds.WebDataReady[0], 0);
  // No panel is left under the count of 0: one raised again is a new one.
  EXPECT_EQ(w.ds.WebPanels.cols(), 1u);
  EXPECT_EQ(w.ds.WebPanels(0, 0).Upper.WebThick, 0.0);

  Window minus(3);
  SetWebPanelCount(minus.ds, -3, minus.g.ptrs);
  EXPECT_EQ(minus.ds.WebPanelCount, 0);
  EXPECT_EQ(minus.ds.WebPanels.cols(), 4u);
}

TEST(WebPanelsInput, LabelsMoveBetweenTheGridsOfASideOnTabChanges) {
  Window w(2);
  ScriptedUi ui;
  ASSERT_TRUE(w.g[1].enter(2, 4, "B-edit", ui));
  // Leaving tab 1 for tab 2.
  WriteLabels(w.ds, 0, 1, w.g.ptrs);
  ReadLabels(w.ds, 0, 2, w.g.ptrs);
  EXPECT_EQ(w.ds.WebPanels(0, 0).Upper.Label, "B-edit");
  EXPECT_EQ(w.g[2].text(2, 4), "B-edit");
  EXPECT_EQ(w.g[3].text(2, 4), "L0");
  EXPECT_EQ(w.ds.WebPanels(0, 0).Lower.Label, "L0");

  // Closed while tab 1 shows an edit: the A grid's label is stored.
  ASSERT_TRUE(w.g[1].enter(2, 5, "lost", ui));
  ASSERT_TRUE(w.Write());
  EXPECT_EQ(w.ds.WebPanels(0, 1).Upper.Label, "U1");

  // Other tabs do nothing in the procedures of the other side.
  ReadLabelInWebCond2(w.ds, 0, 4, w.g.ptrs);
  WriteLabelInWebCond3(w.ds, 0, 1, w.g.ptrs);
  EXPECT_EQ(w.ds.WebPanels(0, 1).Lower.Label, "L1");
}

TEST(WebPanelsInput, ACountIsCopiedToItsGroupInBothGrids) {
  struct Case {
    int tab;
    int col;
    const char* text;
    int expected;
  };
  for (const Case& k :
       {Case{0, 13, "1", 1}, Case{0, 15, "1.6", 2}, Case{3, 16, "1.6", 2}, Case{3, 14, "1", 1}}) {
    SCOPED_TRACE(std::to_string(k.tab) + ":" + std::to_string(k.col));
    Window w(4);
    w.ds.WebSameCountInGroup = 1;
    ScriptedUi ui;
    // Rows 4 to 6 are group 2; row 7 has no group.
    for (int tab : {0, 3}) w.g[tab].clear(Block(WebColGroup, 7));
    ASSERT_TRUE(w.g[k.tab].enter(k.col, 5, k.text, ui));
    EXPECT_TRUE(CopyCountToGroup(w.ds, w.g.ptrs, k.tab, k.col, 5));
    const int otherTab = k.tab == 0 ? 3 : 0;
    const int otherCol = k.tab == 0 ? k.col + 1 : k.col - 1;
    for (int row = 4; row <= 6; ++row) {
      EXPECT_EQ(w.g[k.tab].number(k.col, row), k.expected) << row;
      EXPECT_EQ(w.g[otherTab].number(otherCol, row), k.expected) << row;
    }
    EXPECT_EQ(w.g[k.tab].number(k.col, 7), 0);
    EXPECT_EQ(w.g[otherTab].number(otherCol, 7), 0);
  }
}

TEST(WebPanelsInput, TheGroupCopyNeedsItsSwitchACountColumnAndAGroup) {
  Window w(2);
  ScriptedUi ui;
  ASSERT_TRUE(w.g[0].enter(13, 4, "1", ui));
  EXPECT_FALSE(CopyCountToGroup(w.ds, w.g.ptrs, 0, 13, 4));  // switch off
  w.ds.WebSameCountInGroup = 1;
  EXPECT_FALSE(CopyCountToGroup(w.ds, w.g.ptrs, 0, 12, 4));  // not a count
  EXPECT_FALSE(CopyCountToGroup(w.ds, w.g.ptrs, 3, 13, 4));  // the bearing width
  w.g[0].clear(Block(WebColGroup, 4));
  EXPECT_FALSE(CopyCountToGroup(w.ds, w.g.ptrs, 0, 13, 4));  // no group
  EXPECT_EQ(w.g[0].number(13, 5), 0);
}

TEST(WebPanelsInput, TheRightWebIsOnlyForABoxWithUnequalWebs) {
  DataSet ds;
  for (auto [type, mode, on] : {std::tuple{2, 1, true}, {2, 0, false}, {1, 1, false}}) {
    ds.BridgeType = static_cast<Byte>(type);
    ds.WebHeightMode = static_cast<Byte>(mode);
    EXPECT_EQ(WebsApart(ds), on);
  }
}

TEST(WebPanelsInput, EachWebHasItsOwnRows) {
  Window w(1);
  w.ds.WebPanels(1, 0).Upper.Label = "right";
  w.ds.WebPanels(1, 0).Upper.WebHeight = 2.2;
  ReadInWebCond2(w.ds, 1, w.g.ptrs);
  EXPECT_EQ(w.g[0].text(2, 4), "right");
  EXPECT_EQ(w.g[0].text(11, 4), "2200.0");
  ScriptedUi ui;
  ASSERT_TRUE(w.g[0].enter(11, 4, "2300", ui));
  ASSERT_TRUE(WriteInWebCond2(w.ds, 1, "1", w.g.ptrs));
  EXPECT_EQ(w.ds.WebPanels(1, 0).Upper.WebHeight, 2.3);
  EXPECT_EQ(w.ds.WebPanels(0, 0).Upper.WebHeight, 1.25);
}

}  // namespace
}  // namespace girvane
