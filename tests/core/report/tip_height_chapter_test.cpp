/*
 * Tests the tip-height chapter in Japanese (PrtTabDisp) and English (PrtTabDispE) on a launched
 * model with fixed supports P1 and P2. reach() records the step at which the tip reaches a
 * support, the tip and support heights, and their difference. build() prints into a new document,
 * and page() and colour() read back each line's text and colour. Rows are checked at 84 bytes, red
 * when a difference is negative. Long notes, page breaks, a model with no steps and stale results
 * are checked too.
 */
#include "report/tip_height_chapter.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/tables/launched_fixture.h"
#include "model/text_bytes.h"

namespace girvane {
namespace {

std::string Blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

struct TipChapterTest : ::testing::Test {
  TipChapterTest() {
    ds.FixSupportNames[0].Name = "P1";
    ds.FixSupportNames[1].Name = "P2";
  }
  void build(bool english = false) {
    doc = std::make_unique<PageDocument>(metrics);
    ReportContext ctx(ds, app, *doc);
    Byte start = 0;
    if (english)
      PrtTabDispE(ctx, start);
    else
      PrtTabDisp(ctx, start);
  }
  std::vector<std::string> page(int n) const {
    std::vector<std::string> out;
    for (const PageItem& item : doc->page(n).items) out.emplace_back(doc->page(n).textOf(item));
    return out;
  }
  // Returns the colour of the style of the given item on page n; line is 0-based.
  Rgb colour(int n, std::size_t line) const {
    const Page& page = doc->page(n);
    return doc->textStyle(page.styleOf(page.items.at(line))).colour;
  }
  // Diff is tip - top, so a tip below the support's top gives a negative difference and a red row.
  void reach(std::size_t support, Long step, double tip, double top) {
    ds.TipReachData[support].Step = step;
    ds.TipReachData[support].SupportHeight = top;
    ds.TipReachData[support].TipHeight = tip;
    ds.TipReachData[support].Diff = tip - top;
  }
  DataSet ds = testing::Launched(4);  // fixed supports P1, P2; 4 steps
  AppState app;
  FixedTextMetrics metrics;
  std::unique_ptr<PageDocument> doc;
};

TEST_F(TipChapterTest, RowsRemarksAndRedRows) {
  ds.PrtChapNo = 1;
  // Heights are stored in metres and printed in millimetres: -0.1 prints as -100.0.
  for (std::size_t s = 0; s < 4; ++s) ds.TipHeightData(s, 0) = -0.1 * static_cast<double>(s);
  ds.StepData[0].Remark = "ブロック１を追加して送り出す";  // 14 full-width characters
  ds.StepData[1].Remark = "abcdefghijklmn";
  // 0.7877 - 0.8 = -0.0123 m prints as -12.3 and turns step 2 red.
  reach(0, 2, 0.7877, 0.8);  // 12.3 mm below P1's top
  reach(1, 3, 0.8, 0.8);     // exactly at P2's top: black
  build();
  EXPECT_EQ(doc->chapterEntries().at(0).text, "１．８　先端高さ表");
  EXPECT_EQ(doc->tags().at(0).text, "%PDFHeader|1|先端高さ");
  // The tag's y equals the top margin, so it is placed before the heading.
  EXPECT_NEAR(doc->tags().at(0).y, doc->marginTop(), 1e-3);  // before the heading
  std::vector<std::string> expected = {
      "１．８　先端高さ",
      "",
      " STEP      送り量    先端高さ   橋脚到達前の先端高さ　          備考",
      "             [m]        [mm]    と橋脚高さの差[mm]",
      "    1      0.0000         0.0" + Blanks(35) + "ブロック１を追加して",
      "    2      2.5000      -100.0   差= -12.3(P1高さ= 800.0)        abcdefghij" + Blanks(10),
      "    3      5.0000      -200.0   差= 0.0(P2高さ= 800.0)          " + Blanks(20),
      "    4      7.5000      -300.0" + Blanks(55),
  };
  EXPECT_EQ(page(1), expected);
  // The remark column is cut to 10 characters and padded to 20 bytes, so every row is 84 bytes.
  for (std::size_t line = 4; line < 8; ++line) EXPECT_EQ(LenByte(expected[line]), 84) << line;
  EXPECT_EQ(colour(1, 4), RgbBlack);
  EXPECT_EQ(colour(1, 5), RgbRed);
  EXPECT_EQ(colour(1, 6), RgbBlack);
  // The text colour is back to black after the chapter.
  EXPECT_EQ(doc->textColour(), RgbBlack);
}

// Both supports are reached at step 2. P2 is higher (0.9 against 0.8), so it names the row, yet
// P1's negative -10 mm still makes the row red.
TEST_F(TipChapterTest, TheHigherSupportNamesTheRowAndEitherNegativeMakesItRed) {
  reach(0, 2, 0.79, 0.8);
  reach(1, 2, 1.0, 0.9);
  build(true);
  std::vector<std::string> lines = page(1);
  EXPECT_EQ(lines.at(0), "Height of tip of erection nose");
  EXPECT_EQ(doc->chapterEntries().at(0).text, "Tip Height");
  EXPECT_EQ(lines.at(2), " STEP   Launching      Height    Difference Nose 　            ");
  EXPECT_EQ(lines.at(5),
            "    2      2.5000         0.0    Dif.= 100.0(P2 height=900.0)" + Blanks(23));
  EXPECT_EQ(colour(1, 5), RgbRed);
}

// -1.25 - 12.5 m gives -13750.0. The note is longer than its column, so the remark starts after
// the note.
TEST_F(TipChapterTest, ALongRemarkIsPrintedWhole) {
  ds.FixSupportNames[0].Name = "仮設ベント１";
  reach(0, 1, -1.25, 12.5);
  ds.StepData[0].Remark = "R";
  build();
  // 差= -13750.0(仮設ベント１高さ= 12500.0): 39 bytes, the step remark moves right.
  EXPECT_EQ(
      page(1).at(4),
      "    1      0.0000         0.0   差= -13750.0(仮設ベント１高さ= 12500.0)  R" + Blanks(10));
}

TEST_F(TipChapterTest, ANoteWiderThanTheLineContinuesUnderTheRemarkColumn) {
  // No window and no file sets a length for a support's name.
  std::string name;
  // 40 full-width characters take 80 bytes, more than the line can hold after the step columns.
  for (int i = 0; i < 40; ++i) name += "橋";
  ds.FixSupportNames[0].Name = name;
  ds.StepData[1].Remark = "到達手前";
  reach(0, 2, 0.7877, 0.8);
  struct Case {
    bool english;
    std::string note;  // the note and what follows it, blanks up to 84 bytes aside
  };
  const Case cases[] = {
      {false, "差= -12.3(" + name + "高さ= 800.0)  到達手前"},
      {true, " Dif.= -12.3(" + name + " height=800.0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english ? "English" : "Japanese");
    build(c.english);
    const std::vector<std::string> lines = page(1);
    // Heading, blank, two header lines, step 1, then step 2 on two lines.
    ASSERT_EQ(lines.size(), 4u + 1 + 2 + 2);
    const std::string head = "    2      2.5000         0.0   ";
    ASSERT_TRUE(lines[5].starts_with(head)) << lines[5];
    ASSERT_TRUE(lines[6].starts_with(std::string(head.size(), ' '))) << lines[6];
    // The two lines joined without their step columns, with trailing blanks cut, give back the
    // whole note.
    std::string note = lines[5].substr(head.size()) + lines[6].substr(head.size());
    while (note.ends_with(' ')) note.pop_back();
    EXPECT_EQ(note, c.note);
    EXPECT_EQ(colour(1, 5), RgbRed);
    EXPECT_EQ(colour(1, 6), RgbRed);
    EXPECT_EQ(colour(1, 7), RgbBlack);
    EXPECT_TRUE(lines[7].starts_with("    3")) << lines[7];
    // No item may run past the right edge of the text area.
    for (const PageItem& item : doc->page(1).items)
      EXPECT_LE(item.x + item.w, doc->page(1).textRight + 0.01) << doc->page(1).textOf(item);
  }
}

TEST_F(TipChapterTest, PageBreaksRepeatTheHeadersInBlack) {
  // Step 60 reaches with a negative difference. The table runs past the first page, so step 61
  // goes on page 2.
  ds = testing::Launched(61);
  ds.TipReachData[0].Step = 60;
  ds.TipReachData[0].Diff = -0.01;
  build();
  ASSERT_EQ(doc->pageCount(), 2);
  std::vector<std::string> second = page(2);
  ASSERT_EQ(second.size(), 5u);
  EXPECT_EQ(second[0], "");
  EXPECT_EQ(second[2], " STEP      送り量    先端高さ   橋脚到達前の先端高さ　          備考");
  EXPECT_EQ(colour(2, 2), RgbBlack);
  EXPECT_TRUE(second[4].starts_with("   61"));
  EXPECT_EQ(colour(1, 63), RgbRed);  // step 60
}

// With no steps only the heading and a blank line are printed; chapter numbers are off by default
// here.
TEST_F(TipChapterTest, NoStepsPrintsTheHeadingOnly) {
  ds = testing::Launched(0);
  build();
  EXPECT_EQ(page(1), (std::vector<std::string>{"先端高さ", ""}));
}

TEST_F(TipChapterTest, StaleResultsPrintTheStaleLine) {
  // A changed member count makes the results stale: only the stale line is printed after the
  // heading.
  ds.MemberCount = 5;
  build();
  EXPECT_EQ(page(1).at(2), "入力データが変更されています。前の計算からやり直して下さい！");
  EXPECT_EQ(page(1).size(), 3u);
}

}  // namespace
}  // namespace girvane
