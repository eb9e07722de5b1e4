/*
 * Tests the main window shell against a scripted user and project files held in memory: the menu
 * and toolbar definitions, the idle state, the File commands from New to Close, a failed open,
 * child windows made by registered makers, tree folding, the print node, quitting and printer
 * setup. Each test starts from a fresh window built and started in SetUp. Commands go through
 * Trigger, which requires the action to exist and be enabled. Results are read back from the
 * status panel, the title, the tree pictures, the menu and key states and the messages the
 * scripted user recorded, which tests clear before the step they check.
 */
#include "shell/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <memory>

#include "app/main_menu.h"
#include "app/navigation_tree.h"
#include "core/app/fake_project_files.h"
#include "model/init.h"
#include "scripted_ui.h"
#include "shell/navigation_tree_widget.h"
#include "shell/printer_setup_dialog.h"

namespace girvane::gui {
namespace {

using testing::FakeProjectFiles;
using testing::ScriptedUi;

// A project as a file holds it: launching input confirmed, steps generated
// and section forces done, a box girder.
DataSet StoredProject() {
  // Each call builds a fresh data set, so every OpenStored puts its own copy into the fake files.
  DataSet ds;
  InitNewFile(ds);
  ds.InputStatus = {1, 1, 1, 3, 1, 1, 1, 3, 4, 1, 0};
  ds.OutputStatus = {1, 1, 1, 1, 1, 1, 1, 1, 1, 5, 0};
  ds.SectInputStatus = {1, 4, 4, 1, 4, 4, 4, 4, 0};
  ds.CalcDone = {1, 1, 0, 0, 0, 0, 0};
  ds.TreeGroupFlag = {1, 1, 1, 0, 0, 0};
  ds.BridgeType = 2;
  return ds;
}

// An input window whose values are not valid: it will not close.
class RefusingWindow : public QWidget {
 public:
  // True from the start, so the window ignores every close; the test clears it to let the next
  // close through.
  bool refuse = true;

 protected:
  // An ignored close event leaves the widget open, and the shell's Close command stops at that
  // refusal.
  void closeEvent(QCloseEvent* event) override {
    if (refuse)
      event->ignore();
    else
      event->accept();
  }
};

// This fixture is separate from the shared one in the testing namespace. It also sets a stored
// working folder, which `start()` reads into `app.NowDir`. The window is declared last so that it
// is destroyed before what it refers to.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.AppPath = programFolder.path().toStdString();  // holds no manual
    // StartsIdle expects exactly this folder in `app.NowDir` after start.
    files.storedNowDir = "/projects";
    window = std::make_unique<MainWindow>(*ds, app, files, &ui);
    window->start();
  }

  // As with any void helper, a failed ASSERT here ends only this helper and not the test.
  void Trigger(const char* name) {
    QAction* action = window->menuAction(name);
    ASSERT_NE(action, nullptr) << name;
    ASSERT_TRUE(action->isEnabled()) << name;
    action->trigger();
  }

  bool MenuEnabled(const char* name) const { return window->menuAction(name)->isEnabled(); }
  bool KeyEnabled(const char* key) const { return window->toolAction(key)->isEnabled(); }
  // Panel 2 is where File commands and opens report their results.
  QString StatusText() const { return window->statusPanel(2)->text(); }
  int Picture(int node) const { return window->tree()->pictureOf(node); }

  // The state with no project open. Only New, Open, End and Version are enabled in the menus, only
  // the NEW and OPEN keys are on, and every item and print node of the tree shows picture 0. The
  // caption is passed in because it is "Girvane" at start but "Girvane for Windows" after a Close.
  void ExpectIdle(const QString& caption) {
    EXPECT_EQ(window->windowTitle(), caption);
    for (const char* name : {"mnuFileNew", "mnuFileOpen", "mnuFileEnd", "mnuHelpVersion"})
      EXPECT_TRUE(MenuEnabled(name)) << name;
    for (const char* name :
         {"mnuFileClose", "mnuFileSave", "mnuFileNewSave", "mnuFilePrint", "mnuFilePrintSet",
          "mnuEdit", "mnuCalc", "mnuIn", "mnuOut", "mnuWindow"})
      EXPECT_FALSE(MenuEnabled(name)) << name;
    EXPECT_TRUE(KeyEnabled("NEW"));
    EXPECT_TRUE(KeyEnabled("OPEN"));
    for (const char* key : {"SAVE", "PRINT", "CUT", "COPY", "PASTE", "STEP", "FORCE", "SECT0",
                            "SECT1", "WEB0", "WEB1"})
      EXPECT_FALSE(KeyEnabled(key)) << key;
    // Only item and print nodes are checked; folder nodes, whose pictures show open or closed, are
    // skipped.
    for (const auto& node : TreeNodes())
      if (node.kind == TreeNodeKind::Item || node.kind == TreeNodeKind::Print) {
        EXPECT_EQ(Picture(node.index), 0) << node.key;
      }
  }

  // The project is stored under `path` in the fake files, and the same path is queued as the
  // user's choice in the Open dialog.
  void OpenStored(const QString& path) {
    files.dataFiles[path.toStdString()] = StoredProject();
    ui.files.push_back(path.toStdString());
    Trigger("mnuFileOpen");
  }

  QTemporaryDir programFolder;
  std::unique_ptr<DataSet> ds = std::make_unique<DataSet>();
  AppState app;
  ScriptedUi ui;
  FakeProjectFiles files;
  std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, MenusCarryTheirCaptionsInOrder) {
  QList<QAction*> bar = window->menuBar()->actions();
  // The counts are asserted first so that indexing the definitions by the bar's positions stays in
  // range.
  ASSERT_EQ(bar.size(), static_cast<qsizetype>(MainMenus().size()));
  for (qsizetype i = 0; i < bar.size(); ++i) {
    const MenuDef& def = MainMenus()[static_cast<std::size_t>(i)];
    EXPECT_EQ(bar[i]->text(), QString::fromUtf8(def.caption));
    EXPECT_EQ(bar[i]->isVisible(), def.visible) << def.name;
    QList<QAction*> items = bar[i]->menu()->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(def.items.size())) << def.name;
    for (qsizetype k = 0; k < items.size(); ++k) {
      const MenuItemDef& item = def.items[static_cast<std::size_t>(k)];
      EXPECT_EQ(items[k]->isSeparator(), item.separator);
      EXPECT_EQ(items[k]->text(), QString::fromUtf8(item.caption));
      EXPECT_EQ(items[k]->isVisible(), item.visible) << item.name;
    }
  }
  EXPECT_EQ(window->menuAction("mnuFilePrintSet")->text(), "プリンタの設定");
  EXPECT_EQ(window->menuAction("mnuOutTabWebDetail")->text(), "13)腹板座屈照査詳細");
  EXPECT_FALSE(window->menuAction("mnuEditStepManu")->isVisible());
  EXPECT_FALSE(window->menuAction("mnuTest")->isVisible());
}

TEST_F(MainWindowTest, ToolbarKeysCarryTheirTips) {
  EXPECT_EQ(window->toolAction("FORCE")->toolTip(),
            "断面力・反力の計算を行い、最大・最小を集計する");
  // Keys are looked up by position as well as by name; position 12 is STEP and position 4 is a
  // separator.
  EXPECT_EQ(window->toolAction(12)->objectName(), "STEP");
  EXPECT_TRUE(window->toolAction(4)->isSeparator());
  EXPECT_FALSE(window->toolAction("VIEW2")->isVisible());
  EXPECT_FALSE(window->toolAction("HELP")->icon().isNull());
}

TEST_F(MainWindowTest, StartsIdle) {
  ExpectIdle("Girvane");
  EXPECT_EQ(app.NowDir, "/projects");
  EXPECT_EQ(StatusText(), "");
  // No manual in the program folder: Help is off, menu item and key alike.
  EXPECT_FALSE(MenuEnabled("mnuHelpHelp"));
  EXPECT_FALSE(KeyEnabled("HELP"));
  EXPECT_EQ(window->tree()->node(1)->text(0), "断面力・反力");
  EXPECT_EQ(window->tree()->node(16)->text(0), "ﾌﾞﾛｯｸ(ｼﾞｮｲﾝﾄ間)");
  EXPECT_EQ(window->tree()->node(16)->parent(), window->tree()->node(5));
}

TEST_F(MainWindowTest, NewOpenSaveSaveAsAndClose) {
  // New.
  Trigger("mnuFileNew");
  // New asks once before it discards the current state; the scripted user's default answer lets it
  // go on.
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "現在の設定を閉じて，新規作成を行いますか！");
  EXPECT_EQ(ui.boxes()[0].title, "Girvane");
  EXPECT_EQ(window->windowTitle(), "Girvane for Windows");
  EXPECT_EQ(StatusText(), "新規作成しました。");
  EXPECT_TRUE(MenuEnabled("mnuFileSave"));
  EXPECT_TRUE(MenuEnabled("mnuIn"));
  EXPECT_TRUE(KeyEnabled("SAVE"));
  EXPECT_FALSE(KeyEnabled("STEP"));
  EXPECT_FALSE(MenuEnabled("mnuOutFigModel"));
  EXPECT_EQ(Picture(11), 2);
  EXPECT_EQ(Picture(14), 5);
  EXPECT_EQ(Picture(18), 4);
  EXPECT_EQ(Picture(PrintNode), PicturePrinter);
  EXPECT_TRUE(window->tree()->node(5)->isExpanded());
  EXPECT_EQ(Picture(5), PictureFolderOpen);
  EXPECT_EQ(Picture(6), PictureFolderClosed);

  // Open.
  ui.events.clear();
  OpenStored("/p/bridge.gsv");
  EXPECT_TRUE(ui.boxes().empty());
  EXPECT_EQ(StatusText(), "/p/bridge.gsvのﾌｧｲﾙを開きました。");
  EXPECT_EQ(window->windowTitle(), "Girvane for Windows(/p/bridge.gsv)");
  EXPECT_EQ(Picture(11), 1);
  EXPECT_EQ(Picture(14), 3);
  EXPECT_EQ(Picture(19), 4);
  EXPECT_EQ(Picture(33), 1);
  EXPECT_EQ(Picture(40), 2);
  EXPECT_EQ(Picture(6), PictureFolderOpen);
  EXPECT_EQ(Picture(2), PictureBlueBookOpen);
  EXPECT_EQ(Picture(3), PicturePinkBookClosed);
  EXPECT_FALSE(window->tree()->node(9)->isExpanded());
  for (const char* key : {"STEP", "FORCE", "SECT0"}) EXPECT_TRUE(KeyEnabled(key)) << key;
  for (const char* key : {"SECT1", "WEB0", "WEB1"}) EXPECT_FALSE(KeyEnabled(key)) << key;
  EXPECT_TRUE(MenuEnabled("mnuOutTabTurn"));
  EXPECT_FALSE(MenuEnabled("mnuOutTabResist"));

  // Save.
  Trigger("mnuFileSave");
  EXPECT_EQ(StatusText(), "/p/bridge.gsvは上書保存されました。");
  EXPECT_EQ(window->windowTitle(), "Girvane for Windows(/p/bridge.gsv)");

  // Save As.
  ui.files.push_back("/q/copy.gsv");
  // The queued path is the file this Save As is given; the title and status then follow the new
  // name.
  Trigger("mnuFileNewSave");
  EXPECT_EQ(StatusText(), "/q/copy.gsvに保存されました。");
  EXPECT_EQ(window->windowTitle(), "Girvane for Windows(/q/copy.gsv)");
  Trigger("mnuFileNewSave");  // cancelled
  EXPECT_EQ(StatusText(), "名前を付けて保存：エラー番号32755,キャンセルが選択されました。");

  // Close.
  ui.events.clear();
  // Close asks once, then returns to the idle state but keeps the caption without a file name.
  Trigger("mnuFileClose");
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "ﾌｧｲﾙを閉じますか？");
  EXPECT_EQ(ui.boxes()[0].title, "Girvane");
  ExpectIdle("Girvane for Windows");
}

TEST_F(MainWindowTest, AFailedOpenKeepsWhatTheWindowShowed) {
  // A project is opened first so there is something on screen for the failed open to leave alone.
  OpenStored("/p/a.gsv");
  ui.files.push_back("/p/missing.gsv");
  Trigger("mnuFileOpen");
  EXPECT_EQ(StatusText(), "開く：エラー番号53,ファイルが見つかりません。");
  EXPECT_EQ(window->windowTitle(), "Girvane for Windows(/p/a.gsv)");
  EXPECT_EQ(Picture(11), 1);
  EXPECT_TRUE(KeyEnabled("FORCE"));
}

TEST_F(MainWindowTest, AWindowNotBuiltYetIsReportedAndNotMarkedOpen) {
  // A window whose maker makes nothing stands for one not built.
  window->registerWindow("frmOutFigStep", [](ShellContext&) -> QWidget* { return nullptr; });
  Trigger("mnuFileNew");
  ui.events.clear();
  // Set so that clicking the step figure node gets past the status check and reaches the window
  // lookup, where the null maker is found.
  ds->OutputStatus[1] = 4;
  window->tree()->onNodeClicked(22);  // step figure
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].text, "「ステップ図」の画面は、このバージョンではまだ使用できません。");
  EXPECT_EQ(ui.boxes()[0].title, "メッセージ");
  EXPECT_EQ(app.OutputFormOpen[1], 0);
  // No subwindow is left behind for a maker that made nothing.
  EXPECT_TRUE(window->mdiArea()->subWindowList().isEmpty());
  // A status of 5 is refused before anything is looked for.
  ui.events.clear();
  window->tree()->onNodeClicked(14);
  EXPECT_EQ(ui.boxes().at(0).text, "この項目を表示することは出来ません！");
}

TEST_F(MainWindowTest, ACommandStopsWhileAnInputWindowRefusesToClose) {
  RefusingWindow* input = nullptr;
  window->registerWindow("frmInCond", [&input](ShellContext&) {
    input = new RefusingWindow;
    return input;
  });
  Trigger("mnuFileNew");
  window->tree()->onNodeClicked(11);
  ASSERT_NE(window->childWindow("frmInCond"), nullptr);
  EXPECT_EQ(app.InputFormOpen[0], 1);
  // Right of the tree, at the top of the document area.
  EXPECT_EQ(window->childWindow("frmInCond")->geometry().topLeft(), QPoint(0, 0));

  // The refused Close leaves the title, the project's menus and the open flag just as they were.
  ui.events.clear();
  Trigger("mnuFileClose");
  EXPECT_EQ(window->windowTitle(), "Girvane for Windows");
  EXPECT_TRUE(MenuEnabled("mnuFileSave"));  // still a project
  EXPECT_EQ(app.InputFormOpen[0], 1);
  EXPECT_NE(window->childWindow("frmInCond"), nullptr);

  input->refuse = false;
  Trigger("mnuFileClose");
  EXPECT_FALSE(MenuEnabled("mnuFileSave"));
  EXPECT_EQ(app.InputFormOpen[0], 0);
  // The closed subwindow is deleted later, so posted deletions are flushed before the lookup is
  // expected to find nothing.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->childWindow("frmInCond"), nullptr);
}

TEST_F(MainWindowTest, AResultWindowAskedForAgainComesToTheFront) {
  int made = 0;
  // The counter shows whether a second request builds the window again or reuses it.
  window->registerWindow("frmOutTabReact", [&made](ShellContext&) {
    ++made;
    return new QWidget;
  });
  window->registerWindow("frmOutTabDisp", [](ShellContext&) { return new QWidget; });
  OpenStored("/p/a.gsv");
  Trigger("mnuOutTabReact");
  // The Tip command opens the window registered as "frmOutTabDisp", which then becomes active.
  Trigger("mnuOutTabTip");
  EXPECT_EQ(window->mdiArea()->activeSubWindow(), window->childWindow("frmOutTabDisp"));
  Trigger("mnuOutTabReact");
  // The second request made nothing new; it only brought the existing window to the front.
  EXPECT_EQ(made, 1);
  EXPECT_EQ(window->mdiArea()->activeSubWindow(), window->childWindow("frmOutTabReact"));
  // Closing a result window by hand clears its flag.
  window->childWindow("frmOutTabReact")->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(app.OutputFormOpen[5], 0);
}

TEST_F(MainWindowTest, CollapsingAGroupInTheTreeIsKeptInTheProject) {
  Trigger("mnuFileNew");
  // Collapsing node 7 is written to group flag 2, and expanding node 8 to flag 3, as the project
  // is changed.
  window->tree()->node(7)->setExpanded(false);
  EXPECT_EQ(ds->TreeGroupFlag[2], 0);
  EXPECT_EQ(Picture(7), PictureFolderClosed);
  window->tree()->node(8)->setExpanded(true);
  EXPECT_EQ(ds->TreeGroupFlag[3], 1);
  EXPECT_EQ(Picture(8), PictureFolderOpen);
}

TEST_F(MainWindowTest, ThePrintNodeNeedsAProject) {
  // With no project, the print node is refused; after New it opens the print menu as the window's
  // own window, not as a subwindow.
  window->tree()->onNodeClicked(PrintNode);
  EXPECT_EQ(ui.boxes().at(0).text, "この項目を表示することは出来ません！");
  Trigger("mnuFileNew");
  ui.events.clear();
  window->tree()->onNodeClicked(PrintNode);
  EXPECT_TRUE(ui.boxes().empty());
  ASSERT_NE(window->ownWindow("frmPrint"), nullptr);
  EXPECT_EQ(window->ownWindow("frmPrint")->windowTitle(), "印刷メニュー");
}

TEST_F(MainWindowTest, ClosingTheWindowAsksAndExitDoesNot) {
  OpenStored("/p/a.gsv");
  window->show();
  // Answering No keeps the window and skips the folder save; Yes closes it and saves the folder
  // once.
  ui.answers.push_back(Answer::No);
  EXPECT_FALSE(window->close());
  EXPECT_EQ(ui.boxes().back().text, "アプリケーションを終了しますか ?");
  EXPECT_EQ(ui.boxes().back().title, "Girvane for Windows(/p/a.gsv)");
  EXPECT_EQ(files.nowDirSaves, 0);
  ui.answers.push_back(Answer::Yes);
  EXPECT_TRUE(window->close());
  EXPECT_EQ(files.nowDirSaves, 1);

  // The second window shares the same data set, state, files and scripted user, so the save count
  // goes on from 1.
  auto other = std::make_unique<MainWindow>(*ds, app, files, &ui);
  other->start();
  other->show();
  std::size_t boxes = ui.boxes().size();
  // End hides the window without asking: no new box appears.
  other->menuAction("mnuFileEnd")->trigger();
  EXPECT_FALSE(other->isVisible());
  EXPECT_EQ(ui.boxes().size(), boxes);
  EXPECT_EQ(files.nowDirSaves, 2);
}

TEST_F(MainWindowTest, PictureAfterOpeningAProject) {
  window->resize(1100, 760);
  window->show();
  OpenStored("/home/user/橋梁/送出し検討.gsv");
  QCoreApplication::processEvents();
  QPixmap picture = window->grab();
  EXPECT_FALSE(picture.isNull());
  // The result of the save is checked, so a place that cannot be written fails the test.
  EXPECT_TRUE(picture.save("/tmp/girvane_main_window.png"));
}

}  // namespace
}  // namespace girvane::gui

namespace girvane::gui {
namespace {

// File > "プリンタの設定" sets the printer up: its own dialog with the choice
// of printer, paper and orientation, whose accept button is "OK", not a
// print command; "OK" applies the choices, "キャンセル" leaves the printer.
TEST_F(MainWindowTest, PrinterSetupChoosesThePrinterAndPrintsNothing) {
  OpenStored("/p/a.gsv");
  // Cleared so the check at the end covers only what the two setup passes asked of the user.
  ui.events.clear();
  const QPageLayout before = window->printer().pageLayout();
  // Cancel runs first, so it is compared with the untouched layout; OK then applies landscape and
  // A3.
  for (bool accept : {false, true}) {
    SCOPED_TRACE(accept);
    QStringList buttonTexts;
    bool printerChoice = false;
    // The zero timer fires once the dialog's modal loop is running inside Trigger. Any other modal
    // widget is closed, so Trigger returns and the checks on the recorded values fail instead of
    // hanging.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<PrinterSetupDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        return;
      }
      EXPECT_EQ(dialog->windowTitle(), "プリンタの設定");
      for (QPushButton* b : dialog->findChildren<QPushButton*>()) buttonTexts << b->text();
      printerChoice = dialog->printerBox() != nullptr && dialog->printerBox()->count() > 0;
      // The test expects orientation button 1 to give Landscape.
      dialog->orientationGroup()->button(1)->click();
      // This gives -1 when the paper box has no A3 entry, and the paper choice is then left as it
      // is.
      const int a3 = dialog->paperBox()->findText(QPageSize(QPageSize::A3).name());
      if (a3 >= 0) dialog->paperBox()->setCurrentIndex(a3);
      QTest::mouseClick(accept ? dialog->okButton() : dialog->cancelButton(), Qt::LeftButton);
    });
    Trigger("mnuFilePrintSet");
    EXPECT_TRUE(printerChoice);
    EXPECT_FALSE(buttonTexts.isEmpty());
    for (const QString& text : buttonTexts)
      EXPECT_FALSE(text.contains("印刷")) << text.toStdString();
    const QPageLayout after = window->printer().pageLayout();
    if (accept) {
      EXPECT_EQ(after.orientation(), QPageLayout::Landscape);
      EXPECT_TRUE(after.pageSize().isEquivalentTo(QPageSize(QPageSize::A3)));
    } else {
      EXPECT_TRUE(after.isEquivalentTo(before));
    }
  }
  // Nothing was printed or written: no file was asked for, and the printer
  // has no output file.
  EXPECT_TRUE(ui.events.empty());
  EXPECT_TRUE(window->printer().outputFileName().isEmpty());
  EXPECT_EQ(window->windowTitle(), "Girvane for Windows(/p/a.gsv)");
}

}  // namespace
}  // namespace girvane::gui
