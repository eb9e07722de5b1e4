#pragma once
// The grid control: a table view over a Sheet through the one SheetModel,
// with the built-in headers hidden, frozen rows and columns kept in view,
// the selected block recorded for the Edit commands, and the signals the
// windows react to. The window owns the Sheet; after core code has changed
// the sheet's layout or content, the window calls refresh().
#include <QTableView>

#include "app/edit_commands.h"
#include "draw/sheet.h"

namespace girvane {
struct Ui;
}

namespace girvane::gui {

class SheetDelegate;
class SheetModel;

class SheetWidget : public QTableView, public EditableControl {
  Q_OBJECT
 public:
  // ui receives the messages of refused entries.
  SheetWidget(Sheet& sheet, Ui& ui, QWidget* parent = nullptr);
  ~SheetWidget() override;

  Sheet& sheet() const;
  SheetModel& sheetModel() const { return *model_; }

  // Shows the sheet again: size, widths, heights, hidden rows and columns,
  // frozen panes, font and every cell. The recorded block and the active
  // cell stay where they were when the sheet still holds them.
  void refresh();

  // The block the Edit commands work on (the last selected block or clicked
  // cell), 1-based.
  Block selectedBlock() const { return selection_; }
  void setSelectedBlock(const Block& block);
  // The active cell (1-based); setting it scrolls it into view.
  CellPos activeCell() const;
  void setActiveCell(int col, int row);

  // Ends an edit in progress as Enter does: the editor's text is entered.
  void commitEdit();

  // Pixel sizes the sheet's units give with the current font.
  int columnPixels(double characters) const;
  int rowPixels(double points) const;
  // Pixels a cell's text needs in the grid's font, margins included (0 for
  // an empty cell or a box); a column is never narrower than its widest
  // shown text.
  int textPixels(int col, int row) const;
  // Width that shows every visible column without scrolling sideways, frame
  // and an upright scroll bar included.
  int fullWidth() const;

  // EditableControl: the Edit menu, the toolbar and Ctrl+C/X/V, Delete.
  EditControlKind editKind() const override { return EditControlKind::Grid; }
  void copyToClipboard() override;
  void cutBlock() override;
  void pasteBlock() override;
  void clearBlock() override;

 signals:
  void blockSelected(int col, int row, int col2, int row2);
  void cellClicked(int col, int row);
  // The user changed a cell: typed and committed, toggled, chose from a
  // list; after a paste, cut or clear once for every changed cell, row by
  // row, left to right, but not for a typed or pasted text the cell cannot
  // read (Sheet::holdsUnreadTyping, holdsUnreadPaste), which stands as
  // entered until it is retyped.
  void cellChanged(int col, int row);
  // Right mouse button on the grid; col and row 0 outside the cells. The
  // selection is left as it was.
  void rightClicked(int col, int row, const QPoint& globalPos);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // A character typed where no edit starts (a cell that takes no entry, a
  // box) does nothing: the view would make the next row whose text begins
  // with it current, and the next character would start an edit there.
  void keyboardSearch(const QString& search) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A text that its cell shows only in part is shown whole as the cell's
  // tooltip.
  bool viewportEvent(QEvent* event) override;
  void updateGeometries() override;
  void paintEvent(QPaintEvent* event) override;
  // An editor closed while its window would give the focus back to it (a
  // message box standing over the window, a refused character) leaves that
  // to the grid, as to the cell it edited.
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  QTableView* makePane();
  void applyLayout();
  int contentPixels(int col) const;
  void placePanes();
  void selectionMoved();
  void selectRecordedBlock();
  bool blockInSheet(const Block& block) const;
  int frozenHeight() const;
  int frozenWidth() const;

  SheetModel* model_ = nullptr;
  SheetDelegate* delegate_ = nullptr;
  QTableView* top_ = nullptr;     // frozen rows
  QTableView* left_ = nullptr;    // frozen columns
  QTableView* corner_ = nullptr;  // both
  Block selection_;
};

}  // namespace girvane::gui
