/*
 * Opens the sample project through the main window's file command, using a scripted file chooser
 * and fake project files, and exercises the model figure window it leads to: opening from the tree
 * and the menu, the status it records, redrawing when it comes back to the front or its settings
 * change, printing to PDF, zooming, the right-click menu and copying, and a picture checked
 * against a fresh drawing of the figure. Each test opens the window by clicking tree node 21 and
 * finds it again by its child id. The sample loads with model-figure status 2, so the menu command
 * starts disabled until a drawing records status 1.
 */
#include "views/model_figure_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/fake_project_files.h"
#include "figures/model_figure.h"
#include "gui/main_window_fixture.h"
#include "gui/save_picture.h"
#include "gui/views/same_drawing.h"
#include "platform/canvas_painter.h"
#include "platform/canvas_view.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "shell/main_window.h"
#include "shell/navigation_tree_widget.h"

namespace girvane::gui {
namespace {

using girvane::testing::FakeProjectFiles;
using girvane::testing::ScriptedUi;

// The navigation tree's node for the model figure; the tests click it and read its picture.
constexpr int ModelFigureNode = 21;

class ModelFigureWindowTest : public gui::testing::MainWindowTest {
 protected:
  // The sample is registered as a fake file at the path the scripted chooser answers with, so the
  // open command loads it without a real file; the assertion confirms the path the program took.
  void SetUp() override {
    StartWindow();
    DataSet sample = girvane::testing::MakeSampleProject();
    sample.OutputStatus[0] = 2;  // a project whose model figure was not yet seen
    files.dataFiles["/p/sample.gsv"] = sample;
    ui.files.push_back("/p/sample.gsv");
    window->menuAction("mnuFileOpen")->trigger();
    ASSERT_EQ(app.DataFilePath, "/p/sample.gsv");
  }

  // Null once the child is gone, as after a close and the deferred deletion.
  ModelFigureWindow* Figure() const {
    QMdiSubWindow* child = window->childWindow("frmOutFigModel");
    return child == nullptr ? nullptr : qobject_cast<ModelFigureWindow*>(child->widget());
  }
};

TEST_F(ModelFigureWindowTest, OpensFromTheTreeAndTheMenuAndDraws) {
  EXPECT_FALSE(window->menuAction("mnuOutFigModel")->isEnabled());  // status 2
  window->tree()->onNodeClicked(ModelFigureNode);
  ModelFigureWindow* figure = Figure();
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->windowTitle(), "モデル図");
  // Slot 0 of the open flags belongs to the model figure, the same index as its output status.
  EXPECT_EQ(app.OutputFormOpen[0], 1);
  EXPECT_EQ(figure->drawnFlag().drawn, 1);
  // The sample's members, sections and blocks agree: status 1, and the tree
  // and the Results menu show it.
  EXPECT_EQ(ds->OutputStatus[0], 1);
  EXPECT_EQ(window->tree()->pictureOf(ModelFigureNode), 1);
  EXPECT_TRUE(window->menuAction("mnuOutFigModel")->isEnabled());
  const Canvas& canvas = figure->view()->canvas();
  EXPECT_TRUE(canvas.finished());
  EXPECT_EQ(canvas.pageWidth(), 11520);
  EXPECT_GT(canvas.texts().size(), 50u);
  EXPECT_TRUE(ui.boxes().empty());

  // Closing clears the open flag; the menu opens a fresh window that draws.
  window->childWindow("frmOutFigModel")->close();
  // Closing only schedules deletion; sending the deferred deletes removes the window before the
  // flag and the lookup are checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(app.OutputFormOpen[0], 0);
  EXPECT_EQ(Figure(), nullptr);
  // Status 1 again, so the menu command is offered and can be triggered.
  ds->OutputStatus[0] = 1;
  window->menuAction("mnuOutFigModel")->trigger();
  ASSERT_NE(Figure(), nullptr);
  EXPECT_EQ(Figure()->drawnFlag().drawn, 1);
  EXPECT_EQ(app.OutputFormOpen[0], 1);
}

TEST_F(ModelFigureWindowTest, DisagreeingLengthsDrawInFullWithStatusTwo) {
  window->tree()->onNodeClicked(ModelFigureNode);
  ASSERT_NE(Figure(), nullptr);
  // Half a unit more block length makes the lengths disagree: the redraw still draws the whole
  // figure but records status 2, which greys the menu command and changes the tree's picture.
  ds->BlockTotalLength += 0.5;
  Figure()->redraw();
  EXPECT_EQ(ds->OutputStatus[0], 2);
  EXPECT_EQ(window->tree()->pictureOf(ModelFigureNode), 2);
  EXPECT_FALSE(window->menuAction("mnuOutFigModel")->isEnabled());
  EXPECT_GT(Figure()->view()->canvas().texts().size(), 50u);
}

TEST_F(ModelFigureWindowTest, ComingBackToTheFrontRedraws) {
  window->tree()->onNodeClicked(ModelFigureNode);
  ModelFigureWindow* figure = Figure();
  ASSERT_NE(figure, nullptr);
  // Another child window becomes active: the figure is no longer current.
  window->registerWindow("frmOutFigStep", [](ShellContext&) { return new QWidget; });
  window->showWindow("frmOutFigStep");
  EXPECT_EQ(figure->drawnFlag().drawn, 0);
  // Status 5 and a one-place format set while the figure is behind: coming back must redraw, set
  // status 1 again, and write the 163 dimension as 163.0.
  ds->OutputStatus[0] = 5;
  ds->FigModelFmtDim = "0.0";
  window->mdiArea()->setActiveSubWindow(window->childWindow("frmOutFigModel"));
  EXPECT_EQ(figure->drawnFlag().drawn, 1);
  EXPECT_EQ(ds->OutputStatus[0], 1);  // set again by the redraw
  bool found = false;
  for (const CanvasText& t : figure->view()->canvas().texts())
    if (t.text == "  (163.0)") found = true;
  EXPECT_TRUE(found);
}

TEST_F(ModelFigureWindowTest, SettingsWithAnotherFormatRedraw) {
  window->tree()->onNodeClicked(ModelFigureNode);
  ModelFigureWindow* figure = Figure();
  ASSERT_NE(figure, nullptr);
  // The dialog's first field shows the dimension format; typing 0.00 over the selected 0.0000 and
  // closing stores it and redraws, so the dimension label gains a second place.
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "モデル図の設定");
    auto* format = dialog->findChild<QLineEdit*>("Text1");
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->text(), "0.0000");
    format->selectAll();
    QTest::keyClicks(format, "0.00");
    dialog->close();
  });
  figure->settingsButton()->click();
  EXPECT_EQ(ds->FigModelFmtDim, "0.00");
  EXPECT_EQ(figure->drawnFlag().drawn, 1);
  bool found = false;
  for (const CanvasText& t : figure->view()->canvas().texts())
    if (t.text == "  (163.00)") found = true;
  EXPECT_TRUE(found);
}

TEST_F(ModelFigureWindowTest, PrintsIntoAPdfFile) {
  window->tree()->onNodeClicked(ModelFigureNode);
  ModelFigureWindow* figure = Figure();
  ASSERT_NE(figure, nullptr);
  // A chooser that answers true with a PDF file makes the print button write a real file; its
  // first bytes and size show a PDF was written.
  QTemporaryDir folder;
  QString path = folder.filePath("model.pdf");
  figure->setPrinterChooser([path](QPrinter& printer, QWidget*) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return true;
  });
  figure->printButton()->click();
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
  EXPECT_GT(pdf.size(), 1000);
  // A refused printer dialog prints nothing.
  QString other = folder.filePath("other.pdf");
  // Answering false must leave the file unwritten even with its name set.
  figure->setPrinterChooser([other](QPrinter& printer, QWidget*) {
    printer.setOutputFileName(other);
    return false;
  });
  figure->printButton()->click();
  EXPECT_FALSE(QFile::exists(other));
}

TEST_F(ModelFigureWindowTest, DoubleClicksZoomAndWholePageResets) {
  window->tree()->onNodeClicked(ModelFigureNode);
  ModelFigureWindow* figure = Figure();
  ASSERT_NE(figure, nullptr);
  // Three double clicks give 3.375, so each zooms by 1.5: 1.5 × 1.5 × 1.5.
  for (int i = 0; i < 3; ++i) QTest::mouseDClick(figure->view()->viewport(), Qt::LeftButton);
  EXPECT_DOUBLE_EQ(figure->view()->canvas().zoom(), 3.375);
  figure->wholePageButton()->click();
  EXPECT_EQ(figure->view()->canvas().zoom(), 1.0);
}

TEST_F(ModelFigureWindowTest, RightClickPopsUpCopyOnlyAndCopies) {
  window->tree()->onNodeClicked(ModelFigureNode);
  ModelFigureWindow* figure = Figure();
  ASSERT_NE(figure, nullptr);
  int popups = 0;
  std::vector<QString> shown;
  // Records each visible entry of the popup and answers with the copy command, as if it were
  // chosen.
  window->setEditPopupChooser([&](QMenu& menu) -> QAction* {
    ++popups;
    for (QAction* action : menu.actions())
      if (action->isVisible()) shown.push_back(action->objectName());
    return window->menuAction("mnuEditCopy");
  });
  // Left and middle clicks must not pop the menu up.
  QTest::mouseClick(figure->view()->viewport(), Qt::LeftButton);  // nothing pops up
  QTest::mouseClick(figure->view()->viewport(), Qt::MiddleButton);
  EXPECT_EQ(popups, 0);
  // Cleared first, so the image read afterwards comes from this copy.
  QApplication::clipboard()->clear();
  QTest::mouseClick(figure->view()->viewport(), Qt::RightButton, {}, QPoint(40, 40));
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(shown, std::vector<QString>{"mnuEditCopy"});
  EXPECT_EQ(window->menuAction("mnuEditCopy")->text(), "コピー(&C)");
  // "コピー(&C)" copied the drawing of the active window.
  QImage image = QApplication::clipboard()->image();
  EXPECT_EQ(image.size(), QSize(1600, 1200));
}

TEST_F(ModelFigureWindowTest, Picture) {
  // Two-row node labels set before the window opens, so its first drawing and the fresh one below
  // both use them.
  app.FigModelNodeTwoRows = 1;
  window->resize(1280, 860);
  window->tree()->onNodeClicked(ModelFigureNode);
  ModelFigureWindow* figure = Figure();
  ASSERT_NE(figure, nullptr);
  QMdiSubWindow* child = window->childWindow("frmOutFigModel");
  child->resize(1000, 720);
  QCoreApplication::processEvents();
  EXPECT_TRUE(gui::testing::SavePicture(*child, "model_figure_window"));
  EXPECT_TRUE(gui::testing::SaveImagePicture(RenderCanvasToImage(figure->view()->canvas(), 200),
                                             "model_figure_page"));

  // The window shows the model figure of the project with the node labels
  // in the two rows the program asks for.
  figure->redraw();  // at the control's new size
  const Canvas& shown = figure->view()->canvas();
  QtTextMetrics metrics;
  // A canvas with the shown one's size and Qt's text metrics; the figure draws into it from a copy
  // of the data set, so the drawing leaves the project's data as it was.
  Canvas drawn = gui::testing::CanvasLike(shown, metrics);
  DataSet project = *ds;
  DrawModelFigure(drawn, project, 1);
  gui::testing::ExpectSameDrawing(shown, drawn);
  // The girder runs from 0.15 to 0.95 of the page's width: every node number
  // at its distance along the girder, in both strips; the titles in the
  // middle, the load title at 0.08 of the height.
  const double W = std::abs(shown.windowWidth());
  const double H = std::abs(shown.windowHeight());
  // Counts texts equal to text at x, and at y when one is given, within 1e-6.
  auto count = [&](const std::string& text, double x, std::optional<double> y) {
    int found = 0;
    for (const CanvasText& t : shown.texts())
      if (t.text == text && std::abs(t.x - x) < 1e-6 && (!y || std::abs(t.y - *y) < 1e-6)) ++found;
    return found;
  };
  const auto members = static_cast<std::size_t>(ds->MemberCount);
  ASSERT_GE(members, 2u);
  double along = 0;
  // Node n sits at the summed lengths of members 1 to n-1: with members of 10 and 20 in a total of
  // 30, node 2 falls at 0.15W + 0.8W/3 and node 3 at 0.95W.
  for (std::size_t n = 1; n <= members + 1; ++n) {
    const double x = 0.15 * W + 0.8 * W * along / ds->MemberTotalLength;
    EXPECT_EQ(count(std::to_string(n), x, std::nullopt), 2) << "node " << n;
    if (n <= members) along += ds->Members[n - 1].Length;
  }
  EXPECT_EQ(count("寸法", 0.5 * W, std::nullopt), 1);
  EXPECT_EQ(count("荷重", 0.5 * W, 0.08 * H), 1);
  // Its copy is that drawing's picture.
  figure->view()->copyToClipboard();
  EXPECT_TRUE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32) ==
              gui::testing::PictureOf(drawn));
}

}  // namespace
}  // namespace girvane::gui
