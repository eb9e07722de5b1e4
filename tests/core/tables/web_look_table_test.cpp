#include "tables/web_look_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runs_current.h"
#include "scripted_ui.h"
#include "tables/web_look_settings.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

std::size_t At(Long i) {
  return static_cast<std::size_t>(i);
}

// A checked table of n positions on both webs and both states: labels
// "U<i>"/"L<i>" (right web "RU<i>"), every position with no result until a
// test gives it one.
DataSet ListSet(Long n) {
  DataSet ds;
  ds.UnevenFactorR = 1.0;
  ds.WebPanelCount = n;
  ds.WebPanels = Array2<WebPanelRecord>(3, At(n) + 1);
  for (Long i = 0; i < n; ++i)
    for (std::size_t web = 0; web < 2; ++web) {
      WebPanelRecord& p = ds.WebPanels(web, At(i));
      p.Upper.Label = (web == 1 ? "RU" : "U") + std::to_string(i);
      p.Lower.Label = (web == 1 ? "RL" : "L") + std::to_string(i);
    }
  ds.WebResultSum = Array3<WebSumRecord>(2, 2, At(n));
  ds.WebResultDetail = Array3<WebDetailRecord>(2, 2, At(n));
  ds.WebResultGuide = Array3<WebGuideRecord>(2, 2, At(n));
  testing::MarkRunsCurrent(ds, 4);
  return ds;
}

// Gives a position computed sub-panels with these ratios on one side (the
// existing factor twice the ratio, the required 2, passing above 1).
void Upper(DataSet& ds, Long i, std::vector<double> ratios, Byte state = 0, Byte web = 0) {
  WebSumRecord& s = ds.WebResultSum(state, web, At(i));
  s.AnyComputed = 1;
  for (std::size_t k = 0; k < ratios.size(); ++k) {
    s.UpperComputed[k] = 1;
    s.UpperNu[k] = 2 * ratios[k];
    s.UpperNuReq[k] = 2;
    s.UpperRatio[k] = ratios[k];
    s.UpperOK[k] = ratios[k] > 1 ? 1 : 0;
  }
}

void Lower(DataSet& ds, Long i, std::vector<double> ratios, Byte state = 0, Byte web = 0) {
  WebSumRecord& s = ds.WebResultSum(state, web, At(i));
  s.AnyComputed = 1;
  for (std::size_t k = 0; k < ratios.size(); ++k) {
    s.LowerComputed[k] = 1;
    s.LowerNu[k] = 2 * ratios[k];
    s.LowerNuReq[k] = 2;
    s.LowerRatio[k] = ratios[k];
    s.LowerOK[k] = ratios[k] > 1 ? 1 : 0;
  }
}

Sheet Built(const DataSet& ds, Byte state = 0, Byte web = 0) {
  Sheet sheet;
  BuildWebLookTable(sheet, ds, state, web);
  return sheet;
}

std::vector<std::string> Row(const Sheet& s, int row, int from, int to) {
  std::vector<std::string> texts;
  for (int col = from; col <= to; ++col) texts.push_back(s.text(col, row));
  return texts;
}

using Texts = std::vector<std::string>;

TEST(WebLookTable, LayoutHeadingsWidthsAndFrozenHeadings) {
  DataSet ds = ListSet(2);
  const Sheet s = Built(ds);
  EXPECT_EQ(s.columnCount(), 17);
  EXPECT_EQ(s.rowCount(), 9);
  EXPECT_EQ(s.frozenRows(), 3);
  EXPECT_EQ(s.frozenColumns(), 1);
  EXPECT_EQ(s.fontName(), "ＭＳ Ｐゴシック");
  const double widths[] = {7.5, 4, 4, 6.5, 2, 6.5, 6.5, 3, 0.35, 7.5, 4, 4, 6.5, 2, 6.5, 6.5, 3};
  for (int col = 1; col <= 17; ++col) EXPECT_EQ(s.columnWidth(col), widths[col - 1]) << col;
  EXPECT_EQ(Row(s, 1, 4, 6), (Texts{"上", "", "側"}));
  EXPECT_EQ(Row(s, 1, 13, 15), (Texts{"下", "", "側"}));
  EXPECT_EQ(Row(s, 2, 1, 8), (Texts{"名称", "補剛", "ﾊﾟﾈﾙ", "安", "全", "率", "存/所", "判"}));
  EXPECT_EQ(Row(s, 3, 1, 8), (Texts{"", "材", "", "存在", "＞", "所要", "( >1:OK)", "定"}));
  // Outlines per entry in columns 1, 2, 10, 11; every data cell ruled in 3-8
  // and 12-17; nothing in column 9.
  EXPECT_EQ(s.borders(1, 4) & (BorderTop | BorderLeft | BorderRight),
            BorderTop | BorderLeft | BorderRight);
  EXPECT_EQ(s.borders(1, 5) & (BorderTop | BorderBottom), 0);
  EXPECT_EQ(s.borders(11, 6) & BorderBottom, BorderBottom);
  EXPECT_EQ(s.borders(5, 5), BorderAll);
  EXPECT_EQ(s.borders(14, 9), BorderAll);
  EXPECT_EQ(s.borders(9, 5), BorderNone);
  EXPECT_EQ(s.shownHAlign(1, 4), HAlign::Left);
  EXPECT_EQ(s.shownHAlign(4, 4), HAlign::Right);
  EXPECT_EQ(s.shownHAlign(5, 4), HAlign::Center);
}

TEST(WebLookTable, LowerHeadingsFollowTheMethodOfTheRun) {
  struct Case {
    Byte method;
    Texts row2, row3;
  };
  const Texts safety2{"安", "全", "率", "存/所"};
  const Texts safety3{"存在", "＞", "所要", "(>1:OK)"};
  for (const Case& c :
       {Case{0, safety2, safety3}, Case{1, safety2, safety3}, Case{2, safety2, safety3},
        Case{3, {"照", "", "査", "安全率"}, {"計算", "≦", "1", "(>1:OK)"}}}) {
    DataSet ds = ListSet(1);
    ds.WebCheckMethod[0] = c.method;
    // The condition edited since the check changes nothing.
    ds.LowerCheckMethod = c.method == 3 ? 0 : 3;
    const Sheet s = Built(ds);
    EXPECT_EQ(Row(s, 2, 13, 16), c.row2) << int(c.method);
    EXPECT_EQ(Row(s, 3, 13, 16), c.row3) << int(c.method);
    EXPECT_EQ(s.text(7, 3), "( >1:OK)");
  }
}

TEST(WebLookTable, AnEntryShowsStiffeningValuesSignsAndVerdicts) {
  DataSet ds = ListSet(2);
  Upper(ds, 1, {1.5, 0.8});
  Lower(ds, 1, {0.9});
  WebSumRecord& s1 = ds.WebResultSum(0, 0, 1);
  s1.UpperStiffText = "H1";
  s1.LowerStiffText = "H0";
  s1.VertStiffText = "V2";
  const Sheet s = Built(ds);
  EXPECT_EQ(s.text(1, 4), "U0");
  EXPECT_EQ(s.text(10, 4), "L0");
  EXPECT_EQ(s.text(2, 4), "");  // no result: labels only
  EXPECT_EQ(Row(s, 7, 1, 8), (Texts{"U1", "H1", "1", "3.000", ">", "2.000", "1.500", ""}));
  EXPECT_EQ(Row(s, 8, 3, 8), (Texts{"2", "1.600", "<", "2.000", "0.800", "NG"}));
  EXPECT_EQ(Row(s, 9, 3, 8), (Texts{"", "", "", "", "", ""}));
  EXPECT_EQ(Row(s, 7, 10, 17), (Texts{"L1", "H0", "1", "1.800", "<", "2.000", "0.900", "NG"}));
  EXPECT_EQ(s.text(11, 8), "V2");
  // NG rows red: upper 3-8, lower 11-17 (its stiffening column too).
  EXPECT_EQ(s.foreground(3, 8), RgbRed);
  EXPECT_EQ(s.foreground(8, 8), RgbRed);
  EXPECT_EQ(s.foreground(3, 7), RgbBlack);
  EXPECT_EQ(s.foreground(11, 7), RgbRed);
  EXPECT_EQ(s.foreground(10, 7), RgbBlack);
  EXPECT_EQ(s.foreground(2, 7), RgbBlack);
  EXPECT_TRUE(WebLookHoldsNg(s));
}

TEST(WebLookTable, TheFactorFormatAppliesToEveryNumber) {
  DataSet ds = ListSet(1);
  Upper(ds, 0, {1.23456});
  ds.TabWebLookFmtFactor = "0.0";
  const Sheet s = Built(ds);
  EXPECT_EQ(Row(s, 4, 4, 7), (Texts{"2.5", ">", "2.0", "1.2"}));
}

TEST(WebLookTable, HandbookSignTurnsRound) {
  DataSet ds = ListSet(1);
  Lower(ds, 0, {1.25, 0.5});
  for (Byte method : {0, 3}) {
    ds.WebCheckMethod[0] = method;
    const Sheet s = Built(ds);
    EXPECT_EQ(s.text(14, 4), method == 3 ? "<" : ">") << int(method);
    EXPECT_EQ(s.text(14, 5), method == 3 ? ">" : "<") << int(method);
    EXPECT_EQ(s.text(17, 5), "NG");
  }
}

TEST(WebLookTable, WorstOnlyTwelvePositionsGiveFourEntries) {
  DataSet ds = ListSet(12);
  ds.TabWebLookWorstOnly = 1;
  // Panel 0: C holds the smallest ratio in its second sub-panel.
  Upper(ds, 0, {2.0, 1.9});
  Upper(ds, 1, {1.8, 0.7});
  Upper(ds, 2, {0.9});
  // Panel 1: L and R tie; L wins. The lower part: R alone.
  Upper(ds, 3, {1.1});
  Upper(ds, 4, {1.2});
  Upper(ds, 5, {1.1});
  Lower(ds, 5, {3.0});
  // Panel 2: nothing computed. Panel 3: a smaller ratio past an uncomputed
  // sub-panel is not looked at.
  Upper(ds, 9, {1.5});
  WebSumRecord& r10 = ds.WebResultSum(0, 0, 10);
  r10.AnyComputed = 1;
  r10.UpperComputed = {1, 0, 1, 0, 0};
  r10.UpperRatio = {1.6, 0, 0.1, 0, 0};
  const Sheet s = Built(ds);
  EXPECT_EQ(s.rowCount(), 15);
  EXPECT_EQ(WebLookEntryCount(ds), 4);
  EXPECT_EQ(s.text(1, 4), "U1");
  EXPECT_EQ(s.text(7, 5), "0.700");
  EXPECT_EQ(s.text(1, 7), "U3");
  EXPECT_EQ(s.text(7, 7), "1.100");
  EXPECT_EQ(s.text(10, 7), "L5");
  EXPECT_EQ(s.text(16, 7), "3.000");
  EXPECT_EQ(s.text(1, 10), "U7");  // C's label, no values
  EXPECT_EQ(s.text(10, 10), "L7");
  EXPECT_EQ(s.text(4, 10), "");
  EXPECT_EQ(s.text(1, 13), "U9");
  EXPECT_EQ(s.text(7, 13), "1.500");
  EXPECT_EQ(s.text(7, 15), "");
}

TEST(WebLookTable, WorstOnlyWithALastPanelCutShort) {
  for (Long n : {10, 11}) {
    DataSet ds = ListSet(n);
    ds.TabWebLookWorstOnly = 1;
    const Sheet s = Built(ds);
    EXPECT_EQ(s.rowCount(), 15) << n;
    // Nothing computed: the panel's middle position, or its last one.
    EXPECT_EQ(s.text(1, 13), n == 10 ? "U9" : "U10") << n;
  }
}

TEST(WebLookTable, MarksOnlyAfterReinforcementWhereStiffeningChanged) {
  DataSet ds = ListSet(2);
  ds.CalcDone[5] = 1;
  for (Byte state : {0, 1})
    for (Long i : {0, 1}) {
      Upper(ds, i, {1.5}, state);
      Lower(ds, i, {1.5}, state);
      ds.WebResultSum(state, 0, At(i)).UpperStiffText = "H0";
      ds.WebResultSum(state, 0, At(i)).LowerStiffText = "H1";
    }
  ds.WebResultSum(1, 0, 0).UpperStiffText = "H1";
  ds.WebResultSum(1, 0, 1).VertStiffText = "V2";
  const Sheet before = Built(ds, 0);
  EXPECT_EQ(before.text(1, 5), "");
  const Sheet after = Built(ds, 1);
  EXPECT_EQ(Row(after, 5, 1, 1), Texts{"変更有り"});
  EXPECT_EQ(after.text(1, 6), "(前:H0)");
  EXPECT_EQ(after.text(10, 5), "");
  EXPECT_EQ(after.text(1, 8), "");
  EXPECT_EQ(after.text(10, 8), "変更有り");
  EXPECT_EQ(after.text(10, 9), "(前:H1)");
  ds.TabWebLookChangedText = "chg";
  ds.TabWebLookMarkChanged = 0;
  EXPECT_EQ(Built(ds, 1).text(1, 5), "");
  // The design reaction stands over the previous stiffening; the mark stays.
  ds.TabWebLookMarkChanged = 1;
  ds.TabWebLookShowReaction = 1;
  ds.WebCheckConditions[1].UnevenFactorR = 1.2;  // the factor of the check shown
  ds.UnevenFactorR = 2.0;                         // edited since
  ds.WebPanels(0, 1).Lower.Reaction = 500;
  const Sheet reaction = Built(ds, 1);
  EXPECT_EQ(reaction.text(10, 8), "chg");
  EXPECT_EQ(reaction.text(10, 9), "600.0");
  EXPECT_EQ(reaction.text(10, 6), "0.0");
}

TEST(WebLookTable, StateWithoutResultsShowsLabelsOnlyAndOtherCountsTheStaleSheet) {
  DataSet ds = ListSet(2);
  Upper(ds, 0, {0.5}, 1);
  ds.WebResultSum(1, 0, 0).UpperStiffText = "H2";
  const Sheet none = Built(ds, 1);
  EXPECT_EQ(none.rowCount(), 9);
  EXPECT_EQ(none.text(1, 4), "U0");
  EXPECT_EQ(none.text(2, 4), "");
  EXPECT_EQ(none.text(8, 4), "");
  EXPECT_EQ(none.text(1, 5), "");
  // The right web of the same table.
  EXPECT_EQ(Built(ds, 0, 1).text(10, 7), "RL1");

  ds.WebPanelCount = 3;
  const Sheet stale = Built(ds, 0);
  EXPECT_EQ(stale.columnCount(), 1);
  EXPECT_EQ(stale.text(1, 1), "入力データが変更されています。前の計算からやり直して下さい！");
}

TEST(WebLookTable, NoPositionsLeaveTheHeadingsOnly) {
  DataSet ds = ListSet(1);
  ds.WebPanelCount = 0;
  ds.WebCheckCounts[0].WebPanelCount = 0;
  ds.CalcDone[4] = 0;
  const Sheet s = Built(ds);
  EXPECT_EQ(s.rowCount(), 3);
  EXPECT_EQ(s.text(2, 2), "補剛");
}

// NG cells at (row, col) over three entries (rows 4 to 12).
Sheet NgSheet(std::initializer_list<CellPos> cells) {
  Sheet s(17, 12);
  for (const CellPos& c : cells) s.setText(c.col, c.row, "NG");
  return s;
}

TEST(WebLookTable, JumpSequenceFromEachStartingColumn) {
  const Sheet s = NgSheet({{8, 5}, {17, 5}, {17, 7}, {8, 10}});
  struct Case {
    CellPos from;
    CellPos to;
  };
  for (const Case& c : {
           Case{{3, 5}, {8, 5}},    // left of column 8: column 8 of the same row first
           Case{{8, 5}, {17, 5}},   // from column 8: column 17 of the same row
           Case{{17, 5}, {17, 7}},  // from column 17: the next row
           Case{{17, 7}, {8, 10}},
           Case{{8, 10}, {17, 5}},  // past the last row: again from row 4, 17 first
           Case{{16, 5}, {8, 5}},   // column 16 tests column 8 first
           Case{{12, 7}, {17, 7}},
           Case{{10, 10}, {17, 5}},  // column 8 of the start row does not count
           Case{{1, 1}, {8, 5}},
       })
    EXPECT_EQ(NextWebLookNg(s, c.from), c.to) << c.from.col << "," << c.from.row;
}

TEST(WebLookTable, JumpStopsAfterTheSecondPassAndWithoutNgTellsTheUser) {
  ScriptedUi ui;
  // The only NG is column 8 of the start row, which does not count there.
  EXPECT_FALSE(NextWebLookNg(NgSheet({{8, 6}}), CellPos{8, 6}));
  EXPECT_EQ(NextWebLookNg(NgSheet({{8, 6}}), (CellPos{3, 6})), (CellPos{8, 6}));
  const Sheet none = NgSheet({});
  EXPECT_FALSE(JumpToNextWebLookNg(none, CellPos{3, 4}, ui));
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "NGはありません");
  EXPECT_EQ(ui.boxes()[0].title, "確認");
  EXPECT_EQ(ui.boxes()[0].icon, Icon::Information);
}

TEST(WebLookTable, PrintHeaders) {
  EXPECT_EQ(WebLookPrintHeader(0, 0), "/l腹板座屈照査一覧(腹板左)/n");
  EXPECT_EQ(WebLookPrintHeader(1, 1), "/l腹板座屈照査一覧(腹板右)（補強後）/n");
}

TEST(WebLookSettings, FormatsCheckedMarkTextAsTypedOptionsTaken) {
  DataSet ds;
  WebLookSettings s = ReadTabWebLookSet(ds);
  EXPECT_EQ(s, (WebLookSettings{"0.000", "0.00", "0.0", false, true, "変更有り", false}));
  s = {"0.0", "#,##0.000", "bad\"", true, false, "  x\"", true};
  WriteTabWebLookSet(ds, s);
  EXPECT_EQ(ds.TabWebLookFmtFactor, "0.0");
  EXPECT_EQ(ds.TabWebLookFmtStress, "#,##0.000");
  EXPECT_EQ(ds.TabWebLookFmtFigStress, "0.0");  // refused: the old one stays
  EXPECT_EQ(ds.TabWebLookWorstOnly, 1);
  EXPECT_EQ(ds.TabWebLookMarkChanged, 0);
  EXPECT_EQ(ds.TabWebLookChangedText, "  x\"");
  EXPECT_EQ(ds.TabWebLookShowReaction, 1);
}

}  // namespace
}  // namespace girvane
