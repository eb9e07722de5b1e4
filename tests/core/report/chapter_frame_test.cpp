#include "report/chapter_frame.h"

#include <gtest/gtest.h>

#include "model/init.h"

namespace girvane {
namespace {

// A4 portrait, standard margins: the usable height U is 14570.08 twips. The
// fixed metrics make a 10-point "A" just under U / 24 high, so L = 24.
constexpr double Usable = 16837.795 - 1417.323 - 850.394;

struct FrameTest : ::testing::Test {
  FrameTest() { InitNewFile(ds); }
  ReportContext start(double lineHeightEm = 1.0) {
    metrics = FixedTextMetrics(lineHeightEm);
    ReportContext ctx(ds, app, doc);
    SetUpChapterPage(ctx, ItemTabDisp, 100);
    StartChapter(ctx, 0);
    SetChapterText(ctx);
    return ctx;
  }
  // The texts of page n, in order, blank lines as "".
  std::vector<std::string> lines(int n) const {
    std::vector<std::string> out;
    for (const PageItem& item : doc.page(n).items) out.emplace_back(doc.page(n).textOf(item));
    return out;
  }
  DataSet ds;
  AppState app;
  FixedTextMetrics metrics{1.0};
  PageDocument doc{metrics};
};

TEST_F(FrameTest, RowLimitsFromTheLinesPerPage) {
  ReportContext ctx = start(Usable / 24 / 200 * 0.9999);
  EXPECT_EQ(LinesPerPage(ctx), 24);
  EXPECT_EQ(RowsInBlocks(24, 8, 5), 15);
  struct Case {
    int lines, reserve, block, rowsInBlocks, blocks, lessReserve;
  } cases[] = {
      {24, 8, 5, 15, 3, 16}, {72, 8, 5, 60, 12, 64}, {72, 6, 5, 65, 13, 66},
      {10, 8, 4, 0, 0, 2},   {5, 8, 5, 0, 0, -3},  // Fix cuts towards zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    EXPECT_EQ(RowsInBlocks(c.lines, c.reserve, c.block), c.rowsInBlocks);
    EXPECT_EQ(BlocksPerPage(c.lines, c.reserve, c.block), c.blocks);
    EXPECT_EQ(RowsLessReserve(c.lines, c.reserve), c.lessReserve);
  }
}

TEST_F(FrameTest, LineSpacingCountsUnlessLeftOut) {
  ReportContext ctx = start();
  EXPECT_EQ(LinesPerPage(ctx), 72);  // 14570 / 200
  doc.setLineSpacing(150);
  EXPECT_EQ(LinesPerPage(ctx), 48);
  EXPECT_EQ(LinesPerPage(ctx, false), 72);
  ds.PrtFont.Size = 0;  // only from a file: prints at 10 points
  SetChapterText(ctx);
  EXPECT_EQ(LinesPerPage(ctx, false), 72);
}

TEST_F(FrameTest, ExactlyTheLimitGivesOnePageAndTheNextRowANewOne) {
  ReportContext ctx = start();
  RowPager pager(ctx, 15, 2, {"  STEP  送り量", "        [ｍ]"});
  for (int row = 1; row <= 15; ++row) pager.printRow("row " + std::to_string(row));
  EXPECT_EQ(doc.pageCount(), 1);  // no empty page after the last row
  pager.printRow("row 16");
  ASSERT_EQ(doc.pageCount(), 2);
  std::vector<std::string> expected = {"", "", "  STEP  送り量", "        [ｍ]", "row 16"};
  EXPECT_EQ(lines(2), expected);
  EXPECT_EQ(lines(1).size(), 17u);  // headers and 15 rows
  EXPECT_EQ(lines(1)[2], "row 1");
}

TEST_F(FrameTest, APendingBreakKeptAcrossPartsStartsThePage) {
  ReportContext ctx = start();
  {
    RowPager first(ctx, 2, 0, {"H"}, &ctx.Flag);
    first.printRow("a");
    first.printRow("b");
  }
  EXPECT_EQ(ctx.Flag, 1);
  RowPager second(ctx, 2, 1, {"G"}, &ctx.Flag);
  second.printRow("c");
  EXPECT_EQ(doc.pageCount(), 2);
  EXPECT_EQ(lines(2), (std::vector<std::string>{"", "G", "c"}));
  EXPECT_EQ(ctx.Flag, 0);
}

TEST_F(FrameTest, AMarkedRowIsRedAndTheNextBlack) {
  ReportContext ctx = start();
  RowPager pager(ctx, 15, 2, {});
  pager.printRow("ok");
  pager.printRow("NG", true);
  pager.printRow("ok again");
  const Page& page = doc.page(1);
  EXPECT_EQ(doc.textStyle(page.styleOf(page.items[0])).colour, RgbBlack);
  EXPECT_EQ(doc.textStyle(page.styleOf(page.items[1])).colour, RgbRed);
  EXPECT_EQ(doc.textStyle(page.styleOf(page.items[2])).colour, RgbBlack);
  EXPECT_EQ(doc.textColour(), RgbBlack);
}

TEST_F(FrameTest, HeadingPrefixTreeEntryAndTag) {
  ds.PrtChapNo = 1;
  ds.PrtItems[ItemTabDisp].ChapNo = "１．８";
  ReportContext ctx = start();
  AddChapterEntry(ctx, 7, ItemTabDisp, "先端高さ表");
  PrintChapterHeading(ctx, ItemTabDisp, "先端高さ");
  AddOutlineTag(ctx, 1, "先端高さ");
  ds.PrtChapHead = 0;
  ds.PrtChapNo = 0;
  PrintChapterHeading(ctx, ItemTabDisp, "先端高さ");
  ASSERT_EQ(doc.chapterEntries().size(), 1u);
  EXPECT_EQ(doc.chapterEntries()[0].key, "7|7");
  EXPECT_EQ(doc.chapterEntries()[0].text, "１．８　先端高さ表");
  // Without headings the blank line after the heading still prints.
  EXPECT_EQ(lines(1), (std::vector<std::string>{"１．８　先端高さ", "", ""}));
  ASSERT_EQ(doc.tags().size(), 1u);
  EXPECT_EQ(doc.tags()[0].text, "%PDFHeader|1|先端高さ");
  EXPECT_NEAR(doc.tags()[0].y, doc.marginTop() + 400, 1e-6);
}

TEST_F(FrameTest, ChapterPageSetUpAppliesFromTheNextPage) {
  ds.PrtItems[ItemTabReact].PaperSize = PaperA3;
  ds.PrtItems[ItemTabReact].Orientation = 1;
  ReportContext ctx = start();
  SetUpChapterPage(ctx, ItemTabReact, 150);
  EXPECT_EQ(doc.page(1).paperSize, PaperA4);
  int page = StartChapter(ctx, 1);
  EXPECT_EQ(page, 2);
  EXPECT_EQ(doc.page(2).paperSize, PaperA3);
  EXPECT_EQ(doc.page(2).orientation, 1);
  EXPECT_NEAR(doc.marginLeft(), 1700.79, 0.01);
  EXPECT_NEAR(doc.marginRight(), 566.93, 0.01);
  EXPECT_EQ(doc.lineSpacing(), 150);
}

TEST(FixedLine, FieldsStandInTheirByteColumns) {
  struct Case {
    std::string line;
    std::string expected;
  } cases[] = {
      // A name of three full-width characters takes 6 columns and 24 blanks.
      {FixedLine(40).name(1, 30, "主桁長").text(31, 4, "next").str(),
       "主桁長" + std::string(24, ' ') + "next      "},
      // Numbers right-aligned in their width.
      {FixedLine(12).number(1, 6, 1.5, "0.00").number(7, 6, -12.345, "0.0").str(), "  1.50 -12.3"},
      // A name longer than its field is cut; one cut through a full-width
      // character leaves a blank.
      {FixedLine(8).name(1, 5, "断面番号").text(6, 3, "abc").str(), "断面 abc"},
      // A number longer than its field is printed whole and moves the rest.
      {FixedLine(14).number(1, 5, 123456.7, "0.0").number(6, 5, 1, "0").str(), "123456.7    1 "},
      {FixedLine(10).numberText(1, 4, "12345m").text(5, 2, "ab").str(), "12345mab  "},
      // A refused format prints the plain number.
      {FixedLine(6).number(1, 6, 2.5, "bad").str(), "   2.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.line, c.expected);
}

TEST(JoinedLine, JoinsFieldsAndCutsOnlyNames) {
  std::string line = JoinedLine()
                         .name(6, "P12")
                         .number(8, 12.5, "0.000")
                         .number(4, 12345, "0")
                         .text(" ")
                         .name(4, "支点名前")
                         .str();
  EXPECT_EQ(line, "P12     12.50012345 支点");
  EXPECT_EQ(RightAlignedNumber(-0.0001, "0.00", 6), "  0.00");
}

}  // namespace
}  // namespace girvane
