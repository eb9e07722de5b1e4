#pragma once
// The one adapter from a Sheet to Qt's item views: every grid shows its
// Sheet through it, no widget per cell.
#include <QAbstractTableModel>

#include "draw/sheet.h"

namespace girvane {
struct Ui;
}

namespace girvane::gui {

class SheetModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  SheetModel(Sheet& sheet, Ui& ui, QObject* parent = nullptr);

  Sheet& sheet() const { return sheet_; }
  Ui& ui() const { return ui_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // EditRole: the user's entry, through Sheet::enter.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // The user ticks or unticks a box.
  void toggle(const QModelIndex& index);
  // The sheet changed under the model: its size and every cell. Asked for by
  // a window's handler of a typed entry, while the entry's editor is still
  // being committed, a sheet of the same size is repainted in place: a reset
  // would take the editor from its view, which then closes an editor it no
  // longer knows.
  void reload();
  // These cells changed (paste, cut, clear): repaint them and report each,
  // but for a pasted text the cell cannot read (Sheet::holdsUnreadPaste).
  void report(const ChangedCells& cells);

 signals:
  // A cell's content changed by the user (typing, a toggle, a list choice,
  // paste, cut or clear); 1-based. Not sent for a typed or pasted text the
  // cell cannot read.
  void cellChanged(int col, int row);

 private:
  Sheet& sheet_;
  Ui& ui_;
  int shownRows_ = 0;  // the size the views were last reset to
  int shownCols_ = 0;
  bool committing_ = false;  // inside setData's report of the change
};

}  // namespace girvane::gui
