/*
 * Tests the three chart windows (section force, reaction and tip displacement) as children of the
 * main window built by `TableWindowTest`. They open from the menu or the status tree, set their
 * `app.OutputFormOpen` slot, and record what they draw on a `Canvas`. The helpers search that
 * canvas for texts and polyline points. The tests drive the windows' buttons and options, then
 * check the state kept in `app` or `ds` and the redrawn canvas. The last test draws each chart
 * again on a canvas of the same size and requires the same drawing and the same clipboard picture.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "figures/disp_figure.h"
#include "figures/force_figure.h"
#include "figures/react_figure.h"
#include "gui/save_picture.h"
#include "gui/views/same_drawing.h"
#include "gui/views/table_window_fixture.h"
#include "model/number_format.h"
#include "platform/canvas_painter.h"
#include "platform/canvas_view.h"
#include "platform/sheet_widget.h"
#include "runs_current.h"
#include "views/disp_figure_window.h"
#include "views/force_figure_window.h"
#include "views/react_figure_window.h"
#include "views/scale_settings_dialogs.h"

namespace girvane::gui {
namespace {

using testing::SavePicture;
using testing::TableWindowTest;

// Looks for an exact match among all the texts on the canvas.
bool HasText(const Canvas& canvas, const std::string& text) {
  for (const CanvasText& t : canvas.texts())
    if (t.text == text) return true;
  return false;
}

// Counts the texts that begin with `start`. The force figure's step labels are counted this way.
int TextsStartingWith(const Canvas& canvas, const std::string& start) {
  int found = 0;
  for (const CanvasText& t : canvas.texts())
    if (t.text.starts_with(start)) ++found;
  return found;
}

// The points of the force lines, drawn as one polyline a step.
std::size_t ForcePoints(const Canvas& canvas) {
  // Adds up the points of every polyline. One step alone draws fewer points than all steps
  // together, which `OneStepAndTheStepButtons` relies on.
  std::size_t points = 0;
  for (const CanvasPolyline& l : canvas.polylines()) points += l.points.size();
  return points;
}

// Scans every box the scripted UI recorded for the text shown for a window that is not yet built.
bool NotBuiltMessageShown(const girvane::testing::ScriptedUi& ui) {
  for (const auto& box : ui.boxes())
    if (box.text.find("まだ使用できません") != std::string::npos) return true;
  return false;
}

// Finds the chart windows by their child id. Each lookup gives null when the child is not open or
// holds another kind of widget.
class ChartWindowsTest : public TableWindowTest {
 protected:
  template <typename Window>
  Window* Shown(const char* id) const {
    QMdiSubWindow* sub = Child(id);
    return sub == nullptr ? nullptr : qobject_cast<Window*>(sub->widget());
  }
  ForceFigureWindow* Force() const { return Shown<ForceFigureWindow>("frmOutFigForce"); }
  ReactFigureWindow* React() const { return Shown<ReactFigureWindow>("frmOutFigReact"); }
  DispFigureWindow* Disp() const { return Shown<DispFigureWindow>("frmOutFigDisp"); }

  // Deferred deletes are delivered right after the close, so the window is really destroyed before
  // the test reads `OutputFormOpen` or opens it again.
  void CloseChild(const char* id) {
    Child(id)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The label of step n (from 1) as the force figure writes it.
  std::string Label(Long n) const {
    // Step n counts from 1, so it reads `StepData[n-1]`. The feed is written with three decimals,
    // so a step named "STEP-2" with feed 1.5 gives "STEP-2(1.500m)".
    const StepRecord& step = ds->StepData[static_cast<std::size_t>(n - 1)];
    return step.Name + "(" + *formatNumber(step.Feed, "0.000") + "m)";
  }

  // Whether the force figure shows the label of step n: whole, or with its
  // feed on a line under its name where a section boundary leaves it no
  // room on one.
  bool ShowsLabel(Long n) const {
    const Canvas& canvas = Force()->view()->canvas();
    // For the split form, both the bare name and the remainder of the label (in the example,
    // "(1.500m)") must be present as separate texts.
    const std::string& name = ds->StepData[static_cast<std::size_t>(n - 1)].Name;
    return HasText(canvas, Label(n)) ||
           (HasText(canvas, name) && HasText(canvas, Label(n).substr(name.size())));
  }

  // The step labels ("STEP-n(...)") on the force figure.
  int StepLabels() const { return TextsStartingWith(Force()->view()->canvas(), "STEP-"); }
};

// Slot 2 of `OutputFormOpen` and tree node {Output, 2} belong to the force figure. The figure is
// opened three ways, and each must draw without the not-built message.
TEST_F(ChartWindowsTest, TheForceCommandOpensTheForceFigure) {
  ASSERT_EQ(Force(), nullptr);
  TriggerMenu("mnuCalcForce");
  ForceFigureWindow* force = Force();
  ASSERT_NE(force, nullptr);
  EXPECT_EQ(force->windowTitle(), "断面力図");
  EXPECT_EQ(app.OutputFormOpen[2], 1);
  EXPECT_EQ(force->drawnFlag().drawn, 1);
  const Canvas& canvas = force->view()->canvas();
  EXPECT_TRUE(canvas.finished());
  EXPECT_TRUE(HasText(canvas, "曲げモーメント[kN･m]"));
  EXPECT_GT(ForcePoints(canvas), 500u);
  EXPECT_TRUE(force->kindOption(0)->isChecked());
  EXPECT_TRUE(force->stepOption(0)->isChecked());
  EXPECT_FALSE(force->previousButton()->isEnabled());
  EXPECT_FALSE(NotBuiltMessageShown(ui));

  // Closed, it opens again from its tree node and from its menu item.
  CloseChild("frmOutFigForce");
  EXPECT_EQ(app.OutputFormOpen[2], 0);
  ClickTreeItem({StatusGroup::Output, 2});
  ASSERT_NE(Force(), nullptr);
  CloseChild("frmOutFigForce");
  TriggerMenu("mnuOutFigSectForce");
  ASSERT_NE(Force(), nullptr);
  EXPECT_EQ(Force()->drawnFlag().drawn, 1);
  EXPECT_FALSE(NotBuiltMessageShown(ui));
}

// One-step mode starts at step 0, which shows every step and no label. "Previous" moves from 0 to
// step 1 and stays at 1 after that, and "Next" at `StepCount` stays there.
TEST_F(ChartWindowsTest, OneStepAndTheStepButtons) {
  TriggerMenu("mnuOutFigSectForce");
  ForceFigureWindow* force = Force();
  ASSERT_NE(force, nullptr);
  const std::size_t allSteps = ForcePoints(force->view()->canvas());

  force->stepOption(1)->click();
  EXPECT_EQ(app.ForceFigOneStep, 1);
  EXPECT_TRUE(force->previousButton()->isEnabled());
  EXPECT_TRUE(force->nextButton()->isEnabled());
  // No step chosen yet: all steps, without a label.
  EXPECT_EQ(app.ForceFigStep, 0);
  EXPECT_EQ(StepLabels(), 0);
  EXPECT_EQ(ForcePoints(force->view()->canvas()), allSteps);

  force->previousButton()->click();  // from 0
  EXPECT_EQ(app.ForceFigStep, 1);
  EXPECT_TRUE(ShowsLabel(1));
  EXPECT_LT(ForcePoints(force->view()->canvas()), allSteps);
  EXPECT_GT(ForcePoints(force->view()->canvas()), 0u);
  force->previousButton()->click();  // from 1
  EXPECT_EQ(app.ForceFigStep, 1);
  force->nextButton()->click();
  EXPECT_EQ(app.ForceFigStep, 2);
  EXPECT_EQ(StepLabels(), 1);
  app.ForceFigStep = ds->StepCount;
  force->nextButton()->click();
  EXPECT_EQ(app.ForceFigStep, ds->StepCount);
  EXPECT_TRUE(ShowsLabel(ds->StepCount));

  force->stepOption(0)->click();
  EXPECT_EQ(app.ForceFigOneStep, 0);
  EXPECT_FALSE(force->previousButton()->isEnabled());
  EXPECT_FALSE(force->nextButton()->isEnabled());
  EXPECT_EQ(StepLabels(), 0);

  force->kindOption(1)->click();
  EXPECT_EQ(app.ForceFigKind, 1);
  EXPECT_TRUE(HasText(force->view()->canvas(), "せん断力[kN]"));
}

// The mode and the step are kept in `app` across closing and reopening. A kept step of `StepCount
// + 40` is brought back to `StepCount` when the window opens.
TEST_F(ChartWindowsTest, ReopenedInOneStepModeShowsItsStep) {
  TriggerMenu("mnuOutFigSectForce");
  ASSERT_NE(Force(), nullptr);
  Force()->stepOption(1)->click();
  Force()->nextButton()->click();
  Force()->nextButton()->click();
  Force()->nextButton()->click();
  EXPECT_EQ(app.ForceFigStep, 3);
  CloseChild("frmOutFigForce");
  TriggerMenu("mnuOutFigSectForce");
  ForceFigureWindow* force = Force();
  ASSERT_NE(force, nullptr);
  EXPECT_TRUE(force->stepOption(1)->isChecked());
  EXPECT_FALSE(force->stepOption(0)->isChecked());
  EXPECT_TRUE(force->nextButton()->isEnabled());
  EXPECT_EQ(StepLabels(), 1);
  EXPECT_TRUE(ShowsLabel(3));

  // A kept step past the steps there now is brought back to the last one.
  CloseChild("frmOutFigForce");
  app.ForceFigStep = ds->StepCount + 40;
  TriggerMenu("mnuOutFigSectForce");
  ASSERT_NE(Force(), nullptr);
  EXPECT_EQ(app.ForceFigStep, ds->StepCount);
  EXPECT_EQ(StepLabels(), 1);
}

// With `CalcDone[2]` not 1, both resist boxes are unchecked and disabled, and the two flags in
// `ds` are reset to 0. After `MarkRunsCurrent(*ds, 2)` and a redraw, only box 0 is offered, and
// clicking it toggles `FigForceShowResist`.
TEST_F(ChartWindowsTest, ResistingBoxesWithoutASectionCheck) {
  ds->FigForceShowResist = 1;
  ds->FigForceShowResistReinf = 1;
  TriggerMenu("mnuOutFigSectForce");
  ForceFigureWindow* force = Force();
  ASSERT_NE(force, nullptr);
  ASSERT_NE(ds->CalcDone[2], 1);
  for (int state = 0; state < 2; ++state) {
    EXPECT_FALSE(force->resistBox(state)->isChecked()) << state;
    EXPECT_FALSE(force->resistBox(state)->isEnabled()) << state;
  }
  EXPECT_EQ(ds->FigForceShowResist, 0);
  EXPECT_EQ(ds->FigForceShowResistReinf, 0);

  // With the check before reinforcement done, its box is offered and acts.
  girvane::testing::MarkRunsCurrent(*ds, 2);
  force->redraw();
  EXPECT_TRUE(force->resistBox(0)->isEnabled());
  EXPECT_FALSE(force->resistBox(1)->isEnabled());
  force->resistBox(0)->click();
  EXPECT_EQ(ds->FigForceShowResist, 1);
  EXPECT_TRUE(force->resistBox(0)->isChecked());
  EXPECT_EQ(force->drawnFlag().drawn, 1);
  force->resistBox(0)->click();
  EXPECT_EQ(ds->FigForceShowResist, 0);
}

// The clipboard is cleared first, so any image found afterwards was put there by the copy button.
TEST_F(ChartWindowsTest, CopyPutsTheDrawingOnTheClipboard) {
  TriggerMenu("mnuOutFigSectForce");
  ASSERT_NE(Force(), nullptr);
  QApplication::clipboard()->clear();
  Force()->copyButton()->click();
  EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

// The timer's lambda runs inside the settings dialog's modal loop. Pasting "0" into cell (3,2)
// clears the second fixed support's show flag, so `ReactShowFlags[1][0]` becomes 0 and that
// support's name leaves the redrawn canvas, while the first support's name stays.
TEST_F(ChartWindowsTest, ReactionSettingsHideASupport) {
  TriggerMenu("mnuOutFigReact");
  ReactFigureWindow* react = React();
  ASSERT_NE(react, nullptr);
  EXPECT_EQ(react->windowTitle(), "反力推移図");
  EXPECT_EQ(app.OutputFormOpen[3], 1);
  ASSERT_GE(ds->SupportCount, 2);
  const std::string hidden = ds->FixSupportNames[1].Name;
  ASSERT_FALSE(hidden.empty());
  EXPECT_TRUE(HasText(react->view()->canvas(), hidden));
  EXPECT_TRUE(HasText(react->view()->canvas(), "反力[kN]"));
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<ReactSettingsDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    SheetWidget* grid = dialog->fixedGrid();
    grid->setSelectedBlock(Block(3, 2));  // the second fixed support's "表示"
    QApplication::clipboard()->setText("0\n");
    grid->pasteBlock();
    dialog->close();
  });
  react->settingsButton()->click();
  EXPECT_EQ(ds->ReactShowFlags[1][0], 0);
  EXPECT_EQ(react->drawnFlag().drawn, 1);
  EXPECT_FALSE(HasText(react->view()->canvas(), hidden));
  EXPECT_TRUE(HasText(react->view()->canvas(), ds->FixSupportNames[0].Name));
  EXPECT_FALSE(NotBuiltMessageShown(ui));

  CloseChild("frmOutFigReact");
  EXPECT_EQ(app.OutputFormOpen[3], 0);
  ClickTreeItem({StatusGroup::Output, 3});
  EXPECT_NE(React(), nullptr);
}

// The chooser returns null, so nothing runs, and it clears `shown` on each call, so the second
// check sees only the force window's pop-up.
TEST_F(ChartWindowsTest, ReactionRightClickKeepsTheSeparators) {
  TriggerMenu("mnuOutFigReact");
  ASSERT_NE(React(), nullptr);
  std::vector<QString> shown;
  window->setEditPopupChooser([&](QMenu& menu) -> QAction* {
    shown.clear();
    for (QAction* action : menu.actions())
      if (action->isVisible()) shown.push_back(action->objectName());
    return nullptr;
  });
  QTest::mouseClick(React()->view()->viewport(), Qt::RightButton, {}, QPoint(40, 40));
  EXPECT_EQ(shown, (std::vector<QString>{"mnuEditCopy", "mnuEditSepa1", "mnuEditSepa2"}));
  // The force window's pop-up has Copy alone.
  TriggerMenu("mnuOutFigSectForce");
  ASSERT_NE(Force(), nullptr);
  QTest::mouseClick(Force()->view()->viewport(), Qt::RightButton, {}, QPoint(40, 40));
  EXPECT_EQ(shown, std::vector<QString>{"mnuEditCopy"});
}

TEST_F(ChartWindowsTest, TipHeightWindowDraws) {
  TriggerMenu("mnuOutFigTip");
  DispFigureWindow* disp = Disp();
  ASSERT_NE(disp, nullptr);
  EXPECT_EQ(disp->windowTitle(), "先端変位図");
  EXPECT_EQ(app.OutputFormOpen[4], 1);
  const Canvas& canvas = disp->view()->canvas();
  EXPECT_TRUE(HasText(canvas, "高さ[mm]"));
  EXPECT_GT(TextsStartingWith(canvas, "先端高さ："), 0);
  // Only pure red lines are counted, and the test expects one fewer of them than there are steps.
  int red = 0;
  for (const CanvasLine& l : canvas.lines())
    if (l.pen.color == MakeRgb(255, 0, 0)) ++red;
  EXPECT_EQ(red, ds->StepCount - 1);
  EXPECT_FALSE(NotBuiltMessageShown(ui));
  CloseChild("frmOutFigDisp");
  ClickTreeItem({StatusGroup::Output, 4});
  EXPECT_NE(Disp(), nullptr);
}

TEST_F(ChartWindowsTest, StaleResultsShowTheMessage) {
  TriggerMenu("mnuOutFigTip");
  ASSERT_NE(Disp(), nullptr);
  // Changing `CarriageCount` after the calculation makes the results out of date. The redraw then
  // holds a single text, the message, and the count is restored afterwards.
  ds->CarriageCount += 1;  // edited since the calculation
  Disp()->redraw();
  const Canvas& canvas = Disp()->view()->canvas();
  ASSERT_EQ(canvas.texts().size(), 1u);
  EXPECT_EQ(canvas.texts()[0].text, "入力データが変更されています。前の計算からやり直して下さい！");
  ds->CarriageCount -= 1;
}

TEST_F(ChartWindowsTest, Pictures) {
  window->resize(1280, 900);
  const char* dir = std::getenv("GIRVANE_PICTURE_DIR");
  const QString folder = dir != nullptr ? QString::fromLocal8Bit(dir) : QDir::tempPath();
  // Each window shows what its chart routine draws of the project, and its
  // copy is that drawing's picture.
  using Routine = std::function<bool(Canvas&, DataSet&)>;
  struct Shot {
    const char* menu;
    const char* id;
    const char* name;
    Routine draw;
  } shots[] = {{"mnuOutFigSectForce", "frmOutFigForce", "force_figure_window",
                [](Canvas& c, DataSet& d) { return DrawGraphForce(c, d, ForceMoment, 0, 0); }},
               {"mnuOutFigReact", "frmOutFigReact", "react_figure_window",
                [](Canvas& c, DataSet& d) { return DrawGraphReact(c, d); }},
               {"mnuOutFigTip", "frmOutFigDisp", "disp_figure_window",
                [](Canvas& c, DataSet& d) { return DrawGraphDisp(c, d); }}};
  QtTextMetrics metrics;
  auto expectShows = [&](FigureWindow& figure, const Routine& draw) {
    const Canvas& shown = figure.view()->canvas();
    Canvas drawn = testing::CanvasLike(shown, metrics);
    DataSet project = *ds;
    EXPECT_TRUE(draw(drawn, project));
    testing::ExpectSameDrawing(shown, drawn);
    figure.view()->copyToClipboard();
    EXPECT_TRUE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32) ==
                testing::PictureOf(drawn));
  };
  // With `CalcDone[2]` set, the force window offers its resist box, so the pictures and the
  // comparison include it.
  ds->CalcDone[2] = 1;  // as after a section check, so the box is offered
  for (const Shot& shot : shots) {
    TriggerMenu(shot.menu);
    QMdiSubWindow* child = Child(shot.id);
    ASSERT_NE(child, nullptr);
    child->resize(1050, 760);
    QCoreApplication::processEvents();
    EXPECT_TRUE(SavePicture(*child, shot.name));
    auto* figure = qobject_cast<FigureWindow*>(child->widget());
    ASSERT_NE(figure, nullptr);
    // Besides the child's own picture, the canvas is rendered at 200 and saved as a separate
    // "_page" image.
    QImage page = RenderCanvasToImage(figure->view()->canvas(), 200);
    EXPECT_TRUE(page.save(QDir(folder).filePath(QString(shot.name) + "_page.png")));
    SCOPED_TRACE(shot.name);
    // The child was resized, so the window is redrawn first. `expectShows` then builds a canvas
    // with the shown one's size (`CanvasLike`) and runs the routine on a copy of the project, so
    // the routine cannot change `ds`.
    figure->redraw();  // at the control's new size
    expectShows(*figure, shot.draw);
  }

  // The shear of the second step alone, under its label: 11 points of the
  // control high, ending 11 points left of the plot's right edge at 0.98 W
  // and hanging 11 points below its top at 0.87 H.
  TriggerMenu("mnuOutFigSectForce");
  ForceFigureWindow* force = Force();
  ASSERT_NE(force, nullptr);
  force->kindOption(1)->click();
  force->stepOption(1)->click();
  // Starting from step 0 in one-step mode, "Next" twice reaches step 2, and the assert checks this
  // before the comparison.
  force->nextButton()->click();
  force->nextButton()->click();
  ASSERT_EQ(app.ForceFigStep, 2);
  expectShows(*force, [](Canvas& c, DataSet& d) { return DrawGraphForce(c, d, ForceShear, 1, 2); });
  const Canvas& shown = force->view()->canvas();
  const double W = std::abs(shown.windowWidth());
  const double H = std::abs(shown.windowHeight());
  // The offset is 11 points at 20 units each, scaled by the window height over the control height.
  // For example, H = 1000 with a 4400-unit control gives s = 220 × 1000 / 4400 = 50.
  const double s = 11 * 20 * H / shown.controlHeight();
  const CanvasText* label = nullptr;
  for (const CanvasText& t : shown.texts())
    if (t.text == Label(2)) label = &t;
  ASSERT_NE(label, nullptr);
  // The label is end-aligned, so its anchor is its right end at 0.98 W − s, with its y at 0.87 H −
  // s. Step 1's label must not be drawn.
  EXPECT_NEAR(label->x, 0.98 * W - s, 1e-6);
  EXPECT_NEAR(label->y, 0.87 * H - s, 1e-6);
  EXPECT_EQ(label->align, AlignEnd);
  EXPECT_FALSE(HasText(shown, Label(1)));
  EXPECT_TRUE(HasText(shown, "せん断力[kN]"));
}

}  // namespace
}  // namespace girvane::gui
