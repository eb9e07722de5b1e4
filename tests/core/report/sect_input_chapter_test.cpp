/*
 * Tests the Japanese section-check input listing: PrtInSect through the shared fixture, and the
 * line builders SectConditionLines, PlateSectionLines and GeneralSectionLines called alone. The
 * subclass gives every check record the same plate so that rows carry values, and names() pulls
 * section names off a page to show which sections landed where. Cases cover the condition lines by
 * girder type, the chapter heading, entry and PDF tag, and the margins, orientation and spacing
 * left after the chapter. They also cover when the tables after reinforcement appear, how rows
 * break across pages, and the byte columns of each field.
 */
#include "report/sect_input_chapter.h"

#include <gtest/gtest.h>

#include "report/sect_input_tables.h"
#include "sect_input_fixture.h"

namespace girvane {
namespace {

using testing::Bytes;
using testing::Columns;
using testing::EmFor;
using testing::PortraitUsable;

// Concatenates text times times; zero or a negative count gives an empty string.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Japanese fixture whose sections and build hide the base ones; this build always starts on page
// 1.
struct SectInputTest : testing::SectInputFixture {
  SectInputTest() : SectInputFixture(false) {}
  // Sections of these kinds named S1, S2, ...; every side with the plate of
  // a 1500 mm web.
  void sections(const std::vector<Byte>& kinds) {
    // The base call resizes SectCheckData first, so the loop below covers every record, including
    // the spare ones.
    SectInputFixture::sections(kinds);
    for (auto& side : ds.SectCheckData.storage()) {
      // Grade 1 prints SM400; the flange of 0.4 by 0.025 m and the web of 1.5 by 0.012 m print as
      // 400.0, 25, 1500.0 and 12.
      side.GradeUpper = side.GradeLower = side.GradeWeb = 1;
      side.Bfu = 0.4;
      side.Tfu = 0.025;
      side.Hwl = 1.5;
      side.Tw = 0.012;
    }
  }
  // em scales the fixed metrics, and with them how many lines fit a page.
  void build(double em = 1.0) { SectInputFixture::build(0, em); }
  // The section names that begin lines of page n.
  std::vector<std::string> names(int n) const {
    std::vector<std::string> out;
    for (const std::string& line : page(n))
      if (line.starts_with("S")) out.push_back(line.substr(0, line.find(' ')));
    return out;
  }
};

TEST_F(SectInputTest, ConditionLinesByGirderType) {
  struct Case {
    Byte type;
    double heightMode;
    Byte reinforce;
    std::vector<std::string> expected;
  } cases[] = {
      {0,
       0.0,
       1,
       {"　①断面形式 ： 汎用（断面力のみ計算または応力度を計算し腹板座屈照査",
        "　②許容応力度割増係数 ： 1.250", "　③不均等係数", "　　(１)曲げモーメント ： -0.100",
        "　　(２)せん断力　　　 ： -0.100"}},
      {0,
       1.0,
       0,
       {"　①断面形式 ： 汎用（断面力のみ計算または応力度を計算し腹板座屈照査",
        "　②許容応力度割増係数 ： 1.250", "　③不均等係数", "　　(１)曲げモーメント ： -0.100",
        "　　(２)せん断力　　　 ： -0.100", "　④桁高 ： 変断面"}},
      {1,
       0.0,
       1,
       {"　①断面形式 ： 鈑桁", "　②許容応力度割増係数 ： 1.250", "　③不均等係数",
        "　　(１)曲げモーメント ： -0.100", "　　(２)せん断力　　　 ： -0.100",
        "　④桁高 ： 桁高一定，高さ2500.0 [mm]", "　⑤板厚の逃げ方向", "　　(１)上側 ： 外逃げ",
        "　　(２)下側 ： 内逃げ", "　⑥補強方法 ： 自動", "　　自動補強手順：",
        "　　　(1)板厚増加(最大100[mm]) → (2)材質UP"}},
      {2,
       0.0,
       1,
       {"　②許容応力度割増係数 ： 1.250", "　③不均等係数", "　　(１)曲げモーメント ： -0.100",
        "　　(２)せん断力　　　 ： -0.100", "　④桁高 ： 桁高一定，左側2000.0 [mm]，右側2100.0 [mm]",
        "　⑤板厚の逃げ方向", "　　(１)上側 ： 外逃げ", "　　(２)下側 ： 内逃げ",
        "　⑥補強方法 ： 自動", "　　自動補強手順：", "　　　(1)板厚増加(リブ数変更",
        "　　　→(2)板厚増加(最大60[mm]) → (3)材質UP"}},
      {2,
       1.0,
       0,
       {"　②許容応力度割増係数 ： 1.250", "　③不均等係数", "　　(１)曲げモーメント ： -0.100",
        "　　(２)せん断力　　　 ： -0.100", "　④桁高 ： 変断面", "　⑤板厚の逃げ方向",
        "　　(１)上側 ： 外逃げ", "　　(２)下側 ： 内逃げ", "　⑥補強方法 ： 手動"}},
      // Types without a table of their own: no ① and no procedure lines.
      {4,
       0.5,
       1,
       {"　②許容応力度割増係数 ： 1.250", "　③不均等係数", "　　(１)曲げモーメント ： -0.100",
        "　　(２)せん断力　　　 ： -0.100", "　⑤板厚の逃げ方向", "　　(１)上側 ： 外逃げ",
        "　　(２)下側 ： 内逃げ", "　⑥補強方法 ： 自動"}},
  };
  // Lengths are in metres and print in millimetres: MaxThickIG 0.1 gives 最大100[mm] for type 1, and
  // MaxThickBG 0.06 gives 最大60[mm] for type 2.
  ds.GirderHeightIG = 2.5;
  ds.GirderHeightBGL = 2.0;
  ds.GirderHeightBGR = 2.1;
  ds.MaxThickIG = 0.1;
  ds.MaxThickBG = 0.06;
  // Upper 0 prints 外逃げ and lower 1 内逃げ in each case that has ⑤.
  ds.ThickEscapeUpper = 0;
  ds.ThickEscapeLower = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ds.BridgeType = c.type;
    ds.GirderHeightMode = c.heightMode;
    // ReinforceMode 1 prints 自動 with a procedure per type, and 0 prints 手動; type 4 gets 自動 with no
    // procedure.
    ds.ReinforceMode = c.reinforce;
    // The second argument false selects the Japanese lines.
    EXPECT_EQ(SectConditionLines(ds, false), c.expected);
  }
}

TEST_F(SectInputTest, FrameConditionsAndPlateTableOnTheirPages) {
  ds.BridgeType = 1;
  ds.GirderHeightIG = 2.5;
  sections({2});
  build();
  // The conditions fill page 1 and the plate table page 2.
  ASSERT_EQ(doc->pageCount(), 2);
  const std::vector<std::string> first = page(1);
  ASSERT_GE(first.size(), 6u);
  EXPECT_EQ(first[0], "");
  EXPECT_EQ(first[1], "２．１　断面照査入力データ");
  EXPECT_EQ(first[2], "");
  EXPECT_EQ(first[3], "1)条件");
  EXPECT_EQ(first[5], "　①断面形式 ： 鈑桁");
  ASSERT_EQ(doc->chapterEntries().size(), 1u);
  EXPECT_EQ(doc->chapterEntries()[0].text, "２．１　断面照査入力データ");
  // Key "1|1": the chapter starts and has its heading on page 1.
  EXPECT_EQ(doc->chapterEntries()[0].key, "1|1");
  ASSERT_EQ(doc->tags().size(), 1u);
  EXPECT_EQ(doc->tags()[0].text, "%PDFHeader|1|断面形状入力データ");

  const std::vector<std::string> tables = page(2);
  ASSERT_EQ(tables.size(), 6u);
  EXPECT_EQ(tables[0], "2)断面形状");
  EXPECT_EQ(tables[2].substr(0, 6), "断面");
  // S1's row: a 10-byte name, the label, a blank L mark at constant height, SM400, the 400.0 by 25
  // upper flange, an empty lower flange as 0.0 and 0, the 1500.0 by 12 web, then two 0.0 fields.
  EXPECT_EQ(tables[5], std::string("S1        ") + "主桁   " + "     " + "SM400    " + "  400.0" +
                           "  25" + "     0.0" + "   0" + "  1500.0" + "  12" + "      0.0" +
                           "     0.0");
  // After the chapter the document keeps a 2.5 cm left margin (2.5 × 1440 / 2.54 ≈ 1417.3 twips),
  // portrait orientation and line spacing 100.
  EXPECT_NEAR(doc->marginLeft(), 2.5 * 1440 / 2.54, 0.01);
  EXPECT_EQ(doc->orientation(), 0);
  EXPECT_EQ(doc->lineSpacing(), 100);
}

TEST_F(SectInputTest, TablesAfterReinforcementOnlyOnceCheckedAndNeverForGeneralSections) {
  struct Case {
    Byte type;
    Byte checked;
    int pages;
  } cases[] = {{1, 0, 2}, {1, 1, 3}, {0, 1, 2}, {0, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.type) << "/" << int(c.checked));
    ds.BridgeType = c.type;
    ds.CalcDone[3] = c.checked;
    // Called inside the loop after setting the type; build makes a fresh document each pass.
    sections({2, 2});
    build();
    ASSERT_EQ(doc->pageCount(), c.pages);
    if (c.pages == 3) {
      std::vector<std::string> after = page(3);
      EXPECT_EQ(after[0], "　断面形状（補強後）");
      EXPECT_EQ(after[1], "");
      // The rows after reinforcement list the same sections in the same order.
      EXPECT_EQ(names(3), (std::vector<std::string>{"S1", "S2"}));
    }
  }
}

TEST_F(SectInputTest, EverySectionTakesARowButOnlyMainGirdersBreakThePage) {
  // 10 lines a page: 5 rows a page block. Two nose sections in front leave
  // three main-girder sections on the first page.
  ds.BridgeType = 1;
  sections({0, 1, 2, 2, 2, 2, 2, 2, 0, 2});
  // EmFor sizes the metrics so that 10 lines fit the portrait page.
  build(EmFor(PortraitUsable, 10));
  const int t = tablePage();
  ASSERT_EQ(doc->pageCount(), t + 1);  // no page after the last section
  EXPECT_EQ(names(t), (std::vector<std::string>{"S3", "S4", "S5"}));
  const std::vector<std::string> next = page(t + 1);
  ASSERT_GE(next.size(), 5u);
  EXPECT_EQ(next[0], "");
  EXPECT_EQ(next[1], "");
  EXPECT_EQ(next[2].substr(0, 6), "断面");
  // S9, of kind 0, prints no row but takes a count, so S6 to S10 make the second block of five.
  EXPECT_EQ(names(t + 1), (std::vector<std::string>{"S6", "S7", "S8", "S10"}));
}

TEST_F(SectInputTest, NoSectionsLeaveTheTitleAlone) {
  ds.BridgeType = 1;
  sections({});
  build();
  // Title and blank line only; no headers are printed without a section.
  EXPECT_EQ(page(2), (std::vector<std::string>{"2)断面形状", ""}));
}

TEST_F(SectInputTest, GeneralAndPlateLinesInTheirColumns) {
  sections({2});
  SectCheckRecord& left = firstLeftSide();
  // Area 0.0145 m2 prints as 145.00, that is in cm2, and Yfu 0.75 m as 750.0; SigmaTua 140000
  // prints divided by 1000 as 140.0.
  left.As = 0.0145;
  left.Yfu = 0.75;
  left.SigmaTua = 140000;
  left.GradeWeb = 0;
  SectCheckRecord& right = ds.SectCheckData(0, 1);
  // The R side is an empty record except a 0.35 m upper flange width, which prints as 350.0 on its
  // plate line.
  right = SectCheckRecord{};
  right.Bfu = 0.35;

  ds.GirderHeightMode = 0.0;
  // Constant height: one line of 83 bytes with a blank L mark.
  std::vector<std::string> plate = PlateSectionLines(ds, 0, 0, "主桁   ");
  ASSERT_EQ(plate.size(), 1u);
  EXPECT_EQ(Bytes(plate[0]).size(), 83u);
  EXPECT_EQ(Columns(plate[0], 18, 22), "     ");
  // firstLeftSide's upper grade 2 prints SM490 in place of the subclass's grade 1.
  EXPECT_EQ(Columns(plate[0], 23, 31), "SM490    ");
  EXPECT_EQ(Columns(plate[0], 32, 38), "  300.0");
  EXPECT_EQ(Columns(plate[0], 39, 42), "  12");

  ds.GirderHeightMode = 1.0;
  plate = PlateSectionLines(ds, 0, 0, "主桁   ");
  ASSERT_EQ(plate.size(), 2u);
  EXPECT_EQ(Columns(plate[0], 18, 22), "  L  ");
  // The R line has 17 blank bytes, the R mark and a blank grade field, then the R record's own
  // values, with zeros where it is empty.
  EXPECT_EQ(Bytes(plate[1]), std::string(17, ' ') + "  R  " + std::string(9, ' ') + "  350.0" +
                                 "   0" + "     0.0" + "   0" + "     0.0" + "   0" + "      0.0" +
                                 "     0.0");

  std::vector<std::string> general = GeneralSectionLines(ds, 0, 0, "主桁 ");
  ASSERT_EQ(general.size(), 2u);
  // The general row is 102 bytes, with the five-byte label "主桁 " and the L mark in columns 11 to
  // 18.
  EXPECT_EQ(Bytes(general[0]).size(), 102u);
  EXPECT_EQ(Columns(general[0], 11, 18), Bytes("主桁  L "));
  EXPECT_EQ(Columns(general[0], 19, 29), "    1230000");
  EXPECT_EQ(Columns(general[0], 30, 38), "   145.00");
  EXPECT_EQ(Columns(general[0], 39, 45), "  750.0");
  EXPECT_EQ(Columns(general[0], 67, 72), " 140.0");
  EXPECT_EQ(Columns(general[0], 91, 102), std::string(9, ' ') + " 12");  // grade 0: no name
  // The R line of an empty record: inertia 0, area 0.00, four 7-byte and four 6-byte zero fields,
  // and blank grade and thickness.
  EXPECT_EQ(Bytes(general[1]), std::string(15, ' ') + " R " + "          0" + "     0.00" +
                                   Repeat("    0.0", 4) + Repeat("   0.0", 4) +
                                   std::string(12, ' '));

  ds.GirderHeightMode = 0.5;  // variable but not exactly 1.0: the L mark, no R line
  EXPECT_EQ(PlateSectionLines(ds, 0, 0, "主桁   ").size(), 1u);
  EXPECT_EQ(Columns(PlateSectionLines(ds, 0, 0, "主桁   ")[0], 18, 22), "  L  ");
}

}  // namespace
}  // namespace girvane
