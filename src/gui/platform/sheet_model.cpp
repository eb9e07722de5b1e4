#include "platform/sheet_model.h"

#include <QColor>
#include <QFont>
#include <QScopedValueRollback>

#include "app/input/number_entry_refusal.h"

namespace girvane::gui {

namespace {

QColor ToColor(Rgb c) {
  return QColor(c.r, c.g, c.b);
}

Qt::Alignment ToAlignment(HAlign h, VAlign v) {
  Qt::Alignment a;
  switch (h) {
    case HAlign::Auto:
    case HAlign::Left: a = Qt::AlignLeft; break;
    case HAlign::Center: a = Qt::AlignHCenter; break;
    case HAlign::Right: a = Qt::AlignRight; break;
  }
  switch (v) {
    case VAlign::Top: a |= Qt::AlignTop; break;
    case VAlign::Center: a |= Qt::AlignVCenter; break;
    case VAlign::Bottom: a |= Qt::AlignBottom; break;
  }
  return a;
}

}  // namespace

SheetModel::SheetModel(Sheet& sheet, Ui& ui, QObject* parent)
    : QAbstractTableModel(parent),
      sheet_(sheet),
      ui_(ui),
      shownRows_(sheet.rowCount()),
      shownCols_(sheet.columnCount()) {
  // A refused character is told naming the cell as the grid shows it.
  sheet_.nameCellsBy(&CellEntryName);
}

int SheetModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : sheet_.rowCount();
}

int SheetModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : sheet_.columnCount();
}

QVariant SheetModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int col = index.column() + 1;
  const int row = index.row() + 1;
  switch (role) {
    case Qt::DisplayRole:
      // A box is drawn, not written.
      if (sheet_.type(col, row) == CellType::Check) return {};
      return QString::fromStdString(sheet_.text(col, row));
    case Qt::EditRole: return QString::fromStdString(sheet_.text(col, row));
    case Qt::CheckStateRole:
      if (sheet_.type(col, row) != CellType::Check) return {};
      return sheet_.checked(col, row) ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole: return ToColor(sheet_.background(col, row));
    case Qt::ForegroundRole: return ToColor(sheet_.foreground(col, row));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(
          ToAlignment(sheet_.shownHAlign(col, row), sheet_.vAlign(col, row)));
    case Qt::FontRole:
      if (sheet_.bold(col, row)) {
        QFont font;
        font.setBold(true);
        return font;
      }
      return {};
    default: return {};
  }
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const int col = index.column() + 1;
  const int row = index.row() + 1;
  if (!sheet_.takesEntries(col, row) || sheet_.type(col, row) == CellType::Check) return flags;
  return flags | Qt::ItemIsEditable;
}

bool SheetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  const int col = index.column() + 1;
  const int row = index.row() + 1;
  if (!sheet_.enter(col, row, value.toString().toStdString(), ui_)) return false;
  emit dataChanged(index, index);
  // A typed text a number cell cannot read runs no change rule, as a pasted
  // one: it stands until it is retyped, and the close names it.
  if (sheet_.holdsUnreadTyping(col, row)) return true;
  const QScopedValueRollback<bool> committing(committing_, true);
  emit cellChanged(col, row);
  return true;
}

void SheetModel::toggle(const QModelIndex& index) {
  if (!index.isValid() || sheet_.readOnly()) return;
  const int col = index.column() + 1;
  const int row = index.row() + 1;
  if (sheet_.type(col, row) != CellType::Check) return;
  if (!sheet_.enter(col, row, sheet_.checked(col, row) ? "0" : "1", ui_)) return;
  emit dataChanged(index, index);
  emit cellChanged(col, row);
}

void SheetModel::reload() {
  if (committing_ && sheet_.rowCount() == shownRows_ && sheet_.columnCount() == shownCols_) {
    if (shownRows_ > 0 && shownCols_ > 0)
      emit dataChanged(index(0, 0), index(shownRows_ - 1, shownCols_ - 1));
    return;
  }
  beginResetModel();
  shownRows_ = sheet_.rowCount();
  shownCols_ = sheet_.columnCount();
  endResetModel();
}

void SheetModel::report(const ChangedCells& cells) {
  if (cells.empty()) return;
  int top = cells.front().row, bottom = top, left = cells.front().col, right = left;
  for (const CellPos& c : cells) {
    top = std::min(top, c.row);
    bottom = std::max(bottom, c.row);
    left = std::min(left, c.col);
    right = std::max(right, c.col);
  }
  emit dataChanged(index(top - 1, left - 1), index(bottom - 1, right - 1));
  // A pasted text a cell cannot read runs no change rule: a rule would read
  // it as a number it does not show (a panel count of 1 for "abc"), and the
  // text is to stand until it is retyped.
  for (const CellPos& c : cells)
    if (!sheet_.holdsUnreadPaste(c.col, c.row)) emit cellChanged(c.col, c.row);
}

}  // namespace girvane::gui
