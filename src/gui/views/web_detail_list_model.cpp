/*
 * Flat two-column table model over a vector of list entries. Every change resets the whole model,
 * so views drop their indexes and reread everything. sort_ keeps the last header click and is
 * reapplied to each new entry list, so a refill keeps the chosen order.
 */
#include "views/web_detail_list_model.h"

#include <QBrush>
#include <QColor>

namespace girvane::gui {

void WebDetailListModel::setEntries(std::vector<WebDetailListEntry> entries) {
  // Reset around the swap so no view reads the vector mid-change.
  beginResetModel();
  entries_ = std::move(entries);
  sort_.apply(entries_);
  endResetModel();
}

void WebDetailListModel::sortByHeader(int column) {
  beginResetModel();
  // sort_ records the click, and setEntries reapplies it later.
  sort_.click(entries_, column);
  endResetModel();
}

int WebDetailListModel::rowCount(const QModelIndex& parent) const {
  // A flat list: valid parents never have children.
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int WebDetailListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 2;
}

QVariant WebDetailListModel::data(const QModelIndex& index, int role) const {
  // Rows past the end give an empty value rather than an out-of-range read.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const WebDetailListEntry& entry = entries_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      // The tooltip repeats the cell text so a cut entry can be read whole.
      return QString::fromStdString(index.column() == 0 ? entry.text : entry.part);
    case Qt::ForegroundRole: return QBrush(entry.red ? QColor(255, 0, 0) : QColor(0, 0, 0));
    // The key lets the window find the page where this entry's result begins.
    case Qt::UserRole: return QString::fromStdString(entry.key);
    default: return {};
  }
}

QVariant WebDetailListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section == 0) return QStringLiteral("パネル");
  if (section == 1) return QStringLiteral("照査対象");
  return {};
}

}  // namespace girvane::gui
