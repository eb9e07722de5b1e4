/*
 * Checks that PdfOutline turns only tags of the form "%PDFHeader|level|title" into an outline
 * tree. It takes the page and y from the tag's second and third fields, puts each level 2 under
 * the latest level 1 before it, and keeps every bar after the second in the title.
 */
#include "report/pdf_outline.h"

#include <gtest/gtest.h>

namespace girvane {
namespace {

TEST(PdfOutline, NestsLevelsAndKeepsTitlesWithBars) {
  std::vector<DocumentTag> tags = {
      {"%PDFHeader|2|迷子", 1, 10},  // no level 1 before it: at the top
      {"%PDFHeader|1|表紙", 1, 0},
      {"other tag", 1, 5},  // not an outline tag
      {"%PDFHeader|1|最大・最小断面力", 2, 1417},
      {"%PDFHeader|2|（断面）", 2, 2000},
      {"%PDFHeader|2|a|b", 3, 1417},  // the title keeps its "|"
      {"%PDFHeader|x|bad level", 3, 0},
      {"%PDFHeader|0|bad level", 3, 0},
      {"%PDFHeader|1|転倒安定照査", 4, 1417},
  };
  std::vector<OutlineNode> outline = PdfOutline(tags);
  // Four top nodes: the stray level 2, 表紙, the force chapter with two children, and 転倒安定照査. The
  // tag without the prefix and the two tags with levels "x" and "0" add none.
  ASSERT_EQ(outline.size(), 4u);
  EXPECT_EQ(outline[0].title, "迷子");
  EXPECT_EQ(outline[0].level, 2);
  EXPECT_EQ(outline[1].title, "表紙");
  EXPECT_TRUE(outline[1].children.empty());
  EXPECT_EQ(outline[2].title, "最大・最小断面力");
  ASSERT_EQ(outline[2].children.size(), 2u);
  EXPECT_EQ(outline[2].children[0].title, "（断面）");
  EXPECT_EQ(outline[2].children[0].page, 2);
  EXPECT_DOUBLE_EQ(outline[2].children[0].y, 2000);
  EXPECT_EQ(outline[2].children[1].title, "a|b");
  EXPECT_EQ(outline[2].children[1].page, 3);
  EXPECT_EQ(outline[3].title, "転倒安定照査");
}

}  // namespace
}  // namespace girvane
