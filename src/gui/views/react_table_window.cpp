/*
 * Shows the reactions table with an SI or gravity unit switch. setOptions turns the checked button
 * into unitFactor_, which buildTable and refillAfterSettings pass to the table code; a unit click
 * recomputes the factor and then rebuilds. After the settings dialog the values are refilled in
 * place when possible. The printer's paper is preset from this table's print-item record.
 */
#include "views/react_table_window.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

#include "platform/printer_paper.h"
#include "platform/sheet_widget.h"
#include "platform/twips.h"
#include "shell/main_window.h"
#include "tables/react_table.h"

namespace girvane::gui {

namespace {

// Room kept to the right of the grid, in twips.
constexpr long kGridRightTwips = 300;

}  // namespace

ReactTableWindow::ReactTableWindow(MainWindow& main)
    : TableWindow(main, ItemRef{StatusGroup::Output, 5}, "反力表") {
  setObjectName("frmOutTabReact");
  grid()->setObjectName("SpreadTabReact");
  placeTwips(printButton(), 1425, 75, 840, 315);
  si_ = new QRadioButton(QStringLiteral("SI単位系"), this);
  si_->setObjectName("Option1_0");
  gravity_ = new QRadioButton(QStringLiteral("重力単位系"), this);
  gravity_->setObjectName("Option1_1");
  placeTwips(si_, 3000, 75, 1200, 315);
  placeTwips(gravity_, 4200, 75, 1290, 315);
  auto* group = new QButtonGroup(this);
  group->addButton(si_, 0);
  group->addButton(gravity_, 1);
  si_->setChecked(true);
  connect(group, &QButtonGroup::idClicked, this, [this](int) { unitClicked(); });
  placeGrid(0, 450, 9000);
}

void ReactTableWindow::setOptions() {
  // The factor is derived from the checked button alone, never cached from an earlier click.
  unitFactor_ = gravity_->isChecked() ? kUnitFactorGravity : kUnitFactorSI;
}

void ReactTableWindow::unitClicked() {
  // The factor must be updated before rebuild, because buildTable reads it.
  setOptions();
  rebuild();
}

void ReactTableWindow::buildTable() {
  BuildReactTable(sheet(), ds(), unitFactor_);
}

const TableSettingsDialog& ReactTableWindow::settingsDialog() const {
  return ReactSettingsDialog();
}

void ReactTableWindow::refillAfterSettings() {
  // The layout stays; only the values are written again.
  if (!ReactTableCurrent(ds()) || sheet().columnCount() <= 1) {
    rebuild();
    return;
  }
  ReadTabReact(sheet(), ds(), unitFactor_);
  showSheet();
}

SheetPrintSettings ReactTableWindow::printSettings() const {
  SheetPrintSettings settings;
  settings.header = QStringLiteral("/l反力/n");
  settings.jobName = QStringLiteral("反力表");
  return settings;
}

void ReactTableWindow::presetPrinter(QPrinter& printer) const {
  const PrtItemRecord& item = ds().PrtItems[ItemTabReact];
  ApplyPaper(printer, item.PaperSize, item.Orientation);
}

void ReactTableWindow::fitGrid() {
  // The base fits the grid first, and then only the width is replaced.
  TableWindow::fitGrid();
  // For example, a frame width of 800 minus 20 px for 300 twips gives a width of 780. A width of
  // zero or less leaves the grid as it is.
  const int w = frameWidth() - TwipsToPixelsX(kGridRightTwips, this);
  if (w > 0) grid()->resize(w, grid()->height());
}

}  // namespace girvane::gui
