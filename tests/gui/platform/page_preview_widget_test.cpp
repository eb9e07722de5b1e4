/*
 * Drives the page preview widget over a five-page document: the fixture fills, sizes and shows the
 * widget before each test. The tests turn pages by key, wheel and page box, check the rendered
 * page image and the clipboard copy, and swap in an empty document.
 */
#include "platform/page_preview_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

#include "draw/page_document.h"
#include "platform/qt_text_metrics.h"

namespace girvane::gui {
namespace {

struct PreviewTest : ::testing::Test {
  PreviewTest() {
    // Each round starts a page and prints one line on it, giving the five pages whose first and
    // last limits the tests hit.
    for (int page = 1; page <= 5; ++page) {
      doc.newPage();
      doc.printLine("頁 " + std::to_string(page));
    }
    preview.resize(400, 560);
    preview.setDocument(&doc);
    preview.show();
  }
  void wheel(int delta) {
    QWidget* view = preview.pageView();
    QPointF at(view->width() / 2.0, view->height() / 2.0);
    // One vertical notch at the view's centre with no buttons or modifiers; in the tests -120 goes
    // forward a page and 120 goes back.
    QWheelEvent event(at, view->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &event);
  }
  // Declared before doc because members are built in order and doc is constructed from metrics.
  QtTextMetrics metrics;
  PageDocument doc{metrics};
  PagePreviewWidget preview;
};

TEST_F(PreviewTest, TurnsPagesByKeyWheelAndBox) {
  EXPECT_EQ(preview.shownPage(), 1);
  EXPECT_EQ(preview.pageBox()->value(), 1);
  QSignalSpy shown(&preview, &PagePreviewWidget::pageShown);

  QTest::keyClick(preview.pageView(), Qt::Key_PageDown);
  EXPECT_EQ(preview.shownPage(), 2);
  QTest::keyClick(preview.pageView(), Qt::Key_PageUp);
  QTest::keyClick(preview.pageView(), Qt::Key_PageUp);  // stays on the first page
  EXPECT_EQ(preview.shownPage(), 1);

  wheel(-120);
  wheel(-120);
  EXPECT_EQ(preview.shownPage(), 3);
  wheel(120);
  EXPECT_EQ(preview.shownPage(), 2);
  EXPECT_EQ(preview.pageBox()->value(), 2);

  preview.pageBox()->setValue(5);
  EXPECT_EQ(preview.shownPage(), 5);
  QTest::keyClick(preview.pageView(), Qt::Key_PageDown);  // stays on the last page
  EXPECT_EQ(preview.shownPage(), 5);
  EXPECT_EQ(preview.pageBox()->maximum(), 5);
  EXPECT_EQ(shown.count(), 6);  // 2, 1, 2, 3, 2, 5: each change once
}

TEST_F(PreviewTest, PaintsThePageAndCopiesIt) {
  QImage page = preview.pageImage(1, 300);
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(page.width(), 300);
  // An A4 page is 210 by 297, so 300 columns give 300 * 297 / 210 = 424 rows after integer
  // division; one row of slack covers rounding.
  EXPECT_NEAR(page.height(), 300 * 297 / 210, 1);
  bool ink = false;
  for (int y = 0; y < page.height() && !ink; ++y)
    for (int x = 0; x < page.width() && !ink; ++x) ink = page.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_TRUE(ink);

  preview.copyToClipboard();
  QImage copied = QApplication::clipboard()->image();
  EXPECT_FALSE(copied.isNull());
  EXPECT_EQ(preview.editKind(), EditControlKind::Preview);
}

TEST_F(PreviewTest, AnEmptyDocumentShowsNoPage) {
  PageDocument empty(metrics);
  preview.setDocument(&empty);
  EXPECT_EQ(preview.shownPage(), 0);
  EXPECT_EQ(preview.pageCount(), 0);
  QTest::keyClick(preview.pageView(), Qt::Key_PageDown);
  EXPECT_EQ(preview.shownPage(), 0);
  preview.grab();  // paints without a page
}

}  // namespace
}  // namespace girvane::gui
