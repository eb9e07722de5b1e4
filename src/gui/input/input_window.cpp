#include "input/input_window.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/input/count_box_entry.h"
#include "app/input/stored_input.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"
#include "shell/edit_popup.h"
#include "shell/main_window.h"
#include "shell/navigation_tree_widget.h"

namespace girvane::gui {

namespace {

const InputWindowDef& DefOf(const char* windowId) {
  const InputWindowDef* def = FindInputWindowDef(windowId);
  if (def == nullptr) throw std::logic_error(std::string("not an input window: ") + windowId);
  return *def;
}

}  // namespace

void ShowTabsOf(QWidget* widget) {
  for (QWidget* w = widget; w != nullptr && w->parentWidget() != nullptr; w = w->parentWidget()) {
    auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
    if (stack == nullptr) continue;
    if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(w);
  }
}

InputWindow::InputWindow(ShellContext& ctx, const char* windowId, QWidget* parent)
    : QWidget(parent), ctx_(ctx), def_(DefOf(windowId)) {
  setObjectName(QString::fromUtf8(def_.windowId) + "Form");
  setWindowTitle(QString::fromUtf8(def_.caption));
  if (!def_.modal)
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focusMoved(now); });
}

InputWindow::~InputWindow() {
  // The grids go before the sheets they show.
  for (SheetWidget* grid : findChildren<SheetWidget*>()) delete grid;
}

void InputWindow::load() {
  prepare();
  layOut();
  read();
  for (const NumberBoxField& box : numberBoxes()) asRead_.emplace_back(box.control, *box.entry);
}

void InputWindow::keepGreyedBoxesReadable() {
  if (asRead_.empty()) return;
  const std::vector<NumberBoxField> boxes = numberBoxes();
  for (const NumberBoxField& box : boxes) {
    const auto* shown = findChild<QLineEdit*>(QString::fromUtf8(box.control));
    if (shown == nullptr || shown->isEnabled() || GreyedBoxKeeps(box)) continue;
    for (const auto& [control, read] : asRead_)
      if (control == box.control) putBackBox(box, read);
  }
}

void InputWindow::putBackBox(const NumberBoxField& box, const NumberEntry& read) {
  // numberBoxes lists the entries of the window's own record, filled from
  // the boxes just before; the record takes the read entry with its value.
  *const_cast<NumberEntry*>(box.entry) = read;
  if (auto* shown = findChild<QLineEdit*>(QString::fromUtf8(box.control)))
    shown->setText(QString::fromStdString(read.text));
}

SheetWidget* InputWindow::addGrid(OwnMeanings meanings, OverflowCheck overflow,
                                  BlankNumbers blanks) {
  auto* grid = new SheetWidget(sheets_.emplace_back(), ctx_.ui, this);
  meanings_.push_back(meanings);
  overflows_.push_back(std::move(overflow));
  blanks_.push_back(blanks);
  connect(grid, &SheetWidget::rightClicked, this,
          [this, grid](int col, int row, const QPoint& globalPos) {
            gridRightClicked(*grid, col, row, globalPos);
          });
  return grid;
}

void InputWindow::gridRightClicked(SheetWidget& grid, int, int, const QPoint& globalPos) {
  PopUpEditMenu(grid, globalPos, GridEditEntries);
}

CountBox* InputWindow::addCountBox(QLabel** caption) {
  auto* box = new CountBox(this);
  box->setObjectName("Text1");
  if (def_.countCaption != nullptr) box->setLabel(CountBoxLabel(def_.countCaption));
  if (caption != nullptr)
    *caption = new QLabel(QString::fromUtf8(def_.countCaption ? def_.countCaption : ""), this);
  return box;
}

QMdiSubWindow* InputWindow::subWindow() const {
  return qobject_cast<QMdiSubWindow*>(parentWidget());
}

bool InputWindow::takesFocusFromUs(QWidget* now) const {
  auto* main = qobject_cast<MainWindow*>(window());
  if (main == nullptr) return false;
  // The navigation tree.
  if (now == main->tree() || main->tree()->isAncestorOf(now)) return true;
  // Another child window of the same main window.
  for (QWidget* w = now; w != nullptr; w = w->parentWidget())
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
      return sub != subWindow() && sub->mdiArea() == main->mdiArea();
  return false;
}

bool InputWindow::isOpen() const {
  const QWidget* frame = subWindow() != nullptr ? static_cast<QWidget*>(subWindow()) : this;
  return !frame->isHidden();
}

void InputWindow::focusMoved(QWidget* now) {
  if (now == nullptr) return;  // another application
  if (now == this || isAncestorOf(now)) {
    refusedWhileAway_ = false;  // active again
    refusedAt_ = nullptr;
    return;
  }
  // Where the focus came from does not matter: after a menu opened and
  // closed by the keyboard it comes from the menu bar, and the window must
  // store all the same before the tree or another window shows anything.
  if (!isOpen() || !takesFocusFromUs(now)) return;
  storeForAnother();
}

bool InputWindow::storeForAnother() {
  if (!isOpen()) return true;
  if (refusedWhileAway_) return false;
  QWidget* target = subWindow() != nullptr ? static_cast<QWidget*>(subWindow()) : this;
  if (target->close()) return true;
  refusedWhileAway_ = true;
  return false;
}

void InputWindow::takeBackFocus() {
  if (!isOpen()) return;
  // Taken before the window is active again, which forgets the refused cell.
  const QPointer<QWidget> last = refusedAt_ != nullptr ? refusedAt_.data() : focusWidget();
  if (QMdiSubWindow* sub = subWindow(); sub != nullptr && sub->mdiArea() != nullptr)
    sub->mdiArea()->setActiveSubWindow(sub);
  (last != nullptr ? last.data() : this)->setFocus();
}

bool InputWindow::refusesUnreadCount() {
  for (CountBox* box : findChildren<CountBox*>()) {
    if (!box->isEnabled()) continue;
    const std::optional<std::string> refusal = box->refusal();
    if (!refusal) continue;
    ctx_.ui.message(*refusal, "入力エラー", Icon::Error);
    box->selectAll();  // retyped over, as the user means to
    makeCurrent(box);
    return true;
  }
  return false;
}

bool InputWindow::refusesUnreadCell() {
  if (refusesUnreadCount()) return true;
  std::vector<CheckedGrid> grids;
  for (std::size_t i = 0; i < sheets_.size(); ++i)
    grids.push_back({&sheets_[i], meanings_[i], overflows_[i], blanks_[i]});
  const std::optional<UnreadCell> at = RefuseUnreadCell(grids, ctx_.ui);
  if (!at) return false;
  for (SheetWidget* grid : findChildren<SheetWidget*>()) {
    if (&grid->sheet() != grids[at->sheet].sheet) continue;
    grid->setActiveCell(at->cell.col, at->cell.row);
    makeCurrent(grid);
    break;
  }
  return true;
}

OwnMeanings InputWindow::meaningsOf(const SheetWidget* grid) const {
  for (std::size_t i = 0; i < sheets_.size(); ++i)
    if (&sheets_[i] == &grid->sheet()) return meanings_[i];
  return {};
}

void InputWindow::showAsStoredOnChange(SheetWidget* grid, GridStoreAndRead window) {
  // A paste changes many cells at once: they are shown as stored together,
  // once no cell of the grid is being edited (showing them would end the
  // edit and lose what is typed in it). A cell typed and left by Return is
  // changed while its editor still has the focus: its cells wait for the
  // editor to close.
  struct Pending {
    std::vector<CellPos> cells;
    bool scheduled = false;
  };
  auto pending = std::make_shared<Pending>();
  auto schedule = [this, grid, pending, window] {
    if (pending->scheduled || pending->cells.empty()) return;
    pending->scheduled = true;
    QTimer::singleShot(0, grid, [this, grid, pending, window] {
      pending->scheduled = false;
      QWidget* focus = QApplication::focusWidget();
      if (focus != nullptr && focus != grid && grid->isAncestorOf(focus)) return;
      const std::vector<CellPos> cells = std::exchange(pending->cells, {});
      if (isOpen() && ShowCellsAsStored(ctx_.ds, grid->sheet(), meaningsOf(grid), cells, window))
        grid->refresh();
    });
  };
  connect(grid, &SheetWidget::cellChanged, this, [pending, schedule](int col, int row) {
    pending->cells.push_back({col, row});
    schedule();
  });
  std::vector<QAbstractItemDelegate*> delegates = {grid->itemDelegate()};
  for (QAbstractItemDelegate* d : grid->findChildren<QAbstractItemDelegate*>())
    if (d != grid->itemDelegate()) delegates.push_back(d);
  for (QAbstractItemDelegate* d : delegates)
    connect(d, &QAbstractItemDelegate::closeEditor, this, schedule, Qt::QueuedConnection);
}

void InputWindow::showAllAsStored(SheetWidget* grid, const GridStoreAndRead& window) {
  const Sheet& sheet = grid->sheet();
  std::vector<CellPos> cells;
  for (int row = 1; row <= sheet.rowCount(); ++row)
    for (int col = 1; col <= sheet.columnCount(); ++col) cells.push_back({col, row});
  if (ShowCellsAsStored(ctx_.ds, grid->sheet(), meaningsOf(grid), cells, window)) grid->refresh();
}

void InputWindow::makeCellCurrent(SheetWidget* grid, int col, int row) {
  grid->setActiveCell(col, row);
  makeCurrent(grid);
}

void InputWindow::makeCurrent(QWidget* entry) {
  ShowTabsOf(entry);
  // While the focus is elsewhere (the tree taking it is what stores the
  // window) the entry takes it when the window takes the front back;
  // taking it now would make the window active again in the middle of
  // being left.
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || focus == this || isAncestorOf(focus))
    entry->setFocus();
  else
    refusedAt_ = entry;
}

void InputWindow::showUnreadBox() {
  const std::vector<NumberBoxField> boxes = numberBoxes();
  const std::optional<std::size_t> at = FindUnreadBox(boxes);
  if (!at) return;
  auto* box = findChild<QLineEdit*>(QString::fromUtf8(boxes[*at].control));
  if (box == nullptr) return;
  box->selectAll();  // retyped over, as the user means to
  makeCurrent(box);
}

void InputWindow::showRefused(const RefusedEntry& at) {
  for (SheetWidget* grid : findChildren<SheetWidget*>()) {
    if (at.sheet == nullptr || &grid->sheet() != at.sheet) continue;
    makeCellCurrent(grid, at.cell.col, at.cell.row);
    return;
  }
  auto* box = at.box.empty() ? nullptr : findChild<QLineEdit*>(QString::fromStdString(at.box));
  if (box == nullptr) {
    showUnreadBox();
    return;
  }
  box->selectAll();  // retyped over, as the user means to
  makeCurrent(box);
}

void InputWindow::closeEvent(QCloseEvent* event) {
  if (!storesOnClose()) {
    if (def_.statusItem >= 0) ItemOpenFlag(ctx_.app, {def_.statusGroup, def_.statusItem}) = 0;
    event->accept();
    return;
  }
  for (SheetWidget* grid : findChildren<SheetWidget*>()) grid->commitEdit();
  // The close stores all of the window or nothing of it: neither what the
  // store writes before one of its checks refuses stays, nor what the
  // window writes while it brings the refused entry's tab forward (the web
  // panels carry their labels from tab to tab through the data set).
  StoredInput kept = KeepStoredInput(ctx_.ds);
  if (refusesUnreadCell()) {
    PutBackStoredInput(ctx_.ds, std::move(kept));
    event->ignore();
    return;
  }
  RefusedEntry at;
  if (!store(at)) {
    PutBackStoredInput(ctx_.ds, std::move(kept));
    showRefused(at);
    event->ignore();
    return;
  }
  ConfirmInputWindow(ctx_, def_);
  event->accept();
}

}  // namespace girvane::gui
