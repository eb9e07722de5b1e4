#pragma once
// The page list of the web-check detail window as the list view shows it:
// the columns "パネル" and "照査対象", failing entries in red, sorted by a
// header click.
#include <QAbstractTableModel>
#include <vector>

#include "app/web_detail_list.h"

namespace girvane::gui {

class WebDetailListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // New entries, sorted as the last header click sorted.
  void setEntries(std::vector<WebDetailListEntry> entries);
  const std::vector<WebDetailListEntry>& entries() const { return entries_; }
  const WebDetailListSort& sort() const { return sort_; }
  // A click on the header of column (0 or 1).
  void sortByHeader(int column);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<WebDetailListEntry> entries_;
  WebDetailListSort sort_;
};

}  // namespace girvane::gui
