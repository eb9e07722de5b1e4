/*
 * Tests the English section-check input listing: PrtInSectE through the shared fixture, and the
 * line builders with their English flag set. The tests cover the condition lines for each bridge
 * type and the chapter heading, chapter entry and PDF tag when another chapter printed a page
 * first. They also cover how section rows break the table across pages, the CP932 byte columns of
 * general and plate rows, and the tables after reinforcement. Some expected lines stay Japanese,
 * and the tests pin the output down as it stands.
 */
#include <gtest/gtest.h>

#include "report/sect_input_tables.h"
#include "sect_input_fixture.h"

namespace girvane {
namespace {

using testing::Bytes;
using testing::Columns;
using testing::PortraitUsable;

// The base fixture in English mode; every test here uses its sections, build and page helpers
// unchanged.
struct EnglishSectInputTest : testing::SectInputFixture {
  EnglishSectInputTest() : SectInputFixture(true) {}
};

// Heights are in metres and print in millimetres: 2.5 prints as Height2500.0 [mm] for type 1, and
// the box type prints left 2000.0 and right 2100.0.
TEST_F(EnglishSectInputTest, ConditionLines) {
  ds.GirderHeightIG = 2.5;
  ds.GirderHeightBGL = 2.0;
  ds.GirderHeightBGR = 2.1;
  struct Case {
    Byte type;
    double heightMode;
    std::vector<std::string> expected;
  } cases[] = {
      {0,
       0.0,
       {"　①Section type： 汎用（断面力のみ計算または応力度を計算し腹板座屈照査",
        "　②Allowable stress add Factor： 1.250", "　③Unbalance Factor",
        "　  　(１)Bend Moment   ： -0.100", "　  　(２)Shear force   ： -0.100"}},
      {1,
       0.0,
       {"　①Section type： I girder", "　②Allowable stress add Factor： 1.250",
        "　③Unbalance Factor", "　  　(１)Bend Moment   ： -0.100",
        "　  　(２)Shear force   ： -0.100", "　④Girder Height ： Constant，Height2500.0 [mm]",
        "　⑤Steel Thickness ", "　　(１)Upper flange ： Inside",
        "　　(２)Lower flange ： Outside"}},
      {2,
       1.0,
       {"　②Allowable stress add Factor： 1.250", "　③Unbalance Factor",
        "　  　(１)Bend Moment   ： -0.100", "　  　(２)Shear force   ： -0.100",
        "　④桁高 ： 変断面", "　⑤Steel Thickness ", "　　(１)Upper flange ： Inside",
        "　　(２)Lower flange ： Outside"}},
      // The box girder's height stays Japanese.
      {2,
       0.0,
       {"　②Allowable stress add Factor： 1.250", "　③Unbalance Factor",
        "　  　(１)Bend Moment   ： -0.100", "　  　(２)Shear force   ： -0.100",
        "　④桁高 ： 桁高一定，左側2000.0 [mm]，右側2100.0 [mm]", "　⑤Steel Thickness ",
        "　　(１)Upper flange ： Inside", "　　(２)Lower flange ： Outside"}},
      {5,
       0.0,
       {"　②Allowable stress add Factor： 1.250", "　③Unbalance Factor",
        "　  　(１)Bend Moment   ： -0.100", "　  　(２)Shear force   ： -0.100",
        "　⑤Steel Thickness ", "　　(１)Upper flange ： Inside",
        "　　(２)Lower flange ： Outside"}},
  };
  // Upper 1 prints Inside and lower 0 Outside in each case that has ⑤.
  ds.ThickEscapeUpper = 1;
  ds.ThickEscapeLower = 0;
  ds.ReinforceMode = 1;  // no ⑥ in English
  for (const Case& c : cases) {
    // Labels a failure with the bridge type, since the Case has no name of its own.
    SCOPED_TRACE(static_cast<int>(c.type));
    ds.BridgeType = c.type;
    ds.GirderHeightMode = c.heightMode;
    // The second argument true selects the English lines; the Japanese tests pass false.
    EXPECT_EQ(SectConditionLines(ds, true), c.expected);
  }
  // Type 0 with a variable height ends on ④, in Japanese, after the five lines it shares with the
  // first case.
  ds.BridgeType = 0;
  ds.GirderHeightMode = 1.0;
  EXPECT_EQ(SectConditionLines(ds, true).back(), "　④桁高 ： 変断面");
}

TEST_F(EnglishSectInputTest, StartHeadingTagAndTheTablesOnAFurtherPage) {
  ds.BridgeType = 1;
  sections({2});
  // started 0 puts the chapter on page 1; started 1 has the fixture print a line first, so the
  // chapter begins on page 2.
  for (Byte started : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(started));
    build(started);
    // The conditions page; the tables follow on the next page, which must be the last.
    const int first = started + 1;
    ASSERT_EQ(doc->pageCount(), first + 1);
    std::vector<std::string> lines = page(first);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
              (std::vector<std::string>{"", "２．１　Check Section", "", "1)Condition", ""}));
    EXPECT_EQ(lines[5], "　①Section type： I girder");
    EXPECT_EQ(doc->chapterEntries()[0].text, "２．１　Check Section");
    // The chapter entry's key is the start page twice joined by |: "2|2" when started is 1.
    EXPECT_EQ(doc->chapterEntries()[0].key, std::to_string(first) + "|" + std::to_string(first));
    EXPECT_EQ(doc->tags()[0].text, "%PDFHeader|1|Input section size");
    EXPECT_EQ(page(first + 1)[0], "2)Section size");
  }
  // With heading and number both off, the heading line leaves the page, so 1)Condition moves up
  // from index 3 to 2. The chapter entry is still made, without its ２．１ number.
  ds.PrtChapHead = 0;
  ds.PrtChapNo = 0;
  build();
  EXPECT_EQ(page(1)[1], "");
  EXPECT_EQ(page(1)[2], "1)Condition");
  EXPECT_EQ(doc->chapterEntries()[0].text, "Check Section");
}

TEST_F(EnglishSectInputTest, TypesWithoutTablesAndProjectsWithoutSections) {
  sections({2, 2});
  // Types 3 and 6 give the table page only its title and a blank line, even with two main-girder
  // sections.
  for (Byte type : {3, 6}) {
    ds.BridgeType = type;
    build();
    ASSERT_EQ(doc->pageCount(), 2);
    EXPECT_EQ(page(2), (std::vector<std::string>{"2)Section size", ""}));
  }
  ds.BridgeType = 1;
  // With no sections, type 1 also leaves the title alone.
  sections({});
  build();
  EXPECT_EQ(page(2), (std::vector<std::string>{"2)Section size", ""}));
  sections({0, 1});  // no main girder: the headers once
  build();
  EXPECT_EQ(page(2).size(), 5u);
  // The headers start at index 2, after the title and blank line.
  EXPECT_TRUE(page(2)[2].starts_with("Section   Type"));
}

TEST_F(EnglishSectInputTest, PageBreakCountsEverySection) {
  // 9 lines a page: n = 4. Kinds 0, 1, 2, 2, 2, 2: two main rows first.
  ds.BridgeType = 1;
  sections({0, 1, 2, 2, 2, 2});
  build(0, testing::EmFor(PortraitUsable, 9));
  const int t = tablePage();
  ASSERT_EQ(doc->pageCount(), t + 1);
  std::vector<std::string> first = page(t);
  // Title and blank, three header lines, then rows of S3 and S4 only. S1 and S2, kinds 0 and 1,
  // print no row here but count toward the four.
  ASSERT_EQ(first.size(), 2u + 3u + 2u);
  EXPECT_TRUE(first[5].starts_with("S3"));
  EXPECT_TRUE(first[6].starts_with("S4"));
  std::vector<std::string> next = page(t + 1);
  ASSERT_EQ(next.size(), 2u + 3u + 2u);
  // A continued table opens with two blank lines where the title stood, then repeats the headers.
  EXPECT_EQ(next[0], "");
  EXPECT_EQ(next[1], "");
  EXPECT_TRUE(next[2].starts_with("Section   Type"));
  EXPECT_TRUE(next[5].starts_with("S5"));
}

TEST_F(EnglishSectInputTest, GeneralAndPlateRows) {
  sections({2});
  SectCheckRecord& left = firstLeftSide();
  left.GradeWeb = 1;
  left.Tw = 0.009;
  ds.GirderHeightMode = 1.0;
  // The label "Girder " is two bytes longer than "主桁 ", so fields sit two columns further right
  // than in the Japanese row. For example, inertia 0.0123 m4 prints as 1230000, that is in cm4, in
  // columns 21 to 31 against 19 to 29 there.
  std::vector<std::string> general = GeneralSectionLines(ds, 0, 0, "Girder ");
  // GirderHeightMode exactly 1.0 gives an L line and an R line.
  ASSERT_EQ(general.size(), 2u);
  EXPECT_EQ(Bytes(general[0]).size(), 104u);
  EXPECT_EQ(Columns(general[0], 1, 20), "S1        Girder  L ");
  EXPECT_EQ(Columns(general[0], 21, 31), "    1230000");
  // Web grade 1 prints SM400, and Tw 0.009 m prints as 9.
  EXPECT_EQ(Columns(general[0], 93, 104), " SM400     9");
  // An empty R side prints zeros, not the L values.
  EXPECT_EQ(Bytes(general[1]).substr(0, 31), std::string(17, ' ') + " R " + "          0");
  EXPECT_EQ(Bytes(general[1]).size(), 104u);
  // The grade and thickness columns are blank on the R line.
  EXPECT_EQ(Columns(general[1], 93, 104), std::string(12, ' '));

  std::vector<std::string> plate = PlateSectionLines(ds, 0, 0, "Girder ");
  ASSERT_EQ(plate.size(), 2u);
  // Grade 2 prints SM490; the flange of 0.3 by 0.012 m prints as 300.0 and 12.
  EXPECT_EQ(Columns(plate[0], 1, 42), "S1        Girder   L  SM490      300.0  12");
  EXPECT_EQ(Bytes(plate[1]).substr(0, 38),
            std::string(17, ' ') + "  R  " + std::string(9, ' ') + "    0.0");
  // At a constant height the L mark in columns 18 to 22 is blank.
  ds.GirderHeightMode = 0.0;
  EXPECT_EQ(Columns(PlateSectionLines(ds, 0, 0, "Girder ")[0], 18, 22), "     ");
}

TEST_F(EnglishSectInputTest, TablesAfterReinforcement) {
  sections({2});
  // CalcDone[3] set adds the tables after reinforcement on a page of their own; type 1's title
  // there mixes English and Japanese.
  ds.CalcDone[3] = 1;
  ds.BridgeType = 1;
  build();
  ASSERT_EQ(doc->pageCount(), 3);
  EXPECT_EQ(page(3)[0], "　Section size (断面形状（After Reinforce）");
  ds.BridgeType = 2;
  // One upper longitudinal rib run registered at index 0 adds a rib page between the two box
  // tables.
  ds.LRibsUpper.resize(3, 2);
  ds.LRibCountUpper[0] = 1;
  build();
  ASSERT_EQ(doc->pageCount(), 4);  // conditions, box table, rib page, box table after
  // Both box tables are on landscape pages (orientation 1); the rib page title stays Japanese.
  EXPECT_EQ(doc->page(2).orientation, 1);
  EXPECT_EQ(page(3)[0], "　上側縦リブ数、配置");
  EXPECT_EQ(doc->page(4).orientation, 1);
  EXPECT_EQ(page(4)[0], "　断面形状（補強後）");
  EXPECT_EQ(page(4)[2], kBoxSectionHeaders[0]);
  // Type 0 gets no table page after reinforcement even when checked.
  ds.BridgeType = 0;
  build();
  EXPECT_EQ(doc->pageCount(), 2);
}

}  // namespace
}  // namespace girvane
