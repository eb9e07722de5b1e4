// An input window stores what was typed before any other window opens,
// comes to the front or draws from the data set, whatever the focus went
// through on the way (a menu opened and closed by the keyboard leaves it on
// the menu bar); a store it refuses (a value it refuses, a pasted text it
// cannot read) keeps it open and active, and opens nothing else. Also: a typed entry whose window
// shows its grid again is committed without Qt warning of an editor its view does not hold.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

#include "app/input/box_girder_input.h"
#include "app/input/members_input.h"
#include "app/input/node_loads_input.h"
#include "app/input/section_grid.h"
#include "app/input/stiffeners_input.h"
#include "gui/input/grid_keys.h"
#include "gui/main_window_fixture.h"
#include "gui/qt_messages.h"
#include "gui/views/same_drawing.h"
#include "input/box_girder_window.h"
#include "input/members_window.h"
#include "input/node_loads_window.h"
#include "input/stiffeners_window.h"
#include "input/web_panels_window.h"
#include "platform/canvas_view.h"
#include "platform/sheet_widget.h"
#include "sample_project.h"
#include "shell/navigation_tree_widget.h"
#include "views/model_figure_window.h"

namespace girvane::gui {
namespace {

constexpr int kModelFigureNode = 21;
constexpr int kMoveHeadingRows = 3;
constexpr int kFrameHeadingRows = 2;

// The ways a user goes from an input window to the model figure.
enum class Path {
  MenuThenTree,         // Alt+O, Escape, a click on the tree's モデル図
  ClickFigure,          // a click on the figure open behind
  MenuThenClickFigure,  // Alt+O, Escape, a click on the figure open behind
  ResultsMenu,          // the Results menu's モデル図
};

class InputWindowStoreFirstTest : public testing::MainWindowTest {
 protected:
  void SetUp() override { StartWindow(QSize(1200, 900), true); }

  // The sample, its model figure seen (status 1), open in the window, which
  // is the active one.
  void OpenSample() {
    DataSet sample = girvane::testing::MakeSampleProject();
    sample.OutputStatus[0] = 1;
    OpenProject(std::move(sample));
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
  }

  ModelFigureWindow* Figure() const {
    QMdiSubWindow* child = window->childWindow("frmOutFigModel");
    return child == nullptr ? nullptr : qobject_cast<ModelFigureWindow*>(child->widget());
  }

  void OpenFigure() {
    window->tree()->onNodeClicked(kModelFigureNode);
    QApplication::processEvents();
  }

  // The Results menu opened by its key and closed by Escape: the focus
  // stays on the menu bar.
  void ResultsMenuOpenedAndClosed() {
    QTest::keyClick(window.get(), Qt::Key_O, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), "mnuOut");
    QTest::keyClick(popup, Qt::Key_Escape);
    QApplication::processEvents();
    // The offscreen platform hands the activation to the closed pop-up; a
    // desktop leaves it with the main window, the focus on the menu bar.
    if (QApplication::activeWindow() != window.get()) QApplication::setActiveWindow(window.get());
    EXPECT_EQ(QApplication::focusWidget(), window->menuBar());
  }

  void ClickTreeNode(int index) {
    QTreeWidget* tree = window->tree();
    tree->scrollToItem(window->tree()->node(index));  // its group expanded
    const QRect node = tree->visualItemRect(window->tree()->node(index));
    ASSERT_TRUE(node.isValid());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, node.center());
    QApplication::processEvents();
  }

  void Go(Path path) {
    switch (path) {
      case Path::MenuThenTree:
        ResultsMenuOpenedAndClosed();
        ClickTreeNode(kModelFigureNode);
        break;
      case Path::MenuThenClickFigure: ResultsMenuOpenedAndClosed(); [[fallthrough]];
      case Path::ClickFigure:
        ASSERT_NE(Figure(), nullptr);
        QTest::mouseClick(Figure()->view()->viewport(), Qt::LeftButton, {}, QPoint(40, 40));
        QApplication::processEvents();
        break;
      case Path::ResultsMenu:
        window->menuAction("mnuOutFigModel")->trigger();
        QApplication::processEvents();
        break;
    }
  }

  // The figure shows what the data set holds now: drawn again, it is the
  // same drawing.
  void ExpectFigureOfTheDataSet() {
    ModelFigureWindow* figure = Figure();
    ASSERT_NE(figure, nullptr);
    const Canvas shown = figure->view()->canvas();
    figure->redraw();
    gui::testing::ExpectSameDrawing(shown, figure->view()->canvas());
  }

  int Refusals(const std::string& text) const {
    int n = 0;
    for (const auto& box : ui.boxes())
      if (box.text == text) ++n;
    return n;
  }
};

TEST_F(InputWindowStoreFirstTest, TheFigureShowsTheEditWhicheverWayItIsReached) {
  enum class Edit { Node, Count };
  struct Case {
    const char* what;
    Edit edit;
    bool figureOpen;
    Path path;
  };
  const Case cases[] = {
      {"node, Alt+O, Escape, the tree", Edit::Node, false, Path::MenuThenTree},
      {"count, Alt+O, Escape, the tree", Edit::Count, false, Path::MenuThenTree},
      {"node, Alt+O, Escape, the tree, figure open", Edit::Node, true, Path::MenuThenTree},
      {"node, a click on the figure", Edit::Node, true, Path::ClickFigure},
      {"count, a click on the figure", Edit::Count, true, Path::ClickFigure},
      {"node, Alt+O, Escape, a click on the figure", Edit::Node, true, Path::MenuThenClickFigure},
      {"node, the Results menu", Edit::Node, false, Path::ResultsMenu},
      {"count, the Results menu, figure open", Edit::Count, true, Path::ResultsMenu},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    OpenSample();
    ASSERT_EQ(ds->CarriageCount, 5);
    ASSERT_EQ(ds->Carriages[0].NodeNo, 9);
    if (k.figureOpen) {
      OpenFigure();
      ASSERT_NE(Figure(), nullptr);
    }
    auto* w = OpenChild<NodeLoadsWindow>("mnuInMove", "frmInMove");
    ASSERT_NE(w, nullptr);
    if (k.edit == Edit::Node) {
      gui::testing::TypeIntoCell(w->grid(), NodeLoadColNode, kMoveHeadingRows + 1, "11");
    } else {
      w->countBox()->setFocus();
      TypeCount(w->countBox(), "6");
      gui::testing::TypeIntoCell(w->grid(), NodeLoadColNode, kMoveHeadingRows + 6, "11");
    }
    Go(k.path);
    EXPECT_EQ(window->childWindow("frmInMove"), nullptr);
    if (k.edit == Edit::Node) {
      EXPECT_EQ(ds->Carriages[0].NodeNo, 11);
    } else {
      ASSERT_EQ(ds->CarriageCount, 6);
      ASSERT_GE(ds->Carriages.size(), 6u);
      EXPECT_EQ(ds->Carriages[5].NodeNo, 11);
    }
    ExpectFigureOfTheDataSet();
    EXPECT_TRUE(ui.boxes().empty());
    window->childWindow("frmOutFigModel")->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A store refused for a length below 0 or for a length pasted with a
// decimal comma, whatever asks for it: the window stays open and active,
// nothing else opens, nothing is saved; the pasted text, stored nothing of
// the window, is the current cell.
TEST_F(InputWindowStoreFirstTest, ARefusedStoreKeepsTheWindowOpenAndActiveAndOpensNothing) {
  struct Case {
    const char* what;
    bool figureOpen;
    std::function<void()> go;
  };
  const Case cases[] = {
      {"Alt+O, Escape, the tree", false, [this] { Go(Path::MenuThenTree); }},
      {"the Results menu", false, [this] { Go(Path::ResultsMenu); }},
      {"a click on the figure", true, [this] { Go(Path::ClickFigure); }},
      {"Alt+O, Escape, a click on the figure", true, [this] { Go(Path::MenuThenClickFigure); }},
      {"Print", false,
       [this] {
         window->menuAction("mnuFilePrint")->trigger();
         QApplication::processEvents();
       }},
      {"Save", false,
       [this] {
         window->menuAction("mnuFileSave")->trigger();
         QApplication::processEvents();
       }},
  };
  struct Entry {
    const char* what;
    bool pasted;
    const char* text;
    std::string refusal;
  };
  const Entry entries[] = {
      {"typed -1", false, "-1", "部材長に０以下が入力されています。"},
      {"pasted 12,5", true, "12,5",
       "格点間番号=2の「格点間距離[m]」に数値として読めない値（12,5）が貼り付けられています。"
       "数値を入力し直して下さい。"},
  };
  const int row = kFrameHeadingRows + 2;
  for (const Entry& e : entries) {
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(e.what) + ", " + k.what);
      OpenSample();
      if (k.figureOpen) OpenFigure();
      auto* w = OpenChild<MembersWindow>("mnuInFrame", "frmInFrame");
      ASSERT_NE(w, nullptr);
      const double second = ds->Members[1].Length;
      if (e.pasted)
        gui::testing::PasteAtCell(*window, w->grid(), FrameColLength, row, e.text);
      else
        gui::testing::TypeIntoCell(w->grid(), FrameColLength, row, e.text);
      ui.events.clear();
      const DataSet held = *ds;
      const std::size_t fileCalls = files.calls.size();

      k.go();
      EXPECT_EQ(Refusals(e.refusal), 1);
      QMdiSubWindow* members = window->childWindow("frmInFrame");
      ASSERT_NE(members, nullptr);
      EXPECT_EQ(window->mdiArea()->activeSubWindow(), members);
      EXPECT_TRUE(members->isAncestorOf(QApplication::focusWidget()));
      EXPECT_EQ(app.InputFormOpen[1], 1);
      EXPECT_EQ(Figure() != nullptr, k.figureOpen);
      EXPECT_EQ(window->ownWindow("frmPrint"), nullptr);
      EXPECT_EQ(files.calls.size(), fileCalls);
      if (e.pasted) {
        // Nothing of the window stored (a click in the tree may expand its
        // group, which the project keeps too).
        EXPECT_TRUE(ds->Members == held.Members);
        EXPECT_EQ(ds->MemberTotalLength, held.MemberTotalLength);
        EXPECT_EQ(ds->InputStatus, held.InputStatus);
        EXPECT_EQ(w->grid()->activeCell(), (CellPos{FrameColLength, row}));
        EXPECT_TRUE(w->grid()->hasFocus());
      }

      // Mended, it stores and closes.
      gui::testing::TypeIntoCell(w->grid(), FrameColLength, row, QString::number(second));
      ASSERT_TRUE(CloseChild("frmInFrame"));
      EXPECT_EQ(Refusals(e.refusal), 1);
      EXPECT_EQ(ds->Members[1].Length, second);
      if (QMdiSubWindow* figure = window->childWindow("frmOutFigModel")) figure->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

// Grids whose window answers a typed entry by changing other cells and
// showing the grid again: the web panel table copying a stiffener count to
// its group, the box girder mirroring an outstand, the stiffener window
// greying the panels not used.
TEST_F(InputWindowStoreFirstTest, AnEntryShownAgainByItsWindowIsCommittedByItsOwnGrid) {
  struct Case {
    const char* what;
    std::function<DataSet()> project;
    const char* menu;
    const char* id;
    std::function<void(QWidget&)> type;
    std::function<void(QWidget&)> check;
  };
  const Case cases[] = {
      {"web panel table, group copy",
       [] {
         DataSet ds = girvane::testing::WebCheckedSample();
         ds.WebSameCountInGroup = 1;
         return ds;
       },
       "mnuInWebCons2", "frmInWebCond2",
       [](QWidget& w) {
         SheetWidget* upper = static_cast<WebPanelsWindow&>(w).grid(0);
         ASSERT_EQ(upper->sheet().text(WebColUpperCounts + 2, WebPanelHeadingRows + 1), "1");
         gui::testing::TypeIntoCell(upper, WebColUpperCounts + 2, WebPanelHeadingRows + 1, "2");
       },
       [](QWidget& w) {
         const auto& panels = static_cast<WebPanelsWindow&>(w);
         EXPECT_EQ(panels.grid(3)->sheet().text(WebColLowerCounts + 2, WebPanelHeadingRows + 1),
                   "2");
       }},
      {"box girder, mirrored outstand",
       [] {
         DataSet ds = girvane::testing::MakeSampleProject();
         ds.BridgeType = 2;
         ds.SectInputStatus[3] = 2;
         for (SectCheckRecord& r : ds.SectCheckData.storage()) r.Hwr = r.Hwl;
         return ds;
       },
       "mnuInSectBG", "frmInSectBG",
       [](QWidget& w) {
         gui::testing::TypeIntoCell(static_cast<BoxGirderWindow&>(w).grid(), BGColBful, SectRowL(0),
                                    "300");
       },
       [](QWidget& w) {
         EXPECT_EQ(static_cast<BoxGirderWindow&>(w).grid()->sheet().text(BGColBfur, SectRowL(0)),
                   "300");
       }},
      {"stiffeners, panel count", [] { return girvane::testing::MakeSampleProject(); },
       "mnuInStiff", "frmInStiff",
       [](QWidget& w) {
         gui::testing::TypeIntoCell(static_cast<StiffenersWindow&>(w).widthsGrid(), Stiff1ColPanels,
                                    3, "9");
       },
       [](QWidget& w) {
         EXPECT_EQ(static_cast<StiffenersWindow&>(w).widthsGrid()->sheet().text(Stiff1ColPanels, 3),
                   "9");
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    OpenProject(k.project());
    QWidget* w = OpenChild<QWidget>(k.menu, k.id);
    ASSERT_NE(w, nullptr);
    testing::QtMessages messages;
    k.type(*w);
    k.check(*w);
    ASSERT_TRUE(CloseChild(k.id));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(messages.containing(testing::ForeignEditor).join('\n').toStdString(), "");
  }
}

}  // namespace
}  // namespace girvane::gui
