/*
 * Checks how a PageDocument records a shared Canvas placed by drawPicture: it becomes a Picture
 * item on the page that was current, with its box and placement kept, and the picture is left out
 * of the rich-text output. A second test checks that a line printed at the current position keeps
 * that position and its angle, even near the right edge.
 */
#include <gtest/gtest.h>

#include <memory>

#include "draw/canvas.h"
#include "draw/page_document.h"
#include "report/rtf_writer.h"

namespace girvane {
namespace {

TEST(PagePicture, KeepsTheFinishedDrawingInItsBoxOnThePageItGoesTo) {
  FixedTextMetrics metrics;
  PageDocument doc(metrics);
  doc.printLine("見出し");
  auto drawing = std::make_shared<Canvas>(metrics);
  drawing->drawLine(0, 0, 10, 10);
  doc.drawPicture(drawing, 100, 200, 3000, 4000, 11);
  doc.newPage();
  // A null canvas adds nothing: the picture list stays at one entry, and the new second page stays
  // empty.
  doc.drawPicture(nullptr, 0, 0, 1, 1, 10);  // nothing to place
  ASSERT_EQ(doc.pictures().size(), 1u);
  EXPECT_EQ(doc.pictures()[0].canvas.get(), drawing.get());
  EXPECT_EQ(doc.pictures()[0].placement, 11);
  const PageItem& item = doc.page(1).items.back();
  EXPECT_EQ(item.kind, ItemKind::Picture);
  EXPECT_EQ(item.aux, 0u);
  EXPECT_EQ(item.x, 100);
  EXPECT_EQ(item.y, 200);
  EXPECT_EQ(item.w, 3000);
  EXPECT_EQ(item.h, 4000);
  EXPECT_TRUE(doc.page(2).items.empty());
  // The rich-text file carries the text, not the figure.
  std::string rtf = RtfText(doc);
  EXPECT_EQ(rtf.find("\\pict"), std::string::npos);
  EXPECT_NE(rtf.find("\\par"), std::string::npos);
}

TEST(PagePicture, LineAtCurrentPositionBeginsThereEvenOutsideTheMargins) {
  FixedTextMetrics metrics;
  PageDocument doc(metrics);
  doc.setFontSize(10);  // 200 twips a line
  doc.startDoc();
  doc.setTextAngle(-900);
  doc.setCurrentX(doc.pageWidth() - 100);
  doc.setCurrentY(0);
  doc.printLineAtCurrent("右端");
  const PageItem& line = doc.page(1).items.back();
  EXPECT_EQ(line.kind, ItemKind::Line);
  EXPECT_EQ(line.angle, -900);
  EXPECT_FLOAT_EQ(line.x, static_cast<float>(doc.pageWidth() - 100));
  EXPECT_EQ(line.y, 0);
  // Font size 10 gives 200 twips a line, so one printed line moves currentY from 0 to 200. No new
  // page is started even though x lies only 100 twips inside the right edge.
  EXPECT_DOUBLE_EQ(doc.currentY(), 200);
  EXPECT_EQ(doc.pageCount(), 1);
}

}  // namespace
}  // namespace girvane
