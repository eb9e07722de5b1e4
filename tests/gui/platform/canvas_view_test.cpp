#include "platform/canvas_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>

#include "figures/arrows.h"
#include "platform/canvas_painter.h"

namespace girvane::gui {
namespace {

// A page with every primitive, pen and fill style, alignment and a rotated
// text, on a 20000 x 10000 window over 11520 x 8640 twips.
void DrawSampleFigure(Canvas& c) {
  c.setLogicalWindow(0, 20000, 10000, -10000);
  c.setPageSize(11520, 8640);
  c.setViewMode(ViewWholePage);
  c.beginDrawing();
  // Frame and pen styles 0-3, hairline and wide.
  c.setFillStyle(FillNone);
  c.drawPolygon("200 200,19800 200,19800 9800,200 9800");
  for (int style = 0; style <= 3; ++style) {
    c.setPenStyle(style);
    c.setPenWidth(0);
    double y = 9200 - style * 500;
    c.drawLine(1000, y, 9000, y);
    c.setPenWidth(40);
    c.setPenColor(MakeRgb(0, 0, 255));
    c.drawLine(1000, y - 200, 9000, y - 200);
    c.setPenColor(Black);
  }
  // Fills: solid red circle, outline circle, hatched bar, solid polygon.
  c.setPenStyle(PenSolid);
  c.setPenWidth(0);
  c.setFillColor(MakeRgb(255, 0, 0));
  c.setFillStyle(FillSolid);
  c.drawCircle(11000, 8500, 400);
  c.setFillStyle(FillNone);
  c.drawCircle(12500, 8500, 400);
  c.setFillColor(Black);
  c.setFillStyle(FillHatch);
  c.setPenWidth(20);
  c.drawPolygon("14000 8000,18000 8000,18000 9200,14000 9200");
  c.setPenWidth(0);
  c.setFillStyle(FillSolid);
  c.setFillColor(MakeRgb(0, 160, 0));
  c.drawPolygon("11000 6500,13000 6500,12000 7600");
  // Arrows of both head styles.
  DrawArrow(c, 14000, 7000, 18500, 7000, 150, 1.0, ArrowOpen, ArrowFilled);
  DrawArrow(c, 14000, 6300, 18500, 5500, 150, 0.5, ArrowFilled, ArrowOpen);
  // Texts: the three alignments on one guide line, rotated and coloured.
  c.setPenStyle(PenDot);
  c.drawLine(10000, 4000, 10000, 1000);
  c.drawLine(1000, 4000, 19000, 4000);
  c.setFontSize(300);
  c.setCurrentX(10000);
  for (int align = 0; align <= 2; ++align) {
    c.setTextAlign(align);
    c.setCurrentY(4000 - align * 900);
    c.drawText(align == 0 ? "始点 Start" : align == 1 ? "中央 Centre" : "終点 End");
  }
  c.setTextAlign(AlignStart);
  c.setTextAngle(-900);
  c.setTextColor(MakeRgb(200, 0, 0));
  c.setCurrentX(2000);
  c.setCurrentY(4000);
  c.drawText("縦書き -90°");
  c.setTextAngle(450);
  c.setTextColor(MakeRgb(0, 0, 200));
  c.setCurrentX(4000);
  c.setCurrentY(1500);
  c.drawText("45° 曲げモーメント");
  c.setTextAngle(0);
  c.setTextColor(Black);
  c.endDrawing();
}

TEST(CanvasView, DoubleClicksZoomByHalfAndTheWholePageResets) {
  CanvasView view;
  view.resize(640, 480);
  view.show();
  DrawSampleFigure(view.canvas());
  view.refresh();
  QSignalSpy clicks(&view, &CanvasView::doubleClicked);
  for (int i = 0; i < 3; ++i) QTest::mouseDClick(view.viewport(), Qt::LeftButton);
  EXPECT_DOUBLE_EQ(view.canvas().zoom(), 3.375);
  EXPECT_EQ(clicks.count(), 3);
  EXPECT_GT(view.pageRect().width(), view.viewport()->width());
  view.showWholePage();
  EXPECT_EQ(view.canvas().zoom(), 1.0);
  EXPECT_EQ(view.canvas().viewMode(), ViewWholePage);
  EXPECT_LE(view.pageRect().width(), view.viewport()->width());
}

TEST(CanvasView, ZoomStopsBeforeThePagePassesTwoToTheThirtyPixels) {
  CanvasView view;
  view.resize(640, 480);
  DrawSampleFigure(view.canvas());
  for (int i = 0; i < 200; ++i) view.zoomBy(1.5);
  double zoom = view.canvas().zoom();
  EXPECT_LE(view.pageRect().width(), 1073741824.0);
  EXPECT_GT(view.pageRect().width() * 1.5, 1073741824.0);
  view.zoomBy(1.5);
  EXPECT_EQ(view.canvas().zoom(), zoom);
}

TEST(CanvasView, RightButtonIsReportedOtherButtonsAreNot) {
  CanvasView view;
  view.resize(320, 240);
  view.show();
  QSignalSpy right(&view, &CanvasView::rightClicked);
  QTest::mouseClick(view.viewport(), Qt::LeftButton);
  QTest::mouseClick(view.viewport(), Qt::MiddleButton);
  EXPECT_EQ(right.count(), 0);
  QTest::mouseClick(view.viewport(), Qt::RightButton, {}, QPoint(10, 20));
  ASSERT_EQ(right.count(), 1);
  EXPECT_EQ(right[0][0].toPoint(), view.viewport()->mapToGlobal(QPoint(10, 20)));
}

TEST(CanvasView, CopyPutsTheDrawingOnTheClipboardAt200Dpi) {
  CanvasView view;
  DrawSampleFigure(view.canvas());
  QApplication::clipboard()->clear();
  EXPECT_EQ(view.editKind(), EditControlKind::Drawing);
  RunEditCommand(EditAction::Copy, &view);
  QImage image = QApplication::clipboard()->image();
  // 8 x 6 inches at 200 dpi.
  EXPECT_EQ(image.size(), QSize(1600, 1200));
  EXPECT_EQ(image.pixelColor(800, 600).rgb() & 0xFFFFFF, 0xFFFFFFu);  // page background
  // The red disc at (11000, 8500): page x 6336 twips, y 1296 twips.
  EXPECT_EQ(image.pixelColor(880, 180), QColor(255, 0, 0));
}

TEST(CanvasView, ControlSizeFollowsTheWidget) {
  CanvasView view;
  DrawSampleFigure(view.canvas());
  EXPECT_EQ(view.canvas().controlWidth(), 11520);  // not shown yet: the page
  view.resize(480, 360);
  view.show();
  EXPECT_EQ(view.canvas().controlWidth(), 480 * 15);  // 96 dpi offscreen
  EXPECT_EQ(view.canvas().controlHeight(), 360 * 15);
}

TEST(CanvasPainter, SampleFigurePicture) {
  CanvasView view;
  DrawSampleFigure(view.canvas());
  QImage image = RenderCanvasToImage(view.canvas(), 200.0);
  // Text and fills land where the figure put them: the three alignments
  // around x = 10000 (page x 5760 twips = 800 px).
  auto inked = [&](int x0, int x1, int y0, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (qGray(image.pixel(x, y)) < 100) return true;
    return false;
  };
  // y = 4000 - 0: top edge at page y 5184 twips = 720 px; text below it.
  EXPECT_TRUE(inked(805, 900, 725, 760));   // "始点" right of the point
  EXPECT_FALSE(inked(700, 795, 725, 760));  // nothing left of it
  // "終点 End" hangs at y = 2200 (page 6739 twips = 936 px), left of the point.
  EXPECT_TRUE(inked(700, 795, 940, 975));
  EXPECT_FALSE(inked(805, 900, 940, 975));
  const char* dir = std::getenv("GIRVANE_PICTURE_DIR");
  QString folder = dir != nullptr ? QString::fromLocal8Bit(dir) : QDir::tempPath();
  EXPECT_TRUE(image.save(QDir(folder).filePath("canvas_sample_figure.png")));
}

}  // namespace
}  // namespace girvane::gui
