/*
 * Three result-table windows built on TableWindow. Each names its widgets, places its print button
 * and grid in twips, and supplies the hooks the base calls: buildTable fills the sheet from the
 * data set, settingsDialog names the settings dialog, and printSettings gives the header and job
 * name. The overturning window adds a radio pair whose choice is kept in variant_, and a sketch
 * whose visibility follows output status 9; its fitGrid divides the frame height between grid and
 * sketch. The max-force window chooses a location kind with four radio buttons and refills the
 * sheet directly when one is clicked.
 */
#include "views/launch_table_windows.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

#include "files/result_availability.h"
#include "platform/sheet_widget.h"
#include "platform/twips.h"
#include "shell/main_window.h"
#include "tables/disp_table.h"
#include "tables/max_force_table.h"
#include "tables/turn_table.h"
#include "views/turn_sketch.h"

namespace girvane::gui {

namespace {

// Size of the overturning sketch in twips.
constexpr long kPictureWidthTwips = 4515;
constexpr long kPictureHeightTwips = 2190;
// Room kept below the grid, or below the sketch when it is shown.
constexpr long kTurnGridBottomTwips = 630;

}  // namespace

// ---- Tip heights -------------------------------------------------------------

DispTableWindow::DispTableWindow(MainWindow& main)
    : TableWindow(main, ItemRef{StatusGroup::Output, 6}, "先端高さ表") {
  setObjectName("frmOutTabDisp");
  grid()->setObjectName("SpreadTabDisp");
  placeTwips(printButton(), 1275, 75, 915, 315);
  // The grid starts at 450 twips, below the button row, which ends at 75 + 315 = 390.
  placeGrid(0, 450, 9600);
}

void DispTableWindow::buildTable() {
  BuildDispTable(sheet(), ds());
}

const TableSettingsDialog& DispTableWindow::settingsDialog() const {
  return DispSettingsDialog();
}

SheetPrintSettings DispTableWindow::printSettings() const {
  SheetPrintSettings settings;
  settings.header = QStringLiteral("/l先端高さ/n");
  settings.jobName = QStringLiteral("先端高さ");
  settings.smart = true;
  return settings;
}

// ---- Overturning ---------------------------------------------------------

TurnTableWindow::TurnTableWindow(MainWindow& main)
    : TableWindow(main, ItemRef{StatusGroup::Output, 8}, "転倒安全率表") {
  setObjectName("frmOutTabTurn");
  grid()->setObjectName("SpreadTabTurn");
  placeTwips(printButton(), 1350, 75, 840, 315);
  // The group is owned by the window, so it lives as long as the buttons do.
  auto* group = new QButtonGroup(this);
  variants_[0] = new QRadioButton(QStringLiteral("先端支点と手延の変形を考慮しない"), this);
  variants_[1] = new QRadioButton(QStringLiteral("考慮する"), this);
  placeTwips(variants_[0], 2700, 115, 3090, 315);
  placeTwips(variants_[1], 6000, 115, 1065, 315);
  for (int i = 0; i < 2; ++i) {
    variants_[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    group->addButton(variants_[i], i);
  }
  // The first option starts checked, which matches variant_ starting at 0.
  variants_[0]->setChecked(true);
  connect(group, &QButtonGroup::idClicked, this, &TurnTableWindow::variantClicked);
  placeGrid(0, 450, 7800);
  // fitGrid returns early while picture_ is null, so any fit before this line leaves the sketch
  // alone.
  picture_ = new TurnSketch(this);
  placeTwips(picture_, 75, 5250, kPictureWidthTwips, kPictureHeightTwips);
}

void TurnTableWindow::setOptions() {
  // The second option is enabled only when output status 9 is 1. variant_ still follows whichever
  // button is checked, even one that has just been disabled.
  variants_[1]->setEnabled(ShownOutputStatus(ds(), 9) == 1);
  variant_ = variants_[1]->isChecked() ? 1 : 0;
  fitGrid();
}

void TurnTableWindow::variantClicked(int index) {
  // index is the group id, 0 or 1. reload then builds again with the new variant.
  variant_ = static_cast<Byte>(index);
  reload();
}

void TurnTableWindow::buildTable() {
  // Empty formats are replaced before the table is built from them.
  ReplaceEmptyTurnFormats(ds());
  BuildTurnTable(sheet(), ds(), variant_);
}

const TableSettingsDialog& TurnTableWindow::settingsDialog() const {
  return TurnSettingsDialog();
}

SheetPrintSettings TurnTableWindow::printSettings() const {
  SheetPrintSettings settings;
  settings.header = QStringLiteral("/l転倒安定計算/n");
  settings.jobName = QStringLiteral("転倒安定計算");
  settings.smart = true;
  return settings;
}

void TurnTableWindow::fitGrid() {
  if (picture_ == nullptr) return;
  const int bottom = TwipsToPixelsY(kTurnGridBottomTwips, this);
  // The sketch belongs to the table with the tip deformation, the last part
  // of the force command.
  if (ShownOutputStatus(ds(), 9) != 1) {
    picture_->hide();
    // Without the sketch the grid runs from its top down to the bottom margin. For example, a
    // frame height of 600, a grid top of 30 and a bottom of 42 give 528.
    const int h = frameHeight() - grid()->y() - bottom;
    // A height of zero or less leaves the grid's size unchanged.
    if (h > 0) grid()->resize(grid()->width(), h);
    fitGridWidth();
    return;
  }
  // The sketch goes below the grid; the grid's top is not subtracted here.
  picture_->show();
  const int margin = TwipsToPixelsY(context().app.FormFrameMargin, this);
  // For example, a frame height of 600, a sketch height of 146, a bottom of 42 and a margin of 8
  // give 404.
  const int h = frameHeight() - picture_->height() - bottom - margin;
  if (h > 0) grid()->resize(grid()->width(), h);
  // The sketch sits a quarter of the margin below the grid's bottom edge.
  const int pictureTop = grid()->y() + grid()->height() + margin / 4;
  if (pictureTop > 0) picture_->move(picture_->x(), pictureTop);
  fitGridWidth();
}

// ---- Maximum and minimum section forces -----------------------------------

MaxForceTableWindow::MaxForceTableWindow(MainWindow& main)
    : TableWindow(main, ItemRef{StatusGroup::Output, 7}, "最大断面力表") {
  setObjectName("frmOutTabMaxForce");
  grid()->setObjectName("SpreadTabMaxForce");
  placeTwips(printButton(), 1275, 75, 915, 315);
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    // Button i stands for LocationKind value i, and kind() relies on this.
    kinds_[i] = new QRadioButton(LocationWord(static_cast<LocationKind>(i)), this);
    kinds_[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    // The four buttons start at 2500, 3700, 4900 and 6100 twips, each 1150 wide, with 50 twips
    // between them.
    placeTwips(kinds_[i], 2500 + 1200 * i, 75, 1150, 315);
    group->addButton(kinds_[i], i);
  }
  kinds_[0]->setChecked(true);
  // A kind picked: the grid laid out and filled again, the formats as they are.
  connect(group, &QButtonGroup::idClicked, this, [this](int) {
    BuildMaxForceTable(sheet(), ds(), kind());
    showSheet();
  });
  placeGrid(0, 450, 9600);
}

LocationKind MaxForceTableWindow::kind() const {
  // Returns the first checked button's kind. If none is checked, it falls back to Sections.
  for (int i = 0; i < 4; ++i)
    if (kinds_[i]->isChecked()) return static_cast<LocationKind>(i);
  return LocationKind::Sections;
}

void MaxForceTableWindow::buildTable() {
  ReplaceEmptyMaxForceFormats(ds());
  BuildMaxForceTable(sheet(), ds(), kind());
}

const TableSettingsDialog& MaxForceTableWindow::settingsDialog() const {
  return MaxForceSettingsDialog();
}

SheetPrintSettings MaxForceTableWindow::printSettings() const {
  SheetPrintSettings settings;
  // The header and job name both follow the chosen location kind.
  settings.header = QString::fromStdString(MaxForcePrintHeader(kind()));
  settings.jobName = QString::fromStdString(MaxForcePrintJob(kind()));
  settings.smart = true;
  return settings;
}

}  // namespace girvane::gui
