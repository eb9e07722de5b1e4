// The Calculation and Edit menus, the toolbar keys and the hidden test menu
// as the main window carries them out.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/calc_commands.h"
#include "core/app/fake_project_files.h"
#include "platform/twips.h"
#include "sample_bridges.h"
#include "scripted_ui.h"
#include "shell/developer_test_window.h"
#include "shell/main_window.h"
#include "shell/status_window.h"

namespace girvane::gui {
namespace {

using testing::FakeProjectFiles;
using testing::ScriptedUi;

// A grid, drawing or preview that records what the Edit commands asked of it.
class RecordingControl : public QWidget, public EditableControl {
 public:
  // StrongFocus lets setFocus land on the control, so the window can find it as the focused edit
  // control.
  explicit RecordingControl(EditControlKind kind) : kind_(kind) { setFocusPolicy(Qt::StrongFocus); }
  EditControlKind editKind() const override { return kind_; }
  void copyToClipboard() override { calls->push_back("copy"); }
  void cutBlock() override { calls->push_back("cut"); }
  void pasteBlock() override { calls->push_back("paste"); }
  void clearBlock() override { calls->push_back("clear"); }
  // The call log is shared so a test can keep reading it through its own copy of the pointer after
  // the window has taken the widget.
  std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();

 private:
  EditControlKind kind_;
};

// A girder of four 10 m main-girder members, a 5 m connection and a 5 m nose
// on piers 20 m apart, launched twice by 10 m, every input confirmed.
DataSet LaunchedGirder() {
  std::vector<testing::MemberSpec> members;
  for (int i = 0; i < 4; ++i) members.push_back({2, 10, 0.08, 20.0});
  members.push_back({1, 5, 0.02, 6.0});
  members.push_back({0, 5, 0.01, 3.0});
  // MakeGirder builds the members, DeriveInput derives the rest of the input, and then the fixed
  // supports and the three step rows (0, 10, 10) are set.
  DataSet ds = testing::MakeGirder(members);
  ds.WeightPerMember = 1;
  testing::DeriveInput(ds);
  testing::SetFixedSupports(ds, {0, 20, 40, 60});
  ds.StepStart = 50;
  testing::SetStepTable(ds, {testing::Row(0), testing::Row(10), testing::Row(10)});
  return ds;
}

class CalcEditCommandsTest : public ::testing::Test {
 protected:
  // AppPath points into a temporary folder. The two output figures are plain labels, so the step
  // and force commands have a window to open and close.
  void SetUp() override {
    app.AppPath = programFolder.path().toStdString();
    window = std::make_unique<MainWindow>(*ds, app, files, &ui);
    window->start();
    window->registerWindow("frmOutFigStep", [](ShellContext&) { return new QLabel("steps"); });
    window->registerWindow("frmOutFigForce", [](ShellContext&) { return new QLabel("forces"); });
  }

  // Opens the sample bridge as a stored project.
  void OpenSample() {
    // The fake file holds the project, the queued path answers the open dialog, and clearing the
    // events leaves each test only its own.
    files.dataFiles["/p/sample.gsv"] = LaunchedGirder();
    ui.files.push_back("/p/sample.gsv");
    Trigger("mnuFileOpen");
    ui.events.clear();
  }

  // A missing or disabled item fails the test instead of silently doing nothing. ASSERT here ends
  // only this helper, not the test.
  void Trigger(const char* name) {
    QAction* action = window->menuAction(name);
    ASSERT_NE(action, nullptr) << name;
    ASSERT_TRUE(action->isEnabled()) << name;
    action->trigger();
  }

  void Click(const char* key) {
    QAction* action = window->toolAction(key);
    ASSERT_NE(action, nullptr) << key;
    ASSERT_TRUE(action->isEnabled()) << key;
    action->trigger();
  }

  // Shows a control as the active child window with the focus on it.
  RecordingControl* ShowControl(const WindowId& id, EditControlKind kind) {
    auto* control = new RecordingControl(kind);
    window->registerWindow(id, [control](ShellContext&) { return control; });
    window->show();
    window->showWindow(id);
    QApplication::setActiveWindow(window.get());
    control->setFocus();
    QApplication::processEvents();
    return control;
  }

  // Status panel 2 holds the completion text of a calculation.
  QString StatusText() const { return window->statusPanel(2)->text(); }
  bool KeyEnabled(const char* key) const { return window->toolAction(key)->isEnabled(); }

  QTemporaryDir programFolder;
  std::unique_ptr<DataSet> ds = std::make_unique<DataSet>();
  AppState app;
  FakeProjectFiles files;
  ScriptedUi ui;
  std::unique_ptr<MainWindow> window;
};

// FORCE waits for the steps. Each queued answer goes to the next question box; the step run
// completes even with No.
TEST_F(CalcEditCommandsTest, StepsThenForcesFromTheToolbar) {
  OpenSample();
  ASSERT_TRUE(KeyEnabled("STEP"));
  EXPECT_FALSE(KeyEnabled("FORCE"));

  ui.answers.push_back(Answer::No);
  Click("STEP");
  EXPECT_EQ(StatusText(), "ステップ計算完了");
  EXPECT_NE(window->childWindow("frmOutFigStep"), nullptr);
  EXPECT_TRUE(KeyEnabled("FORCE"));
  EXPECT_TRUE(window->menuAction("mnuOutFigStep")->isEnabled());

  ui.answers.push_back(Answer::Yes);
  Click("FORCE");
  EXPECT_EQ(StatusText(), "断面力計算完了");
  EXPECT_EQ(ds->CalcDone[1], 1);
  // The steps' figure was closed before the forces ran; the force figure is open.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->childWindow("frmOutFigStep"), nullptr);
  EXPECT_EQ(app.OutputFormOpen[1], 0);
  EXPECT_NE(window->childWindow("frmOutFigForce"), nullptr);
  EXPECT_EQ(app.OutputFormOpen[2], 1);
  EXPECT_TRUE(KeyEnabled("SECT0"));
  EXPECT_TRUE(window->menuAction("mnuOutTabMaxSect")->isEnabled());
}

// The step run answered No and still set CalcDone[0]. The force run answered No and left
// CalcDone[1] at 0, showing its question as the second box.
TEST_F(CalcEditCommandsTest, TheCalculationMenuRunsTheSameCommands) {
  OpenSample();
  ui.answers.push_back(Answer::No);
  Trigger("mnuCalcStep");
  EXPECT_EQ(ds->CalcDone[0], 1);
  ui.answers.push_back(Answer::No);  // the forces are declined
  Trigger("mnuCalcForce");
  EXPECT_EQ(ds->CalcDone[1], 0);
  ASSERT_EQ(ui.boxes().size(), 2u);
  EXPECT_EQ(ui.boxes()[1].text, "断面力の計算を行いますか");
}

TEST_F(CalcEditCommandsTest, TheCheckAfterReinforcementWaitsForTheCheckBeforeIt) {
  DataSet project = LaunchedGirder();
  // With the first four calculations done, the web check is offered, but the check after
  // reinforcement stays disabled until the one before it has run.
  project.CalcDone = {1, 1, 1, 1, 0, 0, 0};
  files.dataFiles["/p/checked.gsv"] = project;
  ui.files.push_back("/p/checked.gsv");
  Trigger("mnuFileOpen");
  EXPECT_TRUE(KeyEnabled("WEB0"));
  EXPECT_TRUE(window->menuAction("mnuCalcWebCheck")->isEnabled());
  EXPECT_FALSE(KeyEnabled("WEB1"));
  EXPECT_FALSE(window->menuAction("mnuCalcWebReinForce")->isEnabled());
  EXPECT_TRUE(KeyEnabled("SECT1"));
}

// Menu items and toolbar keys reach the grid's methods in the order given. The toolbar has no
// clear key.
TEST_F(CalcEditCommandsTest, EditCommandsWorkOnTheFocusedGrid) {
  OpenSample();
  RecordingControl* grid = ShowControl("frmInCond", EditControlKind::Grid);
  auto calls = grid->calls;
  Trigger("mnuEditCut");
  Trigger("mnuEditCopy");
  Trigger("mnuEditPaste");
  Trigger("mnuEditClear");
  Click("COPY");
  Click("CUT");
  Click("PASTE");
  EXPECT_EQ(*calls,
            (std::vector<std::string>{"cut", "copy", "paste", "clear", "copy", "cut", "paste"}));
}

// A drawing takes only copy; cut, paste and clear are ignored.
TEST_F(CalcEditCommandsTest, ADrawingInFocusOnlyCopies) {
  OpenSample();
  RecordingControl* drawing = ShowControl("frmOutFigModel", EditControlKind::Drawing);
  auto calls = drawing->calls;
  Trigger("mnuEditCut");
  Trigger("mnuEditCopy");
  Trigger("mnuEditPaste");
  Trigger("mnuEditClear");
  EXPECT_EQ(*calls, std::vector<std::string>{"copy"});
}

TEST_F(CalcEditCommandsTest, AnotherControlInFocusIsLeftAlone) {
  OpenSample();
  // A QLineEdit is not an EditableControl, so no edit control is found and copy shows nothing.
  auto* plain = new QLineEdit;
  window->registerWindow("frmInFix", [plain](ShellContext&) { return plain; });
  window->show();
  window->showWindow("frmInFix");
  plain->setFocus();
  EXPECT_EQ(window->focusedEditControl(), nullptr);
  Trigger("mnuEditCopy");
  EXPECT_TRUE(ui.events.empty());
}

TEST_F(CalcEditCommandsTest, StepAssistItemSetsItsFlag) {
  OpenSample();
  // The item is hidden, so it is triggered directly rather than through Trigger, which asserts it
  // is enabled.
  window->menuAction("mnuEditStepManu")->trigger();
  EXPECT_EQ(app.StepAssistFlag, 1);
  EXPECT_FALSE(window->menuAction("mnuEditStepManu")->isVisible());
}

TEST_F(CalcEditCommandsTest, ViewKeysDoNothing) {
  OpenSample();
  for (const char* key : {"VIEW1", "VIEW2", "VIEW3", "VIEW4"}) {
    EXPECT_FALSE(window->toolAction(key)->isVisible()) << key;
    window->toolAction(key)->trigger();
  }
  EXPECT_TRUE(ui.events.empty());
}

// What one command left behind in a window of its own: the boxes, file
// dialogs and status texts, what the focused grid was asked, the dialogs
// run and whether the print dialog came up.
std::vector<std::string> TraceOfCommand(const char* key, const char* item, bool fromToolbar) {
  DataSet ds;
  AppState app;
  FakeProjectFiles files;
  ScriptedUi ui;
  MainWindow window(ds, app, files, &ui);
  window.start();
  std::vector<std::string> trace;
  window.registerDialog("frmCalcWebMsg", [&trace](ShellContext&, QWidget*) -> QDialog* {
    trace.push_back("dialog:frmCalcWebMsg");
    return nullptr;
  });
  auto* grid = new RecordingControl(EditControlKind::Grid);
  window.registerWindow("frmInCond", [grid](ShellContext&) { return grid; });
  window.show();
  window.showWindow("frmInCond");
  QApplication::setActiveWindow(&window);
  grid->setFocus();
  QApplication::processEvents();
  auto calls = grid->calls;
  ui.events.clear();

  // Which commands are enabled is not the point here: both ways are made
  // available.
  QAction* action = fromToolbar ? window.toolAction(key) : window.menuAction(item);
  if (action == nullptr) return {"no action"};
  // Forcing the action on lets a command run even when an empty project would disable it.
  action->setEnabled(true);
  action->trigger();

  for (const testing::UiEvent& e : ui.events)
    trace.push_back(std::to_string(static_cast<int>(e.kind)) + ":" + e.text + ":" + e.title);
  for (const std::string& call : *calls) trace.push_back("grid:" + call);
  if (window.ownWindow("frmPrint") != nullptr) trace.push_back("own:frmPrint");
  return trace;
}

// Each key's trace must equal its item's trace, and all traces must differ from each other. So a
// key wired to another item would match that item's trace and fail.
TEST_F(CalcEditCommandsTest, EveryToolbarKeyRunsTheCommandOfItsMenuItem) {
  // HELP starts the manual's viewer, a program outside this one.
  const std::pair<const char*, const char*> keys[] = {{"NEW", "mnuFileNew"},
                                                      {"OPEN", "mnuFileOpen"},
                                                      {"SAVE", "mnuFileSave"},
                                                      {"PRINT", "mnuFilePrint"},
                                                      {"CUT", "mnuEditCut"},
                                                      {"COPY", "mnuEditCopy"},
                                                      {"PASTE", "mnuEditPaste"},
                                                      {"STEP", "mnuCalcStep"},
                                                      {"FORCE", "mnuCalcForce"},
                                                      {"SECT0", "mnuCalcSectCheck"},
                                                      {"SECT1", "mnuCalcSectReinForce"},
                                                      {"WEB0", "mnuCalcWebCheck"},
                                                      {"WEB1", "mnuCalcWebReinForce"}};
  std::vector<std::vector<std::string>> seen;
  for (const auto& [key, item] : keys) {
    const std::vector<std::string> fromMenu = TraceOfCommand(key, item, false);
    EXPECT_FALSE(fromMenu.empty()) << item;
    EXPECT_EQ(TraceOfCommand(key, item, true), fromMenu) << key;
    // No two commands leave the same trace, so a key run by another item
    // would show.
    for (const auto& other : seen) EXPECT_NE(other, fromMenu) << key;
    seen.push_back(fromMenu);
  }
}

// Button 3 fills both text boxes with 6. Button 6 builds the web panel table, which the empty
// project refuses with the section-check message, leaving WebPanelCount at 0.
TEST_F(CalcEditCommandsTest, HiddenTestMenuShowsTheDeveloperWindow) {
  EXPECT_FALSE(window->menuAction("mnuTest")->isVisible());
  window->menuAction("mnuTest")->trigger();
  DeveloperTestWindow* test = window->developerTestWindow();
  ASSERT_NE(test, nullptr);
  EXPECT_TRUE(test->isVisible());
  EXPECT_EQ(test->windowTitle(), "モジュールテスト");
  // Asked for again, the same window comes back.
  window->menuAction("mnuTest")->trigger();
  EXPECT_EQ(window->developerTestWindow(), test);

  test->button(3)->click();
  EXPECT_EQ(test->textBox("Text4_0")->text(), "6");
  EXPECT_EQ(test->textBox("Text4_1")->text(), "6");
  // Building the web panel table of a project without a section check
  // refuses with its message and builds nothing.
  ASSERT_TRUE(test->button(6)->isEnabled());
  test->button(6)->click();
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "応力度の計算が終了していません！");
  EXPECT_EQ(ui.boxes()[0].title, "計算エラー");
  EXPECT_EQ(ds->WebPanelCount, 0);
  ui.events.clear();

  // Button 2 opens one status window of fixed size: each twips dimension is converted for its own
  // axis. It has five visible lines and no sixth, a visible progress bar and an idle timer.
  test->button(2)->click();
  auto* status = test->findChild<StatusWindow*>("frmStatus");
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(status->isVisible());
  EXPECT_EQ(status->windowTitle(), "計算の状況");
  // 5610 x 2190 twips, not to be resized.
  EXPECT_EQ(status->size(), QSize(TwipsToPixelsX(5610, status), TwipsToPixelsY(2190, status)));
  EXPECT_EQ(status->minimumSize(), status->maximumSize());
  for (int line = 0; line < 5; ++line) {
    ASSERT_NE(status->line(line), nullptr) << line;
    EXPECT_TRUE(status->line(line)->isVisible()) << line;
  }
  EXPECT_EQ(status->line(5), nullptr);
  auto* progressLabel = status->findChild<QLabel*>("Label2");
  ASSERT_NE(progressLabel, nullptr);
  EXPECT_EQ(progressLabel->text(), "進行状況：");
  EXPECT_TRUE(status->progressBar()->isVisible());
  EXPECT_FALSE(status->timer()->isActive());  // its timer has nothing to do
  // When GIRVANE_PICTURE_DIR is set, a picture of the status window is saved there.
  if (const char* folder = std::getenv("GIRVANE_PICTURE_DIR"))
    status->grab().save(QString::fromUtf8(folder) + "/frmStatus.png");
  // Asked for again, the same window comes back.
  test->button(2)->click();
  EXPECT_EQ(test->findChildren<StatusWindow*>().size(), 1);

  // The other buttons run their routines and change nothing shown.
  for (int number : {1, 4, 5, 7, 8, 9, 10}) test->button(number)->click();
  EXPECT_EQ(test->textBox("Text1")->text(), "Text1");
  EXPECT_EQ(test->textBox("Text2")->text(), "Text2");
  EXPECT_TRUE(ui.events.empty());
}

}  // namespace
}  // namespace girvane::gui
