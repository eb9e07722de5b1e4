/*
 * Tests PrtTabFrame, which writes the beam calculation chapter into a PageDocument. For each step
 * it prints the input (elements, supports, point loads) and then the results (displacements,
 * section forces, reactions), or only the heading and a stale-input line. The fixture fills a
 * DataSet through model(), runs build() into a fresh document, and reads the text of every page
 * item in order through all(), or the lines after a marker through after().
 */
#include "report/beam_model_chapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/tables/launched_fixture.h"
#include "model/text_bytes.h"

namespace girvane {
namespace {

struct BeamModelTest : ::testing::Test {
  // Step models of `elements` elements each, two supports and, in the second
  // step, one point load.
  void model(int steps, int elements) {
    ds = testing::Launched(steps);
    // Each per-step table gets steps + 1 rows and each per-node table elements + 1 columns, so
    // model(2, 1) gives 3 rows of 2.
    const std::size_t rows = static_cast<std::size_t>(steps) + 1;
    const std::size_t nodes = static_cast<std::size_t>(elements) + 1;
    ds.StepElemCounts.assign(rows, elements);
    ds.StepSupportCounts.assign(rows, 2);
    ds.StepPointLoadCounts.assign(rows, 0);
    ds.StepElems.resize(rows, nodes);
    ds.StepElemShapes.resize(rows, nodes);
    ds.StepSupports.resize(rows, 3);
    ds.StepPointLoads.resize(rows, 2);
    ds.StepNodeDisps.resize(rows, nodes);
    ds.StepNodeBaseHeights.resize(rows, nodes);
    ds.StepNodeHeights.resize(rows, nodes);
    ds.StepElemForces.resize(rows, nodes);
    ds.StepReacts.resize(rows, 3);
    for (std::size_t i = 0; i < rows; ++i) {
      for (std::size_t e = 0; e < nodes; ++e) {
        // Every column is filled, the one past the last element included.
        ds.StepElems(i, e) = {.Length = 2.5, .Inertia = 0.0508, .Elasticity = 2.0E+08, .Load = 17};
        ds.StepNodeDisps(i, e).Node = static_cast<Long>(e + 1);
      }
      // Support nodes are stored from 0 and printed from 1, so these two print as nodes 1 and 2.
      ds.StepSupports(i, 0) = {.Node = 0, .RestraintCode = 11};
      ds.StepSupports(i, 1) = {
          .Node = static_cast<Long>(elements), .RestraintCode = 10, .LiftOff = 1};
      ds.StepReacts(i, 0) = {.Node = 1, .X = 0, .Reaction = 21.25};
      ds.StepReacts(i, 1) = {.Node = elements + 1, .X = 2.5 * elements, .Reaction = 21.25};
    }
    if (steps > 1) {
      // Only the second step gets a point load, so only its input prints a point-load section.
      // Node 1 prints as node 2.
      ds.StepPointLoadCounts[1] = 1;
      ds.StepPointLoads(1, 0) = {.Node = 1, .Load = 120.5};
    }
  }
  void build() {
    // A new document on each build keeps the repeated builds in RestraintCodes from adding to
    // earlier pages.
    doc = std::make_unique<PageDocument>(metrics);
    ReportContext ctx(ds, app, *doc);
    Byte start = 0;
    PrtTabFrame(ctx, start);
  }
  std::vector<std::string> all() const {
    std::vector<std::string> out;
    for (int n = 1; n <= doc->pageCount(); ++n)
      for (const PageItem& item : doc->page(n).items) out.emplace_back(doc->page(n).textOf(item));
    return out;
  }
  std::vector<std::string> after(std::string_view marker, std::size_t count) const {
    auto lines = all();
    auto at = std::find(lines.begin(), lines.end(), marker);
    // An absent marker gives an empty list, so the callers' .at(0) throws instead of reading past
    // the end.
    if (at == lines.end()) return {};
    ++at;
    return std::vector<std::string>(at, at + std::min<std::ptrdiff_t>(count, lines.end() - at));
  }
  DataSet ds;
  AppState app;
  FixedTextMetrics metrics;
  std::unique_ptr<PageDocument> doc;
};

TEST_F(BeamModelTest, ModelAndResultsOfAStep) {
  model(2, 1);
  // Stored values are in metres and radians and print times 1000: -0.05 prints as -50.00 mm and
  // -0.0123456 as -12.34560 mrad. The base height 0.015 and the height -0.035 print as 15.00 and
  // -35.00.
  ds.StepNodeDisps(0, 1).Value1 = -0.05;
  ds.StepNodeDisps(0, 1).Value2 = -0.0123456;
  ds.StepNodeBaseHeights(0, 1).Value1 = 0.015;
  ds.StepNodeHeights(0, 1).Value1 = -0.035;
  ds.StepElemForces(0, 0) = {.X1 = 0, .X2 = 2.5, .M1 = 0, .M2 = -53.125, .S1 = -21.25, .S2 = 21.25};
  ds.PrtChapHead = 0;  // the heading prints all the same
  ds.PrtChapNo = 1;
  build();
  std::vector<std::string> lines = all();
  std::vector<std::string> expected = {
      "１．１１　梁計算入力・結果",
      "",
      "--- STEP = 1（入力） ---",
      "",
      "格点および格点間",
      "　格点間数 = 1",
      "   No   格点間長[m]    剛度[m4]    E[kN/m2]  荷重[kN/m]",
      "    1        2.5000   0.0508000    2.000E+8     17.0000 ",
      "",
      "拘束条件",
      "　支点数 = 2",
      "   No    格点No      拘束      強制変位    負反力処理",
      "                 (鉛直,回転)        [m]   (1=自動除去)",
      "    1        1    Fix ,Fix       0.0000         0     ",
      "    2        2    Fix ,Free      0.0000         1     ",
      "",
      "",
      "--- STEP = 1（結果） ---",
      "",
      "変位",
      "　格点数 = 2",
      "   No  変位Z1[mm]    θ[mrad]      ｷｬﾝﾊﾞｰZ2[mm]   Z1+Z2[mm]",
      "    1        0.00     0.00000              0.00        0.00 ",
      "    2      -50.00   -12.34560             15.00      -35.00 ",
      "",
      "断面力",
      "　部材数 = 1",
      "   No     Li[m]     Lj[m]    Mi[kN･m]    Mj[kN･m]      Si[kN]      Sj[kN]",
      "    1    0.0000    2.5000       0.000     -53.125     -21.250      21.250 ",
      "",
      "反力",
      "　支点数 = 2",
      "   No        L[m]      Rz[kN]",
      "    1      0.0000     21.2500 ",
      "    2      2.5000     21.2500 ",
      "",
      "",
  };
  ASSERT_GE(lines.size(), expected.size());
  // Only the first expected.size() lines are compared; anything printed after them is not checked.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
  // The displacement is right-aligned in the 12 bytes from column 6.
  EXPECT_EQ(MidByte(expected[23], 6, 12), "      -50.00");
  struct Width {
    std::size_t line;
    Long bytes;
  } widths[] = {{7, 56}, {13, 54}, {22, 60}, {28, 74}, {33, 30}};
  // Widths are counted in code page 932 bytes, with full-width characters counting 2.
  for (const Width& w : widths) EXPECT_EQ(LenByte(expected[w.line]), w.bytes) << w.line;
  EXPECT_EQ(doc->chapterEntries().at(0).text, "１．１１　梁計算入力・結果");
  EXPECT_EQ(doc->tags().at(0).text, "%PDFHeader|1|梁計算入力・結果");
  EXPECT_NEAR(doc->tags().at(0).y, doc->marginTop(), 1e-3);  // before the heading
}

TEST_F(BeamModelTest, PointLoadsOnlyWhereThereAreAny) {
  model(2, 1);
  build();
  std::vector<std::string> first = after("--- STEP = 1（入力） ---", 15);
  // Without point loads, the input ends in one blank line followed at once by the results heading.
  EXPECT_EQ(first[13], "");
  EXPECT_EQ(first[14], "--- STEP = 1（結果） ---");
  std::vector<std::string> loads = after("集中荷重", 4);
  EXPECT_EQ(loads, (std::vector<std::string>{"　荷重数 = 1", "   No    格点No    荷重[kN]",
                                             "    1         2    120.5000 ", ""}));
  EXPECT_EQ(LenByte(loads[2]), 28);
}

TEST_F(BeamModelTest, RestraintCodes) {
  struct Case {
    Byte code;
    const char* text;
  } cases[] = {{11, "    Fix ,Fix "},
               {10, "    Fix ,Free"},
               {1, "   Free ,Fix "},
               {0, "   Free ,Free"},
               {21, "   Free ,Fix "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    model(1, 1);
    ds.StepSupports(0, 0).RestraintCode = c.code;
    build();
    EXPECT_EQ(
        MidByte(after("                 (鉛直,回転)        [m]   (1=自動除去)", 1).at(0), 15, 13),
        c.text);
  }
}

TEST_F(BeamModelTest, TwelveElementsGiveThirteenDisplacementLines) {
  model(1, 12);
  build();
  // 12 elements give 13 nodes: the count line, the header, 13 rows and a blank line make 16.
  std::vector<std::string> lines = after("変位", 16);
  ASSERT_EQ(lines.size(), 16u) << all().size();
  EXPECT_EQ(lines[0], "　格点数 = 13");
  for (int n = 0; n < 13; ++n)
    EXPECT_EQ(lines[static_cast<std::size_t>(n) + 2].substr(0, 5),
              std::string(n + 1 < 10 ? 4 : 3, ' ') + std::to_string(n + 1));
  EXPECT_EQ(lines[15], "");
}

TEST_F(BeamModelTest, NoStepsPrintTheHeadingAndEnglishChangesNothing) {
  model(0, 1);
  ds.PrtEnglish = 1;
  build();
  // With no steps, only the heading and one blank line print, and PrtEnglish = 1 prints the same
  // Japanese text.
  EXPECT_EQ(all(), (std::vector<std::string>{"梁計算入力・結果", ""}));
}

TEST_F(BeamModelTest, StaleResultsPrintTheStaleLine) {
  model(2, 1);
  // Setting SupportCount to 5 after the model is filled makes the chapter print only the heading
  // and the stale-input line.
  ds.SupportCount = 5;
  build();
  EXPECT_EQ(all(), (std::vector<std::string>{
                       "梁計算入力・結果", "",
                       "入力データが変更されています。前の計算からやり直して下さい！"}));
}

TEST_F(BeamModelTest, ALongModelFlowsOnWithoutBreaksOfItsOwn) {
  // Three steps of 40 elements overflow several pages.
  model(3, 40);
  build();
  EXPECT_GT(doc->pageCount(), 3);
  // Each page is full but the last: no page was started early.
  for (int n = 1; n < doc->pageCount(); ++n) EXPECT_EQ(doc->page(n).items.size(), 72u) << n;
}

}  // namespace
}  // namespace girvane
