/*
 * Checks the chapter that prints maximum and minimum section forces, in Japanese (PrtTabForceMax)
 * and English (PrtTabForceMaxE). Each test builds a small launched DataSet, prints it into a fresh
 * PageDocument and reads back the printed lines, squeezed runs, PDF header tags and chapter
 * entries. setUp sizes every envelope table for one section, one block and a given member count.
 * select turns on the four parts: sections, blocks, nodes and panels. build prints, and page and
 * firstLinesOfBlocks read the result. Each location prints as a five-line block, Mmax to Rmax, led
 * by a label in a ten-byte field.
 */
#include "report/force_max_chapter.h"

#include <gtest/gtest.h>

#include <memory>

#include "analysis/step_model.h"
#include "core/tables/launched_fixture.h"
#include "model/text_bytes.h"

namespace girvane {
namespace {

// Envelopes of one section S1, one block B1, members J1-J2-J3-J4 (the last
// two the main girder, the first with three panels, the second with none).
struct ForceMaxTest : ::testing::Test {
  // The default fixture has three members. Tests that need more call setUp again, which replaces
  // the whole data set.
  ForceMaxTest() { setUp(3); }
  void setUp(int members) {
    // The base set is always made with argument 3. Only the tables and counts set below follow the
    // members argument.
    ds = testing::Launched(3);
    ds.SectionCount = 1;
    // Each table holds at least one record more than its count: two section records for one
    // section, members + 2 member records.
    ds.Sections.assign(2, SectionRecord{});
    ds.Sections[0].Name = "S1";
    ds.BlockCount = 1;
    ds.Blocks.assign(2, BlockRecord{});
    ds.Blocks[0].Name = "B1";
    ds.MemberCount = members;
    ds.Members.assign(static_cast<std::size_t>(members) + 2, MemberRecord{});
    // One node name per node, indices 0..members. With three members that gives J1..J4, because a
    // member's end node is the next record's name.
    for (int m = 0; m <= members; ++m)
      ds.Members[static_cast<std::size_t>(m)].NodeName = "J" + std::to_string(m + 1);
    // The run covers member indices 1 and 2, the members starting at J2 and J3.
    ds.MainGirderFirst = 1;
    ds.MainGirderLast = 2;
    // Panel records count from the run's first member. Record 0 belongs to the member at J2, which
    // the panel labels J2(1)..J2(3) confirm.
    ds.StiffPanels.assign(3, StiffPanelRecord{});
    ds.StiffPanels[0].PanelCount = 3;
    // Making ForceCounts equal the model's counts marks the envelopes as current. The stale-data
    // test breaks this match on purpose.
    ds.StepModelCounts = ModelCountsOf(ds);
    ds.ForceCounts = ds.StepModelCounts;
    // The second dimension is the number of locations printed per item: three (L, C, R) for
    // sections, two (L, R) for blocks.
    ds.MaxForceSect.resize(2, 3);
    ds.MaxForceBlock.resize(2, 2);
    ds.MaxForceNode.resize(static_cast<std::size_t>(members) + 1, 3);
    ds.MaxForcePanel.resize(3, 10, 3);
    // Turns on the chapter as a whole; select decides which of its four parts print.
    ds.PrtItems[ItemTabForceMax].PrintFlag = 1;
  }
  void select(bool sections, bool blocks, bool nodes, bool panels) {
    ds.PrtItems[ItemForceMaxSect].PrintFlag = sections;
    ds.PrtItems[ItemForceMaxBlock].PrintFlag = blocks;
    ds.PrtItems[ItemForceMaxNode].PrintFlag = nodes;
    ds.PrtItems[ItemForceMaxPanel].PrintFlag = panels;
  }
  // Each call makes a new document, so a second build in one test starts again from page one.
  void build(bool english = false) {
    doc = std::make_unique<PageDocument>(metrics);
    ReportContext ctx(ds, app, *doc);
    Byte start = 0;
    if (english)
      PrtTabForceMaxE(ctx, start);
    else
      PrtTabForceMax(ctx, start);
  }
  // Pages are addressed from 1. Lines come back in item order.
  std::vector<std::string> page(int n) const {
    std::vector<std::string> out;
    for (const PageItem& item : doc->page(n).items) out.emplace_back(doc->page(n).textOf(item));
    return out;
  }
  // A block's first line has "Mmax   " in bytes 11-17, and its label is bytes 1-10. For example,
  // "S1-L      Mmax..." gives "S1-L      ".
  std::vector<std::string> firstLinesOfBlocks(int n) const {
    std::vector<std::string> out;
    for (const std::string& line : page(n))
      if (MidByte(line, 11, 7) == "Mmax   ") out.push_back(MidByte(line, 1, 10));
    return out;
  }
  DataSet ds;
  AppState app;
  FixedTextMetrics metrics;  // 72 lines a page: Fix((72 - 6) / 5) = 13 blocks
  std::unique_ptr<PageDocument> doc;
};

TEST_F(ForceMaxTest, ABlockOfFiveCases) {
  select(true, false, false, false);
  MaxForceRecord& left = ds.MaxForceSect(0, 0);
  // Case 0 is Mmax. The expected row shows M rounded to three decimals (-1234.5678 prints
  // -1234.568) and the step with its advance as "12 + 0.5000m".
  left.Cases[0] = {.X = 12.5, .M = -1234.5678, .S = 12, .R = 300.25, .Step = 12, .Advance = 0.5};
  left.Cases[1] = {.X = 3, .M = -20, .S = 1, .R = 0, .Step = 7, .Advance = 0};
  ds.PrtChapNo = 1;
  build();
  ASSERT_EQ(doc->pageCount(), 1);
  std::vector<std::string> lines = page(1);
  // Expected lines: heading and blank, part title and blank, two header lines, then three blocks
  // of five lines for L, C and R.
  ASSERT_EQ(lines.size(), 2u + 2 + 2 + 15);
  EXPECT_EQ(lines[0], "１．９　最大・最小断面力");
  EXPECT_EQ(lines[2], "　（断面）");
  EXPECT_EQ(lines[4],
            "断面      ケース STEP               発生位置  曲げモーメント        せん断力          "
            "  反力");
  EXPECT_EQ(LenByte(lines[4]), 92);
  EXPECT_EQ(LenByte(lines[5]), 92);
  std::vector<std::string> expected = {
      "S1-L      Mmax   12 + 0.5000m        12.5000       -1234.568          12.000         "
      "300.250",
      "          Mmin   7                    3.0000         -20.000           1.000           "
      "0.000",
      "          Smax   0                    0.0000           0.000           0.000           "
      "0.000",
      "          Smin   0                    0.0000           0.000           0.000           "
      "0.000",
      "          Rmax   0                    0.0000           0.000           0.000           "
      "0.000",
  };
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.begin() + 11), expected);
  // The step text starts at byte 18, left-aligned in a 16-byte field.
  EXPECT_EQ(MidByte(expected[0], 18, 16), "12 + 0.5000m    ");
  EXPECT_EQ(LenByte(expected[0]), 92);
  EXPECT_TRUE(lines[11].starts_with("S1-C      Mmax"));
  EXPECT_TRUE(lines[16].starts_with("S1-R      Mmax"));
  // One level-1 tag for the chapter and one level-2 tag for the single part printed.
  ASSERT_EQ(doc->tags().size(), 2u);
  EXPECT_EQ(doc->tags()[0].text, "%PDFHeader|1|最大・最小断面力");
  EXPECT_EQ(doc->tags()[1].text, "%PDFHeader|2|断面");
  EXPECT_EQ(doc->chapterEntries().at(0).text, "１．９　最大・最小断面力");
}

// A label that fills its ten columns runs into the case column: it is drawn
// narrower, from its start, so that a gap stays before "Mmax"; the line's
// text and columns stay. A shorter label, and a number that fills its field
// after a blank, are drawn as they are.
TEST_F(ForceMaxTest, ALabelThatFillsItsFieldIsDrawnNarrower) {
  select(true, false, false, false);
  struct Case {
    const char* name;
    bool squeezed;
  } cases[] = {{"支点部P1", true}, {"支点部P", false}, {"P1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ds.Sections[0].Name = c.name;
    build();
    const Page& p = doc->page(1);
    const std::string label = std::string(c.name) + "-L";
    // Using size() as "not found" makes the ASSERT below fail when no item starts with the label.
    std::size_t line = p.items.size();
    for (std::size_t i = 0; i < p.items.size(); ++i)
      if (p.textOf(p.items[i]).starts_with(label)) line = i;
    ASSERT_LT(line, p.items.size());
    // The printed text itself is unchanged: the label padded to ten bytes and then the case
    // column.
    EXPECT_TRUE(p.textOf(p.items[line]).starts_with(FitByte(label, 10) + "Mmax   "));
    std::vector<SqueezedRun> runs;
    for (const SqueezedRun& run : p.squeezed)
      if (run.item == line) runs.push_back(run);
    if (!c.squeezed) {
      EXPECT_TRUE(runs.empty());
      continue;
    }
    ASSERT_EQ(runs.size(), 1u);
    // The squeezed run covers exactly the label's bytes from its start and draws them at 9.5/10 of
    // their width.
    EXPECT_EQ(runs[0].begin, 0u);
    EXPECT_EQ(runs[0].end, label.size());
    EXPECT_FLOAT_EQ(runs[0].scale, 9.5f / 10);
  }
}

TEST_F(ForceMaxTest, PartsOnPagesOfTheirOwnAndTheirLabels) {
  select(true, true, true, true);
  build();
  // All four parts selected give four pages, one per part.
  ASSERT_EQ(doc->pageCount(), 4);
  EXPECT_EQ(firstLinesOfBlocks(1),
            (std::vector<std::string>{"S1-L      ", "S1-C      ", "S1-R      "}));
  std::vector<std::string> blocks = page(2);
  // A part after the first starts with two blank lines and then its title.
  EXPECT_EQ(blocks[0], "");
  EXPECT_EQ(blocks[1], "");
  EXPECT_EQ(blocks[2], "　（ブロック）");
  EXPECT_EQ(firstLinesOfBlocks(2), (std::vector<std::string>{"B1-L      ", "B1-R      "}));
  // The first node prints only its right side and the last node only its left side. Nodes in
  // between print both.
  EXPECT_EQ(firstLinesOfBlocks(3),
            (std::vector<std::string>{"J1-R      ", "J2-L      ", "J2-R      ", "J3-L      ",
                                      "J3-R      ", "J4-L      "}));
  // Panels of the first main-girder member (start node J2); the second has none.
  EXPECT_EQ(firstLinesOfBlocks(4),
            (std::vector<std::string>{"J2(1)-L   ", "J2(1)-C   ", "J2(1)-R   ", "J2(2)-L   ",
                                      "J2(2)-C   ", "J2(2)-R   ", "J2(3)-L   ", "J2(3)-C   ",
                                      "J2(3)-R   "}));
  std::vector<std::string> tags;
  for (const DocumentTag& tag : doc->tags()) tags.push_back(tag.text);
  // One level-2 tag per part, in print order after the chapter's level-1 tag.
  EXPECT_EQ(tags, (std::vector<std::string>{"%PDFHeader|1|最大・最小断面力", "%PDFHeader|2|断面",
                                            "%PDFHeader|2|ブロック", "%PDFHeader|2|格点",
                                            "%PDFHeader|2|パネル"}));
}

TEST_F(ForceMaxTest, OnlyTheBlockPartFollowsTheHeadingAndEndsThere) {
  select(false, true, false, false);
  // Without chapter headings the only part starts the page with a blank line, yet a chapter entry
  // is still recorded.
  ds.PrtChapHead = 0;
  build();
  ASSERT_EQ(doc->pageCount(), 1);
  EXPECT_EQ(page(1).at(0), "");
  EXPECT_EQ(page(1).at(1), "　（ブロック）");
  EXPECT_EQ(doc->chapterEntries().size(), 1u);
}

TEST_F(ForceMaxTest, APartWithoutLocationsPrintsItsTitleOnly) {
  select(true, false, false, true);
  ds.SectionCount = 0;
  ds.Sections.assign(1, SectionRecord{});
  ds.MaxForceSect.resize(1, 3);
  // Recomputing the counts keeps the envelopes current, so the part prints instead of the
  // stale-data line.
  ds.ForceCounts = ModelCountsOf(ds);  // collected without sections
  build();
  ASSERT_EQ(doc->pageCount(), 2);
  // With no chapter number set, the heading prints without one. The empty section part leaves only
  // its title and a blank line.
  EXPECT_EQ(page(1), (std::vector<std::string>{"最大・最小断面力", "", "　（断面）", ""}));
  EXPECT_EQ(page(2).at(2), "　（パネル）");
}

TEST_F(ForceMaxTest, ThirteenBlocksAPageThenFourBlankLinesAndTheHeaders) {
  // Seven members give 2 × 7 = 14 node blocks: one over a full page.
  setUp(7);  // 14 node blocks
  select(false, false, true, false);
  build();
  ASSERT_EQ(doc->pageCount(), 2);
  EXPECT_EQ(firstLinesOfBlocks(1).size(), 13u);
  std::vector<std::string> second = page(2);
  // Four blank lines, the two header lines, then the one remaining block of five.
  ASSERT_EQ(second.size(), 4u + 2 + 5);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(second[static_cast<std::size_t>(i)], "");
  EXPECT_TRUE(second[4].starts_with("格点      ケース"));
  EXPECT_TRUE(second[6].starts_with("J8-L      Mmax"));

  // Six members give twelve blocks, which stay on the first page.
  setUp(6);  // 12 blocks: the last fills no page of its own
  select(false, false, true, false);
  build();
  EXPECT_EQ(doc->pageCount(), 1);
}

TEST_F(ForceMaxTest, EnglishKeepsTheJapaneseBlockAndNodeParts) {
  select(true, true, true, true);
  ds.Members[0].NodeName = "橋台Ａ１前側";  // 12 bytes: cut to 10
  build(true);
  EXPECT_EQ(doc->chapterEntries().at(0).text, "Max & min section force");
  EXPECT_EQ(page(1).at(0), "Max & min section force");
  // The section and panel part titles switch to English. The block and node parts below keep their
  // Japanese text.
  EXPECT_EQ(page(1).at(2), "　（Section）");
  EXPECT_EQ(page(1).at(4),
            "Section   Case   STEP               Position     Bend moment     Shear force        "
            "Reaction");
  EXPECT_EQ(page(2).at(2), "　（ブロック）");
  EXPECT_EQ(page(3).at(2), "　（格点）");
  // substr counts raw bytes, six here for the two-character header word.
  EXPECT_EQ(page(3).at(4).substr(0, 6), "格点");
  EXPECT_EQ(firstLinesOfBlocks(3).at(0), "橋台Ａ１前");  // 10 bytes
  EXPECT_EQ(page(4).at(2), "　（Panel）");
  std::vector<std::string> tags;
  for (const DocumentTag& tag : doc->tags()) tags.push_back(tag.text);
  EXPECT_EQ(tags, (std::vector<std::string>{"%PDFHeader|1|Max & min section force",
                                            "%PDFHeader|2|Section", "%PDFHeader|2|ブロック",
                                            "%PDFHeader|2|格点", "%PDFHeader|2|Panel"}));
}

TEST_F(ForceMaxTest, EnvelopesOfAnotherModelPrintTheStaleLine) {
  select(true, true, true, true);
  // A member count unlike the model's marks the envelopes as stale. Only the heading, a blank and
  // the message print, with no parts.
  ds.ForceCounts.MemberCount = 9;
  build();
  EXPECT_EQ(page(1), (std::vector<std::string>{
                         "最大・最小断面力", "",
                         "入力データが変更されています。前の計算からやり直して下さい！"}));
}

TEST(ForceMaxStepText, StepAndAdvance) {
  // A zero advance prints the step alone. Otherwise the advance is formatted with the given
  // position format and followed by "m".
  EXPECT_EQ(ForceMaxStepText({.Step = 12, .Advance = 0.5}, "0.0000"), "12 + 0.5000m");
  EXPECT_EQ(ForceMaxStepText({.Step = 3, .Advance = 0}, "0.0000"), "3");
  EXPECT_EQ(ForceMaxStepText({.Step = 0}, "0.0"), "0");
  // With "0.0", 1.25 rounds to 1.3.
  EXPECT_EQ(ForceMaxStepText({.Step = 40, .Advance = 1.25}, "0.0"), "40 + 1.3m");
  // A position format the settings cannot use prints the plain number.
  EXPECT_EQ(ForceMaxStepText({.Step = 40, .Advance = 1.25}, "0.0m"), "40 + 1.25m");
}

}  // namespace
}  // namespace girvane
