// Every figure window lays its figure out under the busy pointer, by every
// way it comes to lay it out afresh (its first showing, coming back to the
// front after a change, its settings dialog, its own options and pages),
// and shows the normal pointer again once the drawing stands. The pointer is
// watched where it changes: when it turns busy the drawing is emptied, so
// that when it turns back only a layout made meanwhile can have filled it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/item_windows.h"
#include "files/open_project.h"
#include "gui/main_window_fixture.h"
#include "input/lrib_figure_dialog.h"
#include "platform/canvas_view.h"
#include "quiet_ui.h"
#include "sample_project.h"
#include "scripted_ui.h"
#include "shell/main_window.h"
#include "source_dir.h"
#include "views/figure_window.h"
#include "views/force_figure_window.h"
#include "views/sect_struct_window.h"
#include "views/step_figure_window.h"

namespace girvane::gui {
namespace {

using girvane::testing::UiEvent;

// The drawing control of the widget of that object name (a figure window's
// content or the rib figure dialog); null while there is none.
CanvasView* DrawingOf(const QString& name) {
  for (QWidget* widget : QApplication::allWidgets())
    if (widget->objectName() == name)
      if (auto* view = widget->findChild<CanvasView*>()) return view;
  return nullptr;
}

// The pointer's changes, as on and off in order.
std::vector<bool> PointerChanges(const girvane::testing::ScriptedUi& ui) {
  std::vector<bool> changes;
  for (const UiEvent& e : ui.events)
    if (e.kind == UiEvent::Kind::Busy) changes.push_back(e.on);
  return changes;
}

// Closes the modal dialog about to open, as its close box does.
void CloseNextDialog() {
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    if (!dialog->close()) {
      ADD_FAILURE() << "the dialog refused to close";
      dialog->reject();
    }
  });
}

class FigureWindowsOverSample;

// One way a figure comes to be laid out afresh: what stands before, and what
// the user does.
struct Path {
  std::string name;
  QString drawing;  // object name of the widget holding the drawing
  std::function<void(FigureWindowsOverSample&)> before;
  std::function<void(FigureWindowsOverSample&)> act;
  // For a first showing, what it shows: "window:<id>" (the window of the
  // program's list) or "dialog:<id>" (a dialog the commands run).
  std::string opens;
  bool modal = false;  // shown and closed again by act
};

void PrintTo(const Path& path, std::ostream* out) {
  *out << path.name;
}

// The child figure windows: shown, brought back after a change, and after
// their settings dialog.
struct ChildFigure {
  const char* id;
  const char* content;
};
constexpr ChildFigure ChildFigures[] = {
    {"frmOutFigModel", "frmOutFigModelContent"}, {"frmOutFigStep", "frmOutFigStepContent"},
    {"frmOutFigForce", "frmOutFigForceContent"}, {"frmOutFigReact", "frmOutFigReactContent"},
    {"frmOutFigDisp", "frmOutFigDispContent"},
};

class FigureWindowsOverSample : public gui::testing::MainWindowTest {
 public:
  // Every path of every figure window, the program's rib figure dialog
  // included.
  static std::vector<Path> Paths();

 protected:
  // A main window over the sample, calculated up to the web check, with
  // pages of three steps.
  void SetUp() override {
    StartWindow(QSize(1200, 800), true);
    DataSet sample = girvane::testing::WebCheckedSample();
    sample.FigStepPerPage = 3;
    sample.SectStructStatus = 1;
    OpenProject(sample);
  }

  void TearDown() override {
    lrib.reset();
    window.reset();
  }

  void Show(const char* id) {
    window->showWindow(id);
    QApplication::processEvents();
  }

  FigureWindow* Figure(const char* id) const {
    if (QMdiSubWindow* child = window->childWindow(id))
      return qobject_cast<FigureWindow*>(child->widget());
    return qobject_cast<FigureWindow*>(window->ownWindow(id));
  }

  // Another child window made the active one, then something in the data
  // set changed: the figure no longer shows the data set.
  void LeaveAndChange() {
    auto* other = new QWidget;
    QMdiSubWindow* sub = window->mdiArea()->addSubWindow(other);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    window->mdiArea()->setActiveSubWindow(sub);
    ds->PrtEnglish = ds->PrtEnglish == 0 ? 1 : 0;
  }

  void ComeBack(const char* id) { window->mdiArea()->setActiveSubWindow(window->childWindow(id)); }

  // The rib figure as "確認図" shows it, without blocking.
  void OpenRibFigure() {
    lrib = std::make_unique<LRibFigureDialog>(window->context(), window.get());
    lrib->show();
    QApplication::processEvents();
  }

  std::unique_ptr<LRibFigureDialog> lrib;
};

std::vector<Path> FigureWindowsOverSample::Paths() {
  using Fixture = FigureWindowsOverSample;
  std::vector<Path> paths;
  for (const ChildFigure& f : ChildFigures) {
    const char* id = f.id;
    paths.push_back({std::string(id) + ", first showing", f.content, [](Fixture&) {},
                     [id](Fixture& t) { t.Show(id); }, std::string("window:") + id});
    paths.push_back({std::string(id) + ", back to the front after a change", f.content,
                     [id](Fixture& t) {
                       t.Show(id);
                       t.LeaveAndChange();
                     },
                     [id](Fixture& t) { t.ComeBack(id); }});
    paths.push_back({std::string(id) + ", after its settings dialog", f.content,
                     [id](Fixture& t) { t.Show(id); },
                     [id](Fixture& t) {
                       CloseNextDialog();
                       t.Figure(id)->settingsButton()->click();
                     }});
  }
  auto step = [](Fixture& t) { return qobject_cast<StepFigureWindow*>(t.Figure("frmOutFigStep")); };
  paths.push_back({"frmOutFigStep, 次へ", "frmOutFigStepContent",
                   [](Fixture& t) { t.Show("frmOutFigStep"); },
                   [step](Fixture& t) { step(t)->nextButton()->click(); }});
  paths.push_back({"frmOutFigStep, 戻る", "frmOutFigStepContent",
                   [](Fixture& t) {
                     t.app.StepFigPage = 2;
                     t.Show("frmOutFigStep");
                   },
                   [step](Fixture& t) { step(t)->backButton()->click(); }});
  auto force = [](Fixture& t) {
    return qobject_cast<ForceFigureWindow*>(t.Figure("frmOutFigForce"));
  };
  const std::pair<const char*, std::function<void(ForceFigureWindow&)>> forceControls[] = {
      {"せん断力", [](ForceFigureWindow& w) { w.kindOption(1)->click(); }},
      {"１ステップ", [](ForceFigureWindow& w) { w.stepOption(1)->click(); }},
      {"次へ", [](ForceFigureWindow& w) { w.nextButton()->click(); }},
      {"前へ", [](ForceFigureWindow& w) { w.previousButton()->click(); }},
      {"補強なし", [](ForceFigureWindow& w) { w.resistBox(0)->click(); }},
  };
  for (const auto& [name, click] : forceControls) {
    paths.push_back({std::string("frmOutFigForce, ") + name, "frmOutFigForceContent",
                     [force](Fixture& t) {
                       t.Show("frmOutFigForce");
                       // One step at a time, so that the step buttons apply.
                       force(t)->stepOption(1)->click();
                     },
                     [force, click](Fixture& t) { click(*force(t)); }});
  }
  const QString sectStruct = "frmOutFigSectStructContent";
  paths.push_back({"frmOutFigSectStruct, first showing", sectStruct, [](Fixture&) {},
                   [](Fixture& t) { t.Show(SectStructWindowId); },
                   std::string("window:") + SectStructWindowId});
  paths.push_back({"frmOutFigSectStruct, after its settings dialog", sectStruct,
                   [](Fixture& t) { t.Show(SectStructWindowId); },
                   [](Fixture& t) {
                     CloseNextDialog();
                     t.Figure(SectStructWindowId)->settingsButton()->click();
                   }});
  paths.push_back(
      {"frmOutFigSectStruct, 補強後", sectStruct, [](Fixture& t) { t.Show(SectStructWindowId); },
       [](Fixture& t) {
         qobject_cast<SectStructWindow*>(t.Figure(SectStructWindowId))->stateOption(1)->click();
       }});
  paths.push_back({"frmOutFigSectStruct shown modally by the web-check list", sectStruct,
                   [](Fixture&) {},
                   [](Fixture& t) {
                     CloseNextDialog();
                     t.window->runDialog(SectStructWindowId);
                   },
                   std::string("dialog:") + SectStructWindowId, true});
  const QString rib = "frmInSectBGLRib";
  paths.push_back({"縦リブ配置図, first showing", rib, [](Fixture&) {},
                   [](Fixture& t) {
                     CloseNextDialog();
                     t.window->runDialog("frmInSectBGLRib");
                   },
                   "dialog:frmInSectBGLRib", true});
  paths.push_back({"縦リブ配置図, after its settings dialog", rib,
                   [](Fixture& t) { t.OpenRibFigure(); },
                   [](Fixture& t) {
                     CloseNextDialog();
                     t.lrib->settingsButton()->click();
                   }});
  paths.push_back({"縦リブ配置図, 補強後", rib, [](Fixture& t) { t.OpenRibFigure(); },
                   [](Fixture& t) { t.lrib->stateOptions()->button(1)->click(); }});
  return paths;
}

class FigureBusyPointerTest : public FigureWindowsOverSample {};

class FigurePathTest : public FigureWindowsOverSample,
                       public ::testing::WithParamInterface<Path> {};

TEST_P(FigurePathTest, LaysOutUnderTheBusyPointerAndEndsWithTheNormalOne) {
  const Path& path = GetParam();
  SCOPED_TRACE(path.name);
  path.before(*this);
  ui.events.clear();
  int periods = 0;
  int laidOut = 0;
  ui.onBusy = [&](bool on) {
    CanvasView* view = DrawingOf(path.drawing);
    if (on) {
      if (view != nullptr) view->canvas().beginDrawing();
      return;
    }
    ++periods;
    if (view != nullptr && view->canvas().finished() && !view->canvas().items().empty()) ++laidOut;
  };
  path.act(*this);
  QApplication::processEvents();
  ui.onBusy = nullptr;
  EXPECT_GT(periods, 0) << "laid out with the normal pointer";
  EXPECT_EQ(laidOut, periods) << "the busy pointer did not last the layout";
  const std::vector<bool> changes = PointerChanges(ui);
  for (std::size_t i = 0; i < changes.size(); ++i) EXPECT_EQ(changes[i], i % 2 == 0) << i;
  EXPECT_EQ(changes.size() % 2, 0u) << "left busy";
  EXPECT_FALSE(ui.busyNow());
  if (path.modal) return;
  CanvasView* view = DrawingOf(path.drawing);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->canvas().finished());
}

INSTANTIATE_TEST_SUITE_P(EveryFigureWindow, FigurePathTest,
                         ::testing::ValuesIn(FigureWindowsOverSample::Paths()),
                         [](const ::testing::TestParamInfo<Path>& info) {
                           return "path" + std::to_string(info.index);
                         });

// The windows of the program's own list and the dialogs its commands run
// that hold a drawing are those whose first showing the paths above watch.
TEST_F(FigureBusyPointerTest, ThePathsCoverEveryWindowAndDialogThatHoldsADrawing) {
  std::set<std::string> watched;
  for (const Path& path : Paths())
    if (!path.opens.empty()) watched.insert(path.opens);
  std::set<std::string> drawing;
  for (const ItemWindow& item : ItemWindows()) {
    SCOPED_TRACE(item.windowId);
    Show(item.windowId);
    QWidget* shown = nullptr;
    if (QMdiSubWindow* child = window->childWindow(item.windowId))
      shown = child->widget();
    else
      shown = window->ownWindow(item.windowId);
    if (shown == nullptr) continue;
    if (shown->findChild<CanvasView*>() != nullptr)
      drawing.insert(std::string("window:") + item.windowId);
    if (QMdiSubWindow* child = window->childWindow(item.windowId)) {
      if (!child->close()) delete child;
    } else {
      shown->close();
    }
    QApplication::processEvents();
  }
  const QStringList dialogs = window->dialogIds();
  EXPECT_FALSE(dialogs.isEmpty());
  for (const QString& id : dialogs) {
    SCOPED_TRACE(id.toStdString());
    bool holdsDrawing = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      holdsDrawing = dialog->findChild<CanvasView*>() != nullptr;
      if (!dialog->close()) dialog->reject();
    });
    window->runDialog(id.toStdString());
    QApplication::processEvents();
    if (holdsDrawing) drawing.insert("dialog:" + id.toStdString());
  }
  EXPECT_EQ(drawing, watched);
}

// The case that was seen: the model figure of a box girder of seventy nodes
// lays out for seconds, all of it under the busy pointer.
TEST_F(FigureBusyPointerTest, TheModelFigureOfSeventyNodesShowsTheBusyPointerWhileItLaysOut) {
  DataSet project;
  girvane::testing::QuietUi quiet;
  ASSERT_TRUE(OpenProjectFile(
      project, girvane::testing::SourcePath("tests/gui/print/fixtures/seventy_nodes_box.gsv"),
      quiet));
  OpenProject(project);
  int periods = 0;
  std::size_t textsAtNormal = 0;
  ui.onBusy = [&](bool on) {
    CanvasView* view = DrawingOf("frmOutFigModelContent");
    ASSERT_NE(view, nullptr);
    if (on) {
      view->canvas().beginDrawing();
      return;
    }
    ++periods;
    if (view->canvas().finished()) textsAtNormal = view->canvas().texts().size();
  };
  Show("frmOutFigModel");
  ui.onBusy = nullptr;
  EXPECT_EQ(PointerChanges(ui), (std::vector<bool>{true, false}));
  EXPECT_EQ(periods, 1);
  // Seventy node numbers and their intervals stood when the pointer turned
  // back.
  EXPECT_GT(textsAtNormal, 140u);
  EXPECT_FALSE(ui.busyNow());
  EXPECT_EQ(Figure("frmOutFigModel")->view()->canvas().texts().size(), textsAtNormal);
}

// "一括印刷" lays every page out apart from the window: the pages are laid
// out and printed under the busy pointer, and page 1 is laid out again for
// the window, also under it.
TEST_F(FigureBusyPointerTest, TheBatchPrintLaysOutItsPagesUnderTheBusyPointer) {
  // Page 2 shown, so that page 1 is laid out afresh after the print.
  app.StepFigPage = 2;
  Show("frmOutFigStep");
  auto* step = qobject_cast<StepFigureWindow*>(Figure("frmOutFigStep"));
  ASSERT_NE(step, nullptr);
  QTemporaryDir folder;
  const QString path = folder.filePath("steps.pdf");
  step->setPrinterChooser([&](QPrinter& printer, QWidget*) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return true;
  });
  ui.events.clear();
  std::vector<qint64> pdfSize;  // at each change of the pointer, -1 for none
  ui.onBusy = [&](bool) { pdfSize.push_back(QFile::exists(path) ? QFile(path).size() : -1); };
  step->batchButton()->click();
  ui.onBusy = nullptr;
  EXPECT_EQ(PointerChanges(ui), (std::vector<bool>{true, false, true, false}));
  ASSERT_EQ(pdfSize.size(), 4u);
  EXPECT_EQ(pdfSize[0], -1);  // nothing printed yet when the pointer turned busy
  EXPECT_GT(pdfSize[1], 0);   // every page printed when it turned back
  EXPECT_EQ(pdfSize[3], pdfSize[1]);
  EXPECT_FALSE(ui.busyNow());
  EXPECT_EQ(app.StepFigPage, 1);
}

}  // namespace
}  // namespace girvane::gui
