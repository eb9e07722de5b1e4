// The longitudinal-rib arrangement figure: opened from the box-girder
// window's "確認図", its states, settings, zoom, printing, copying and size.
#include "input/lrib_figure_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "app/input/box_girder_input.h"
#include "core/app/fake_project_files.h"
#include "gui/save_picture.h"
#include "input/box_girder_window.h"
#include "platform/canvas_painter.h"
#include "platform/canvas_view.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"
#include "platform/twips.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "shell/main_window.h"

namespace girvane::gui {
namespace {

using girvane::testing::FakeProjectFiles;
using girvane::testing::ScriptedUi;

// Drives the rib figure dialog over a main window that has opened RibSample through the fake files
// and the scripted file chooser, so each test starts with a loaded box-girder project and no
// recorded UI events. Figure builds and shows the dialog directly over the window's context. The
// first test instead reaches it through the box window's button; that click blocks in the dialog's
// modal loop, so its checks run from a zero-delay timer. SetRuns writes one state's rib runs, each
// as end node, end panel and rib count, into row `state` of a run list. It also sets that state's
// count and raises the shared maximum, so upper runs of 2 then 1 leave the maximum at 2.
void SetRuns(Array2<LRibRecord>& list, std::array<Long, 3>& counts, Long& bound, int state,
             std::initializer_list<std::array<Long, 3>> runs) {
  const auto st = static_cast<std::size_t>(state);
  // The state's count is the number of runs given, so a state that is set again loses its older
  // count.
  counts[st] = static_cast<Long>(runs.size());
  // `bound` only grows: it is the largest count over every state set through it so far.
  bound = std::max(bound, counts[st]);
  // The list is widened only when narrower than one column past the runs, keeping earlier rows;
  // the three lower runs of state 0 widen it to 4 columns.
  if (list.cols() < runs.size() + 1) list.resizeKeep(runs.size() + 1);
  std::size_t k = 0;
  for (const auto& r : runs) {
    // Rows are states and columns are runs in the order given.
    LRibRecord& run = list(st, k++);
    run.EndNode = r[0];
    run.EndPanel = r[1];
    run.RibCount = r[2];
  }
}

// The sample as a box girder (main girder on nodes 1 to 14, 10 m members of
// four 2.5 m panels) with ribs of 200 x 12 above and 250 x 15 below, before
// reinforcement two upper runs (to 52.5 m and to the end) and three lower
// ones; after it one run per flange.
DataSet RibSample() {
  DataSet ds = girvane::testing::MakeSampleProject();
  ds.BridgeType = 2;
  ds.SectInputStatus[3] = 1;
  // Every section check record gets the same rib sizes in metres, so 0.2 and 0.012 are the 200 x
  // 12 upper ribs.
  for (SectCheckRecord& r : ds.SectCheckData.storage()) {
    r.Hwr = r.Hwl;
    r.Hru = 0.2;
    r.Tru = 0.012;
    r.Hrl = 0.25;
    r.Trl = 0.015;
  }
  // Three rows, one per state index the count arrays hold; SetRuns adds the columns.
  ds.LRibsUpper.resize(3, 1);
  ds.LRibsLower.resize(3, 1);
  // With 10 m members from node 1, node 6 sits at 50 m, and panel 1 of 2.5 m puts the first upper
  // run's end at 52.5 m.
  SetRuns(ds.LRibsUpper, ds.LRibCountUpper, ds.LRibMaxUpper, 0, {{6, 1, 3}, {14, 0, 4}});
  // The lower runs end at node 4 (30 m), at node 10 panel 2 (95 m) and at node 14.
  SetRuns(ds.LRibsLower, ds.LRibCountLower, ds.LRibMaxLower, 0,
          {{4, 0, 2}, {10, 2, 3}, {14, 0, 2}});
  SetRuns(ds.LRibsUpper, ds.LRibCountUpper, ds.LRibMaxUpper, 1, {{14, 0, 6}});
  SetRuns(ds.LRibsLower, ds.LRibCountLower, ds.LRibMaxLower, 1, {{14, 0, 5}});
  return ds;
}

// A text matches only as a whole, so "3本" is not found inside a longer label.
bool HasText(const Canvas& canvas, const std::string& text) {
  for (const CanvasText& t : canvas.texts())
    if (t.text == text) return true;
  return false;
}

class LRibFigureDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program folder is a fresh temporary directory that lives as long as the fixture.
    app.AppPath = programFolder.path().toStdString();
    window = std::make_unique<MainWindow>(*ds, app, files, &ui);
    window->start();
    window->resize(1200, 900);
    window->show();
    QApplication::setActiveWindow(window.get());
    files.dataFiles["/p/a.gsv"] = RibSample();
    ui.files.push_back("/p/a.gsv");
    // The open command takes "/p/a.gsv" from the scripted chooser and reads the sample from the
    // fake files.
    window->menuAction("mnuFileOpen")->trigger();
    // Events from the open are dropped so later checks of message boxes see only a test's own.
    ui.events.clear();
  }

  // The figure as "確認図" would open it, shown without blocking.
  std::unique_ptr<LRibFigureDialog> Figure() {
    auto figure = std::make_unique<LRibFigureDialog>(window->context(), window.get());
    figure->show();
    // Pending events run so the first drawing is in place before a test reads the canvas.
    QApplication::processEvents();
    return figure;
  }

  QTemporaryDir programFolder;
  std::unique_ptr<DataSet> ds = std::make_unique<DataSet>();
  AppState app;
  FakeProjectFiles files;
  ScriptedUi ui;
  std::unique_ptr<MainWindow> window;
};

TEST_F(LRibFigureDialogTest, OpenedByTheFigureButtonAfterTheBoxWindowStored) {
  // The figure is expected to come up on state 1 with this value, and the check at the end shows
  // it is left as it was.
  app.SectState = 1;
  window->menuAction("mnuInSectBG")->trigger();
  QMdiSubWindow* child = window->childWindow("frmInSectBG");
  ASSERT_NE(child, nullptr);
  auto* box = qobject_cast<BoxGirderWindow*>(child->widget());
  ASSERT_NE(box, nullptr);
  // A second upper run typed into "補強後" is stored by the click.
  box->tabs()->setCurrentIndex(1);
  // Selecting the count first makes the typed "2" replace it rather than add to it.
  box->lribCountBox(0)->setFocus();
  box->lribCountBox(0)->selectAll();
  QTest::keyClicks(box->lribCountBox(0), "2");
  SheetWidget* grid = box->lribGrid(0);
  auto type = [grid](int col, int row, const QString& text) {
    grid->setFocus();
    grid->setActiveCell(col, row);
    QTest::keyClicks(grid, text.left(1));  // opens the editor
    // The rest of the text goes to the editor that the first key left with the focus, and Return
    // commits it.
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
  };
  type(LRibColEndNode, LRibRow(0), "8");
  type(LRibColEndNode, LRibRow(1), "14");
  type(LRibColRibCount, LRibRow(1), "9");

  bool opened = false;
  // The figure button runs the dialog modally, so these checks run inside its loop, and the close
  // button ends it so the click below returns.
  QTimer::singleShot(0, [&] {
    auto* figure = qobject_cast<LRibFigureDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(figure, nullptr);
    opened = true;
    EXPECT_EQ(figure->windowTitle(), "縦リブ配置図");
    EXPECT_TRUE(figure->isModal());
    // The figure is four fifths of the main window each way and centred on it within 2 pixels.
    EXPECT_EQ(figure->width(), window->width() * 4 / 5);
    EXPECT_EQ(figure->height(), window->height() * 4 / 5);
    EXPECT_LE((figure->geometry().center() - window->geometry().center()).manhattanLength(), 2);
    EXPECT_EQ(figure->shownState(), 1);
    EXPECT_TRUE(figure->stateOptions()->button(1)->isChecked());
    const Canvas& canvas = figure->view()->canvas();
    EXPECT_TRUE(canvas.finished());
    EXPECT_TRUE(HasText(canvas, "9本"));
    EXPECT_TRUE(HasText(canvas, "[2]"));
    EXPECT_TRUE(HasText(canvas, "縦リブの配置"));
    figure->closeButton()->click();
  });
  box->figureButton()->click();
  // Fails if the timer never found a modal figure.
  EXPECT_TRUE(opened);
  // The typed runs are in the data set by the time the click returns.
  EXPECT_EQ(ds->LRibCountUpper[1], 2);
  EXPECT_EQ(ds->LRibsUpper(1, 0).EndNode, 8);
  EXPECT_EQ(ds->LRibsUpper(1, 1).RibCount, 9);
  // No message box was shown, so the stored entries passed.
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(app.SectState, 1);
  // The box window stays open and in its state.
  ASSERT_EQ(window->childWindow("frmInSectBG"), child);
  EXPECT_EQ(box->lribGrid(0)->sheet().text(LRibColRibCount, LRibRow(1)), "9");
}

TEST_F(LRibFigureDialogTest, StatesSettingsZoomAndWholePage) {
  app.SectState = 0;
  std::unique_ptr<LRibFigureDialog> figure = Figure();
  CanvasView* view = figure->view();
  EXPECT_EQ(view->objectName(), "DrawFigSectBGLRib");
  EXPECT_TRUE(figure->stateOptions()->button(0)->isChecked());
  EXPECT_TRUE(HasText(view->canvas(), "[3]"));
  EXPECT_TRUE(HasText(view->canvas(), "3本"));
  // The outline pen follows the drawing's own width.
  EXPECT_EQ(view->canvas().controlWidth(), PixelsToTwipsX(view->width(), view));

  // Each double click zooms by 1.5, so three give 1.5 × 1.5 × 1.5 = 3.375.
  for (int i = 0; i < 3; ++i) QTest::mouseDClick(view->viewport(), Qt::LeftButton);
  EXPECT_DOUBLE_EQ(view->canvas().zoom(), 3.375);
  figure->wholePageButton()->click();
  EXPECT_EQ(view->canvas().zoom(), 1.0);

  // A state change draws that state anew, at the whole page.
  QTest::mouseDClick(view->viewport(), Qt::LeftButton);
  figure->stateOptions()->button(1)->click();
  EXPECT_EQ(figure->shownState(), 1);
  EXPECT_EQ(view->canvas().zoom(), 1.0);
  EXPECT_TRUE(HasText(view->canvas(), "6本"));
  // The state 0 label "[3]" is gone, so the canvas was drawn anew, not added to.
  EXPECT_FALSE(HasText(view->canvas(), "[3]"));
  EXPECT_EQ(app.SectState, 0);  // never written

  // "設定": the model figure's settings, then a redraw in the new format.
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "モデル図の設定");
    auto* format = dialog->findChild<QLineEdit*>("Text1");
    ASSERT_NE(format, nullptr);
    format->selectAll();
    QTest::keyClicks(format, "0.0");
    dialog->close();
  });
  // Zoomed again to show that the redraw after the settings returns to the whole page.
  QTest::mouseDClick(view->viewport(), Qt::LeftButton);
  figure->settingsButton()->click();
  EXPECT_EQ(ds->FigModelFmtDim, "0.0");
  EXPECT_TRUE(HasText(view->canvas(), "  (163.0)"));
  EXPECT_EQ(view->canvas().zoom(), 1.0);
  EXPECT_TRUE(HasText(view->canvas(), "6本"));  // still "補強後"

  figure->closeButton()->click();
  EXPECT_FALSE(figure->isVisible());
  EXPECT_EQ(figure->result(), QDialog::Rejected);
}

TEST_F(LRibFigureDialogTest, PrintsCopiesAndFollowsItsSize) {
  std::unique_ptr<LRibFigureDialog> figure = Figure();
  QTemporaryDir folder;
  const QString path = folder.filePath("ribs.pdf");
  // The chooser sends the print to a PDF file with no dialog; returning true lets the print go
  // ahead.
  figure->setPrinterChooser([path](QPrinter& printer, QWidget*) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return true;
  });
  figure->printButton()->click();
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));

  // A right click pops up the Edit menu with Copy alone; Copy takes the figure.
  std::vector<QString> shown;
  // The chooser records every visible entry of the popup and then picks Copy.
  window->setEditPopupChooser([&](QMenu& menu) -> QAction* {
    for (QAction* action : menu.actions())
      if (action->isVisible()) shown.push_back(action->objectName());
    return window->menuAction("mnuEditCopy");
  });
  // The figure is made active so the Edit copy is taken from its drawing.
  QApplication::setActiveWindow(figure.get());
  // Emptying the clipboard first means any image found afterwards came from the copy.
  QApplication::clipboard()->clear();
  QTest::mouseClick(figure->view()->viewport(), Qt::RightButton, {}, QPoint(40, 40));
  EXPECT_EQ(shown, std::vector<QString>{"mnuEditCopy"});
  EXPECT_FALSE(QApplication::clipboard()->image().isNull());

  // The drawing fills the window below the band; a window too small for it
  // leaves it as it was.
  figure->resize(900, 600);
  QApplication::processEvents();
  const QRect fitted = figure->view()->geometry();
  EXPECT_EQ(fitted.width(), 900);
  // A 600 pixel high window has its last row at 599, so the view reaches the bottom.
  EXPECT_EQ(fitted.bottom(), 599);
  // Too small for the band and the drawing: the view keeps the geometry it had.
  figure->resize(300, 20);
  QApplication::processEvents();
  EXPECT_EQ(figure->view()->geometry(), fitted);
}

TEST_F(LRibFigureDialogTest, Picture) {
  std::unique_ptr<LRibFigureDialog> figure = Figure();
  figure->resize(1100, 700);
  figure->draw();
  QApplication::processEvents();
  EXPECT_TRUE(gui::testing::SavePicture(*figure, "frmInSectBGLRib"));
  // The page image goes to GIRVANE_PICTURE_DIR when set, otherwise to the system temporary folder.
  const char* dir = std::getenv("GIRVANE_PICTURE_DIR");
  const QString folder = dir != nullptr ? QString::fromLocal8Bit(dir) : QDir::tempPath();
  EXPECT_TRUE(RenderCanvasToImage(figure->view()->canvas(), 150)
                  .save(QDir(folder).filePath("frmInSectBGLRib_page.png")));
}

}  // namespace
}  // namespace girvane::gui
