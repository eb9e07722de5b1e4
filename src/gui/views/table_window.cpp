/*
 * Frame shared by the result-table windows: the constructor makes the two buttons and the grid
 * over sheet_, wires their clicks and the grid's copy-only pop-up, and hooks activation and
 * deactivation. tableBuilt_ records whether sheet_ matches the data. Deactivation clears it, so
 * the next activation or show runs load again, which rebuilds the table through the subclass's
 * buildTable and then shows and fits it. Subclasses supply the table, its settings dialog and its
 * print settings, and may override how the grid follows the window; fitGrid runs on every refill
 * and every resize.
 */
#include "views/table_window.h"

#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

#include "platform/printer_paper.h"
#include "platform/sheet_widget.h"
#include "platform/text_fit.h"
#include "platform/twips.h"
#include "shell/edit_popup.h"
#include "shell/main_window.h"
#include "views/child_activation.h"
#include "views/table_settings_dialog.h"

namespace girvane::gui {

namespace {

// Grid height: the window's height less the grid's top less this.
constexpr long kGridBottomTwips = 550;
// Room kept right of a grid that grows to its columns.
constexpr long kGridRightTwips = 300;

// The dialog edits the printer in place; only an accepted dialog lets the print go ahead.
bool AskPrinter(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

TableWindow::TableWindow(MainWindow& main, ItemRef item, const char* caption)
    : main_(main), item_(item) {
  setWindowTitle(QString::fromUtf8(caption));
  setAttribute(Qt::WA_DeleteOnClose);
  settingsButton_ = new QPushButton(QStringLiteral("設定"), this);
  settingsButton_->setObjectName("Command1");
  printButton_ = new QPushButton(QStringLiteral("印刷"), this);
  printButton_->setObjectName("Command2");
  placeTwips(settingsButton_, 150, 75, 915, 315);
  // The grid displays sheet_, which builders fill, and shows it again only when refresh is called
  // in showSheet.
  grid_ = new SheetWidget(sheet_, main.context().ui, this);
  grid_->setObjectName("Spread");
  connect(settingsButton_, &QPushButton::clicked, this, &TableWindow::openSettings);
  connect(printButton_, &QPushButton::clicked, this, &TableWindow::print);
  // Row and column of the click are ignored: the pop-up acts on the grid's current selection and
  // offers only the copy entries.
  connect(grid_, &SheetWidget::rightClicked, this,
          [this](int, int, const QPoint& at) { PopUpEditMenu(*grid_, at, CopyOnlyEditEntries); });
  // Returning to this window after another child rebuilds the table, because deactivation marks it
  // stale and activation loads it again.
  new ChildActivation(
      *this, main, [this] { activated(); }, [this] { deactivated(); });
}

TableWindow::~TableWindow() = default;

ShellContext& TableWindow::context() const {
  return main_.context();
}

DataSet& TableWindow::ds() const {
  return main_.context().ds;
}

QMdiSubWindow* TableWindow::subWindow() const {
  // Null when the window is not hosted in an MDI sub-window (or has no parent); the frame-size
  // methods fall back to this widget then.
  return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void TableWindow::activated() {
  if (!tableBuilt_) load();
}

void TableWindow::deactivated() {
  tableBuilt_ = false;
}

void TableWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!tableBuilt_) load();
}

void TableWindow::load() {
  // Stops load from re-entering itself while placement or control fitting is still running.
  if (loading_) return;
  loading_ = true;
  if (QMdiSubWindow* own = subWindow()) main_.placeChild(own);
  // Buttons and options as wide as their texts, in their places where
  // these fit.
  FitControls(*this);
  setOptions();
  // load is public and may run on a built table; then only placement and options are refreshed.
  if (!tableBuilt_) {
    buildTable();
    showSheet();
    tableBuilt_ = true;
  }
  loading_ = false;
}

void TableWindow::reload() {
  // Clearing the flag forces load to rebuild, placement included.
  tableBuilt_ = false;
  load();
}

// Unlike reload, this neither moves the window nor touches tableBuilt_.
void TableWindow::rebuild() {
  buildTable();
  showSheet();
}

void TableWindow::showSheet() {
  grid_->refresh();
  // The columns may have grown to their texts.
  fitGrid();
}

void TableWindow::openSettings() {
  // The A2 paper is offered only when the dialog has a paper choice and the printer supports that
  // size.
  TableSettingsDialogWidget dialog(settingsDialog(), ds(), context().ui,
                                   settingsDialog().paperChoice && PrinterOffersA2(), this);
  dialog.exec();
  // Runs however the dialog was closed, since the dialog stores what passes on every close.
  refillAfterSettings();
}

void TableWindow::print() {
  // Presets and print-dialog choices go to this copy, so the main window's printer keeps its own
  // settings.
  std::unique_ptr<QPrinter> printer = CopyPrinter(main_.printer());
  presetPrinter(*printer);
  // A test chooser replaces the modal dialog; either way, false ends the print before anything is
  // sent.
  const bool go = chooser_ ? chooser_(*printer) : AskPrinter(*printer, this);
  if (!go) return;
  const SheetPrintResult result =
      PrintSheetWithCancel(sheetToPrint(), *printer, printSettings(), this);
  if (!result.started) context().ui.status("印刷を実行できませんでした。");
}

void TableWindow::placeTwips(QWidget* control, long left, long top, long width, long height) {
  control->setGeometry(TwipsToPixelsX(left, this), TwipsToPixelsY(top, this),
                       TwipsToPixelsX(width, this), TwipsToPixelsY(height, this));
}

void TableWindow::placeGrid(long leftTwips, long topTwips, long widthTwips) {
  grid_->move(TwipsToPixelsX(leftTwips, this), TwipsToPixelsY(topTwips, this));
  // Kept as the smallest width fitGridWidth ever gives the grid.
  designGridWidth_ = TwipsToPixelsX(widthTwips, this);
  grid_->resize(designGridWidth_, grid_->height());
}

void TableWindow::fitGridWidth(int reservedRight) {
  // Wider than designed only as far as the columns need, and no further than
  // the window: a table scrolls sideways only when the window is too narrow.
  const int available =
      width() - grid_->x() - reservedRight - TwipsToPixelsX(kGridRightTwips, this);
  // Example at 96 dpi: window 800, grid x 10, reservedRight 0, margin 300 twips = 20 px, so
  // available = 770; columns of 900 give 770, columns of 500 give 500, raised to a designed width
  // of 600.
  const int wanted = std::min(grid_->fullWidth(), available);
  grid_->resize(std::max(designGridWidth_, wanted), grid_->height());
}

int TableWindow::frameHeight() const {
  const QMdiSubWindow* own = subWindow();
  // The sub-window's height includes its title bar and border, which the bottom margin in fitGrid
  // allows for.
  return own != nullptr ? own->height() : height();
}

int TableWindow::frameWidth() const {
  const QMdiSubWindow* own = subWindow();
  return own != nullptr ? own->width() : width();
}

void TableWindow::fitGrid() {
  // Example at 96 dpi: frame 600, grid at y 40, 550 twips ≈ 37 px, so h = 523; a frame too small
  // for a positive height leaves the grid's height as it was.
  const int h = frameHeight() - grid_->y() - TwipsToPixelsY(kGridBottomTwips, this);
  if (h > 0) grid_->resize(grid_->width(), h);
  fitGridWidth();
}

void TableWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The grid follows every resize, with its width capped again by the new window width.
  fitGrid();
}

}  // namespace girvane::gui
