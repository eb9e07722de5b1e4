/*
 * Tests MakeWebPanelData, which builds the web panel table from a girder whose section check is
 * done. The table has three rows (L, C, R) per stiffener panel, and each row holds an upper and a
 * lower part for each web. Each test builds its project with CheckedPanelGirder, edits the inputs
 * or section results that matter, and reads rows back through Row. Generated runs one successful
 * generation on a copy. The refusal tests call MakeWebPanelData directly and compare the project
 * with the copy taken before the call.
 */
#include "web/web_panel_table.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/section/section_fixture.h"
#include "core/web/web_fixture.h"
#include "scripted_ui.h"

namespace girvane {
namespace {

using testing::CheckedPanelGirder;
using testing::PanelResult;
using testing::ScriptedUi;

// These are the indices of the five load cases, as PanelResult and MaxForcePanel(...).Cases take
// them. Only kMmin and kRmax compete for the lower side.
constexpr int kMmax = 0, kMmin = 1, kSmax = 2, kSmin = 3, kRmax = 4;

// Web 0 is the left web and web 1 the right; the casts only adapt the tests' int indices to the
// table's size_t ones.
const WebPanelRecord& Row(const DataSet& ds, int web, int row) {
  return ds.WebPanels(static_cast<std::size_t>(web), static_cast<std::size_t>(row));
}

// The project is taken by value, so a test can keep its own DataSet and generate from it more than
// once. A successful generation shows nothing, hence no UI events. EXPECT rather than ASSERT still
// returns the copy, so the checks that follow still report.
DataSet Generated(DataSet ds) {
  ScriptedUi ui;
  EXPECT_TRUE(MakeWebPanelData(ds, ui));
  EXPECT_TRUE(ui.events.empty());
  return ds;
}

// Three panels (4 m and 6 m on the first member, 10 m on the second) give 3 × 3 = 9 rows,
// replacing the stale count of 5. Each panel forms one group. MemberNo and PanelNo count from 0
// while the labels show 4(..) and 5(..) with panels from 1: row 6 is label 5(1)-L, member 1, panel
// 0.
TEST(WebPanelTable, NineRowsFollowTheGirder) {
  DataSet ds = CheckedPanelGirder({{4, 6}, {10}});
  ds.WebPanelCount = 5;
  ds.WebSameCountInGroup = 0;
  ds = Generated(ds);
  ASSERT_EQ(ds.WebPanelCount, 9);
  EXPECT_EQ(ds.WebPanels.cols(), 10u);
  EXPECT_EQ(ds.WebGroupMax, 3);
  EXPECT_EQ(ds.WebSameCountInGroup, 1);
  const char* labels[] = {"4(1)-L", "4(1)-C", "4(1)-R", "4(2)-L", "4(2)-C",
                          "4(2)-R", "5(1)-L", "5(1)-C", "5(1)-R"};
  const int groups[] = {1, 1, 1, 2, 2, 2, 3, 3, 3};
  const int members[] = {0, 0, 0, 0, 0, 0, 1, 1, 1};
  const int panels[] = {0, 0, 0, 1, 1, 1, 0, 0, 0};
  const double widths[] = {4, 4, 4, 6, 6, 6, 10, 10, 10};
  for (int i = 0; i < 9; ++i) {
    for (const WebPanelPartRecord* h : {&Row(ds, 0, i).Upper, &Row(ds, 0, i).Lower}) {
      EXPECT_EQ(h->Label, labels[i]) << i;
      EXPECT_EQ(h->Group, groups[i]) << i;
      EXPECT_EQ(h->MemberNo, members[i]) << i;
      EXPECT_EQ(h->PanelNo, panels[i]) << i;
      EXPECT_EQ(h->PanelWidth, widths[i]) << i;
    }
    EXPECT_TRUE(Row(ds, 1, i) == WebPanelRecord{}) << "web 1 stays empty, row " << i;
  }
}

// A box girder (type 2) with four 5 m panels has 12 rows per web. With WebHeightMode 1 the right
// web's groups follow the left web's four: row 7 is group 5 + 7/3 = 7, and GroupMax is 8.
// WebSameStiffening instead shares the left web's groups: row 7 is group 3, and GroupMax is 4.
// With mode 0 the right rows stay empty.
TEST(WebPanelTable, RightWebGroupsOfABoxGirder) {
  struct Case {
    Byte heightMode, same;
    Long firstRightGroup, groupMax;
  };
  for (const Case& c : {Case{1, 0, 5, 8}, Case{1, 1, 1, 4}, Case{0, 0, 0, 4}}) {
    SCOPED_TRACE(::testing::Message() << int(c.heightMode) << "/" << int(c.same));
    DataSet ds = CheckedPanelGirder({{5, 5}, {5, 5}}, 2);
    ds.WebHeightMode = c.heightMode;
    ds.WebSameStiffening = c.same;
    ds = Generated(ds);
    ASSERT_EQ(ds.WebPanelCount, 12);
    EXPECT_EQ(ds.WebGroupMax, c.groupMax);
    for (int i = 0; i < 12; ++i) {
      const WebPanelRecord& right = Row(ds, 1, i);
      if (c.heightMode == 0) {
        EXPECT_TRUE(right == WebPanelRecord{});
        continue;
      }
      EXPECT_EQ(right.Upper.Group, c.firstRightGroup + i / 3);
      EXPECT_EQ(right.Lower.Group, c.firstRightGroup + i / 3);
      EXPECT_EQ(right.Upper.Label, Row(ds, 0, i).Upper.Label);
      // The right web's own height.
      EXPECT_EQ(right.Upper.WebHeight, 2.2);
      EXPECT_EQ(right.Lower.WebHeight, 2.2);
      EXPECT_EQ(Row(ds, 0, i).Upper.WebHeight, 2.0);
    }
  }
}

// Stresses: compression positive, factors of the section check divided out.
TEST(WebPanelTable, StressesAreTakenBackToTheSectionForces) {
  DataSet ds = CheckedPanelGirder({{10}});
  ds.SectCheckFactors[0].UnevenFactorM = 1.2;
  ds.SectCheckFactors[0].UnevenFactorS = 1.5;
  ds.UnevenFactorM = 2.0;  // edited after the section check: not used
  SectCaseResult& mmax = PanelResult(ds, 0, 0, 0, kMmax);
  mmax.Points[1].Sigma = -120000;
  mmax.Points[2].Sigma = 60000;
  mmax.Points[1].Tau = -30000;
  PanelResult(ds, 0, 0, 0, kSmax).Points[1].Tau = 45000;
  PanelResult(ds, 0, 0, 0, kSmin).Points[1].Tau = -60000;
  // For SigmaU, the -120000 at point 1 (tension positive) becomes compression 120000, and 120000 /
  // 1.2 gives 100000. Mode 0 takes Mmax's shear: |-30000| / 1.5 = 20000. Mode 1 takes the larger
  // of |45000| and |-60000| from Smax and Smin: 60000 / 1.5 = 40000. The later factor 2.0 would
  // have given SigmaU 60000.
  for (Byte mode : {Byte{0}, Byte{1}}) {
    ds.UpperForceMode = mode;
    const DataSet g = Generated(ds);
    const WebPanelPartRecord& up = Row(g, 0, 0).Upper;
    EXPECT_DOUBLE_EQ(up.SigmaU, 100000);
    EXPECT_DOUBLE_EQ(up.SigmaL, -50000);
    EXPECT_DOUBLE_EQ(up.Tau, mode == 0 ? 20000 : 40000);
    EXPECT_EQ(up.Reaction, 0);
    EXPECT_EQ(up.BearingWidth, 0);
  }
}

// In mode 0 the lower side takes the Rmax case when its reaction is positive, else Mmin, and keeps
// the reaction only when positive. In mode 1 it takes Rmax only when Rmax's moment equals Mmin's,
// and keeps the reaction whatever its sign. A box girder halves the reaction (400 → 200). Mode 1's
// shear is the larger of |Smax| and |Smin|, here 800.
TEST(WebPanelTable, LowerSideForcesByReaction) {
  struct Case {
    Byte type, mode;
    Double rmaxR, mminM, rmaxM;
    bool fromRmax;
    Double reaction;
  };
  const Case cases[] = {
      {1, 0, 0, -10, -5, false, 0},      // no positive reaction: Mmin
      {1, 0, -30, -10, -5, false, 0},    // a negative one likewise
      {1, 0, 400, -10, -5, true, 400},   // the forces at the reaction
      {2, 0, 400, -10, -5, true, 200},   // two webs share it
      {1, 1, 400, -5, -5, true, 400},    // Mmin moment equal to Rmax's: Rmax
      {1, 1, 400, -10, -5, false, 400},  // a smaller Mmin moment: Mmin
      {1, 1, -30, -10, -5, false, -30},  // the reaction whatever its sign
      {2, 1, 400, -5, -5, true, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.type) << "/" << int(c.mode) << "/" << c.rmaxR);
    DataSet ds = CheckedPanelGirder({{10}}, c.type);
    ds.LowerForceMode = c.mode;
    MaxForceRecord& e = ds.MaxForcePanel(0, 0, 1);
    e.Cases[kRmax].R = c.rmaxR;
    e.Cases[kRmax].M = c.rmaxM;
    e.Cases[kMmin].M = c.mminM;
    // The box girder's results are read at points 8, 10 and 9; the single web's at 1, 2 and 1.
    const std::size_t upper = c.type == 2 ? 8 : 1, lower = c.type == 2 ? 10 : 2,
                      shear = c.type == 2 ? 9 : 1;
    PanelResult(ds, 0, 0, 1, kRmax).Points[upper].Sigma = -1000;
    PanelResult(ds, 0, 0, 1, kRmax).Points[lower].Sigma = 2000;
    PanelResult(ds, 0, 0, 1, kRmax).Points[shear].Tau = 300;
    PanelResult(ds, 0, 0, 1, kMmin).Points[upper].Sigma = -4000;
    PanelResult(ds, 0, 0, 1, kMmin).Points[lower].Sigma = 5000;
    PanelResult(ds, 0, 0, 1, kMmin).Points[shear].Tau = -600;
    PanelResult(ds, 0, 0, 1, kSmax).Points[shear].Tau = 700;
    PanelResult(ds, 0, 0, 1, kSmin).Points[shear].Tau = -800;
    // The part is copied because the generated DataSet is a temporary that ends with this
    // statement.
    const WebPanelPartRecord low = Row(Generated(ds), 0, 1).Lower;
    EXPECT_DOUBLE_EQ(low.SigmaU, c.fromRmax ? 1000 : 4000);
    EXPECT_DOUBLE_EQ(low.SigmaL, c.fromRmax ? -2000 : -5000);
    EXPECT_DOUBLE_EQ(low.Tau, c.mode == 1 ? 800 : (c.fromRmax ? 300 : 600));
    EXPECT_DOUBLE_EQ(low.Reaction, c.reaction);
    EXPECT_DOUBLE_EQ(low.BearingWidth, 0.5);
  }
}

// At the girder's free ends the moment is zero, and the section check leaves
// its round-off there (a launched girder's rear end gave 1.9e-11 and
// -8.7e-12 kN/m2): the webs take those stresses as zero, on both sides and
// in both force modes, else the sign of a residue chooses the check's branch
// and the ratio of two residues the stress ratio (ψ = -0.46, fτ = 1.6e15).
// Real stresses, however small, stay as they are.
TEST(WebPanelTable, TheRoundOffOfAZeroMomentIsNoStress) {
  struct Case {
    Double upper, lower;        // section stresses in kN/m2, tension positive
    Double webUpper, webLower;  // the web's, compression positive
  };
  // Magnitudes up to 9.9e-7 become zero while 0.001 stays, sign turned to compression positive.
  // The last case shows each value is judged alone: 1e-9 becomes 0 while -120000 becomes 120000.
  const Case cases[] = {
      {-1.8833e-11, 8.71137e-12, 0, 0},
      {4.0e-7, -9.9e-7, 0, 0},
      {-0.002, 0.001, 0.002, -0.001},
      {-120000, 1.0e-9, 120000, 0},
  };
  for (const Case& c : cases) {
    for (Byte mode : {Byte{0}, Byte{1}}) {
      SCOPED_TRACE(::testing::Message() << c.upper << " " << c.lower << ", mode " << int(mode));
      DataSet ds = CheckedPanelGirder({{10}});
      ds.UpperForceMode = ds.LowerForceMode = mode;
      // A positive reaction makes mode 0 pick Rmax on the lower side. All five cases carry the
      // same stresses, so the picked case cannot change the result.
      ds.MaxForcePanel(0, 0, 0).Cases[kRmax].R = 400;
      for (int kase : {kMmax, kMmin, kSmax, kSmin, kRmax}) {
        PanelResult(ds, 0, 0, 0, kase).Points[1].Sigma = c.upper;
        PanelResult(ds, 0, 0, 0, kase).Points[2].Sigma = c.lower;
        PanelResult(ds, 0, 0, 0, kase).Points[1].Tau = 18930;
      }
      const DataSet generated = Generated(ds);
      const WebPanelRecord& row = Row(generated, 0, 0);
      for (const WebPanelPartRecord* part : {&row.Upper, &row.Lower}) {
        EXPECT_EQ(part->SigmaU, c.webUpper);
        EXPECT_EQ(part->SigmaL, c.webLower);
        EXPECT_DOUBLE_EQ(part->Tau, 18930);
      }
    }
  }
}

TEST(WebPanelTable, LowerGeometryFromTheReactionCaseWhereItHasOne) {
  DataSet ds = CheckedPanelGirder({{10}});
  SectCaseResult& rmax = PanelResult(ds, 0, 0, 0, kRmax);
  SectCaseResult& mmin = PanelResult(ds, 0, 0, 0, kMmin);
  // Height, grade and yield fall back to the Mmin case, yet the web and upper flange thicknesses
  // stay Rmax's (0.016 and 0.025, not 0.045). The 0.03 lower flange is the fixture's.
  rmax.WebHeight = 0;  // no reaction step: the Mmin case's web
  mmin.WebHeight = 1.8;
  mmin.GradeWeb = 3;
  mmin.WebThick = 0.045;
  rmax.WebThick = 0.016;
  rmax.ThickUpper = 0.025;
  const WebPanelPartRecord low = Row(Generated(ds), 0, 0).Lower;
  EXPECT_EQ(low.WebHeight, 1.8);
  EXPECT_EQ(low.WebThick, 0.016);
  EXPECT_EQ(low.UpperFlangeThick, 0.025);
  EXPECT_EQ(low.LowerFlangeThick, 0.03);
  // Grade and yield follow the web height's case: grade 3 at 45 mm, 335 N/mm².
  EXPECT_EQ(low.Grade, 3);
  EXPECT_EQ(low.YieldStress, 335000);
}

TEST(WebPanelTable, YieldStressByGradeAndThickness) {
  for (const auto& [thick, yield] : {std::pair{0.045, 215000.0}, std::pair{0.040, 235000.0}}) {
    DataSet ds = CheckedPanelGirder({{10}});
    // All five cases of row 2 get the thickness, so either side's case choice gives the same
    // yield: 215000 at 45 mm and 235000 at 40 mm.
    for (int c = 0; c < 5; ++c) PanelResult(ds, 0, 0, 2, c).WebThick = thick;
    const WebPanelRecord row = Row(Generated(ds), 0, 2);
    EXPECT_EQ(row.Upper.YieldStress, yield) << thick;
    EXPECT_EQ(row.Lower.YieldStress, yield) << thick;
  }
}

TEST(WebPanelTable, StiffenerPositionsFromTheReferenceHeight) {
  for (Byte escape : {Byte{0}, Byte{1}}) {
    DataSet ds = CheckedPanelGirder({{10}});
    ds.ThickEscapeUpper = ds.ThickEscapeLower = escape;
    ds.HorizStiffs(0, 0).UpperRows = 1;
    ds.HorizStiffs(0, 0).LowerRows = 2;
    const DataSet g = Generated(ds);
    // 2.0 m of web, with 0.02 + 0.03 m of flanges when they escape inward.
    const Double height = escape == 1 ? 2.05 : 2.0;
    // Each position is a fraction of the reference height: PosUpper1 and PosLower1 sit at 0.2 of
    // it (0.40 or 0.41), PosUpper21 at 0.14 and PosLower22 at 0.36. Both parts and both entries of
    // each pair agree.
    for (const WebPanelPartRecord* h : {&Row(g, 0, 0).Upper, &Row(g, 0, 0).Lower}) {
      EXPECT_EQ(h->UpperEscape, escape);
      for (std::size_t t = 0; t < 2; ++t) {
        EXPECT_NEAR(h->PosUpper1[t], escape == 1 ? 0.41 : 0.40, 1e-12);
        EXPECT_NEAR(h->PosLower1[t], 0.2 * height, 1e-12);
        EXPECT_NEAR(h->PosUpper21[t], 0.14 * height, 1e-12);
        EXPECT_NEAR(h->PosLower22[t], 0.36 * height, 1e-12);
        EXPECT_EQ(h->HRowsUpper[t], 1);
        EXPECT_EQ(h->HRowsLower[t], 2);
        EXPECT_EQ(h->VStiffCount[t], 0);
      }
    }
  }
}

// Hand edits to a generated row do not survive regeneration: the row counts come back from
// HorizStiffs, the vertical counts return to 0 and WebSameCountInGroup returns to 1.
TEST(WebPanelTable, AGenerationRestoresTheEnteredStiffeners) {
  DataSet ds = CheckedPanelGirder({{10}});
  ds.HorizStiffs(0, 0).UpperRows = 1;
  ds = Generated(ds);
  ds.WebPanels(0, 1).Lower.HRowsUpper = {2, 2};
  ds.WebPanels(0, 1).Lower.VStiffCount = {0, 3};
  ds.WebSameCountInGroup = 0;
  ds = Generated(ds);
  EXPECT_EQ(ds.WebPanels(0, 1).Lower.HRowsUpper, (std::array<Byte, 2>{1, 1}));
  EXPECT_EQ(ds.WebPanels(0, 1).Lower.VStiffCount, (std::array<Byte, 2>{0, 0}));
  EXPECT_EQ(ds.WebSameCountInGroup, 1);
}

// A count a byte cannot hold must not wrap into a usable one.
TEST(WebPanelTable, RowCountsBeyondAByteStayUnusable) {
  // In a byte, 256 would wrap to 0. Both 256 and -1 are stored as 255, the byte's largest value,
  // while 2 and 255 pass through.
  for (const auto& [entered, stored] :
       {std::pair{2L, 2}, std::pair{255L, 255}, std::pair{256L, 255}, std::pair{-1L, 255}}) {
    DataSet ds = CheckedPanelGirder({{10}});
    ds.HorizStiffs(0, 0).UpperRows = static_cast<Long>(entered);
    EXPECT_EQ(Row(Generated(ds), 0, 0).Upper.HRowsUpper[0], stored) << entered;
  }
}

// Every refusal shows its message and leaves the project as it was.
TEST(WebPanelTable, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(DataSet&)> edit;
    std::string text;
  };
  const std::string stale = "入力データが変更されています。前の計算からやり直して下さい！";
  // The first six cases are missing checks or non-positive factors, each with its own message. The
  // last four change the girder or its panels, or shrink the results after the check, and all
  // share the stale-data text.
  const Case cases[] = {
      {"no section check", [](DataSet& d) { d.CalcDone[2] = 0; },
       "応力度の計算が終了していません！"},
      {"no reinforced check", [](DataSet& d) { d.WebStressState = 1; },
       "補強後の応力度の計算が終了していません！"},
      {"factor M now", [](DataSet& d) { d.UnevenFactorM = 0; },
       "不均等係数（曲げモーメント）の値が０以下です。腹板基本条件を確認して下さい！"},
      {"factor M applied", [](DataSet& d) { d.SectCheckFactors[0].UnevenFactorM = 0; },
       "不均等係数（曲げモーメント）の値が０以下です。腹板基本条件を確認して下さい！"},
      {"factor S now", [](DataSet& d) { d.UnevenFactorS = -0.1; },
       "不均等係数（せん断力）の値が０以下です。腹板基本条件を確認して下さい！"},
      {"factor S applied", [](DataSet& d) { d.SectCheckFactors[0].UnevenFactorS = 0; },
       "不均等係数（せん断力）の値が０以下です。腹板基本条件を確認して下さい！"},
      {"girder type", [](DataSet& d) { d.BridgeType = 2; }, stale},
      {"panel added",
       [](DataSet& d) {
         testing::SetPanels(d, 1, {4, 6});
       },
       stale},
      {"panel moved",
       [](DataSet& d) {
         testing::SetPanels(d, 0, {5, 5});
       },
       stale},
      {"results too small", [](DataSet& d) { d.SectResultPanel.resize(2, 1, 10, 3); }, stale},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataSet ds = CheckedPanelGirder({{4, 6}, {10}});
    // These values would be overwritten by a generation, so any write during a refusal would break
    // the comparison.
    ds.WebPanelCount = 7;
    ds.WebGroupMax = 9;
    c.edit(ds);
    const DataSet before = ds;
    ScriptedUi ui;
    EXPECT_FALSE(MakeWebPanelData(ds, ui));
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text, c.text);
    EXPECT_EQ(ui.boxes()[0].title, "計算エラー");
    EXPECT_EQ(ui.boxes()[0].icon, Icon::Error);
    // WebPanelDataRefusal yields the same text from the unchanged project without any UI.
    EXPECT_EQ(WebPanelDataRefusal(before), c.text);
    EXPECT_TRUE(ds == before);
  }
}

// Without a stiffener panel the table has no rows; everything else stays.
TEST(WebPanelTable, NoStiffenerPanelEmptiesTheCountOnly) {
  DataSet ds = CheckedPanelGirder({{10}});
  ds = Generated(ds);
  // After a real generation, the stiffener panel and section check counts drop to zero. The
  // refusal then zeroes only WebPanelCount, leaving the table's four columns and GroupMax 1 from
  // the earlier run.
  ds.StiffPanels[0].PanelCount = 0;
  testing::FillEnvelopes(ds, 1);
  ds.SectCheckCounts[0].PanelCount = 0;
  DataSet expected = ds;
  expected.WebPanelCount = 0;
  ScriptedUi ui;
  EXPECT_FALSE(MakeWebPanelData(ds, ui));
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "照査する腹板パネルがありません。補剛材の入力を確認して下さい！");
  EXPECT_TRUE(ds == expected);
  EXPECT_EQ(ds.WebPanels.cols(), 4u);
  EXPECT_EQ(ds.WebGroupMax, 1);
}

}  // namespace
}  // namespace girvane
