// The box-girder section window's core: the main grid, the rib grids with
// their count boxes, mirroring, divisions, the store and the state frame.
#include "app/input/box_girder_input.h"

#include <gtest/gtest.h>

#include "app/input/section_grid.h"
#include "model/derive_sections.h"
#include "model/init.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::ScriptedUi;

// A nose section S1 and the main-girder sections S2 and S3; 20 members.
DataSet Box(double heightMode = 0.0, Byte webHeights = 0) {
  // Twenty members take 21 records and three sections take 4, the extra record as in the other
  // tables.
  DataSet ds;
  InitNewFile(ds);
  ds.BridgeType = 2;
  ds.GirderHeightMode = heightMode;
  ds.WebHeightMode = webHeights;
  ds.MemberCount = 20;
  ds.Members.assign(21, MemberRecord{});
  ds.SectionCount = 3;
  ds.Sections.assign(4, SectionRecord{});
  const Byte kinds[] = {0, 2, 2};
  for (std::size_t i = 0; i < 3; ++i) {
    ds.Sections[i].Name = "S" + std::to_string(i + 1);
    ds.Sections[i].Kind = kinds[i];
  }
  // Sizes the check data for the sections just set. The tests index it by state, then by side: the
  // L and R rows of section 1 are sides 2 and 3.
  SizeSectCheckData(ds);
  return ds;
}

// The window's grids over sheets of its own.
struct Window {
  // The main grid is laid out first; then the rib grids are reset for the shown state, and
  // ReadInSectBG fills all the grids and the count boxes.
  explicit Window(DataSet start, int state = 0) : ds(std::move(start)), shown(state) {
    SetSpreadInSectBG(ds, main);
    ResetSpreadInSectBGRib(ds, grids, shown);
    ReadInSectBG(ds, grids, counts, shown);
  }
  // An entry is followed by the handler the window runs for that sheet: main cells go to
  // BGMainCellChanged, transverse rib cells to BGDivisionsChanged. Longitudinal rib cells get no
  // handler.
  void Type(Sheet& sheet, int col, int row, const char* text) {
    ScriptedUi ui;
    sheet.enter(col, row, text, ui);
    if (&sheet == &main) BGMainCellChanged(ds, main, col, row);
    if (&sheet == &tribs[0] || &sheet == &tribs[1]) BGDivisionsChanged(sheet, col, row);
  }
  // The count box text is set first and then the grid and the stored table are resized, as a
  // changed count box would do.
  void Count(bool longitudinal, int flange, int count) {
    const auto f = static_cast<std::size_t>(flange);
    (longitudinal ? counts.lribs : counts.tribs)[f] = std::to_string(count);
    if (longitudinal)
      SetLRibCount(ds, lribs[f], flange, shown, count);
    else
      SetTRibCount(ds, tribs[f], flange, shown, count);
  }
  bool Close() { return WriteInSectBG(ds, grids, counts, shown); }

  DataSet ds;
  int shown;
  Sheet main;
  std::array<Sheet, 2> lribs, tribs;
  // grids points at this object's own sheets, so a Window must not be copied or moved; a copy
  // would keep pointers into the original.
  BoxGirderGrids grids{&main, {&lribs[0], &lribs[1]}, {&tribs[0], &tribs[1]}};
  BoxGirderCounts counts;
};

TEST(BoxGirderInput, MainGridLayout) {
  for (Byte webHeights : {0, 1}) {
    Window w(Box(1.0, webHeights));
    const Sheet& s = w.main;
    EXPECT_EQ(s.rowCount(), 9);
    EXPECT_EQ(s.columnCount(), BGColumnCount);
    EXPECT_EQ(s.text(BGColBfur, 1), "U-Flg");
    // The right web height column shows only when web heights differ (WebHeightMode 1).
    EXPECT_EQ(s.columnHidden(BGColHwr), webHeights == 0);
    for (int col = BGColMrMax; col <= BGColRrMax; ++col) EXPECT_TRUE(s.columnHidden(col));
    EXPECT_TRUE(s.rowHidden(4));
    EXPECT_EQ(s.text(SectColPosition, 7), "R");
    EXPECT_EQ(s.background(BGColGradeUpper, 6), BGCyan);
    EXPECT_EQ(s.background(BGColBful, 7), BGYellow);
    EXPECT_EQ(s.background(BGColMrMax, 6), BGGrey);
    EXPECT_EQ(s.background(BGColTrl, 4), BGGrey);
    EXPECT_EQ(s.background(BGColMrMax, 4), BGMaxColour);
    EXPECT_EQ(s.background(BGColMrMax + 1, 5), BGMinColour);
    EXPECT_EQ(s.format(BGColHwl, 6).decimals, 1);
    EXPECT_EQ(s.format(BGColRrMax, 6).min, 0);
    EXPECT_EQ(w.lribs[0].text(LRibColEndNode, 1), "終格点");
    EXPECT_EQ(w.tribs[1].text(TRibColSpacing1 + 1, 1), "[m]");
    EXPECT_EQ(w.tribs[1].text(TRibColSpacing1 + 8, 2), "9");
  }
  Window constant(Box(0.0));
  // With a constant height the R row is hidden and its position label left empty.
  EXPECT_TRUE(constant.main.rowHidden(7));
  EXPECT_EQ(constant.main.text(SectColPosition, 6), "");
}

TEST(BoxGirderInput, MainRowsStoredWithTheirBounds) {
  Window w(Box(1.0, 1));
  const int l = SectRowL(1), r = SectRowR(1);
  SectCheckRecord& L = w.ds.SectCheckData(0, 2);
  SectCheckRecord& R = w.ds.SectCheckData(0, 3);
  L.Efu = R.Efu = 0.3;
  w.main.setNumber(BGColEfu, l, 300);
  w.main.setNumber(BGColEfu, r, 300);
  w.Type(w.main, BGColTfu, l, "6");
  w.Type(w.main, BGColTfu, r, "6");
  w.main.clear(Block(BGColEfu, l));
  w.main.clear(Block(BGColEfu, r));
  // Millimetres entered store as metres: 1800 gives 1.8.
  w.Type(w.main, BGColHwl, l, "1800");
  w.Type(w.main, BGColHwr, l, "1500");
  w.Type(w.main, BGColHwl, r, "1800");
  w.Type(w.main, BGColHwr, r, "1500");
  w.main.setNumber(BGColGradeUpper, l, 0);
  // Grades of 0 and 9 both store as 1, while an empty web grade stores 0.
  w.main.setNumber(BGColGradeLower, l, 9);
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(L.Tfu, 0.009);
  EXPECT_EQ(R.Tfu, 0.006);
  EXPECT_EQ(L.Efu, 0.0);
  EXPECT_EQ(R.Efu, 0.3);
  EXPECT_EQ(L.Hwl, 1.8);
  EXPECT_EQ(L.Hwr, 1.5);
  EXPECT_EQ(R.Hwl, 1.8);
  EXPECT_EQ(R.Hwr, 1.5);
  EXPECT_EQ(L.GradeUpper, 1);
  EXPECT_EQ(L.GradeLower, 1);
  EXPECT_EQ(L.GradeWeb, 0);    // left empty
  EXPECT_EQ(R.GradeUpper, 1);  // the R end takes the L grades

  // Equal web heights: Hwr follows Hwl in both rows.
  w.ds.WebHeightMode = 0;
  ASSERT_TRUE(w.Close());
  // With equal web heights the store copies Hwl into Hwr, whatever the right column held.
  EXPECT_EQ(L.Hwr, 1.8);
  EXPECT_EQ(R.Hwr, 1.8);
}

// An emptied effective width means the whole width (0); a pasted text the
// cell cannot read is no empty cell and leaves the width as it was.
TEST(BoxGirderInput, APastedEffectiveWidthThatIsNoNumberKeepsTheWidth) {
  for (int col : {BGColEfu, BGColEfl}) {
    for (bool emptied : {false, true}) {
      SCOPED_TRACE(std::to_string(col) + (emptied ? " emptied" : " pasted text"));
      Window w(Box(1.0, 1));
      const int l = SectRowL(1);
      SectCheckRecord& L = w.ds.SectCheckData(0, 2);
      L.Efu = L.Efl = 0.3;
      w.main.setNumber(col, l, 300);
      ScriptedUi ui;
      if (emptied)
        w.main.clear(Block(col, l));
      else
        w.main.paste(Block(col, l), "３００ｍｍ", ui);
      ASSERT_TRUE(w.Close());
      EXPECT_EQ(col == BGColEfu ? L.Efu : L.Efl, emptied ? 0.0 : 0.3);
    }
  }
}

TEST(BoxGirderInput, ConstantHeightCopiesTheLEndWithTheNoseResistances) {
  DataSet ds = Box(0.0);
  ds.SectCheckData(0, 0).MrMax = 5000;
  ds.SectCheckData(0, 0).MrMin = -4000;
  ds.SectCheckData(0, 1).MrMax = 7;
  ds.SectCheckData(0, 3).Bfu = 9;  // whatever the hidden R row held
  Window w(ds);
  w.Type(w.main, BGColBfu, SectRowL(1), "1200");
  ASSERT_TRUE(w.Close());
  // The close copies side 0's resistances over side 1's 7, and the whole L row over the hidden R
  // row, its stray Bfu included.
  EXPECT_EQ(w.ds.SectCheckData(0, 1).MrMax, 5000);
  EXPECT_EQ(w.ds.SectCheckData(0, 1).MrMin, -4000);
  EXPECT_EQ(w.ds.SectCheckData(0, 3), w.ds.SectCheckData(0, 2));
  EXPECT_EQ(w.ds.SectCheckData(0, 3).Bfu, 1.2);
}

TEST(BoxGirderInput, MirroringFollowsWebHeightsAndSpacing) {
  struct Case {
    Byte heights, spacing;
    int col;
    const char* text;
    int partner;
    const char* partnerShown;
  };
  // Traced: with equal heights an upper or lower flange width mirrors to its partner (600 to 600,
  // 80 to 80). With unequal heights the partner keeps its 250 (0.25 m). Bfu copies to Bfl only
  // with WebSpacingMode 0. An emptied cell mirrors nothing.
  const Case cases[] = {
      {0, 0, BGColBful, "600", BGColBfur, "600"}, {0, 0, BGColBflr, "80", BGColBfll, "80"},
      {1, 0, BGColBful, "600", BGColBfur, "250"}, {0, 0, BGColBfu, "1200", BGColBfl, "1200"},
      {0, 1, BGColBfl, "1100", BGColBfu, "1000"}, {0, 0, BGColBful, "", BGColBfur, "250"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.col) + k.text);
    DataSet ds = Box(0.0, k.heights);
    ds.WebSpacingMode = k.spacing;
    for (auto f : {&SectCheckRecord::Bful, &SectCheckRecord::Bfur, &SectCheckRecord::Bfll,
                   &SectCheckRecord::Bflr})
      ds.SectCheckData(0, 2).*f = 0.25;
    ds.SectCheckData(0, 2).Bfu = ds.SectCheckData(0, 2).Bfl = 1.0;
    Window w(ds);
    if (*k.text)
      w.Type(w.main, k.col, SectRowL(1), k.text);
    else
      w.main.clear(Block(k.col, SectRowL(1)));
    // Runs the handler for the cleared case too, which Type does not reach.
    BGMainCellChanged(w.ds, w.main, k.col, SectRowL(1));
    EXPECT_EQ(w.main.text(k.partner, SectRowL(1)), k.partnerShown);
  }
}

TEST(BoxGirderInput, LongitudinalRunsWithTheirDefaultsAndLimits) {
  Window w(Box());
  w.Count(true, 0, 3);
  w.Type(w.lribs[0], LRibColEndNode, LRibRow(0), "99");
  w.Type(w.lribs[0], LRibColEndPanel, LRibRow(0), "2");
  w.Type(w.lribs[0], LRibColRibCount, LRibRow(0), "4");
  w.Type(w.lribs[0], LRibColEndNode, LRibRow(2), "7");
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.LRibCountUpper[0], 3);
  EXPECT_EQ(w.ds.LRibMaxUpper, 3);
  const LRibRecord& first = w.ds.LRibsUpper(0, 0);
  // An end node of 99 stores 21, one past the 20 members.
  EXPECT_EQ(first.EndNode, 21);
  EXPECT_EQ(first.EndPanel, 2);
  EXPECT_EQ(first.RibCount, 4);
  const LRibRecord& empty = w.ds.LRibsUpper(0, 1);
  // A row left untouched stores end node 1, panel 0 and one rib.
  EXPECT_EQ(empty.EndNode, 1);
  EXPECT_EQ(empty.EndPanel, 0);
  EXPECT_EQ(empty.RibCount, 1);
  EXPECT_EQ(w.ds.LRibsUpper(0, 2).EndNode, 7);
}

TEST(BoxGirderInput, CountBoxesGrowTheGridNeverShrinkItAndKeepCountAndBoundTogether) {
  Window w(Box());
  w.Count(true, 1, -3);
  EXPECT_EQ(w.ds.LRibCountLower[0], 0);
  // A negative count gives 0, and the grid keeps its single data row with an empty number.
  EXPECT_EQ(w.lribs[1].rowCount(), 2);
  EXPECT_EQ(w.lribs[1].text(LRibColNo, 2), "");
  w.Count(true, 1, 5);
  EXPECT_EQ(w.lribs[1].rowCount(), 6);
  EXPECT_EQ(w.lribs[1].text(LRibColNo, 6), "5");
  EXPECT_EQ(w.ds.LRibMaxLower, 5);
  // The stored table has one column more than the largest count, so five ribs give six.
  EXPECT_EQ(w.ds.LRibsLower.cols(), 6u);
  w.Count(true, 1, 2);
  // A smaller count shrinks the stored table but leaves the extra grid rows in place.
  EXPECT_EQ(w.lribs[1].rowCount(), 6);
  EXPECT_EQ(w.ds.LRibMaxLower, 2);
  EXPECT_EQ(w.ds.LRibsLower.cols(), 3u);

  // The store reads the box as a count box does: no number or too large
  // changes nothing, a negative number gives 0.
  w.counts.lribs[1] = "abc";
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.LRibCountLower[0], 2);
  w.counts.lribs[1] = "40000";
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.LRibCountLower[0], 2);
  w.counts.lribs[1] = "-4";
  ASSERT_TRUE(w.Close());
  EXPECT_EQ(w.ds.LRibCountLower[0], 0);
  EXPECT_EQ(w.ds.LRibMaxLower, 0);

  w.Count(false, 0, 4);
  // Transverse grids carry two heading rows, so four registrations need six rows.
  EXPECT_EQ(w.tribs[0].rowCount(), 6);
  EXPECT_EQ(w.ds.TRibMaxUpper, 4);
}

TEST(BoxGirderInput, TransverseRegistrationsStoredInMillimetresAndMetres) {
  Window w(Box());
  w.Count(false, 0, 2);
  const int row = TRibRow(0);
  w.Type(w.tribs[0], TRibColEndMember, row, "4");
  w.Type(w.tribs[0], TRibColDivisions, row, "0");
  // 0 divisions shows 1 at once, and one division greys the web height and the first spacing.
  EXPECT_EQ(w.tribs[0].text(TRibColDivisions, row), "1");
  EXPECT_EQ(w.tribs[0].background(TRibColHw, row), RibLightGrey);
  EXPECT_EQ(w.tribs[0].background(TRibColSpacing1, row), RibLightGrey);
  w.Type(w.tribs[0], TRibColHw, row, "300");
  w.Type(w.tribs[0], TRibColSpacing1, row, "1.23456");
  w.Type(w.tribs[0], TRibColSpacing1 + 1, row, "2");  // beyond the divisions
  ASSERT_TRUE(w.Close());
  const TRibRecord& reg = w.ds.TRibsUpper(0, 0);
  EXPECT_EQ(reg.EndMember, 4);
  EXPECT_EQ(reg.Divisions, 1);
  // The rib web height is stored as entered, 300, without turning it into metres.
  EXPECT_EQ(reg.Hw, 300);
  EXPECT_EQ(reg.Tw, 0);
  // Spacings keep four decimals, and a spacing beyond the divisions stores 0.
  EXPECT_EQ(reg.Spacings[0], 1.2346);
  EXPECT_EQ(reg.Spacings[1], 0);
  const TRibRecord& empty = w.ds.TRibsUpper(0, 1);
  EXPECT_EQ(empty.EndMember, 1);
  EXPECT_EQ(empty.Divisions, 1);

  w.Type(w.tribs[0], TRibColDivisions, row, "3");
  EXPECT_EQ(w.tribs[0].background(TRibColHw, row), RgbWhite);
  EXPECT_EQ(w.tribs[0].background(TRibColSpacing1 + 1, row), RgbWhite);
  // With 3 divisions the first two spacing columns are open and the third and the last column stay
  // grey.
  EXPECT_EQ(w.tribs[0].background(TRibColSpacing1 + 2, row), RibLightGrey);
  EXPECT_EQ(w.tribs[0].background(TRibColumnCount, row), RibLightGrey);
}

TEST(BoxGirderInput, SpacingsShowWhereAnyIsGiven) {
  struct Case {
    std::array<Double, 3> spacings;
    Long divisions;
    const char* shown[3];
  };
  const Case cases[] = {
      {{1.2, 1.2, 1.5}, 3, {"1.2000", "1.2000", "1.5000"}},
      // Equal spacings and a single division's spacing show as given: shown
      // empty, the close would store them as 0, an equal division.
      {{1.2, 1.2, 1.2}, 3, {"1.2000", "1.2000", "1.2000"}},
      {{3, 0, 0}, 1, {"3.0000", "", ""}},
      {{0, 0, 0}, 3, {"", "", ""}},
      {{0, 2.5, 0}, 3, {"", "2.5000", ""}},
      {{1.2, 1.5, 0}, 12, {"1.2000", "1.5000", ""}},  // shown as 9 divisions
  };
  for (const Case& k : cases) {
    DataSet ds = Box();
    ds.TRibCountLower = {1, 0, 0};
    ds.TRibMaxLower = 1;
    // Three states, each with TRibMaxLower + 1 records.
    ds.TRibsLower.resize(3, 2);
    TRibRecord& reg = ds.TRibsLower(0, 0);
    reg.Divisions = k.divisions;
    reg.Spacings = {k.spacings[0], k.spacings[1], k.spacings[2]};
    Window w(ds);
    const int row = TRibRow(0);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(w.tribs[1].text(TRibColSpacing1 + j, row), k.shown[j]);
    const int n = static_cast<int>(std::min<Long>(k.divisions, 9));
    // Divisions above 9 show as 9, the number of spacing columns.
    EXPECT_EQ(w.tribs[1].text(TRibColDivisions, row), std::to_string(n));
    EXPECT_EQ(w.tribs[1].background(n + 7, row), RibLightGrey);
    EXPECT_EQ(w.counts.tribs[1], "1");
    EXPECT_EQ(w.counts.tribs[0], "0");
  }
}

TEST(BoxGirderInput, StateSwitchAndFetchTakeMainGridCountsAndRuns) {
  Window w(Box());
  w.Type(w.main, BGColBfu, SectRowL(1), "1200");
  w.Count(true, 0, 2);
  w.Type(w.lribs[0], LRibColEndNode, LRibRow(1), "6");
  AppState app;
  // Switching stores the shown grids into state 0 first, then shows state 1, which is empty.
  SectBGStateChosen(w.ds, app, w.grids, w.counts, w.shown, 1);
  EXPECT_EQ(app.SectState, 1);
  EXPECT_EQ(w.ds.SectCheckData(0, 2).Bfu, 1.2);
  EXPECT_EQ(w.ds.LRibsUpper(0, 1).EndNode, 6);
  EXPECT_EQ(w.shown, 1);
  EXPECT_EQ(w.counts.lribs[0], "0");
  EXPECT_EQ(w.lribs[0].rowCount(), 2);
  EXPECT_EQ(w.main.text(BGColBfu, SectRowL(1)), "");

  ScriptedUi ui;
  ui.answers.push_back(Answer::No);
  // A No leaves the shown state as it is; a Yes copies state 0's grids and counts into it.
  EXPECT_FALSE(SectBGFetchBefore(w.ds, w.grids, w.counts, w.shown, ui));
  EXPECT_EQ(w.counts.lribs[0], "0");
  ui.answers.push_back(Answer::Yes);
  EXPECT_TRUE(SectBGFetchBefore(w.ds, w.grids, w.counts, w.shown, ui));
  EXPECT_EQ(ui.events.back().text, "補強なしのデータを取得しますか？");
  EXPECT_EQ(w.counts.lribs[0], "2");
  ASSERT_TRUE(w.Close());
  // The close stores into the shown state 1, so it now equals state 0.
  EXPECT_EQ(w.ds.SectCheckData(1, 2), w.ds.SectCheckData(0, 2));
  EXPECT_EQ(w.ds.LRibCountUpper[1], 2);
  EXPECT_EQ(w.ds.LRibsUpper(1, 1), w.ds.LRibsUpper(0, 1));
}

TEST(BoxGirderInput, OpeningAndClosingKeepsTheDataSet) {
  for (double mode : {0.0, 1.0}) {
    DataSet ds = Box(mode, 1);
    for (std::size_t side = 2; side < 6; ++side) {
      SectCheckRecord& r = ds.SectCheckData(0, side);
      r.GradeUpper = r.GradeLower = r.GradeWeb = 2;
      r.Bful = 0.2512;
      r.Bfu = 1.2;
      r.Efu = 0.35;
      r.Tfu = 0.0225;
      // Values finer than the grid shows, such as 1.5004 and 0.2512, must still come back exactly
      // when nothing is typed.
      r.Hwl = 1.5004;
      r.Hwr = 1.45;
      r.Tw = 0.0115;
      r.Hru = 0.2;
      r.Tru = 0.013;
    }
    // With a constant height the R row must equal the L row, or the close's copy would change the
    // data.
    if (mode == 0.0) ds.SectCheckData(0, 3) = ds.SectCheckData(0, 2);
    ds.LRibCountUpper = {2, 0, 0};
    ds.LRibMaxUpper = 2;
    ds.LRibsUpper.resize(3, 3);
    ds.LRibsUpper(0, 0) = {2, 1, 0, 5, 1, 0, 17.5, 3};
    ds.LRibsUpper(0, 1) = {5, 1, 0, 9, 0, 0, 20, 4};
    ds.TRibCountUpper = {1, 0, 0};
    ds.TRibMaxUpper = 1;
    ds.TRibsUpper.resize(3, 2);
    ds.TRibsUpper(0, 0) = {0, 4, 3, {1.23456, 2, 2.5}, 300, 12, 150, 16, 0, 0};
    const DataSet before = ds;
    Window w(ds);
    ASSERT_TRUE(w.Close());
    EXPECT_TRUE(w.ds == before) << mode;
  }
}

}  // namespace
}  // namespace girvane
