/*
 * Shows one of two section-check tables in a TableWindow; the Table value given at construction
 * picks the item index, the object names, the grid width, the builder, the verdict column, the
 * first row, the settings dialog, the print title and how the table is printed. Two option groups
 * choose the reinforcement state and the location kind, and each click rebuilds the table; the
 * state is shared with AppState through SectViewState. After every build the NG button is enabled
 * and coloured according to whether the sheet holds an NG, and it moves the active cell to the
 * next one.
 */
#include "views/sect_table_window.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

#include "files/result_availability.h"
#include "platform/sheet_widget.h"
#include "shell/main_window.h"
#include "tables/ng_search.h"

namespace girvane::gui {

namespace {

constexpr long kGridTopTwips = 900;

}  // namespace

// The resist table is item 0 of the SectOutput group, the stress table item 1.
SectTableWindow::SectTableWindow(MainWindow& main, Table table)
    : TableWindow(main, ItemRef{StatusGroup::SectOutput, table == Table::Resist ? 0 : 1},
                  table == Table::Resist ? "断面照査－抵抗モーメント一覧" : "断面照査－応力度"),
      table_(table) {
  const bool resist = table == Table::Resist;
  setObjectName(resist ? "frmOutTabSectResist" : "frmOutTabSectStress");
  grid()->setObjectName(resist ? "SpreadTabSectResist" : "SpreadTabSectStress");
  // In twips: the print button, the NG button and the state options share the top row at y 75, the
  // location kinds take a second row at 480, and the grid starts below them at 900.
  placeTwips(printButton(), 1275, 75, 915, 315);
  ngButton_ = new QPushButton(QStringLiteral("NGへ"), this);
  ngButton_->setObjectName("Command3");
  placeTwips(ngButton_, 2400, 75, 915, 315);
  connect(ngButton_, &QPushButton::clicked, this, &SectTableWindow::jumpToNextNg);

  auto* stateGroup = new QButtonGroup(this);
  const char* stateCaptions[] = {"補強なし", "補強後"};
  // Each button's id equals its index, so stateClicked receives 0 for before reinforcement and 1
  // for after.
  for (int i = 0; i < 2; ++i) {
    states_[i] = new QRadioButton(QString::fromUtf8(stateCaptions[i]), this);
    states_[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    placeTwips(states_[i], 3600 + 1200 * i, 75, 1150, 315);
    stateGroup->addButton(states_[i], i);
  }
  // These are only starting choices; setOptions may move the state to 1 before the first build.
  states_[0]->setChecked(true);
  connect(stateGroup, &QButtonGroup::idClicked, this, &SectTableWindow::stateClicked);

  auto* kindGroup = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    // The ids 0 to 3 are cast to LocationKind here and again in kind(), so the two stay in step.
    kinds_[i] = new QRadioButton(LocationWord(static_cast<LocationKind>(i)), this);
    kinds_[i]->setObjectName(QStringLiteral("Option2_%1").arg(i));
    placeTwips(kinds_[i], 150 + 1200 * i, 480, 1150, 315);
    kindGroup->addButton(kinds_[i], i);
  }
  kinds_[0]->setChecked(true);
  connect(kindGroup, &QButtonGroup::idClicked, this, [this](int) { rebuild(); });
  // The grid is 6690 twips wide for the resist table and 9315 for the stress table.
  placeGrid(0, kGridTopTwips, resist ? 6690 : 9315);
}

Byte SectTableWindow::state() const {
  return states_[1]->isChecked() ? 1 : 0;
}

LocationKind SectTableWindow::kind() const {
  for (int i = 0; i < 4; ++i)
    if (kinds_[i]->isChecked()) return static_cast<LocationKind>(i);
  // The fallback is reached only if no kind option is checked.
  return LocationKind::Sections;
}

int SectTableWindow::verdictCol() const {
  return table_ == Table::Resist ? kResistVerdictCol : kStressVerdictCol;
}

int SectTableWindow::firstRow() const {
  return table_ == Table::Resist ? kResistFirstRow : kStressFirstRow;
}

void SectTableWindow::setOptions() {
  // Once the table has been built, the state option stays as the user left it.
  if (tableBuilt()) return;
  const bool reinforced = RunAvailable(ds(), ResultRun::SectAfter);
  states_[1]->setEnabled(reinforced);
  // The after-reinforcement state is chosen only if its run is available; for example,
  // SectViewState 1 without a SectAfter run gives 0.
  const int wanted = reinforced && context().app.SectViewState == 1 ? 1 : 0;
  // Picking another state is a click on it: the shared state follows.
  if (!states_[wanted]->isChecked()) {
    states_[wanted]->setChecked(true);
    context().app.SectViewState = static_cast<Byte>(wanted);
  }
}

void SectTableWindow::stateClicked(int index) {
  // SectViewState is written before the rebuild, so the shared value matches the state of the rows
  // about to be shown.
  context().app.SectViewState = static_cast<Byte>(index);
  rebuild();
}

void SectTableWindow::buildTable() {
  if (table_ == Table::Resist)
    BuildSectResistTable(sheet(), ds(), state(), kind());
  else
    BuildSectStressTable(sheet(), ds(), state(), kind());
  // After every rebuild, so that the button never contradicts the rows shown.
  setNgButton();
}

void SectTableWindow::setNgButton() {
  // Each table is searched from its own verdict column and first row; the button is red and
  // enabled with an NG, grey and disabled without one.
  const bool ng = SheetHoldsNg(sheet(), verdictCol(), firstRow());
  ngButton_->setEnabled(ng);
  ngButton_->setStyleSheet(ng ? QStringLiteral("background-color: rgb(255, 0, 0);")
                              : QStringLiteral("background-color: rgb(192, 192, 192);"));
}

void SectTableWindow::jumpToNextNg() {
  const CellPos active = grid()->activeCell();
  // The search starts from the active cell's row; when JumpToNextNg returns nothing, the active
  // cell stays where it is.
  if (auto cell = JumpToNextNg(sheet(), verdictCol(), firstRow(), active.row, context().ui))
    grid()->setActiveCell(cell->col, cell->row);
}

const TableSettingsDialog& SectTableWindow::settingsDialog() const {
  return table_ == Table::Resist ? SectResistSettingsDialog() : SectStressSettingsDialog();
}

SheetPrintSettings SectTableWindow::printSettings() const {
  const SectPrintTitle title = table_ == Table::Resist ? SectResistPrintTitle(kind(), state())
                                                       : SectStressPrintTitle(kind(), state());
  SheetPrintSettings settings;
  settings.marginRight = 567;
  settings.header = QString::fromStdString(title.header);
  settings.jobName = QString::fromStdString(title.jobName);
  settings.smart = true;
  return settings;
}

// The resist table prints the live sheet; the stress copy is a member so that the returned
// reference outlives this call, and each print overwrites it.
const Sheet& SectTableWindow::sheetToPrint() {
  if (table_ == Table::Resist) return sheet();
  // The stress table prints without the boxes of its title cells.
  printCopy_ = sheet();
  ClearSpreadHeadBorder(printCopy_);
  return printCopy_;
}

}  // namespace girvane::gui
