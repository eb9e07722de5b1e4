/*
 * Implements the section-dimension input windows on top of InputWindow. The grid windows set up
 * their sheet in layOut, load it from the data set in read and write it back in store, leaving the
 * data work to core functions such as SetSpreadInSectIG, ReadInSectIG and WriteInSectIG.
 * StateFrameWindow adds the "既設"/"補強後" radio group and the "取得" button. Its showing_ flag lets
 * showState check a button without the toggle running stateChosen. PlateGirderWindow reads, writes
 * and switches data through shown_, SimplifiedSectionWindow only tracks the state locally, and
 * EmptySectionWindow closes through WriteInSectStub alone.
 */
#include "input/section_windows.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/input/general_section_input.h"
#include "app/input/plate_girder_input.h"
#include "app/input/section_grid.h"
#include "app/input/section_placeholders_input.h"
#include "input/section_pictures.h"
#include "input/window_parts.h"
#include "platform/sheet_widget.h"

namespace girvane::gui {

namespace {

// Converts the UTF-8 literal captions below into QString.
QString Q(const char* text) {
  return QString::fromUtf8(text);
}

}  // namespace

// ------------------------------------------------------------- general

GeneralSectionWindow::GeneralSectionWindow(ShellContext& ctx, QWidget* parent)
    : InputWindow(ctx, "frmInSectOG", parent) {
  grid_ = addGrid(OGOwnMeanings);
  grid_->setObjectName("SpreadInSectOG");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_, 1);
  const char* notes[] = {
      "①Yfu，Yflは中立軸から最上縁および最下縁までの距離（応力評価点）",
      "②Ywu，Ywlは腹板座屈照査の応力度に使用する(Ywu+Ywlは腹板高となる）",
      "③σtua，σtlaは上側および下側の許容引張応力度",
      "④σcua，σclaは上側および下側の許容圧縮応力度",
      "⑤τaは許容せん断応力度",
      "⑥Webの材質および板厚は腹板座屈計算に用いる",
      "⑦高さ補正は腹板が斜の場合使用します（腹板高=(Ywu+Ywl)×補正，ﾃﾞﾌｫﾙﾄは1.0）"};
  AddNotes(this, *layout, notes);
  // One write/read pair drives both the per-change display here and read's showAllAsStored.
  showAsStoredOnChange(grid_, storeAndRead());
  resize(900, 560);
}

void GeneralSectionWindow::prepare() {
  // This window handles state 0 only, so prepare sets the shared section state to 0.
  context().app.SectState = 0;
}

void GeneralSectionWindow::layOut() {
  SetSpreadInSectOG(context().ds, grid_->sheet());
  grid_->refresh();
}

GridStoreAndRead GeneralSectionWindow::storeAndRead() {
  return {[](DataSet& ds, const Sheet& sheet) { WriteInSectOG(ds, sheet); },
          [](DataSet& ds, Sheet& sheet) { ReadInSectOG(ds, sheet); }};
}

void GeneralSectionWindow::read() {
  ReadInSectOG(context().ds, grid_->sheet());
  // A field the store rewrites (a height correction not given is 1.0)
  // shows as it will be stored.
  showAllAsStored(grid_, storeAndRead());
  grid_->refresh();
  grid_->setActiveCell(OGColI, SectRowL(0));
}

// The refused entry is not filled in; WriteInSectOG's result alone decides whether the store
// succeeds.
bool GeneralSectionWindow::store(RefusedEntry&) {
  return WriteInSectOG(context().ds, grid_->sheet());
}

// --------------------------------------------------------- state frame

StateFrameWindow::StateFrameWindow(ShellContext& ctx, const char* windowId, OwnMeanings meanings,
                                   QWidget* parent)
    : InputWindow(ctx, windowId, parent) {
  // The button ids 0 and 1 are the same values that shown_ and the app's SectState hold, with 1
  // meaning "補強後".
  auto* frame = new QGroupBox(this);
  frame->setObjectName("Frame1");
  auto* options = new QHBoxLayout(frame);
  options->setContentsMargins(8, 2, 8, 2);
  states_ = new QButtonGroup(this);
  states_->setObjectName("Option1");
  int id = 0;
  for (const char* caption : {"既設", "補強後"}) {
    auto* b = new QRadioButton(Q(caption), frame);
    b->setObjectName(QStringLiteral("Option1_%1").arg(id));
    states_->addButton(b, id++);
    options->addWidget(b);
  }
  states_->button(0)->setChecked(true);
  fetch_ = new QPushButton(Q("取得"), this);
  fetch_->setObjectName("Command1");
  fetch_->setToolTip(Q("補強なしのデータ取得"));
  // The frame and the fetch button are left unplaced here; each subclass puts them into its own
  // layout.
  stateRow_ = frame;
  grid_ = addGrid(meanings);

  // idToggled fires for the button being unchecked as well, so `!on` makes stateChosen run once
  // per switch. The showing_ check drops the toggles that come from showState.
  connect(states_, &QButtonGroup::idToggled, this, [this](int state, bool on) {
    if (!on || showing_) return;
    stateChosen(state);
  });
  connect(fetch_, &QPushButton::clicked, this, [this] { fetchClicked(); });
}

// showing_ is set around setChecked so that the toggle handler ignores this programmatic change.
void StateFrameWindow::showState() {
  showing_ = true;
  states_->button(shown_)->setChecked(true);
  showing_ = false;
  // "取得" is enabled only in state 1.
  fetch_->setEnabled(shown_ == 1);
}

// -------------------------------------------------------- plate girder

PlateGirderWindow::PlateGirderWindow(ShellContext& ctx, QWidget* parent)
    : StateFrameWindow(ctx, "frmInSectIG", IGOwnMeanings, parent) {
  grid_->setObjectName("SpreadInSectIG");
  auto* top = new QHBoxLayout;
  top->addWidget(stateRow_);
  top->addWidget(fetch_);
  top->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(grid_, 1);
  const char* notes[] = {
      "①材質：1=SM400，2=SM490，3=SM490Y，4=SM570相当、5～8は1～4の-H仕様鋼材",
      "②Lu，Ll：上側および下側の固定間距離（０または空白の場合は自動で計算します）",
      "③手延機、連結構の場合は抵抗モーメント・せん断力・反力を入力することができる",
      "④Ｒ側が空白または０の場合はＬ側を使用する",
      "⑤腹板高空白の場合は桁高一定で入力された桁高で計算する",
      "⑥ボルト穴を考慮した応力度の計算は行わない"};
  auto* noteBox = new QVBoxLayout;
  noteBox->setSpacing(0);
  AddNotes(this, *noteBox, notes);
  // The third note stays hidden, the help button beside the second.
  QList<QLabel*> labels = findChildren<QLabel*>(QStringLiteral("Label2_2"));
  if (!labels.isEmpty()) {
    QSizePolicy keepPlace = labels.front()->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    labels.front()->setSizePolicy(keepPlace);
    labels.front()->setVisible(false);
  }
  help_ = new QPushButton(Q("補足説明"), this);
  help_->setObjectName("Command2");
  auto* notesRow = new QHBoxLayout;
  notesRow->addLayout(noteBox, 1);
  auto* helpColumn = new QVBoxLayout;
  helpColumn->addSpacing(12);
  helpColumn->addWidget(help_);
  helpColumn->addStretch();
  notesRow->addLayout(helpColumn);
  layout->addLayout(notesRow);
  auto* sketch = new PlateGirderSectionSketch(this);
  sketch->setObjectName("Picture1");
  layout->addWidget(sketch, 0, Qt::AlignLeft);

  showAsStoredOnChange(grid_, storeAndRead());
  // An R cell shows empty while it equals its L end: an L end changed to
  // what its R end holds shows the R end empty with it, the R cell being
  // shown as stored as if changed too.
  connect(grid_, &SheetWidget::cellChanged, this, [this](int col, int row) {
    // Past the heading rows, an even offset from SectRowL(0) marks an L row. Its R row, row+1, has
    // an odd offset, so the re-emitted signal does not emit again.
    if (row > SectGridHeadingRows && (row - SectRowL(0)) % 2 == 0)
      emit grid_->cellChanged(col, row + 1);
  });
  // The dialog is built on each click, run modally and deleted afterwards.
  connect(help_, &QPushButton::clicked, this, [this] {
    QDialog* dialog = MakeFixedDistanceExplanation(this);
    dialog->exec();
    delete dialog;
  });
  resize(900, 640);
}

void PlateGirderWindow::prepare() {
  // A SectState of 1 opens in state 1; any other value opens in state 0.
  shown_ = context().app.SectState == 1 ? 1 : 0;
}

void PlateGirderWindow::layOut() {
  SetSpreadInSectIG(context().ds, grid_->sheet());
  grid_->refresh();
}

// The lambdas capture this and read shown_ when they are called, so after a state switch they read
// and write the new state.
GridStoreAndRead PlateGirderWindow::storeAndRead() {
  return {[this](DataSet& ds, const Sheet& sheet) { WriteInSectIG(ds, sheet, shown_); },
          [this](DataSet& ds, Sheet& sheet) { ReadInSectIG(ds, sheet, shown_); }};
}

void PlateGirderWindow::read() {
  ShellContext& ctx = context();
  ReadInSectIG(ctx.ds, grid_->sheet(), shown_);
  // Opening in "補強後" runs the state change once, as selecting it does.
  if (shown_ == 1) SectIGStateChosen(ctx.ds, ctx.app, grid_->sheet(), shown_, 1);
  showAllAsStored(grid_, storeAndRead());
  grid_->refresh();
  // The radio group is set after the data is loaded, and showing_ keeps it from switching again.
  showState();
  grid_->setActiveCell(IGColGradeUpper, SectRowL(0));
}

// Flange widths are checked before anything is written. On failure the cell at `width` is reported
// as refused and WriteInSectIG is not called.
bool PlateGirderWindow::store(RefusedEntry& at) {
  CellPos width;
  if (!SectIGFlangeWidthsTaken(context().ds, grid_->sheet(), context().ui, width)) {
    at = RefusedCell(grid_->sheet(), width.col, width.row);
    return false;
  }
  return WriteInSectIG(context().ds, grid_->sheet(), shown_);
}

void PlateGirderWindow::stateChosen(int state) {
  // The cell being edited is committed first, so the checks below see its value.
  grid_->commitEdit();
  // The state shown is stored before the other is shown.
  if (refusesUnreadCell()) {
    // Refused: the radio is reset to the state still shown.
    showState();
    return;
  }
  ShellContext& ctx = context();
  CellPos width;
  if (!SectIGFlangeWidthsTaken(ctx.ds, grid_->sheet(), ctx.ui, width)) {
    makeCellCurrent(grid_, width.col, width.row);
    showState();
    return;
  }
  // showState afterwards checks whichever option shown_ holds once this call returns.
  SectIGStateChosen(ctx.ds, ctx.app, grid_->sheet(), shown_, state);
  grid_->refresh();
  showState();
}

void PlateGirderWindow::fetchClicked() {
  grid_->commitEdit();
  // The grid is redrawn only when the core reports that it took data over.
  if (SectIGFetchBefore(context().ds, grid_->sheet(), shown_, context().ui)) grid_->refresh();
}

// ---------------------------------------------------------- simplified

SimplifiedSectionWindow::SimplifiedSectionWindow(ShellContext& ctx, QWidget* parent)
    : StateFrameWindow(ctx, "frmInSectALLG", {}, parent) {
  // The grid is built with no own meanings.
  grid_->setObjectName("SpreadInSectALLG");
  auto* top = new QHBoxLayout;
  top->addWidget(stateRow_);
  top->addWidget(fetch_);
  top->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(grid_, 1);
  resize(900, 520);
}

void SimplifiedSectionWindow::prepare() {
  shown_ = context().app.SectState == 1 ? 1 : 0;
  // This window's read is empty, so the radio is set here instead of in read.
  showState();
}

void SimplifiedSectionWindow::layOut() {
  SetSpreadInSectALLG(context().ds, grid_->sheet());
  grid_->refresh();
}

void SimplifiedSectionWindow::stateChosen(int state) {
  // The window's own state: "取得" follows it, nothing is read or stored.
  shown_ = state;
  fetch_->setEnabled(shown_ == 1);
}

void SimplifiedSectionWindow::fetchClicked() {
  // The question is asked; the grid has nothing to take over.
  if (shown_ == 1) AskFetchBeforeReinforcement(context().ui);
}

// --------------------------------------------------------------- empty

EmptySectionWindow::EmptySectionWindow(ShellContext& ctx, const char* windowId, QWidget* parent)
    : InputWindow(ctx, windowId, parent) {
  // The window has no controls; store only calls WriteInSectStub.
  resize(480, 320);
}

bool EmptySectionWindow::store(RefusedEntry&) {
  return WriteInSectStub();
}

}  // namespace girvane::gui
