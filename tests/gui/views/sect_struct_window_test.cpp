/*
 * Tests of the figure window that draws the web stiffener layout. A sample project is checked
 * once, before and after reinforcement, and shared. Each test opens a copy of it through the
 * main-window fixture, then brings the figure up from the tree node, the menu action, or modally
 * through runDialog, and finds it again by its window id. The helpers read the window's canvas
 * texts and red lines to tell what is drawn. The last test redraws the window and compares its
 * canvas and clipboard picture with DrawSectStruct run on a canvas of the same control size.
 */
#include "views/sect_struct_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "app/calc_commands.h"
#include "core/app/fake_project_files.h"
#include "figures/sect_struct_figure.h"
#include "gui/main_window_fixture.h"
#include "gui/modal_dialog_keys.h"
#include "gui/save_picture.h"
#include "gui/views/same_drawing.h"
#include "platform/canvas_painter.h"
#include "platform/canvas_view.h"
#include "quiet_ui.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "shell/main_window.h"
#include "shell/navigation_tree_widget.h"
#include "web/web_check.h"

namespace girvane::gui {
namespace {

using girvane::testing::FakeProjectFiles;
using girvane::testing::ScriptedUi;

// The node passed to the tree's onNodeClicked to open the figure.
constexpr int SectStructNode = 4;
// Shows matches texts exactly, so where the figure adds a web suffix the full string with it is
// needed.
constexpr const char* Title = "腹板の水平補剛材・垂直補剛材の配置";

// The sample with its web panel table, checked before and after
// reinforcement.
const DataSet& WebCheckedSample() {
  // Built on the first call only, held in a static, so every test starts from the same computed
  // project; Open stores a copy of it in the fake files.
  static const DataSet sample = [] {
    DataSet ds = girvane::testing::MakeSampleProject();
    girvane::testing::QuietUi quiet;
    girvane::testing::CalculateSampleProject(ds, quiet);
    girvane::testing::RunSampleCommands(ds, quiet, {CalcCommand::SectCheck, CalcCommand::WebCheck});
    // The automatic reinforcement raises the counts of the state after it.
    ds.WebReinforceMode = 1.0;
    // State 1 is the state after reinforcement; EXPECT rather than ASSERT, since a fatal assertion
    // cannot return a value from this lambda.
    EXPECT_TRUE(CalcWebCheck(ds, quiet, 1));
    // Test OptionsRedrawTheStateAndTheWeb asserts this CalcDone flag on its own copy.
    ds.CalcDone[5] = 1;
    ds.SectStructStatus = 1;
    return ds;
  }();
  return sample;
}

class SectStructWindowTest : public gui::testing::MainWindowTest {
 protected:
  // The figure's size is checked as 0.8 of this: 960 by 640.
  void SetUp() override { StartWindow(QSize(1200, 800)); }

  // The fake file store serves the project and the scripted ui answers the open prompt with its
  // path; a failed ASSERT here returns from this helper only, not from the test.
  void Open(const DataSet& project) {
    files.dataFiles["/p/sample.gsv"] = project;
    ui.files.push_back("/p/sample.gsv");
    window->menuAction("mnuFileOpen")->trigger();
    ASSERT_EQ(app.DataFilePath, "/p/sample.gsv");
  }

  // Null when no window with that id is open, or when it is not a SectStructWindow.
  SectStructWindow* Figure() const {
    return qobject_cast<SectStructWindow*>(window->ownWindow(SectStructWindowId));
  }

  static bool Shows(const SectStructWindow& figure, const std::string& text) {
    for (const CanvasText& t : figure.view()->canvas().texts())
      if (t.text == text) return true;
    return false;
  }

  // Counts lines in pure red: more than zero in the reinforced state, none in state 0.
  static std::size_t RedLines(const SectStructWindow& figure) {
    std::size_t red = 0;
    for (const CanvasLine& l : figure.view()->canvas().lines())
      if (l.pen.color == MakeRgb(255, 0, 0)) ++red;
    return red;
  }
};

TEST_F(SectStructWindowTest, OpensAsAWindowOfItsOwnFromTheTreeAndAgainAfterClosing) {
  Open(WebCheckedSample());
  window->tree()->onNodeClicked(SectStructNode);
  SectStructWindow* figure = Figure();
  ASSERT_NE(figure, nullptr);
  EXPECT_TRUE(figure->isWindow());
  // Opened as a window of its own, so no child window carries the id.
  EXPECT_EQ(window->childWindow(SectStructWindowId), nullptr);
  EXPECT_EQ(figure->windowTitle(), "断面構成図（腹板補剛材配置のみ）");
  EXPECT_EQ(app.SectStructFormOpen, 1);
  EXPECT_EQ(figure->width(), static_cast<int>(0.8 * window->width()));
  EXPECT_EQ(figure->height(), static_cast<int>(0.8 * window->height()));
  EXPECT_TRUE(Shows(*figure, Title));
  EXPECT_TRUE(Shows(*figure, "格点番号"));
  EXPECT_TRUE(ui.boxes().empty());
  // A plate girder: the left web, the web options greyed out.
  EXPECT_TRUE(figure->webOption(0)->isChecked());
  EXPECT_FALSE(figure->webFrame()->isEnabled());
  EXPECT_FALSE(figure->webOption(1)->isEnabled());
  EXPECT_TRUE(figure->stateOption(0)->isChecked());

  // Asked for again while open: the same window.
  window->menuAction("mnuOutFigSectForm")->trigger();
  EXPECT_EQ(Figure(), figure);

  figure->closeButton()->click();
  EXPECT_EQ(app.SectStructFormOpen, 0);
  // The close only schedules deletion; flushing DeferredDelete lets Figure return null before the
  // reopen.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Figure(), nullptr);
  window->tree()->onNodeClicked(SectStructNode);
  ASSERT_NE(Figure(), nullptr);
  EXPECT_TRUE(Figure()->isVisible());
  EXPECT_EQ(app.SectStructFormOpen, 1);
  EXPECT_TRUE(Shows(*Figure(), Title));
}

TEST_F(SectStructWindowTest, OptionsRedrawTheStateAndTheWeb) {
  DataSet project = WebCheckedSample();
  ASSERT_EQ(project.CalcDone[5], 1);
  // With these settings the web frame is enabled and the title gains a web suffix, unlike the
  // first test.
  project.BridgeType = 2;
  project.WebHeightMode = 1;
  app.WebViewState = 1;
  Open(project);
  app.WebViewState = 1;  // the state the web-check views show
  window->menuAction("mnuOutFigSectForm")->trigger();
  SectStructWindow* figure = Figure();
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->state(), 1);
  EXPECT_TRUE(figure->stateOption(1)->isChecked());
  EXPECT_TRUE(figure->webFrame()->isEnabled());
  EXPECT_TRUE(Shows(*figure, std::string(Title) + "(左腹板)"));
  // Counted in state 1 so the switch to state 0 can be seen to remove them.
  const std::size_t reinforced = RedLines(*figure);
  EXPECT_GT(reinforced, 0u);

  figure->stateOption(0)->click();
  EXPECT_EQ(figure->state(), 0);
  EXPECT_EQ(RedLines(*figure), 0u);
  figure->webOption(1)->click();
  EXPECT_EQ(figure->web(), 1);
  EXPECT_TRUE(Shows(*figure, std::string(Title) + "(右腹板)"));
}

TEST_F(SectStructWindowTest, SettingsThenRedrawWithTheStateKept) {
  Open(WebCheckedSample());
  window->tree()->onNodeClicked(SectStructNode);
  SectStructWindow* figure = Figure();
  ASSERT_NE(figure, nullptr);
  figure->stateOption(1)->click();
  // The page width doubles, 11520 to 23040, when the ratio typed becomes 2.
  EXPECT_EQ(figure->view()->canvas().pageWidth(), 11520);
  // Set up before the click, because the modal settings dialog blocks the click until it closes.
  gui::testing::TypeIntoNextDialog("Text1", "2");
  figure->settingsButton()->click();
  EXPECT_EQ(ds->FigSectStructRatioH, 2.0);
  EXPECT_EQ(figure->view()->canvas().pageWidth(), 23040);
  EXPECT_EQ(figure->state(), 1);  // not reset by the redraw

  // A double click zooms to 1.5; the whole-page button brings it back to 1.0.
  QTest::mouseDClick(figure->view()->viewport(), Qt::LeftButton);
  EXPECT_DOUBLE_EQ(figure->view()->canvas().zoom(), 1.5);
  figure->wholePageButton()->click();
  EXPECT_EQ(figure->view()->canvas().zoom(), 1.0);
}

TEST_F(SectStructWindowTest, ModalThroughTheHostAndToTheFrontWhileOpen) {
  Open(WebCheckedSample());
  // Modal: a dialog that holds the figure, the open flag untouched.
  bool seen = false;
  // The timer fires inside runDialog's modal loop, where the dialog can be checked and closed;
  // seen proves it ran.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<SectStructDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seen = true;
    EXPECT_EQ(dialog->windowTitle(), "断面構成図（腹板補剛材配置のみ）");
    EXPECT_TRUE(Shows(*dialog->figure(), Title));
    EXPECT_EQ(dialog->width(), static_cast<int>(0.8 * window->width()));
    dialog->figure()->closeButton()->click();
  });
  EXPECT_EQ(window->runDialog(SectStructWindowId), DialogResult::Cancel);
  EXPECT_TRUE(seen);
  EXPECT_EQ(app.SectStructFormOpen, 0);

  // Open modeless, then asked for modally: no second window.
  window->tree()->onNodeClicked(SectStructNode);
  ASSERT_NE(Figure(), nullptr);
  int modals = 0;
  // Counts any modal that shows up; zero means runDialog brought the open window forward instead.
  QTimer::singleShot(0, [&] {
    if (QApplication::activeModalWidget() != nullptr) {
      ++modals;
      QApplication::activeModalWidget()->close();
    }
  });
  window->runDialog(SectStructWindowId);
  // Lets the timer run before modals is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(modals, 0);
  EXPECT_TRUE(Figure()->isVisible());
  EXPECT_EQ(app.SectStructFormOpen, 1);

  // Closing the project's windows for a new one leaves it open.
  ui.answers.push_back(Answer::Ok);
  ui.answers.push_back(Answer::Cancel);  // not saved first
  window->menuAction("mnuFileNew")->trigger();
  // Zero: the new project has no file name yet.
  EXPECT_EQ(app.DataFileNamed, 0);
  ASSERT_NE(Figure(), nullptr);
  EXPECT_TRUE(Figure()->isVisible());
  EXPECT_EQ(app.SectStructFormOpen, 1);
}

TEST_F(SectStructWindowTest, Picture) {
  DataSet project = WebCheckedSample();
  app.WebViewState = 1;
  Open(project);
  app.WebViewState = 1;
  window->tree()->onNodeClicked(SectStructNode);
  SectStructWindow* figure = Figure();
  ASSERT_NE(figure, nullptr);
  // Lets the window paint before its picture is saved.
  QCoreApplication::processEvents();
  EXPECT_TRUE(gui::testing::SavePicture(*figure, "sect_struct_window"));
  EXPECT_TRUE(gui::testing::SaveImagePicture(RenderCanvasToImage(figure->view()->canvas(), 200),
                                             "sect_struct_page"));

  // The window shows the layout of the state after reinforcement, with the
  // node labels in the rows the program asks for; its copy is that picture.
  figure->redraw();  // at the control's size now
  const Canvas& shown = figure->view()->canvas();
  QtTextMetrics metrics;
  Canvas drawn = gui::testing::CanvasLike(shown, metrics);
  // A copy, so the drawing routine cannot change the window's project.
  DataSet drawnProject = *ds;
  // State 1 and web 0, as the window shows them, with the app's two-row setting for node labels.
  ASSERT_TRUE(DrawSectStruct(drawn, drawnProject, 1, 0, app.FigModelNodeTwoRows));
  gui::testing::ExpectSameDrawing(shown, drawn);
  EXPECT_GT(RedLines(*figure), 0u);  // the reinforcement's own stiffeners
  // Absolute values, so a negative extent still gives a size; with W 1000 and H 800 the title is
  // expected at 500, 120 within 1e-6.
  const double W = std::abs(shown.windowWidth());
  const double H = std::abs(shown.windowHeight());
  bool title = false;
  for (const CanvasText& t : shown.texts())
    if (t.text == Title && std::abs(t.x - 0.5 * W) < 1e-6 && std::abs(t.y - 0.15 * H) < 1e-6)
      title = true;
  EXPECT_TRUE(title);
  figure->view()->copyToClipboard();
  // Both sides in RGB32, so only the pixels are compared, against the 200 dpi picture of the fresh
  // drawing.
  EXPECT_TRUE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32) ==
              gui::testing::PictureOf(drawn));
}

}  // namespace
}  // namespace girvane::gui
