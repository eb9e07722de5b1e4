#pragma once
// The main window: menus, toolbar, status bar, the navigation tree at the
// left and the child windows in a multiple-document area. It carries out
// what the shell's commands decide and shows the state they leave.
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

#include "app/edit_commands.h"
#include "app/main_menu.h"
#include "app/shell_context.h"
#include "shell/developer_test_window.h"
#include "shell/edit_popup.h"

class QAction;
class QDialog;
class QLabel;
class QMdiArea;
class QMenu;
class QMdiSubWindow;
class QPrinter;
class QTimer;

namespace girvane::gui {

class InputWindow;
class NavigationTreeWidget;

class MainWindow : public QMainWindow, public WindowHost {
  Q_OBJECT
 public:
  // ui: where messages and questions go; null for the window's own boxes.
  MainWindow(DataSet& ds, AppState& app, ProjectFiles& files, Ui* ui = nullptr,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  // The window's start: its size, the idle state, Help, and the start file.
  void start();

  ShellContext& context() { return ctx_; }
  const ShellState& shellState() const { return shell_; }
  QMdiArea* mdiArea() const { return mdi_; }
  NavigationTreeWidget* tree() const { return tree_; }
  // A menu or menu item by its name ("mnuFileSave"); null when there is none.
  QAction* menuAction(const QString& name) const;
  // A toolbar button by its key ("SAVE") or its number; null when there is none.
  QAction* toolAction(const QString& key) const;
  QAction* toolAction(int number) const;
  // Panel 1 to 6 of the status bar; panel 2 carries the messages.
  QLabel* statusPanel(int number) const;

  // The windows of later parts of the program register how they are made;
  // a window without a maker is reported as not available.
  using WindowMaker = std::function<QWidget*(ShellContext&)>;
  void registerWindow(const WindowId& id, WindowMaker maker);
  QMdiSubWindow* childWindow(const WindowId& id) const;
  // Modal dialogs the commands run (runDialog) register how they are made;
  // the dialog is shown modally over the main window and deleted after.
  using DialogMaker = std::function<QDialog*(ShellContext&, QWidget* parent)>;
  void registerDialog(const DialogId& id, DialogMaker maker);
  // The dialogs registered, in no particular order.
  QStringList dialogIds() const { return dialogMakers_.keys(); }
  // Puts a child window at its standard place beside the tree, unless it is
  // minimised or maximised.
  void placeChild(QMdiSubWindow* child);
  // Windows of their own (the report preview): owned by the main window, so
  // they stay above it; showing one that is open only brings it forward.
  using OwnWindowMaker = std::function<QWidget*(ShellContext&, MainWindow&)>;
  void registerOwnWindow(const WindowId& id, OwnWindowMaker maker);
  QWidget* ownWindow(const WindowId& id) const;
  // The printer that File > Printer setup sets up and the report prints on.
  QPrinter& printer();

  // WindowHost
  bool closeChildWindows() override;
  // Also when a child window is about to become the active one, by any
  // means, before it redraws.
  bool storeInputBefore(const WindowId& id) override;
  // Stores the open input window of another item first (storeInputBefore).
  void showWindow(const WindowId& id) override;
  void closeWindow(const WindowId& id) override;
  DialogResult runDialog(const DialogId& id) override;
  void refreshTreeAndMenus() override;

  void showAbout();
  void printerSetup();
  // SetChildFormPos: the child window holding content goes to its place
  // right of the navigation tree (unless it is minimised or maximised).
  void setChildFormPos(QWidget* content);
  void exitProgram();
  // The Edit commands work on this control: the focused grid, drawing or
  // preview of the active window; null when another control has the focus.
  EditableControl* focusedEditControl() const;
  // The Edit menu as a pop-up at globalPos with only the given entries;
  // returns after the chosen command ran (see PopUpEditMenu).
  QAction* popUpEditMenu(const QPoint& globalPos, const EditMenuEntries& entries);
  // Tests: picks the pop-up's entry in place of the user (the menu is not
  // shown); null to show the menu again.
  using EditPopupChooser = std::function<QAction*(QMenu& menu)>;
  void setEditPopupChooser(EditPopupChooser chooser) { editPopupChooser_ = std::move(chooser); }
  // The hidden developer test window, shown modeless.
  void showDeveloperTest();
  DeveloperTestWindow* developerTestWindow() const { return developerTest_; }

 signals:
  // The tree and the menus were refreshed from the statuses: windows that
  // offer results on their own (the print dialog) follow them.
  void treeAndMenusRefreshed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  void buildToolbar();
  void buildStatusBar();
  void buildTree();
  void connectCommands();
  void applyCommandStates();
  void childClosed(const WindowId& id);
  // The open child input window other than the one of id; null when none.
  InputWindow* openInputOtherThan(const WindowId& id) const;
  void updateClock();

  std::unique_ptr<Ui> ownUi_;
  std::unique_ptr<Ui> shownUi_;
  ShellState shell_;
  ShellContext ctx_;

  QMdiArea* mdi_ = nullptr;
  NavigationTreeWidget* tree_ = nullptr;
  QHash<QString, QAction*> menuActions_;
  std::array<QAction*, ToolButtonCount + 1> toolActions_{};
  std::array<QLabel*, 7> statusPanels_{};
  QTimer* clock_ = nullptr;
  QHash<QString, WindowMaker> makers_;
  QHash<QString, DialogMaker> dialogMakers_;
  QHash<QString, QPointer<QMdiSubWindow>> children_;
  QHash<QString, OwnWindowMaker> ownMakers_;
  QHash<QString, QPointer<QWidget>> ownWindows_;
  std::unique_ptr<QPrinter> printer_;
  QPointer<DeveloperTestWindow> developerTest_;
  EditPopupChooser editPopupChooser_;
  bool exiting_ = false;
};

}  // namespace girvane::gui
