/*
 * Draws and edits the cells of the Sheet behind a SheetModel, turning the view's 0-based indices
 * into the sheet's 1-based columns and rows. paint lets the style draw each cell, then draws a
 * check cell's box itself at the cell's alignment. createEditor picks an editor by cell type,
 * setEditorData fills it from the sheet, and setModelData hands its text back through the model's
 * setData. editorEvent takes the clicks and keys that toggle a check cell through
 * SheetModel::toggle. The view calls PaintSheetBorders on its own to draw borders over its grid
 * lines.
 */
#include "platform/sheet_delegate.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>

#include "platform/number_keys.h"
#include "platform/sheet_model.h"

namespace girvane::gui {

namespace {

// The style's indicator size, centred vertically, 2 pixels in from the left or right edge, or
// centred across for Center and Auto. In a 100-pixel cell at x 0 with a 13-pixel box, Center gives
// x 43 and Right gives 99 - 13 - 2 = 84.
QRect CheckBoxRect(const QStyleOptionViewItem& option, HAlign align) {
  QStyleOptionButton button;
  const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
  QRect box = style->subElementRect(QStyle::SE_CheckBoxIndicator, &button, option.widget);
  QRect cell = option.rect;
  int x = cell.left() + 2;
  if (align == HAlign::Center || align == HAlign::Auto)
    x = cell.left() + (cell.width() - box.width()) / 2;
  else if (align == HAlign::Right)
    x = cell.right() - box.width() - 2;
  return QRect(x, cell.top() + (cell.height() - box.height()) / 2, box.width(), box.height());
}

}  // namespace

void PaintSheetBorders(QTableView& view, const Sheet& sheet) {
  QWidget* port = view.viewport();
  int firstRow = view.rowAt(0);
  int lastRow = view.rowAt(port->height() - 1);
  int firstCol = view.columnAt(0);
  int lastCol = view.columnAt(port->width() - 1);
  // Nothing is drawn when no cell lies at the viewport's top-left corner, as for an empty sheet.
  if (firstRow < 0 || firstCol < 0) return;
  // A viewport larger than its cells has no row or column at its far edge; the sheet's last one is
  // used then.
  if (lastRow < 0) lastRow = sheet.rowCount() - 1;
  if (lastCol < 0) lastCol = sheet.columnCount() - 1;
  QPainter painter(port);
  // Width 0 makes a cosmetic pen, one pixel whatever the painter's scale.
  painter.setPen(QPen(QColor(Qt::black), 0));
  for (int r = firstRow; r <= lastRow; ++r) {
    if (view.isRowHidden(r)) continue;
    // The grid line of a cell is its last pixel row and column.
    const int top = view.rowViewportPosition(r) - 1;
    const int bottom = view.rowViewportPosition(r) + view.rowHeight(r) - 1;
    for (int c = firstCol; c <= lastCol; ++c) {
      if (view.isColumnHidden(c)) continue;
      // The sheet counts from 1, the view from 0.
      const std::uint8_t b = sheet.borders(c + 1, r + 1);
      if (b == BorderNone) continue;
      const int left = view.columnViewportPosition(c) - 1;
      const int right = view.columnViewportPosition(c) + view.columnWidth(c) - 1;
      if (b & BorderLeft) painter.drawLine(left, top, left, bottom);
      if (b & BorderTop) painter.drawLine(left, top, right, top);
      if (b & BorderRight) painter.drawLine(right, top, right, bottom);
      if (b & BorderBottom) painter.drawLine(left, bottom, right, bottom);
    }
  }
}

SheetDelegate::SheetDelegate(SheetModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

void SheetDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
  const Sheet& sheet = model_.sheet();
  const int col = index.column() + 1;
  const int row = index.row() + 1;
  // Cells outside the sheet are left unpainted.
  if (!sheet.contains(col, row)) return;
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  // The box is drawn below where the cell aligns it, not at Qt's place.
  const bool box = sheet.type(col, row) == CellType::Check;
  // Clearing the feature keeps the style from drawing Qt's own indicator, so only one box shows.
  if (box) opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
  const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, option.widget);
  if (box) {
    QStyleOptionButton button;
    button.rect = CheckBoxRect(option, sheet.shownHAlign(col, row));
    button.state =
        QStyle::State_Enabled | (sheet.checked(col, row) ? QStyle::State_On : QStyle::State_Off);
    style->drawControl(QStyle::CE_CheckBox, &button, painter, option.widget);
  }
}

QWidget* SheetDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  const Sheet& sheet = model_.sheet();
  const int col = index.column() + 1;
  const int row = index.row() + 1;
  const CellFormat& format = sheet.format(col, row);
  // A cell that takes no entries gets no editor, whatever its type.
  if (!sheet.takesEntries(col, row)) return nullptr;
  switch (format.type) {
    case CellType::Static:
    case CellType::Check: return nullptr;
    case CellType::List: {
      auto* combo = new QComboBox(parent);
      if (format.entries)
        for (const std::string& entry : *format.entries)
          combo->addItem(QString::fromStdString(entry));
      // A choice is taken at once, like a click on a box.
      connect(combo, &QComboBox::activated, this, [this, combo] {
        emit const_cast<SheetDelegate*>(this)->commitData(combo);
        emit const_cast<SheetDelegate*>(this)->closeEditor(combo);
      });
      return combo;
    }
    case CellType::Number:
    case CellType::Integer: {
      auto* edit = new QLineEdit(parent);
      // A whole-number cell takes the same keys: 2.5 typed is 2, as pasted.
      edit->setValidator(new NumberKeys(edit));
      edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      edit->setFrame(false);
      return edit;
    }
    case CellType::Text:
    case CellType::Edit: {
      auto* edit =
          qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
      if (edit == nullptr) edit = new QLineEdit(parent);
      // Only Text cells are limited, and only by a maxLength above 0.
      if (format.type == CellType::Text && format.maxLength > 0)
        edit->setMaxLength(format.maxLength);
      return edit;
    }
  }
  return nullptr;
}

void SheetDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const Sheet& sheet = model_.sheet();
  const int col = index.column() + 1;
  const int row = index.row() + 1;
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    // The combo opens on the cell's current choice, as an index into the entries createEditor
    // added.
    combo->setCurrentIndex(sheet.listIndex(col, row));
    return;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    edit->setText(QString::fromStdString(sheet.text(col, row)));
    // Cleared so setModelData can tell whether anything was typed.
    edit->setModified(false);
  }
}

void SheetDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                 const QModelIndex& index) const {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    // With no current entry an empty string is stored.
    model->setData(index, combo->currentIndex() < 0 ? QString() : combo->currentText(),
                   Qt::EditRole);
    return;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    // An editor opened and left without typing gives nothing back, so a
    // number keeps its full precision.
    if (!edit->isModified()) return;
    model->setData(index, edit->text(), Qt::EditRole);
  }
}

bool SheetDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                const QStyleOptionViewItem& option, const QModelIndex& index) {
  const Sheet& sheet = model_.sheet();
  const int col = index.column() + 1;
  const int row = index.row() + 1;
  // Every cell but a check cell keeps the base delegate's handling.
  if (!sheet.contains(col, row) || sheet.type(col, row) != CellType::Check)
    return QStyledItemDelegate::editorEvent(event, model, option, index);
  switch (event->type()) {
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // A click with Shift or Ctrl extends the selection; it toggles nothing.
      if (mouse->button() != Qt::LeftButton || mouse->modifiers() != Qt::NoModifier ||
          !option.rect.contains(mouse->position().toPoint()))
        return false;
      // Only the release toggles; the press goes on to the view, so selection still follows it.
      model_.toggle(index);
      return true;
    }
    case QEvent::MouseButtonDblClick: return true;  // the press and release toggled already
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      // Any other key goes on to the view, as false tells it.
      if (key->key() != Qt::Key_Space && key->key() != Qt::Key_Select) return false;
      model_.toggle(index);
      return true;
    }
    // Presses and any other events are left to the view.
    default: return false;
  }
}

}  // namespace girvane::gui
