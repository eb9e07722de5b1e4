#pragma once
// How the cells of a Sheet are drawn and edited: one editor per cell type
// (number editors take the keys numbers are written with; a list a drop-down)
// and check boxes drawn where the cell aligns them. The borders lie on the
// grid lines; the grid draws them (PaintSheetBorders).
#include <QStyledItemDelegate>

#include "draw/sheet.h"

class QTableView;

namespace girvane::gui {

class SheetModel;

// Draws the sheet's borders over the grid lines of a view showing it.
void PaintSheetBorders(QTableView& view, const Sheet& sheet);

class SheetDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  SheetDelegate(SheetModel& model, QObject* parent = nullptr);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

 private:
  SheetModel& model_;
};

}  // namespace girvane::gui
