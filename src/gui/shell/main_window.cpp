/*
 * Holds the data set context, menus, toolbar, status bar and navigation tree, and routes every
 * command to application functions through actions found by name. Windows are made on demand by
 * registered makers and found by window id: document windows in the MDI area kept in children_,
 * free-standing ones in ownWindows_, and dialogs run modally and then dropped. Before another
 * window is shown or brought to the front, an open input window is asked to store its values and
 * may refuse. The constructor builds the widgets before connecting commands, and start then sizes
 * the window, runs start-up and opens the start file.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDialog>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <string_view>
#include <utility>

#include "app/calc_commands.h"
#include "app/item_openers.h"
#include "app/navigation_tree.h"
#include "app/project_commands.h"
#include "app/start_up.h"
#include "app/toolbar_keys.h"
#include "app/window_bookkeeping.h"
#include "input/input_window.h"
#include "input/input_windows.h"
#include "platform/qt_ui.h"
#include "platform/twips.h"
#include "print/print_windows.h"
#include "shell/about_dialog.h"
#include "shell/developer_test_window.h"
#include "shell/help_manual.h"
#include "shell/navigation_tree_widget.h"
#include "shell/printer_setup_dialog.h"
#include "shell/shell_pictures.h"
#include "views/view_windows.h"
#include "web/web_panel_table.h"

namespace girvane::gui {

namespace {

// The toolbar number of the help key, enabled in start together with the Help menu item.
constexpr int HelpButton = 27;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// Status texts always reach the window's own status bar, whoever answers
// the boxes and dialogs.
class StatusBarUi : public Ui {
 public:
  // Every call goes on to the inner Ui; status and progress texts are first also written to the
  // panel.
  explicit StatusBarUi(Ui& inner) : inner_(inner) {}
  // Set once the status bar exists; until then show writes nothing.
  void setPanel(QLabel* panel) { panel_ = panel; }

  void message(std::string_view text, std::string_view title, Icon icon) override {
    inner_.message(text, title, icon);
  }
  Answer ask(std::string_view text, std::string_view title, Icon icon, Buttons buttons,
             Answer defaultAnswer) override {
    return inner_.ask(text, title, icon, buttons, defaultAnswer);
  }
  std::optional<std::string> openFile(Filter filter, std::string_view folder) override {
    return inner_.openFile(filter, folder);
  }
  std::optional<std::string> saveFile(Filter filter, std::string_view folder,
                                      std::string_view name) override {
    return inner_.saveFile(filter, folder, name);
  }
  void status(std::string_view text) override {
    show(text);
    inner_.status(text);
  }
  void busy(bool on) override { inner_.busy(on); }
  void progress(std::string_view text) override {
    show(text);
    inner_.progress(text);
  }

 private:
  void show(std::string_view text) {
    if (panel_)
      panel_->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
  Ui& inner_;
  // A QPointer becomes null when the label is deleted, so show after that writes nothing.
  QPointer<QLabel> panel_;
};

}  // namespace

// A QtUi is made only when no Ui is given; shownUi_ wraps whichever Ui is used, so ownUi_ has to
// exist first, and ctx_ gets the wrapper, so every status text also reaches the panel.
MainWindow::MainWindow(DataSet& ds, AppState& app, ProjectFiles& files, Ui* ui, QWidget* parent)
    : QMainWindow(parent),
      ownUi_(ui == nullptr ? std::make_unique<QtUi>(this, nullptr) : nullptr),
      shownUi_(std::make_unique<StatusBarUi>(ui != nullptr ? *ui : *ownUi_)),
      ctx_{ds, app, shell_, *shownUi_, *this, files} {
  setObjectName("frmMain");
  setWindowTitle(Q(shell_.caption));
  mdi_ = new QMdiArea(this);
  mdi_->setObjectName("MdiArea");
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdi_);
  // The menus and toolbar must exist before connectCommands, which finds their actions by name and
  // number.
  buildMenus();
  buildToolbar();
  buildStatusBar();
  buildTree();
  connectCommands();
  // The cast holds because shownUi_ is always made as a StatusBarUi; panel 2 exists only after
  // buildStatusBar.
  static_cast<StatusBarUi&>(*shownUi_).setPanel(statusPanels_[2]);
  applyCommandStates();
  // The makers that showWindow, runDialog and the own-window lookups use are registered once the
  // widgets exist.
  RegisterInputWindows(*this);
  RegisterViewWindows(*this);
  RegisterPrintWindows(*this);
  resize(1024, 768);
}

MainWindow::~MainWindow() {
  // Child windows outlive this object's members while the base class tears
  // them down; they must no longer report their closing here. A window that
  // was closed but not yet deleted is no longer listed by the area, so every
  // child is asked.
  for (QMdiSubWindow* child : mdi_->findChildren<QMdiSubWindow*>())
    QObject::disconnect(child, nullptr, this, nullptr);
}

// Each menu and each named item, separators included, is kept in menuActions_ under its name,
// which is how popUpEditMenu reaches separators such as mnuEditSepa1; items with an empty name are
// not kept.
void MainWindow::buildMenus() {
  for (const MenuDef& def : MainMenus()) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(def.caption));
    menu->setObjectName(def.name);
    menu->menuAction()->setObjectName(def.name);
    menu->menuAction()->setVisible(def.visible);
    menuActions_.insert(def.name, menu->menuAction());
    for (const MenuItemDef& item : def.items) {
      QAction* action =
          item.separator ? menu->addSeparator() : menu->addAction(QString::fromUtf8(item.caption));
      action->setVisible(item.visible);
      if (*item.name != '\0') {
        action->setObjectName(item.name);
        menuActions_.insert(item.name, action);
      }
    }
  }
}

// Every key and separator goes into toolActions_ at its number; applyCommandStates uses each slot
// from 1 to ToolButtonCount with no null check, so ToolButtons has to fill every one of those
// numbers.
void MainWindow::buildToolbar() {
  QToolBar* bar = addToolBar(QStringLiteral("Toolbar"));
  bar->setObjectName("Toolbar");
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setIconSize(QSize(20, 20));
  for (const ToolButtonDef& def : ToolButtons()) {
    QAction* action = nullptr;
    if (*def.key == '\0') {
      action = bar->addSeparator();
    } else {
      action = bar->addAction(ToolButtonIcon(def.key), QString::fromUtf8(def.toolTip));
      action->setObjectName(def.key);
      action->setToolTip(QString::fromUtf8(def.toolTip));
    }
    action->setVisible(def.shown);
    // at throws for a number outside the array.
    toolActions_.at(static_cast<std::size_t>(def.number)) = action;
  }
}

void MainWindow::buildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName("Status");
  bar->setSizeGripEnabled(false);
  // The panels are numbered 1 to 6, as statusPanel takes them; slot 0 of the array stays unused.
  for (int i = 1; i <= 6; ++i) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusPanels_.at(static_cast<std::size_t>(i)) = panel;
  }
  statusPanels_[1]->setMinimumWidth(20);
  bar->addWidget(statusPanels_[1]);
  // Panel 2 takes the spare width and receives the status texts through StatusBarUi.
  bar->addWidget(statusPanels_[2], 1);
  // The keyboard lock states cannot be read portably; their panels stay
  // empty rather than show a guess.
  for (int i = 3; i <= 6; ++i) {
    // Panels 3 and 4 are 40 pixels wide, panels 5 and 6, which show the date and the time, 80.
    statusPanels_.at(static_cast<std::size_t>(i))->setMinimumWidth(i <= 4 ? 40 : 80);
    statusPanels_.at(static_cast<std::size_t>(i))->setAlignment(Qt::AlignCenter);
    bar->addPermanentWidget(statusPanels_.at(static_cast<std::size_t>(i)));
  }
  clock_ = new QTimer(this);
  // With a tick every 15 seconds, the minute shown lags the clock by at most 15 seconds; the first
  // updateClock below fills the panels at once rather than after the first tick.
  clock_->setInterval(15 * 1000);
  connect(clock_, &QTimer::timeout, this, &MainWindow::updateClock);
  clock_->start();
  updateClock();
}

void MainWindow::updateClock() {
  statusPanels_[5]->setText(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
  statusPanels_[6]->setText(QTime::currentTime().toString(QStringLiteral("H:mm")));
}

void MainWindow::buildTree() {
  auto* dock = new QDockWidget(QStringLiteral("ツリービュー"), this);
  dock->setObjectName("frmTreeView");
  dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
  dock->setAllowedAreas(Qt::LeftDockWidgetArea);
  tree_ = new NavigationTreeWidget(dock);
  dock->setWidget(tree_);
  // Equal minimum and maximum widths keep the tree at its set width.
  int width = TwipsToPixelsX(TreeWindowWidthTwips, this);
  dock->setMinimumWidth(width);
  dock->setMaximumWidth(width);
  addDockWidget(Qt::LeftDockWidgetArea, dock);
  // The tree only hands on the node index: expansion goes to the data set, a click to the whole
  // context.
  tree_->onExpansionChanged = [this](int index, bool expanded) {
    return TreeNodeExpansionChanged(ctx_.ds, index, expanded);
  };
  tree_->onNodeClicked = [this](int index) { TreeNodeClicked(ctx_, index); };
}

void MainWindow::connectCommands() {
  // Each command is kept under its menu item, so that a toolbar key runs
  // exactly the command of its item.
  QHash<QString, std::function<void()>> commands;
  // The command is stored under its item's name for the toolbar and connected to the item's
  // triggered signal; both hold their own copy of the function.
  auto bind = [this, &commands](const char* name, std::function<void()> command) {
    commands.insert(QString::fromUtf8(name), command);
    connect(menuAction(name), &QAction::triggered, this, [command] { command(); });
  };
  bind("mnuFileNew", [this] { FileNew(ctx_); });
  bind("mnuFileOpen", [this] { FileOpen(ctx_); });
  bind("mnuFileClose", [this] { FileClose(ctx_); });
  bind("mnuFileSave", [this] { FileSave(ctx_); });
  bind("mnuFileNewSave", [this] { FileSaveAs(ctx_); });
  bind("mnuFilePrint", [this] { FilePrint(ctx_); });
  bind("mnuFilePrintSet", [this] { printerSetup(); });
  bind("mnuFileEnd", [this] { exitProgram(); });
  bind("mnuHelpHelp", [this] { OpenManual(Q(ctx_.app.AppPath)); });
  bind("mnuHelpVersion", [this] { showAbout(); });
  // Every menu item that names something to open gets an opener for its target, copied into the
  // lambda.
  for (const MenuDef& menu : MainMenus())
    for (const MenuItemDef& item : menu.items)
      if (item.opens) {
        ItemRef target = *item.opens;
        bind(item.name, [this, target] { OpenItem(ctx_, target); });
      }

  const std::pair<const char*, CalcCommand> calculations[] = {
      {"mnuCalcStep", CalcCommand::Step},
      {"mnuCalcForce", CalcCommand::Force},
      {"mnuCalcSectCheck", CalcCommand::SectCheck},
      {"mnuCalcSectReinForce", CalcCommand::SectReinforce},
      {"mnuCalcWebCheck", CalcCommand::WebCheck},
      {"mnuCalcWebReinForce", CalcCommand::WebReinforce}};
  // The init-capture copies each value, as a structured binding cannot be captured directly before
  // C++20.
  for (const auto& [name, command] : calculations)
    bind(name, [this, command = command] { RunCalcCommand(ctx_, command); });

  const std::pair<const char*, EditAction> edits[] = {{"mnuEditCut", EditAction::Cut},
                                                      {"mnuEditCopy", EditAction::Copy},
                                                      {"mnuEditPaste", EditAction::Paste},
                                                      {"mnuEditClear", EditAction::Clear}};
  for (const auto& [name, action] : edits)
    bind(name, [this, action = action] { RunEditCommand(action, focusedEditControl()); });
  bind("mnuEditStepManu", [this] { EditStepAssist(ctx_.app); });
  bind("mnuTest", [this] { showDeveloperTest(); });

  // A key with no menu item, or whose item has no bound command, stays unconnected.
  for (const ToolButtonDef& def : ToolButtons()) {
    const std::string_view item = ToolbarMenuItem(def.key);
    if (item.empty()) continue;
    const std::function<void()> command =
        commands.value(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    if (command)
      connect(toolAction(def.number), &QAction::triggered, this, [command] { command(); });
  }
}

// Takes 98% of the available width and 95% of the height: on 1920 by 1040 that gives 1881 by 988,
// moved down by a quarter of the 52 left over, 13 pixels.
void MainWindow::start() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect available = screen->availableGeometry();
    int height = static_cast<int>(available.height() * 0.95);
    int width = static_cast<int>(available.width() * 0.98);
    resize(width, height);
    move(available.left(), available.top() + (available.height() - height) / 4);
  }
  // StartUp comes before the Help check and the start file; refreshTreeAndMenus last applies every
  // command state set meanwhile, Help's included.
  StartUp(ctx_);
  // Help needs both the manual and a program that shows it.
  bool help = ManualAvailable(Q(ctx_.app.AppPath));
  shell_.commands.setMenu("mnuHelpHelp", help);
  shell_.commands.setButton(HelpButton, help);
  OpenStartFile(ctx_);
  refreshTreeAndMenus();
}

QAction* MainWindow::menuAction(const QString& name) const {
  return menuActions_.value(name);
}

QAction* MainWindow::toolAction(const QString& key) const {
  // ToolButtonNumber gives 0 for an unknown key, which is read as no action.
  int number = ToolButtonNumber(key.toStdString());
  return number == 0 ? nullptr : toolAction(number);
}

QAction* MainWindow::toolAction(int number) const {
  // Numbers outside 1 to ToolButtonCount give null rather than reaching the array.
  if (number < 1 || number > ToolButtonCount) return nullptr;
  return toolActions_.at(static_cast<std::size_t>(number));
}

QLabel* MainWindow::statusPanel(int number) const {
  if (number < 1 || number > 6) return nullptr;
  return statusPanels_.at(static_cast<std::size_t>(number));
}

void MainWindow::registerWindow(const WindowId& id, WindowMaker maker) {
  makers_.insert(Q(id), std::move(maker));
}

QMdiSubWindow* MainWindow::childWindow(const WindowId& id) const {
  // A closed window waits for its deletion; it is no longer open.
  QMdiSubWindow* child = children_.value(Q(id)).data();
  return child != nullptr && !child->isHidden() ? child : nullptr;
}

void MainWindow::registerOwnWindow(const WindowId& id, OwnWindowMaker maker) {
  ownMakers_.insert(Q(id), std::move(maker));
}

// The stored pointers are guarded, so a deleted window reads as null, and showWindow makes a new
// one.
QWidget* MainWindow::ownWindow(const WindowId& id) const {
  return ownWindows_.value(Q(id)).data();
}

// Made on first use; the printer setup and the report preview share this one printer.
QPrinter& MainWindow::printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>();
  return *printer_;
}

// Closes in UnloadOrder and stops at the first refusal, leaving the later windows open and their
// open flags as they were; an item with no open window still has its flag cleared.
bool MainWindow::closeChildWindows() {
  for (ItemRef item : UnloadOrder(ctx_.app)) {
    const WindowId id = ItemWindowOf(item).windowId;
    if (QMdiSubWindow* child = childWindow(id)) {
      // An input window that cannot store its values refuses to close.
      if (!child->close()) return false;
    }
    ItemOpenFlag(ctx_.app, item) = 0;
  }
  return true;
}

// The first open input window whose id is not the given one, in the hash's order; entries whose
// window is already deleted are skipped.
InputWindow* MainWindow::openInputOtherThan(const WindowId& id) const {
  for (auto it = children_.cbegin(); it != children_.cend(); ++it) {
    if (it.key() == Q(id) || it.value().isNull()) continue;
    auto* input = qobject_cast<InputWindow*>(it.value()->widget());
    if (input != nullptr && input->isOpen()) return input;
  }
  return nullptr;
}

// True when nothing stands in the way: no other input window is open or it stored its values;
// otherwise that window takes the focus back and the caller stops.
bool MainWindow::storeInputBefore(const WindowId& id) {
  InputWindow* input = openInputOtherThan(id);
  if (input == nullptr || input->storeForAnother()) return true;
  input->takeBackFocus();
  return false;
}

// Looked up in this order: a free-standing window of the id, one made by its own maker, an open
// child window, and last a new child from makers_.
void MainWindow::showWindow(const WindowId& id) {
  if (!storeInputBefore(id)) return;
  QWidget* own = ownWindow(id);
  if (own == nullptr) {
    auto maker = ownMakers_.constFind(Q(id));
    if (maker != ownMakers_.constEnd()) {
      own = (*maker)(ctx_, *this);
      // A maker that answers null leaves nothing shown and nothing kept.
      if (own == nullptr) return;
      ownWindows_.insert(Q(id), own);
    }
  }
  if (own != nullptr) {
    own->show();
    own->raise();
    own->activateWindow();
    return;
  }
  if (QMdiSubWindow* child = childWindow(id)) {
    child->show();
    mdi_->setActiveSubWindow(child);
    child->raise();
    return;
  }
  // A closed window of this id still waiting for its deletion is let go, so
  // that its deletion does not touch the new window's open flag.
  if (QMdiSubWindow* closed = children_.value(Q(id)).data()) {
    QObject::disconnect(closed, &QObject::destroyed, this, nullptr);
    children_.remove(Q(id));
  }
  auto maker = makers_.constFind(Q(id));
  QWidget* widget = maker == makers_.constEnd() ? nullptr : (*maker)(ctx_);
  // With no maker or no widget the item's open flag is cleared again, and the failure is reported
  // to the user.
  if (widget == nullptr) {
    if (const ItemWindow* window = FindItemWindow(id)) ItemOpenFlag(ctx_.app, window->item) = 0;
    ReportWindowNotBuilt(ctx_.ui, id);
    return;
  }
  QMdiSubWindow* child = mdi_->addSubWindow(widget);
  child->setObjectName(Q(id));
  // Deleted on close, which fires destroyed and so childClosed for this id.
  child->setAttribute(Qt::WA_DeleteOnClose);
  children_.insert(Q(id), child);
  // The id is copied into the lambda, which runs long after this call returns.
  connect(child, &QObject::destroyed, this, [this, id] { childClosed(id); });
  // A window coming to the front by a click, the keyboard or a command may
  // redraw from the data set as it does: the input window stores first.
  // Its activation cannot be stopped any more; a refused input window takes
  // the front back right after it.
  connect(child, &QMdiSubWindow::aboutToActivate, this, [this, id] {
    if (InputWindow* input = openInputOtherThan(id); input != nullptr && !input->storeForAnother())
      QTimer::singleShot(0, input, &InputWindow::takeBackFocus);
  });
  // Placed before it is shown, so it appears at its computed place and size.
  placeChild(child);
  child->show();
  mdi_->setActiveSubWindow(child);
}

void MainWindow::closeWindow(const WindowId& id) {
  // Forgotten at once, so that a window of this id shown next is made anew
  // rather than the closing one brought forward.
  QPointer<QWidget> own = ownWindows_.take(Q(id));
  if (own != nullptr) own->close();
}

void MainWindow::childClosed(const WindowId& id) {
  children_.remove(Q(id));
  if (const ItemWindow* window = FindItemWindow(id)) ItemOpenFlag(ctx_.app, window->item) = 0;
}

void MainWindow::placeChild(QMdiSubWindow* child) {
  // A minimized or maximized window keeps its state and is not moved.
  if (child->isMinimized() || child->isMaximized()) return;
  ShellGeometry shell;
  shell.mainWidth = PixelsToTwipsX(width(), this);
  shell.mainHeight = PixelsToTwipsY(height(), this);
  QToolBar* bar = findChild<QToolBar*>("Toolbar");
  shell.toolbarHeight = bar != nullptr ? PixelsToTwipsY(bar->height(), this) : 0;
  shell.treeLeft = 0;
  shell.treeWidth = PixelsToTwipsX(tree_->parentWidget()->width(), this);
  TwipsRect rect = ChildFormRect(shell, ctx_.app);
  // The document area begins at the tree's right edge, so that is where its
  // own coordinates start.
  int left = std::max(0, TwipsToPixelsX(rect.left - shell.treeLeft - shell.treeWidth, this));
  int width = std::min(TwipsToPixelsX(rect.width, this), mdi_->viewport()->width() - left);
  int height = std::min(TwipsToPixelsY(rect.height, this), mdi_->viewport()->height());
  // A window whose controls need more room than the standard size gets it,
  // even beyond the document area, which then scrolls: nothing is squashed.
  const QSize least = child->minimumSizeHint();
  // The width is at least 200 pixels and the height at least 150, and neither goes below what the
  // child's controls need.
  child->setGeometry(left, TwipsToPixelsY(rect.top, this), std::max({width, 200, least.width()}),
                     std::max({height, 150, least.height()}));
}

void MainWindow::registerDialog(const DialogId& id, DialogMaker maker) {
  dialogMakers_.insert(Q(id), std::move(maker));
}

// An unknown id is reported and counts as Cancel; the dialog belongs to the unique_ptr and is
// deleted on return.
DialogResult MainWindow::runDialog(const DialogId& id) {
  auto maker = dialogMakers_.constFind(Q(id));
  if (maker == dialogMakers_.constEnd()) {
    ReportWindowNotBuilt(ctx_.ui, id);
    return DialogResult::Cancel;
  }
  std::unique_ptr<QDialog> dialog((*maker)(ctx_, this));
  // A maker may answer with a window already open instead of a dialog.
  if (!dialog) return DialogResult::Cancel;
  return dialog->exec() == QDialog::Accepted ? DialogResult::Ok : DialogResult::Cancel;
}

void MainWindow::refreshTreeAndMenus() {
  tree_->apply(TreePicture(ctx_.ds));
  applyCommandStates();
  setWindowTitle(Q(shell_.caption));
  emit treeAndMenusRefreshed();
}

// Menu names held in the command states but without an action here are skipped.
void MainWindow::applyCommandStates() {
  for (const auto& [name, enabled] : shell_.commands.menus)
    if (QAction* action = menuAction(Q(name))) action->setEnabled(enabled);
  for (int number = 1; number <= ToolButtonCount; ++number)
    toolActions_.at(static_cast<std::size_t>(number))->setEnabled(shell_.commands.button(number));
}

void MainWindow::showAbout() {
  AboutDialog about(ctx_.ui, this);
  about.exec();
}

void MainWindow::printerSetup() {
  // The choice of printer, paper and orientation; cancelling changes nothing.
  PrinterSetupDialog dialog(printer(), this);
  dialog.exec();
}

// Walks up from the content to its MDI frame and places that; content outside any child window
// changes nothing.
void MainWindow::setChildFormPos(QWidget* content) {
  for (QWidget* w = content; w != nullptr; w = w->parentWidget()) {
    if (auto* child = qobject_cast<QMdiSubWindow*>(w)) {
      placeChild(child);
      return;
    }
  }
}

// exiting_ is set before close, so closeEvent does not ask again whether to quit.
void MainWindow::exitProgram() {
  FileExit(ctx_);
  exiting_ = true;
  close();
}

EditableControl* MainWindow::focusedEditControl() const {
  // The active window of the program: the active child window while the main
  // window is active, else a window of its own (a figure or a preview).
  QWidget* focus = nullptr;
  QWidget* active = QApplication::activeWindow();
  if (active == nullptr || active == this) {
    QMdiSubWindow* child = mdi_->activeSubWindow();
    if (child == nullptr || child->widget() == nullptr) return nullptr;
    focus = child->widget()->focusWidget();
  } else {
    focus = active->focusWidget();
  }
  // The focus may rest on an inner part of the control (a grid's viewport).
  for (QWidget* w = focus; w != nullptr; w = w->parentWidget()) {
    // The search stops at the first window or MDI frame, so a control of an enclosing window is
    // never taken.
    if (auto* control = dynamic_cast<EditableControl*>(w)) return control;
    if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w) != nullptr) break;
  }
  return nullptr;
}

// Shows only the chosen entries, each separator only with an entry shown on both sides; for
// CopyOnlyEditEntries only Copy is shown, both separators' conditions being false.
QAction* MainWindow::popUpEditMenu(const QPoint& globalPos, const EditMenuEntries& entries) {
  auto* menu = findChild<QMenu*>("mnuEdit");
  if (menu == nullptr) return nullptr;
  const std::pair<const char*, bool> shown[] = {
      {"mnuEditCut", entries.cut},
      {"mnuEditCopy", entries.copy},
      {"mnuEditSepa1",
       (entries.cut || entries.copy) && (entries.paste || entries.clear || entries.stepAssist)},
      {"mnuEditPaste", entries.paste},
      {"mnuEditSepa2", entries.paste && (entries.clear || entries.stepAssist)},
      {"mnuEditClear", entries.clear},
      {"mnuEditSepa3", entries.stepAssist},
      {"mnuEditStepManu", entries.stepAssist}};
  for (const auto& [name, visible] : shown) {
    const std::string_view entry = name;
    // With keepSeparators the first two separators stay as they were rather than being set here.
    if (entries.keepSeparators && (entry == "mnuEditSepa1" || entry == "mnuEditSepa2")) continue;
    if (QAction* action = menuAction(name)) action->setVisible(visible);
  }
  QAction* chosen = nullptr;
  // A set chooser stands in for the real pop-up: its pick runs only when that entry is visible and
  // enabled.
  if (editPopupChooser_) {
    chosen = editPopupChooser_(*menu);
    if (chosen != nullptr && chosen->isVisible() && chosen->isEnabled()) chosen->trigger();
  } else {
    chosen = menu->exec(globalPos);
  }
  // The menu bar keeps the entries of its design.
  for (const MenuDef& def : MainMenus())
    if (std::string_view(def.name) == "mnuEdit")
      for (const MenuItemDef& item : def.items)
        if (QAction* action = menuAction(item.name)) action->setVisible(item.visible);
  // By now the chosen command has run and the menu shows its designed entries again.
  return chosen;
}

// Made once and deleted on close; the guarded pointer then reads null, and the next call makes a
// new window.
void MainWindow::showDeveloperTest() {
  if (developerTest_.isNull()) {
    // The routine shows its own refusals and sets no status.
    auto makeWebPanelTable = [this] { (void)MakeWebPanelData(ctx_.ds, ctx_.ui); };
    developerTest_ = new DeveloperTestWindow(Q(ctx_.app.AppPath), makeWebPanelTable, this);
    developerTest_->setAttribute(Qt::WA_DeleteOnClose);
  }
  developerTest_->show();
  developerTest_->raise();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Quitting is confirmed only when the exit command has not already set exiting_; a refusal
  // leaves the window open.
  if (!exiting_ && !ConfirmQuit(ctx_)) {
    event->ignore();
    return;
  }
  exiting_ = true;
  // Once quitting goes ahead the child windows are asked to close and the close is accepted.
  mdi_->closeAllSubWindows();
  event->accept();
}

}  // namespace girvane::gui
