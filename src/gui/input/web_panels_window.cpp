/*
 * Builds the detailed web-panel conditions window and moves its data between the data set and six
 * grids. The grids show one web side at a time: read() loads the side in flagWebLR_ into the
 * sheets, and store() writes the sheets back after refusing a yield typed beside a grade. Tabs 0–2
 * and 3–5 form two groups that share row labels, which are carried between tabs as they are edited
 * or left. Switching webs stores the shown side first and puts the radio button back if anything
 * is refused. The buttons run the automatic table build and the two web checks.
 */
#include "input/web_panels_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/calc_commands.h"
#include "app/input/web_panels_commands.h"
#include "input/web_pictures.h"
#include "model/webs_apart.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"
#include "ui/ui.h"
#include "web/web_panel_table.h"

namespace girvane::gui {

namespace {

// Turns UTF-8 literals into QString, so the Japanese captions below reach Qt intact.
QString Q(const char* text) {
  return QString::fromUtf8(text);
}

}  // namespace

WebPanelsWindow::WebPanelsWindow(ShellContext& ctx, QWidget* parent)
    : InputWindow(ctx, "frmInWebCond2", parent) {
  auto* top = new QHBoxLayout;
  QLabel* countCaption = nullptr;
  count_ = addCountBox(&countCaption);
  countCaption->setObjectName("Label1");
  count_->setMaximumWidth(70);
  top->addWidget(countCaption);
  top->addWidget(count_);

  auto* webFrame = new QGroupBox(this);
  webFrame->setObjectName("Frame1");
  auto* webRow = new QHBoxLayout(webFrame);
  webRow->setContentsMargins(6, 2, 6, 2);
  web_ = new QButtonGroup(this);
  web_->setObjectName("Option1");
  const char* webs[] = {"腹板（左）", "腹板（右）"};
  for (int i = 0; i < 2; ++i) {
    auto* b = new QRadioButton(Q(webs[i]), webFrame);
    b->setObjectName(QStringLiteral("Option1_%1").arg(i));
    // Button ids 0 and 1 are the values flagWebLR_ takes, so idClicked hands webClicked the side
    // directly and button(flagWebLR_) can reselect the shown one.
    web_->addButton(b, i);
    webRow->addWidget(b);
  }
  top->addWidget(webFrame);

  build_ = new QPushButton(Q("自動でデータ作成"), this);
  build_->setObjectName("Command1");
  top->addWidget(build_);
  sameCount_ = new QCheckBox(Q("自動補強ｸﾞﾙｰﾌﾟの同番号の補剛材数は同じにする"), this);
  sameCount_->setObjectName("Check1");
  top->addWidget(sameCount_);
  const char* calcs[] = {"計算", "補強後計算"};
  for (int i = 0; i < 2; ++i) {
    calc_[i] = new QPushButton(Q(calcs[i]), this);
    calc_[i]->setObjectName(QStringLiteral("Command2_%1").arg(i));
    top->addWidget(calc_[i]);
  }
  top->addStretch();

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTabInWebCond2");
  const char* gridNames[] = {"SpreadInWebCond2A", "SpreadInWebCond2B", "SpreadInWebCond2C",
                             "SpreadInWebCond3A", "SpreadInWebCond3B", "SpreadInWebCond3C"};
  for (int tab = 0; tab < WebPanelTabs; ++tab) {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(4, 4, 4, 4);
    // Each grid gets an overflow rule for its own tab; tab is captured by value, so every lambda
    // keeps its own index after the loop moves on.
    SheetWidget* g = addGrid(
        {}, [tab](const Sheet& s) { return WebPanelOverflowCell(tab, s); }, WebPanelBlankNumbers);
    g->setObjectName(Q(gridNames[tab]));
    grids_[static_cast<std::size_t>(tab)] = g;
    row->addWidget(g, 1);
    // Only the second tab of each group carries stress notes; tab 4 gets the longer lower-side
    // notes.
    if (tab == 1 || tab == 4) {
      auto* notes = new StressNotePicture(tab == 4, page);
      notes->setObjectName("Picture1");
      row->addWidget(notes, 0, Qt::AlignTop);
    }
    tabs_->addTab(page, Q(WebPanelTabCaptions()[static_cast<std::size_t>(tab)]));
  }
  // Runs only after the loop, because sheets() dereferences every entry of grids_.
  DesignWebPanelSheets(sheets());

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(tabs_, 1);

  connect(count_, &CountBox::countChanged, this, [this](int count) { takeCount(count); });
  connect(web_, &QButtonGroup::idClicked, this, [this](int web) { webClicked(web); });
  connect(sameCount_, &QCheckBox::clicked, this,
          [this](bool on) { context().ds.WebSameCountInGroup = on ? 1 : 0; });
  connect(build_, &QPushButton::clicked, this, [this] {
    BuildWebPanelTable(context().ds, context().ui, MakeWebPanelData);
    // The rules are shown again and the table reread, so the button, the box and all six grids
    // reflect the freshly built table.
    showTableRules();
    read();
  });
  connect(calc_[0], &QPushButton::clicked, this,
          [this] { CalcWebCheckOfTable(context(), ProgramWebCheckRoutines()); });
  connect(calc_[1], &QPushButton::clicked, this,
          [this] { RunCalcCommand(context(), CalcCommand::WebReinforce); });
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) { tabChanged(tab); });
  for (int tab = 0; tab < WebPanelTabs; ++tab)
    connect(grid(tab), &SheetWidget::cellChanged, this,
            [this, tab](int col, int row) { gridChanged(tab, col, row); });
}

// Sheet pointers in grid order, so index i is the sheet of tab i; valid only once the constructor
// has filled grids_.
WebPanelSheets WebPanelsWindow::sheets() const {
  WebPanelSheets s{};
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = &grids_[i]->sheet();
  return s;
}

void WebPanelsWindow::refreshGrids() {
  for (SheetWidget* g : grids_) g->refresh();
}

void WebPanelsWindow::prepare() {
  DataSet& ds = context().ds;
  // Every preparation starts on web 0, matching button 0 checked just below.
  flagWebLR_ = 0;
  // The right web can be chosen where the table holds one.
  const bool choice = WebsApart(ds);
  web_->button(0)->setChecked(true);
  // When WebsApart is false, both buttons are disabled and the window stays on web 0.
  for (QAbstractButton* b : web_->buttons()) b->setEnabled(choice);
  showTableRules();
  // A table built now sets the rule of its groups in force and is ready.
  if (OfferWebPanelTable(ds, context().ui, MakeWebPanelData)) showTableRules();
}

void WebPanelsWindow::showTableRules() {
  const DataSet& ds = context().ds;
  build_->setEnabled(ds.WebDataReady[0] == 1);
  sameCount_->setChecked(ds.WebSameCountInGroup == 1);
}

void WebPanelsWindow::read() {
  DataSet& ds = context().ds;
  ReadInWebCond2(ds, flagWebLR_, sheets());
  count_->setCount(ds.WebPanelCount);
  refreshGrids();
  // The reinforcement check is offered only once CalcDone[4] is non-zero.
  calc_[1]->setEnabled(ds.CalcDone[4] != 0);
}

void WebPanelsWindow::takeCount(int count) {
  // A count equal to the stored one, such as the one read() sets, changes nothing and causes no
  // re-layout.
  if (count == context().ds.WebPanelCount) return;
  SetWebPanelCount(context().ds, count, sheets());
  CountChanged(context());
  refreshGrids();
}

void WebPanelsWindow::keepLabels() {
  // Pending cell edits are committed first, so the labels carried are the ones just typed.
  for (SheetWidget* g : grids_) g->commitEdit();
  // The grids of the first tab of each side carry the labels into the table
  // when it is stored: both must show the labels as typed, also on the side
  // whose labels were edited on another of its tabs.
  CarryLabels(shownTab_, sheets());
}

bool WebPanelsWindow::storeGrids() {
  keepLabels();
  // The count box's raw text is passed; WriteInWebCond2 may reject it, and store() then reports
  // it.
  return WriteInWebCond2(context().ds, flagWebLR_, count_->text().toStdString(), sheets());
}

bool WebPanelsWindow::refusesYield() {
  const std::optional<int> row = RefuseYieldBesideGrade(
      context().ds, flagWebLR_, count_->text().toStdString(), sheets(), context().ui);
  if (!row) return false;
  // The refused row is shown at the yield column of grid 4, the grid the yield is entered in.
  makeCellCurrent(grid(4), WebColYield, *row);
  return true;
}

bool WebPanelsWindow::store(RefusedEntry& at) {
  // Checks run in order: the yield first, then the grids and count. Only a failed store names the
  // count box as the refused entry.
  if (refusesYield()) return false;
  if (storeGrids()) return true;
  context().ui.message("照査パネル数の値が間違っています。", "入力エラー", Icon::Error);
  at = RefusedBox(count_->objectName().toStdString());
  return false;
}

void WebPanelsWindow::webClicked(int web) {
  // Clicking the side already shown does nothing.
  if (web == flagWebLR_) return;
  // The web shown is stored before the other is shown.
  for (SheetWidget* g : grids_) g->commitEdit();
  // Short-circuits on the first refusal. The radio then returns to the shown side and flagWebLR_
  // is kept, so the grids still hold that side's data.
  if (refusesUnreadCell() || refusesYield() || !storeGrids()) {
    web_->button(flagWebLR_)->setChecked(true);
    return;
  }
  // The flag changes only after the shown side has been stored; read() then fills the grids from
  // the other side.
  flagWebLR_ = static_cast<Byte>(web);
  read();
}

void WebPanelsWindow::tabChanged(int tab) {
  for (SheetWidget* g : grids_) g->commitEdit();
  // The labels go from tab to tab in the grids: the data set takes them
  // when the window stores, not when a tab (perhaps one a refused close
  // brings forward) is shown.
  CarryLabels(shownTab_, sheets());
  grid(tab)->refresh();
  shownTab_ = tab;
}

void WebPanelsWindow::gridChanged(int tab, int col, int row) {
  if (col == WebColLabel) {
    // Every tab of the side shows the label as typed, as the close stores it.
    CarryLabel(tab, row, sheets());
    // Tab 4, for example, gives first = 3, so grids 3 and 5 are refreshed.
    const int first = tab < 3 ? 0 : 3;
    for (int other = first; other < first + 3; ++other)
      if (other != tab) grid(other)->refresh();
    return;
  }
  // A web thickness typed on tab 3 feeds values shown on tab 4, so only grid 4 is redrawn.
  if (tab == 3 && col == WebColWebThick) {
    WebThickChanged(context().ds, flagWebLR_, sheets(), row);
    grid(4)->refresh();
  } else if (tab == 0 || tab == 3) {
    // A count copied to its group may change both grid 0 and grid 3; they are refreshed only when
    // CopyCountToGroup reports a change.
    if (CopyCountToGroup(context().ds, sheets(), tab, col, row)) {
      grid(0)->refresh();
      grid(3)->refresh();
    }
  } else if (tab == 4 && col == WebColGrade) {
    WebGradeChosen(context().ds, flagWebLR_, sheets(), row);
    grid(4)->refresh();
  }
}

}  // namespace girvane::gui
