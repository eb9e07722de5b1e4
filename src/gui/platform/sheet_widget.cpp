/*
 * Builds the grid control as one QTableView with three frozen panes laid over its viewport: the
 * top pane shows the frozen rows, the left pane the frozen columns, and the corner pane both. All
 * four views share the model and one selection model, and the grid's scroll bars drive the panes'
 * scroll bars, so a selection or a scroll in one view shows in all of them. Sheet positions are
 * 1-based and model indexes are 0-based, so every crossing between them adds or subtracts one. The
 * recorded block selection_ follows the selection, and the Edit commands work on it; refresh()
 * rebuilds the layout and then puts back the block, the current cell and the scroll positions.
 */
#include "platform/sheet_widget.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "platform/qt_text_metrics.h"
#include "platform/sheet_delegate.h"
#include "platform/sheet_model.h"

namespace girvane::gui {

namespace {

// Width in character units that columnPixels uses when the sheet gives a column no positive width.
constexpr double kDefaultColumnCharacters = 9;

// Shared by the grid and every pane so that they look and scroll alike. Per-pixel scrolling keeps
// scroll bar values in the same unit in all four views, which lets the values be copied between
// them. A minimum section size of 1 lets very narrow columns and low rows keep their size.
// AnyKeyPressed makes typing a character start an edit.
void SetUpView(QTableView& view) {
  view.horizontalHeader()->hide();
  view.verticalHeader()->hide();
  view.horizontalHeader()->setMinimumSectionSize(1);
  view.verticalHeader()->setMinimumSectionSize(1);
  view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  view.setSelectionMode(QAbstractItemView::ContiguousSelection);
  view.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
  view.setWordWrap(false);
}

// Whether the editor's window gives the focus back to the editor when it is
// active again: the editor has it, or had it when a message box took it.
bool HoldsWindowFocus(const QWidget* editor) {
  // A window's focusWidget is the widget that gets the focus back when the window is active again,
  // so it can still name the editor, or a child of it, while a message box holds the focus.
  const QWidget* back = editor != nullptr ? editor->window()->focusWidget() : nullptr;
  return back != nullptr && (back == editor || editor->isAncestorOf(back));
}

// A frozen part of the grid: it scrolls only with the grid, never to a cell
// of its own.
class FrozenPane : public QTableView {
 public:
  // The pane keeps a reference to the sheet only for painting its borders, and keeps grid_ so that
  // the focus can be handed back to the grid.
  FrozenPane(const Sheet& sheet, QWidget* grid) : QTableView(grid), grid_(grid), sheet_(sheet) {}
  // Empty, so that clicking or moving to a cell never scrolls the pane by itself; its scroll
  // position comes only from the grid's scroll bars.
  void scrollTo(const QModelIndex&, ScrollHint) override {}
  // As in the grid: a character moves no cell.
  void keyboardSearch(const QString&) override {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The borders are painted after the cells so that they lie over the cell backgrounds.
    QTableView::paintEvent(event);
    PaintSheetBorders(*this, sheet_);
  }
  // The pane takes no focus: the grid takes it from the editor.
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
    // This is read before the base class closes the editor, because once the editor is gone the
    // window's focus widget no longer names it.
    const bool focusBack = HoldsWindowFocus(editor);
    QTableView::closeEditor(editor, hint);
    if (focusBack) grid_->setFocus();
  }

 private:
  QWidget* grid_;

  const Sheet& sheet_;
};

}  // namespace

// Order matters here. The model and delegate come first, then the selection link, the viewport
// filter and the panes. The panes must exist before refresh() runs placePanes, and makePane needs
// both model_ and the selection model.
SheetWidget::SheetWidget(Sheet& sheet, Ui& ui, QWidget* parent) : QTableView(parent) {
  setObjectName("SheetWidget");
  model_ = new SheetModel(sheet, ui, this);
  delegate_ = new SheetDelegate(*model_, this);
  setModel(model_);
  setItemDelegate(delegate_);
  SetUpView(*this);
  connect(model_, &SheetModel::cellChanged, this, &SheetWidget::cellChanged);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { selectionMoved(); });
  viewport()->installEventFilter(this);
  left_ = makePane();
  top_ = makePane();
  corner_ = makePane();
  // Only the grid's scroll bars move the panes: the top pane follows sideways scrolling and the
  // left pane follows upright scrolling. The corner pane is never scrolled, so it always shows the
  // frozen cells at the top left.
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, top_->horizontalScrollBar(),
          &QScrollBar::setValue);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, left_->verticalScrollBar(),
          &QScrollBar::setValue);
  // The clicked signal of each of the four views reports the cell in 1-based form, whichever view
  // was clicked.
  for (QTableView* view : {static_cast<QTableView*>(this), left_, top_, corner_})
    connect(view, &QAbstractItemView::clicked, this, [this, view](const QModelIndex& index) {
      emit cellClicked(index.column() + 1, index.row() + 1);
      // A list opens its drop-down on the first click.
      if (model_->flags(index).testFlag(Qt::ItemIsEditable) &&
          this->sheet().type(index.column() + 1, index.row() + 1) == CellType::List)
        view->edit(index);
    });
  refresh();
}

SheetWidget::~SheetWidget() = default;

Sheet& SheetWidget::sheet() const {
  return model_->sheet();
}

// The pane shares the grid's model and selection model, so a selection made in any view shows in
// all of them. The pane takes no focus and does not auto-scroll while dragging near its edges. Its
// viewport is filtered by the grid, so mouse presses and context menus on it are handled as they
// are on the grid. It stays hidden until placePanes finds that it has a size.
QTableView* SheetWidget::makePane() {
  auto* pane = new FrozenPane(model_->sheet(), this);
  pane->setModel(model_);
  pane->setSelectionModel(selectionModel());
  // Each view needs its own delegate: a delegate's editor signals reach
  // every view that uses it.
  pane->setItemDelegate(new SheetDelegate(*model_, pane));
  SetUpView(*pane);
  pane->setFocusPolicy(Qt::NoFocus);
  pane->setAutoScroll(false);
  pane->setFrameShape(QFrame::NoFrame);
  pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pane->viewport()->installEventFilter(this);
  pane->hide();
  return pane;
}

int SheetWidget::columnPixels(double characters) const {
  // For example, 9 characters with a 7-pixel digit give 63 + 4 = 67 pixels.
  if (characters <= 0) characters = kDefaultColumnCharacters;
  // A character unit is a half-width character of the sheet's font (a digit),
  // so a full-width heading character takes two.
  const int unit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
  return static_cast<int>(std::lround(characters * unit)) + 4;
}

int SheetWidget::textPixels(int col, int row) const {
  const Sheet& s = sheet();
  // A check cell returns 0 because it shows a box rather than text, so it never widens its column.
  if (s.type(col, row) == CellType::Check) return 0;
  const QString text = QString::fromStdString(s.text(col, row));
  if (text.isEmpty()) return 0;
  QFont font = this->font();
  font.setBold(s.bold(col, row));
  const QFontMetrics metrics(font);
  int widest = 0;
  // A text with line breaks needs the width of its widest line, not the width of the whole string.
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  // The item view writes inside a margin on either side and keeps the last
  // pixel column for the grid line.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  // For example, with a style margin of 2 (so margin is 3), a 50-pixel line needs 50 + 6 + 2 = 58
  // pixels.
  return widest + 2 * margin + 2;
}

int SheetWidget::contentPixels(int col) const {
  const Sheet& s = sheet();
  int widest = 0;
  // Only shown rows count, so a wide text in a hidden row does not widen its column.
  for (int r = 1; r <= s.rowCount(); ++r)
    if (!s.rowHidden(r)) widest = std::max(widest, textPixels(col, r));
  return widest;
}

int SheetWidget::fullWidth() const {
  // Counts both sides of the frame and one upright scroll bar, plus every visible column.
  int width = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  for (int c = 0; c < sheet().columnCount(); ++c)
    if (!isColumnHidden(c)) width += columnWidth(c);
  return width;
}

int SheetWidget::rowPixels(double points) const {
  // A height of 0 or less means the default: the font's line height plus 6 pixels. For example, 12
  // points at 96 dpi give 12 × 96 / 72 = 16 pixels.
  if (points <= 0) return fontMetrics().height() + 6;
  return std::max(1, static_cast<int>(std::lround(points * logicalDpiY() / 72.0)));
}

bool SheetWidget::blockInSheet(const Block& block) const {
  const Sheet& s = sheet();
  return s.contains(block.col, block.row) && s.contains(block.col2, block.row2);
}

void SheetWidget::refresh() {
  // The block, the current cell and both scroll values are saved before reload, because reloading
  // the model resets what the view holds.
  const Block recorded = selection_;
  const QModelIndex current = currentIndex();
  const int currentCol = current.isValid() ? current.column() + 1 : 0;
  const int currentRow = current.isValid() ? current.row() + 1 : 0;
  const int h = horizontalScrollBar()->value();
  const int v = verticalScrollBar()->value();
  {
    // With selection model signals blocked during reload, selectionMoved does not run on the
    // reset, so it cannot overwrite selection_ before it is put back.
    const QSignalBlocker block(selectionModel());
    model_->reload();
  }
  applyLayout();
  // Blocking the widget's own signals means that restoring the block still runs selectionMoved to
  // record it, but emits no blockSelected for it.
  const QSignalBlocker block(this);
  if (sheet().contains(currentCol, currentRow))
    selectionModel()->setCurrentIndex(model_->index(currentRow - 1, currentCol - 1),
                                      QItemSelectionModel::NoUpdate);
  // A block that no longer fits in a smaller sheet is dropped rather than cut down.
  if (blockInSheet(recorded)) {
    selection_ = recorded;
    selectRecordedBlock();
  } else {
    selection_ = Block();
  }
  // Scroll values are put back after the layout has been rebuilt, so they apply to the new scroll
  // ranges; placePanes then copies them to the panes.
  horizontalScrollBar()->setValue(h);
  verticalScrollBar()->setValue(v);
  placePanes();
}

void SheetWidget::applyLayout() {
  const Sheet& s = sheet();
  // The font is set on the widget first, because columnPixels, rowPixels and textPixels all
  // measure with it.
  QFont font(IpaFontFamily(s.fontName()));
  font.setPointSizeF(s.fontSize());
  setFont(font);
  const int defaultRow = rowPixels(0);
  // Widths are worked out once for the grid and then given to every view. A column is as wide as
  // its set width or its widest shown text, whichever is larger; a hidden column keeps only its
  // set width.
  std::vector<int> widths(static_cast<std::size_t>(std::max(0, s.columnCount())));
  for (int c = 1; c <= s.columnCount(); ++c)
    widths[static_cast<std::size_t>(c - 1)] =
        std::max(columnPixels(s.columnWidth(c)), s.columnHidden(c) ? 0 : contentPixels(c));
  for (QTableView* view : {static_cast<QTableView*>(this), left_, top_, corner_}) {
    view->setFont(font);
    view->verticalHeader()->setDefaultSectionSize(defaultRow);
    for (int c = 1; c <= s.columnCount(); ++c) {
      view->setColumnWidth(c - 1, widths[static_cast<std::size_t>(c - 1)]);
      view->setColumnHidden(c - 1, s.columnHidden(c));
    }
    for (int r = 1; r <= s.rowCount(); ++r) {
      // A row with no set height keeps the default section size given just above.
      if (s.rowHeight(r) > 0) view->setRowHeight(r - 1, rowPixels(s.rowHeight(r)));
      // Shown again as well: a count raised in an open window shows the rows
      // a lowered one hid.
      view->setRowHidden(r - 1, s.rowHidden(r));
    }
  }
}

int SheetWidget::frozenHeight() const {
  int height = 0;
  for (int r = 0; r < sheet().frozenRows(); ++r) height += rowHeight(r);
  return height;
}

int SheetWidget::frozenWidth() const {
  int width = 0;
  for (int c = 0; c < sheet().frozenColumns(); ++c) width += columnWidth(c);
  return width;
}

void SheetWidget::placePanes() {
  // Returns early until the constructor has made the panes, since geometry and resize updates can
  // arrive before then.
  if (top_ == nullptr) return;
  const QRect port = viewport()->geometry();
  // Each pane is clamped to the viewport, and a pane with no extent is hidden.
  const int fh = std::min(frozenHeight(), port.height());
  const int fw = std::min(frozenWidth(), port.width());
  top_->setVisible(fh > 0);
  left_->setVisible(fw > 0);
  corner_->setVisible(fh > 0 && fw > 0);
  top_->setGeometry(port.x(), port.y(), port.width(), fh);
  left_->setGeometry(port.x(), port.y(), fw, port.height());
  corner_->setGeometry(port.x(), port.y(), fw, fh);
  top_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
  left_->verticalScrollBar()->setValue(verticalScrollBar()->value());
  // The corner pane is raised last so that it lies above both of the other panes where they
  // overlap.
  left_->raise();
  top_->raise();
  corner_->raise();
}

void SheetWidget::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  PaintSheetBorders(*this, sheet());
}

void SheetWidget::updateGeometries() {
  QTableView::updateGeometries();
  placePanes();
}

void SheetWidget::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  placePanes();
}

void SheetWidget::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid()) return;
  const Sheet& s = sheet();
  // The scroll values are saved so that a frozen row or column can be put back where it was: the
  // base call may scroll toward a cell that is always in view anyway.
  const int h = horizontalScrollBar()->value();
  const int v = verticalScrollBar()->value();
  QTableView::scrollTo(index, hint);
  // A frozen cell is always in view; any other cell must not hide under the
  // frozen panes.
  if (index.row() < s.frozenRows()) {
    verticalScrollBar()->setValue(v);
  } else if (int y = rowViewportPosition(index.row()), fh = frozenHeight(); y < fh) {
    // For example, with frozen rows 40 pixels high and the cell landing at y = 10, the scroll
    // value drops by 30 so the cell starts just below the top pane.
    verticalScrollBar()->setValue(verticalScrollBar()->value() - (fh - y));
  }
  if (index.column() < s.frozenColumns()) {
    horizontalScrollBar()->setValue(h);
  } else if (int x = columnViewportPosition(index.column()), fw = frozenWidth(); x < fw) {
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (fw - x));
  }
}

void SheetWidget::selectionMoved() {
  const QItemSelection selection = selectionModel()->selection();
  if (selection.isEmpty()) return;
  // The recorded block is the bounding box of every selected range. For example, ranges over rows
  // 2 to 4 of column 1 (0-based) give Block(2, 3, 2, 5).
  int top = INT_MAX, left = INT_MAX, bottom = -1, right = -1;
  for (const QItemSelectionRange& range : selection) {
    top = std::min(top, range.top());
    left = std::min(left, range.left());
    bottom = std::max(bottom, range.bottom());
    right = std::max(right, range.right());
  }
  selection_ = Block(left + 1, top + 1, right + 1, bottom + 1);
  // A single cell is recorded but not announced, so blockSelected fires only for blocks wider or
  // taller than one cell.
  if (top != bottom || left != right) emit blockSelected(left + 1, top + 1, right + 1, bottom + 1);
}

void SheetWidget::setSelectedBlock(const Block& block) {
  if (!blockInSheet(block)) return;
  selection_ = block.normalised();
  // Selecting the block programmatically emits no blockSelected.
  const QSignalBlocker blocker(this);
  selectRecordedBlock();
}

void SheetWidget::selectRecordedBlock() {
  // The block is normalised so that the model indexes run from its top left to its bottom right,
  // whichever way it was recorded.
  if (!blockInSheet(selection_)) return;
  const Block b = selection_.normalised();
  const QItemSelection block(model_->index(b.row - 1, b.col - 1),
                             model_->index(b.row2 - 1, b.col2 - 1));
  selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
}

CellPos SheetWidget::activeCell() const {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return {};
  return {current.column() + 1, current.row() + 1};
}

void SheetWidget::setActiveCell(int col, int row) {
  if (!sheet().contains(col, row)) return;
  const QModelIndex index = model_->index(row - 1, col - 1);
  // Making the cell current also clears the old selection and selects this cell, so selectionMoved
  // records it as a one-cell block.
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  scrollTo(index);
}

void SheetWidget::commitEdit() {
  for (QTableView* view : {static_cast<QTableView*>(this), left_, top_, corner_}) {
    // The open editor of a view is its current cell's index widget.
    QWidget* editor = view->indexWidget(view->currentIndex());
    if (editor == nullptr) continue;
    // Both calls go by name through the meta-object because the editor slots are not public. The
    // text is committed first and the editor closed second, so its text is entered before it goes.
    QMetaObject::invokeMethod(view, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
    QMetaObject::invokeMethod(
        view, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
        Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
  }
}

void SheetWidget::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // Qt gives the focus to the grid only when the editor has it now; while a
  // message box stands over the window the editor has it only for when the
  // window is active again, and once the editor is gone the window would
  // give it to the first widget that takes it (the navigation tree, which
  // closes an input window).
  const bool focusBack = HoldsWindowFocus(editor);
  QTableView::closeEditor(editor, hint);
  // Focus is set only when it is not already on the grid.
  if (focusBack && !hasFocus()) setFocus();
}

void SheetWidget::copyToClipboard() {
  if (!blockInSheet(selection_)) return;
  // The selection is shown as the recorded block before its text goes to the clipboard, so what is
  // highlighted matches what was copied.
  selectRecordedBlock();
  QApplication::clipboard()->setText(QString::fromStdString(sheet().copy(selection_)));
}

void SheetWidget::cutBlock() {
  if (!blockInSheet(selection_)) return;
  selectRecordedBlock();
  Sheet::CutResult cut = sheet().cut(selection_);
  QApplication::clipboard()->setText(QString::fromStdString(cut.text));
  // The model is told which cells changed, so that it can emit cellChanged for each of them.
  model_->report(cut.changed);
}

void SheetWidget::pasteBlock() {
  if (!blockInSheet(selection_)) return;
  const std::string text = QApplication::clipboard()->text().toStdString();
  // The sheet reads the clipboard text into the block; ui is passed so that refused entries can be
  // reported through it.
  model_->report(sheet().paste(selection_, text, model_->ui()));
}

void SheetWidget::clearBlock() {
  if (!blockInSheet(selection_)) return;
  model_->report(sheet().clear(selection_));
}

void SheetWidget::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    copyToClipboard();
  } else if (event->matches(QKeySequence::Cut)) {
    cutBlock();
  } else if (event->matches(QKeySequence::Paste)) {
    pasteBlock();
  } else if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
    clearBlock();
  } else {
    QTableView::keyPressEvent(event);
    return;
  }
  event->accept();
}

void SheetWidget::keyboardSearch(const QString&) {}

bool SheetWidget::viewportEvent(QEvent* event) {
  // Only tooltips are handled here. A tooltip is shown only when the cell's text needs more pixels
  // than the part of the cell visible in the viewport.
  if (event->type() != QEvent::ToolTip) return QTableView::viewportEvent(event);
  const QPoint at = static_cast<QHelpEvent*>(event)->pos();
  const QModelIndex index = indexAt(at);
  const int col = index.column() + 1, row = index.row() + 1;
  const QRect shown = visualRect(index).intersected(viewport()->rect());
  if (index.isValid() && textPixels(col, row) > shown.width()) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                       QString::fromStdString(sheet().text(col, row)), viewport(),
                       visualRect(index));
  } else {
    QToolTip::hideText();
    event->ignore();
  }
  // Returns true in both cases, so the view shows no tooltip of its own.
  return true;
}

bool SheetWidget::eventFilter(QObject* watched, QEvent* event) {
  QTableView* view = nullptr;
  // Finds which view's viewport the event is for. The panes are null while the constructor
  // installs the grid's own filter, so null views are skipped.
  for (QTableView* v : {static_cast<QTableView*>(this), left_, top_, corner_})
    if (v != nullptr && watched == v->viewport()) view = v;
  if (view == nullptr) return QTableView::eventFilter(watched, event);
  // Context menu events are swallowed on every viewport; right clicks are reported through
  // rightClicked instead.
  if (event->type() == QEvent::ContextMenu) return true;
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A press on a pane gives the focus to the grid, since the panes take none.
    if (view != this) setFocus(Qt::MouseFocusReason);
    if (mouse->button() == Qt::RightButton) {
      // The recorded block stays: the pop-up's commands work on it.
      setFocus(Qt::MouseFocusReason);
      const QModelIndex index = view->indexAt(mouse->position().toPoint());
      emit rightClicked(index.isValid() ? index.column() + 1 : 0,
                        index.isValid() ? index.row() + 1 : 0, mouse->globalPosition().toPoint());
      // Consuming the right press keeps the view from moving the selection, so the pop-up's
      // commands still work on the recorded block.
      return true;
    }
  }
  return QTableView::eventFilter(watched, event);
}

}  // namespace girvane::gui
