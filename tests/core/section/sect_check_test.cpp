/*
 * Exercises CalcSectCheck from start to finish on a launched girder. LaunchedBridge runs the step,
 * force, tip-height and envelope calculations in command order, marks the first two calculations
 * done, and gives every section row the same plate data. The tests then run the check in state 0
 * and, once CalcDone[2] is set, in state 1. They compare results with hand-computed section values
 * and with a results-file round trip. They also check rib-run lengths, and that every refused run
 * shows exactly one error box and leaves the DataSet equal to its copy taken before.
 */
#include "section/sect_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "analysis/envelopes.h"
#include "analysis/overturning.h"
#include "analysis/step_forces.h"
#include "analysis/step_main.h"
#include "analysis/tip_height.h"
#include "app/input/box_girder_input.h"
#include "app/input/section_grid.h"
#include "files/result_file_reader.h"
#include "files/result_file_writer.h"
#include "model/derive_girder.h"
#include "sample_bridges.h"
#include "scripted_ui.h"
#include "section/lrib_runs.h"

namespace girvane {
namespace {

using testing::ScriptedUi;
using testing::UiEvent;

// Casts a Long index to std::size_t for the vector and table accessors used below.
std::size_t At(Long i) {
  return static_cast<std::size_t>(i);
}

// A box 1.2 m between its webs of 1.5 m, overhangs of 0.25 m above and
// 0.1 m below, flanges 20 and 25 mm, webs 12 mm; no ribs.
SectCheckRecord BoxRow() {
  // Grades 1, 2 and 3 go to the upper flange, lower flange and web; all widths and thicknesses are
  // in metres.
  SectCheckRecord row;
  row.GradeUpper = 1;
  row.GradeLower = 2;
  row.GradeWeb = 3;
  row.Bful = 0.25;
  row.Bfu = 1.2;
  row.Bfur = 0.25;
  row.Tfu = 0.02;
  row.Bfll = 0.1;
  row.Bfl = 1.2;
  row.Bflr = 0.1;
  row.Tfl = 0.025;
  row.Hwl = 1.5;
  row.Hwr = 1.5;
  row.Tw = 0.012;
  return row;
}

// A girder of four 10 m main-girder members (20 kN/m), a 5 m connection
// structure and a 5 m nose, sections and blocks alike, launched over piers at
// 0, 20, 40 and 60 m from its tip at 50 m by 10 and 10 m, so every step rests
// on three piers; its forces and envelopes collected with two stiffener
// panels per main-girder member, and every section given the row.
DataSet LaunchedBridge(Byte bridgeType, const SectCheckRecord& row,
                       const std::array<Double, 4>& mainLengths = {10, 10, 10, 10}) {
  // Each spec starts with the member kind and its length: 2 for a main-girder member, 1 for the
  // connection structure, 0 for the nose. The main-girder members come first, so the main girder
  // starts the list.
  std::vector<testing::MemberSpec> members;
  for (Double length : mainLengths) members.push_back({2, length, 0.08, 20.0});
  members.push_back({1, 5, 0.02, 6.0});
  members.push_back({0, 5, 0.01, 3.0});
  DataSet ds = testing::MakeGirder(members);
  ds.WeightPerMember = 1;
  testing::DeriveInput(ds);
  testing::SetFixedSupports(ds, {0, 20, 40, 60});
  ds.StepStart = 50;
  // Three step rows give three steps: the start position, then two advances of 10 m.
  testing::SetStepTable(ds, {testing::Row(0), testing::Row(10), testing::Row(10)});
  ds.BridgeType = bridgeType;
  ds.UnevenFactorM = 1.0;
  ds.UnevenFactorS = 1.0;
  // Each main-girder member gets two panels: 4 m, then the rest of its length. A 10 m member
  // splits 4 + 6 and a 12 m member 4 + 8. The other widths are zeroed first.
  for (Long k = 0; k <= ds.MainGirderLast - ds.MainGirderFirst; ++k) {
    StiffPanelRecord& panels = ds.StiffPanels[At(k)];
    panels.PanelCount = 2;
    panels.Widths = {};
    panels.Widths[0] = 4;
    panels.Widths[1] = ds.Members[At(ds.MainGirderFirst + k)].Length - 4;
  }
  // This ScriptedUi only collects boxes raised during setup; the EXPECT_TRUE checks report into
  // whichever test called the helper.
  ScriptedUi ui;
  // The calculations of the step and force commands, in their order.
  EXPECT_TRUE(CalcStepMain(ds, ui));
  (void)CalcTurnStep(ds);
  EXPECT_TRUE(CalcStepForce(ds, ui).Ok);
  EXPECT_TRUE(CalcTipHeight(ds, ui));
  EXPECT_TRUE(SumMaxForce(ds, ui));
  (void)CalcTurnForce(ds, ui);
  // Only the first two calculations are marked done. Tests set CalcDone[2] themselves after a
  // state-0 run, because a state-1 run refuses without it.
  ds.CalcDone[0] = 1;
  ds.CalcDone[1] = 1;
  // Rows 2i and 2i+1 are the L and R rows of section i. Six sections give 13 rows, and only layers
  // 0 and 1 are filled.
  ds.SectCheckData.resize(3, 2 * At(ds.SectionCount) + 1);
  for (std::size_t r = 0; r < 2 * At(ds.SectionCount); ++r) {
    ds.SectCheckData(0, r) = row;
    ds.SectCheckData(1, r) = row;
  }
  return ds;
}

std::vector<UiEvent> Boxes(const ScriptedUi& ui) {
  return ui.boxes();
}

// The ASSERT only returns from this helper, so a wrong box count still lets the calling test
// continue.
void ExpectOneBox(const ScriptedUi& ui, const std::string& text, const std::string& title) {
  const std::vector<UiEvent> boxes = Boxes(ui);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, text);
  EXPECT_EQ(boxes[0].title, title);
  EXPECT_EQ(boxes[0].icon, Icon::Error);
}

TEST(SectCheckTest, PlateGirderEndToEnd) {
  DataSet ds = LaunchedBridge(1, testing::PlateGirderRow());
  ScriptedUi ui;
  ASSERT_TRUE(CalcSectCheck(ds, ui, 0));
  EXPECT_TRUE(Boxes(ui).empty());

  // The I-section by hand, y from the top fibre downward.
  const Double a[3] = {0.4 * 0.025, 1.5 * 0.012, 0.5 * 0.03};
  const Double y[3] = {0.0125, 0.025 + 0.75, 0.025 + 1.5 + 0.015};
  const Double own[3] = {0.4 * std::pow(0.025, 3) / 12, 0.012 * std::pow(1.5, 3) / 12,
                         0.5 * std::pow(0.03, 3) / 12};
  const Double area = a[0] + a[1] + a[2];
  const Double centroid = (a[0] * y[0] + a[1] * y[1] + a[2] * y[2]) / area;
  Double inertia = 0;
  // Each plate adds its own bh³/12 plus area times the squared distance to the centroid.
  for (int i = 0; i < 3; ++i) inertia += own[i] + a[i] * std::pow(y[i] - centroid, 2);

  int checked = 0;
  for (Long j = 0; j < ds.SectionCount; ++j) {
    for (Long q = 0; q < 3; ++q) {
      const SectCaseResult& r = ds.SectResultSect(0, j, q).Cases[0];
      // Only main-girder sections (kind 2) are checked; every other section's cases stay absent.
      if (ds.Sections[At(j)].Kind != 2) {
        EXPECT_EQ(r.Present, 0);
        continue;
      }
      ASSERT_EQ(r.Present, 1);
      const MaxForceCase& e = ds.MaxForceSect(At(j), At(q)).Cases[0];
      EXPECT_NEAR(r.Inertia, inertia, 1e-12);
      // The top fibre is at depth 0 and the bottom fibre at 0.025 + 1.5 + 0.03 = 1.555 m, so sigma
      // = M·(y − centroid)/I. A positive moment therefore gives a negative top stress.
      EXPECT_NEAR(r.Points[0].Sigma, e.M * -centroid / inertia, 1e-6);
      EXPECT_NEAR(r.Points[3].Sigma, e.M * (1.555 - centroid) / inertia, 1e-6);
      // Shear stress is taken as S over the web area, 1.5 × 0.012 = 0.018 m².
      EXPECT_NEAR(r.Points[1].Tau, e.S / (1.5 * 0.012), 1e-6);
      // SM400 at 30 mm: 140 N/mm² times 1.25 for tension.
      EXPECT_DOUBLE_EQ(r.Points[3].SigmaAllowTension, 175000);
      const ResistCase& resist = ds.ResistSect(0, j, q).Cases[0];
      EXPECT_EQ(resist.Present, 1);
      // The resistance design value and a positive resistance are checked only for positive
      // moments.
      if (e.M > 0) {
        EXPECT_EQ(resist.Design, e.M);
        EXPECT_GT(resist.Resist, 0);
      }
      ++checked;
    }
  }
  // Four main-girder sections times three positions give twelve checked cases.
  EXPECT_EQ(checked, 12);
  // Each unreinforced resistance line must hold at least two points, while the R line stays empty.
  EXPECT_GE(ds.ResistFigMmaxCount, 2);
  EXPECT_GE(ds.ResistFigMminCount, 2);
  EXPECT_GE(ds.ResistFigSmaxCount, 2);
  EXPECT_GE(ds.ResistFigSminCount, 2);
  EXPECT_EQ(ds.ResistFigRmaxCount, 0);
  EXPECT_EQ(ds.FigForceScaleM.Auto, 1);
}

TEST(SectCheckTest, BoxGirderEndToEndInBothStates) {
  DataSet ds = LaunchedBridge(2, BoxRow());
  ScriptedUi ui;
  ASSERT_TRUE(CalcSectCheck(ds, ui, 0));
  // Marking state 0 done is what lets the state-1 run go ahead.
  ds.CalcDone[2] = 1;
  const auto state0 = ds.SectResultPanel;
  SectCheckRecord thicker = BoxRow();
  thicker.Tfl = 0.03;
  // In state 1 only the lower flange changes, from 25 to 30 mm.
  for (std::size_t r = 0; r < 2 * At(ds.SectionCount); ++r) ds.SectCheckData(1, r) = thicker;
  ASSERT_TRUE(CalcSectCheck(ds, ui, 1));
  EXPECT_TRUE(Boxes(ui).empty());

  int present = 0;
  for (Long k = 0; k <= ds.MainGirderLast - ds.MainGirderFirst; ++k) {
    for (Long p = 0; p < 2; ++p) {
      for (Long q = 0; q < 3; ++q) {
        for (std::size_t c = 0; c < 5; ++c) {
          const SectCaseResult& before = ds.SectResultPanel(0, k, p, q).Cases[c];
          const SectCaseResult& after = ds.SectResultPanel(1, k, p, q).Cases[c];
          // The state-1 run must leave every state-0 panel case exactly as the state-0 run wrote
          // it.
          EXPECT_EQ(before, state0(0, k, p, q).Cases[c]);
          if (after.Present != 1) continue;
          ++present;
          EXPECT_NEAR(after.ThickLower, 0.03, 1e-12);
          // The web points take the tension allowable of SM490Y at 12 mm.
          EXPECT_DOUBLE_EQ(after.Points[9].SigmaAllowTension, 210000 * 1.25);
          EXPECT_GT(after.Points[9].ShearCoef, 0);
          // The thicker lower flange lowers the stress at the lower flange.
          const Double m = ds.MaxForcePanel(k, p, q).Cases[c].M;
          // Near-zero moments are skipped, because the stresses there are too small to order
          // reliably.
          if (std::abs(m) > 1) {
            EXPECT_LT(std::abs(after.Points[5].Sigma), std::abs(before.Points[5].Sigma));
          }
        }
      }
    }
  }
  EXPECT_GT(present, 0);
  EXPECT_GE(ds.ResistFigMmaxReinfCount, 2);
  EXPECT_GE(ds.ResistFigMmaxCount, 2);
}

DataSet WithoutResults(const DataSet& ds) {
  DataSet input = ds;
  // Resetting the LaunchResults and SectionResults base parts keeps the input but drops every
  // result. Any values found after reading therefore come from the file.
  static_cast<LaunchResults&>(input) = LaunchResults{};
  static_cast<SectionResults&>(input) = SectionResults{};
  return input;
}

TEST(SectCheckTest, ResultsRoundTripThroughTheResultsFile) {
  for (Byte type : {Byte{1}, Byte{2}}) {
    DataSet ds = LaunchedBridge(type, type == 1 ? testing::PlateGirderRow() : BoxRow());
    ScriptedUi ui;
    ASSERT_TRUE(CalcSectCheck(ds, ui, 0));
    ds.CalcDone[2] = 1;
    ASSERT_TRUE(CalcSectCheck(ds, ui, 1));
    ds.CalcDone[3] = 1;

    // With all four calculations marked done, three result blocks are expected to be written and
    // read back.
    EXPECT_EQ(WritableResultBlocks(ds), 3);
    const ResultFileContent content = ResultFileBytes(ds);
    ASSERT_FALSE(content.error.has_value());
    DataSet read = WithoutResults(ds);
    EXPECT_EQ(ReadResultBytes(read, content.bytes), 3);
    EXPECT_EQ(read.CalcDone[2], 1);
    EXPECT_EQ(read.CalcDone[3], 1);
    EXPECT_TRUE(read.SectResultSect == ds.SectResultSect);
    EXPECT_TRUE(read.SectResultBlock == ds.SectResultBlock);
    EXPECT_TRUE(read.SectResultNode == ds.SectResultNode);
    EXPECT_TRUE(read.SectResultPanel == ds.SectResultPanel);
    EXPECT_TRUE(read.ResistSect == ds.ResistSect);
    EXPECT_TRUE(read.ResistBlock == ds.ResistBlock);
    EXPECT_TRUE(read.ResistNode == ds.ResistNode);
    EXPECT_TRUE(read.ResistPanel == ds.ResistPanel);
    EXPECT_EQ(read.ResistFigMmaxCount, ds.ResistFigMmaxCount);
    EXPECT_EQ(read.ResistFigSminReinf, ds.ResistFigSminReinf);
    EXPECT_EQ(read.ResistFigMmax, ds.ResistFigMmax);

    // The check runs again on what was read.
    read.CalcDone[2] = 1;
    ScriptedUi again;
    EXPECT_TRUE(CalcSectCheck(read, again, 1));
    EXPECT_TRUE(read.SectResultPanel == ds.SectResultPanel);
  }
}

TEST(SectCheckTest, StateOneBeforeStateZeroStops) {
  DataSet ds = LaunchedBridge(1, testing::PlateGirderRow());
  const DataSet before = ds;
  ScriptedUi ui;
  // State 1 is asked for without CalcDone[2], so the check shows one box and changes nothing.
  EXPECT_FALSE(CalcSectCheck(ds, ui, 1));
  ExpectOneBox(ui, "補強なしの計算が終了していません！", "応力計算エラー");
  EXPECT_TRUE(ds == before);
}

// The {-0.1, -0.1} case gets the moment message, so the moment factor is checked before the shear
// factor.
TEST(SectCheckTest, NonUniformityFactorsMustBePositive) {
  struct Case {
    Double m, s;
    const char* text;
  };
  const Case cases[] = {
      {0, 1, "不均等係数（曲げモーメント）の値が０以下です。断面条件を確認して下さい！"},
      {-0.1, -0.1, "不均等係数（曲げモーメント）の値が０以下です。断面条件を確認して下さい！"},
      {1, 0, "不均等係数（せん断力）の値が０以下です。断面条件を確認して下さい！"},
      {1, -0.1, "不均等係数（せん断力）の値が０以下です。断面条件を確認して下さい！"},
  };
  DataSet base = LaunchedBridge(1, testing::PlateGirderRow());
  for (const Case& c : cases) {
    DataSet ds = base;
    ds.UnevenFactorM = c.m;
    ds.UnevenFactorS = c.s;
    const DataSet before = ds;
    ScriptedUi ui;
    EXPECT_FALSE(CalcSectCheck(ds, ui, 0));
    ExpectOneBox(ui, c.text, "計算エラー");
    EXPECT_TRUE(ds == before);
  }
}

// Edits of the model after the envelopes were collected.
void SplitLastSection(DataSet& ds) {
  // Halves the last section and inserts the other half after it, so a 5 m section becomes two of
  // 2.5 m. SectCheckData grows to the new row count, but the envelopes stay as they were
  // collected.
  const std::size_t last = At(ds.SectionCount) - 1;
  SectionRecord tail = ds.Sections[last];
  ds.Sections[last].Length /= 2;
  tail.Length -= ds.Sections[last].Length;
  ds.Sections.insert(ds.Sections.begin() + static_cast<std::ptrdiff_t>(last) + 1, tail);
  ++ds.SectionCount;
  ds.SectCheckData.resize(3, 2 * At(ds.SectionCount) + 1);
  testing::DeriveInput(ds);
}

void SplitFirstBlock(DataSet& ds) {
  BlockRecord half = ds.Blocks[0];
  // Splits the first block into two halves, so 10 m becomes 5 + 5.
  ds.Blocks[0].Length /= 2;
  half.Length -= ds.Blocks[0].Length;
  ds.Blocks.insert(ds.Blocks.begin() + 1, half);
  ++ds.BlockCount;
  testing::DeriveInput(ds);
}

void DropLastMember(DataSet& ds) {
  // Only the count drops; the member records stay in the vector.
  --ds.MemberCount;
  testing::DeriveInput(ds);
}

void AddPanel(DataSet& ds) {
  // The first member's panels 4 + 6 become 4 + 1 + 5.
  StiffPanelRecord& panels = ds.StiffPanels[0];
  panels.PanelCount = 3;
  panels.Widths[2] = panels.Widths[1] - 1;
  panels.Widths[1] = 1;
}

void RemovePanelKeepingWidths(DataSet& ds) {
  // Only the panel count changes, so the stored widths no longer match it.
  ds.StiffPanels[1].PanelCount = 1;
}

void ShortenSection(DataSet& ds) {
  // One section boundary moves by 1 m while every count stays the same, so the refusal must also
  // catch changed positions.
  ds.Sections[0].Length -= 1;
  ds.Sections[1].Length += 1;
  testing::DeriveInput(ds);
}

TEST(SectCheckTest, EnvelopesForOtherCountsAreRefusedInEitherState) {
  struct Edit {
    const char* what;
    void (*change)(DataSet&);
  };
  const Edit edits[] = {
      {"section added", SplitLastSection},         {"block added", SplitFirstBlock},
      {"member removed", DropLastMember},          {"panel added", AddPanel},
      {"panel removed", RemovePanelKeepingWidths}, {"section moved", ShortenSection},
  };
  // One successful state-0 check records the counts that each edited copy is then compared
  // against.
  DataSet checked = LaunchedBridge(1, testing::PlateGirderRow());
  ScriptedUi first;
  ASSERT_TRUE(CalcSectCheck(checked, first, 0));
  checked.CalcDone[2] = 1;
  for (const Edit& edit : edits) {
    for (Byte state : {Byte{0}, Byte{1}}) {
      DataSet ds = checked;
      if (state == 0) ds.CalcDone[2] = 0;  // as the command clears it
      edit.change(ds);
      const DataSet before = ds;
      ScriptedUi ui;
      // Every edit is refused in both states with the same box, and nothing in the copy changes.
      EXPECT_FALSE(CalcSectCheck(ds, ui, state)) << edit.what;
      ExpectOneBox(ui, "入力データが変更されています。前の計算からやり直して下さい！",
                   "計算エラー");
      EXPECT_TRUE(ds == before) << edit.what << " state " << int(state);
    }
  }
}

TEST(SectCheckTest, StateZeroDiscardsTheReinforcedResultsAndLines) {
  DataSet ds = LaunchedBridge(1, testing::PlateGirderRow());
  ScriptedUi ui;
  ASSERT_TRUE(CalcSectCheck(ds, ui, 0));
  ds.CalcDone[2] = 1;
  ASSERT_TRUE(CalcSectCheck(ds, ui, 1));
  ds.FigForceShowResistReinf = 1;
  ASSERT_GT(ds.ResistFigMmaxReinfCount, 0);
  ASSERT_EQ(ds.ResistSect(1, 1, 1).Cases[0].Present, 1);

  // The state-0 run must reset the state-1 results, the reinforced line counts and the flag that
  // shows them.
  ds.CalcDone[2] = 0;
  ASSERT_TRUE(CalcSectCheck(ds, ui, 0));
  EXPECT_EQ(ds.ResistFigMmaxReinfCount, 0);
  EXPECT_EQ(ds.ResistFigMminReinfCount, 0);
  EXPECT_EQ(ds.ResistFigSmaxReinfCount, 0);
  EXPECT_EQ(ds.ResistFigSminReinfCount, 0);
  EXPECT_EQ(ds.FigForceShowResistReinf, 0);
  EXPECT_EQ(ds.ResistSect(1, 1, 1), ResistRecord{});
  EXPECT_EQ(ds.SectResultSect(1, 1, 1), SectResultRecord{});
}

TEST(SectCheckTest, OtherGirderTypesAllocateAndStopSilently) {
  DataSet ds = LaunchedBridge(3, testing::PlateGirderRow());
  // The table is shrunk first so the test can see that allocation ran before the silent stop.
  ds.SectResultSect.resize(1, 1, 1);
  ScriptedUi ui;
  EXPECT_FALSE(CalcSectCheck(ds, ui, 0));
  EXPECT_TRUE(Boxes(ui).empty());
  EXPECT_EQ(ds.SectResultSect.extent(1), At(ds.SectionCount));
  EXPECT_EQ(ds.SectResultSect(0, 1, 1), SectResultRecord{});
}

TEST(SectCheckTest, NoSectionsGiveTheMemoryMessage) {
  DataSet ds = LaunchedBridge(1, testing::PlateGirderRow());
  ds.SectionCount = 0;
  ScriptedUi ui;
  // Zero sections make allocation refuse, and the check reports that in one box under the
  // stress-calculation title.
  EXPECT_FALSE(CalcSectCheck(ds, ui, 0));
  ExpectOneBox(ui, "メモリの取得に失敗しました", "応力計算エラー");
}

TEST(SectCheckTest, AFailingStageStopsTheChainWithItsMessage) {
  struct Case {
    const char* what;
    Byte type;
    SectCheckRecord row;
    const char* text;
  };
  // Each row breaks one stage. The box has no web. The plate's lower flange is 110 mm thick. The
  // plate is left unbraced over 13 m. The box's width between the webs is 2 m without ribs.
  SectCheckRecord noWeb = BoxRow();
  noWeb.Tw = 0;
  SectCheckRecord thickFlange = testing::PlateGirderRow();
  thickFlange.Tfl = 0.11;
  SectCheckRecord unbraced = testing::PlateGirderRow();
  unbraced.Lu = 13;  // l/b = 32.5 beyond the lateral-buckling limit
  SectCheckRecord wideBox = BoxRow();
  wideBox.Bfu = 2.0;  // 2000 / 20 beyond the plate limit without ribs
  const Case cases[] = {
      {"box constants", 2, noWeb, "断面照査(箱桁)の計算でエラーが発生しました！"},
      {"plate allowables", 1, thickFlange,
       "断面照査(鈑桁)－許容応力度の計算でエラーが発生しました！"},
      {"plate lateral buckling", 1, unbraced,
       "断面照査(鈑桁)－許容応力度の計算でエラーが発生しました！"},
      {"box allowables", 2, wideBox, "断面照査(箱桁)－許容応力度の計算でエラーが発生しました！"},
  };
  for (const Case& c : cases) {
    DataSet ds = LaunchedBridge(c.type, c.row);
    ScriptedUi ui;
    EXPECT_FALSE(CalcSectCheck(ds, ui, 0)) << c.what;
    ExpectOneBox(ui, c.text, "計算エラー");
    // The verdicts never ran.
    for (Long j = 0; j < ds.SectionCount; ++j)
      EXPECT_EQ(ds.SectResultSect(0, j, 1).Cases[0].Ok, 0) << c.what;
    // A stage failure also leaves the resistance lines empty.
    EXPECT_EQ(ds.ResistFigMmaxCount, 0);
  }
}

TEST(SectCheckTest, GeneralSectionsWithAZeroAllowableFailTheVerdict) {
  // A general section (bridge type 0) takes its inertia, shear area, fibre distances and
  // allowables straight from the row, in kN/m².
  SectCheckRecord row;
  row.I = 0.02;
  row.As = 0.018;
  row.Yfu = 0.8;
  row.Yfl = 0.8;
  row.Ywu = 0.78;
  row.Ywl = 0.78;
  row.HeightCorrection = 1;
  row.SigmaTua = 140000;
  row.SigmaTla = 140000;
  row.SigmaCua = 120000;
  row.SigmaCla = 120000;
  row.TauA = 80000;
  DataSet ds = LaunchedBridge(0, row);
  ScriptedUi ui;
  EXPECT_TRUE(CalcSectCheck(ds, ui, 0));
  EXPECT_TRUE(Boxes(ui).empty());

  // Zeroing the shear allowable passes every stage before the verdict, which then fails with its
  // own message.
  for (std::size_t r = 0; r < 2 * At(ds.SectionCount); ++r) ds.SectCheckData(0, r).TauA = 0;
  ds.CalcDone[2] = 0;
  ScriptedUi second;
  EXPECT_FALSE(CalcSectCheck(ds, second, 0));
  ExpectOneBox(second, "断面照査(汎用)－判定の計算でエラーが発生しました！", "計算エラー");
}

// Upper ribs of 200 x 15 mm: three ribs up to one panel past node 2, none
// from there to the end of the main girder (node 5).
void SetUpperRuns(DataSet& ds) {
  // Both rows of every main-girder section get 200 × 15 mm upper ribs. Layer 0 then holds two
  // upper runs: the first ends one panel past node 2 with three ribs, the second ends at node 5
  // with none.
  for (Long i = 0; i < ds.SectionCount; ++i) {
    if (ds.Sections[At(i)].Kind != 2) continue;
    for (std::size_t side = 2 * At(i); side <= 2 * At(i) + 1; ++side) {
      ds.SectCheckData(0, side).Hru = 0.2;
      ds.SectCheckData(0, side).Tru = 0.015;
    }
  }
  ds.LRibMaxUpper = 2;
  ds.LRibCountUpper = {2, 0, 0};
  ds.LRibsUpper.resize(3, 3);
  ds.LRibsUpper(0, 0).EndNode = 2;
  ds.LRibsUpper(0, 0).EndPanel = 1;
  ds.LRibsUpper(0, 0).RibCount = 3;
  ds.LRibsUpper(0, 1).EndNode = 5;
  ds.LRibsUpper(0, 1).RibCount = 0;
}

TEST(SectCheckTest, BoxGirderRibRunsFollowTheStiffenerPanelsOfTheCheck) {
  DataSet ds = LaunchedBridge(2, BoxRow());
  SetUpperRuns(ds);
  ScriptedUi ui;
  ASSERT_TRUE(CalcSectCheck(ds, ui, 0));
  // Node 2 is at 10 m and the next member's first panel is 4 m, so the first run is 14 m. The
  // second run is the remaining 26 m to node 5 at 40 m.
  EXPECT_EQ(ds.LRibsUpper(0, 0).RunLength, 14);
  EXPECT_EQ(ds.LRibsUpper(0, 1).RunLength, 26);
  const auto before = ds.SectResultPanel;

  // Panels edited after the box-girder window closed: the next check uses them.
  ds.StiffPanels[1].Widths[0] = 7;
  ds.StiffPanels[1].Widths[1] = 3;
  // The panel envelopes are collected again, so they match the edited 7 + 3 panels.
  ASSERT_TRUE(SumMaxForce(ds, ui));  // the panel envelopes follow the panels
  ASSERT_TRUE(CalcSectCheck(ds, ui, 0));
  // Node 2 at 10 m plus the new 7 m panel gives 17 m, leaving 23 m to 40 m.
  EXPECT_EQ(ds.LRibsUpper(0, 0).RunLength, 17);
  EXPECT_EQ(ds.LRibsUpper(0, 1).RunLength, 23);
  EXPECT_FALSE(ds.SectResultPanel == before);
  EXPECT_TRUE(Boxes(ui).empty());

  // A run that does not fit stops the check with the check's message.
  ds.LRibsUpper(0, 0).EndPanel = 3;
  EXPECT_FALSE(CalcSectCheck(ds, ui, 0));
  ExpectOneBox(ui,
               "入力しているパネル番号は補剛材で設定されいるより大きいです。\r\nNo=1,格点番号=2,"
               "パネル番号=3",
               "縦リブ配置入力エラー");
}

TEST(SectCheckTest, BoxGirderRibRunsFollowEditedMemberLengths) {
  // The first two members made 12 and 8 m after the window had stored the
  // run lengths of 10 m members: the check derives them from the new nodes.
  DataSet ds = LaunchedBridge(2, BoxRow(), {12, 8, 10, 10});
  SetUpperRuns(ds);
  // The stale lengths are planted to show that the check recomputes them instead of reading them.
  ds.LRibsUpper(0, 0).RunLength = 14;
  ds.LRibsUpper(0, 1).RunLength = 26;
  ScriptedUi ui;
  ASSERT_TRUE(CalcSectCheck(ds, ui, 0));
  EXPECT_TRUE(Boxes(ui).empty());
  EXPECT_EQ(ds.LRibsUpper(0, 0).RunLength, 16);  // node 2 at 12 m, one 4 m panel
  EXPECT_EQ(ds.LRibsUpper(0, 1).RunLength, 24);  // to node 5 at 40 m
}

TEST(SectCheckTest, BoxGirderEnteredThroughTheWindowChecksLikeTheDataSetBuiltDirectly) {
  DataSet direct = LaunchedBridge(2, BoxRow());
  SetUpperRuns(direct);
  DataSet entered = LaunchedBridge(2, BoxRow());
  for (Long i = 0; i < entered.SectionCount; ++i)
    if (entered.Sections[At(i)].Kind == 2)
      for (std::size_t side = 0; side < 2; ++side)
        entered.SectCheckData(0, 2 * At(i) + side) = SectCheckRecord{};

  Sheet main;
  std::array<Sheet, 2> lribs, tribs;
  const BoxGirderGrids grids{&main, {&lribs[0], &lribs[1]}, {&tribs[0], &tribs[1]}};
  BoxGirderCounts counts;
  SetSpreadInSectBG(entered, main);
  ResetSpreadInSectBGRib(entered, grids, 0);
  ReadInSectBG(entered, grids, counts, 0);
  ScriptedUi ui;
  // Typing into the main sheet also fires the cell-changed handler, as the window would.
  auto type = [&](Sheet& sheet, int col, int row, const char* text) {
    sheet.enter(col, row, text, ui);
    if (&sheet == &main) BGMainCellChanged(entered, main, col, row);
  };
  for (Long i = 0; i < entered.SectionCount; ++i) {
    if (entered.Sections[At(i)].Kind != 2) continue;
    const int row = SectRowL(static_cast<int>(i));
    const std::pair<int, const char*> cells[] = {
        {BGColGradeUpper, "1"}, {BGColBful, "250"}, {BGColBfu, "1200"}, {BGColTfu, "20"},
        {BGColGradeLower, "2"}, {BGColBfll, "100"}, {BGColTfl, "25"},   {BGColGradeWeb, "3"},
        {BGColHwl, "1500"},     {BGColTw, "12"},    {BGColHru, "200"},  {BGColTru, "15"}};
    // Values are typed in millimetres; the comparison below requires them to equal BoxRow's metre
    // values. Bfur, Bflr and Hwr are never typed, so the window's handling must supply them.
    for (const auto& [col, text] : cells) type(main, col, row, text);
  }
  // The count box and SetLRibCount give the upper flange of layer 0 two runs before the run rows
  // are typed.
  counts.lribs[0] = "2";
  SetLRibCount(entered, lribs[0], 0, 0, 2);
  type(lribs[0], LRibColEndNode, LRibRow(0), "2");
  type(lribs[0], LRibColEndPanel, LRibRow(0), "1");
  type(lribs[0], LRibColRibCount, LRibRow(0), "3");
  type(lribs[0], LRibColEndNode, LRibRow(1), "5");
  type(lribs[0], LRibColRibCount, LRibRow(1), "0");
  ASSERT_TRUE(WriteInSectBG(entered, grids, counts, 0));
  ASSERT_TRUE(CheckLRibInput(entered, ui));
  for (std::size_t side = 0; side < 2 * At(entered.SectionCount); ++side)
    EXPECT_EQ(entered.SectCheckData(0, side), direct.SectCheckData(0, side)) << side;

  // Both data sets must give the same section results, panel results and rib runs.
  ASSERT_TRUE(CalcSectCheck(direct, ui, 0));
  ASSERT_TRUE(CalcSectCheck(entered, ui, 0));
  EXPECT_TRUE(Boxes(ui).empty());
  EXPECT_TRUE(entered.SectResultSect == direct.SectResultSect);
  EXPECT_TRUE(entered.SectResultPanel == direct.SectResultPanel);
  EXPECT_TRUE(entered.LRibsUpper == direct.LRibsUpper);
}

}  // namespace
}  // namespace girvane
