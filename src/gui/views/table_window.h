#pragma once
// The frame every result-table window shares: the "設定" and "印刷" buttons
// above a display-only grid, the table built when the window loads and
// built again whenever the window becomes active after another child window
// or the navigation tree was, the grid following the window's size, Copy of
// the selected block from the Edit menu or the grid's pop-up, printing and
// the settings dialog.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/item_windows.h"
#include "draw/sheet.h"
#include "platform/sheet_printer.h"
#include "tables/table_settings.h"

class QMdiSubWindow;
class QPrinter;
class QPushButton;

namespace girvane {
struct ShellContext;
}

namespace girvane::gui {

class MainWindow;
class SheetWidget;

class TableWindow : public QWidget {
  Q_OBJECT
 public:
  TableWindow(MainWindow& main, ItemRef item, const char* caption);
  ~TableWindow() override;

  // Places the window beside the tree, sets the options from the data set and
  // builds the table unless it is built.
  void load();
  bool tableBuilt() const { return tableBuilt_; }

  Sheet& sheet() { return sheet_; }
  SheetWidget* grid() const { return grid_; }
  QPushButton* settingsButton() const { return settingsButton_; }
  QPushButton* printButton() const { return printButton_; }

  // "設定": the settings dialog, modal; the table is refilled when it closed.
  virtual void openSettings();
  // "印刷": the print dialog on a copy of the main window's printer, then the
  // grid's print with the table's header and job name.
  void print();

  // Tests stand in for the print dialog: called with the preset printer,
  // false cancels the print.
  using PrinterChooser = std::function<bool(QPrinter&)>;
  void setPrinterChooser(PrinterChooser chooser) { chooser_ = std::move(chooser); }

 protected:
  ShellContext& context() const;
  DataSet& ds() const;
  MainWindow& mainWindow() const { return main_; }

  // What a window adds to the frame.
  virtual void setOptions() {}
  virtual void buildTable() = 0;
  virtual const TableSettingsDialog& settingsDialog() const = 0;
  // After the settings dialog: the table filled again with the new settings.
  virtual void refillAfterSettings() { rebuild(); }
  virtual SheetPrintSettings printSettings() const = 0;
  // What the print shows; the sheet on screen unless a table prints it otherwise.
  virtual const Sheet& sheetToPrint() { return sheet_; }
  // Paper and orientation chosen by the table; most leave the printer's.
  virtual void presetPrinter(QPrinter&) const {}
  // The grid's size from the window's; the default keeps the grid's width
  // and fits its height.
  virtual void fitGrid();

  // Builds the table now and shows it.
  void rebuild();
  // The table counts as stale and the load runs again (placement too).
  void reload();
  // Shows the sheet after a builder changed it.
  void showSheet();
  // The grid's width: as placed, or wider where its columns need it, up to
  // the window's right edge less reservedRight pixels (and a margin).
  void fitGridWidth(int reservedRight = 0);
  // A control at its place in twips.
  void placeTwips(QWidget* control, long left, long top, long width, long height);
  // The area below the buttons where the grid goes (twips from the top).
  void placeGrid(long leftTwips, long topTwips, long widthTwips);
  // Height of the window frame around this content, in pixels.
  int frameHeight() const;
  int frameWidth() const;

  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void activated();
  void deactivated();
  QMdiSubWindow* subWindow() const;

  MainWindow& main_;
  ItemRef item_;
  Sheet sheet_;
  SheetWidget* grid_ = nullptr;
  QPushButton* settingsButton_ = nullptr;
  QPushButton* printButton_ = nullptr;
  int designGridWidth_ = 0;
  bool tableBuilt_ = false;
  bool loading_ = false;
  PrinterChooser chooser_;
};

}  // namespace girvane::gui
