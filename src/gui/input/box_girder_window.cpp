/*
 * Builds and drives the box-girder section input window. It is a state frame over three tabs: the
 * main section grid, two longitudinal-rib grids and two transverse-rib grids (flange 0 and 1),
 * each rib grid with a count box that sets its rows. Cell and count changes go straight to
 * app-layer functions on the shared DataSet, and the affected grid is then refreshed. The count
 * texts are mirrored in counts_, which collectCounts and showCounts keep in step with the boxes
 * around every write and state change. Storing commits pending edits, refuses a bad cell, then
 * writes all grids for the state in shown_. Closing and changing state also check the
 * longitudinal-rib runs and point a failure at the run's end cell.
 */
#include "input/box_girder_window.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/input/count_box_entry.h"
#include "app/input/section_grid.h"
#include "app/input/stored_input.h"
#include "input/box_girder_pictures.h"
#include "input/window_parts.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"
#include "section/lrib_runs.h"

namespace girvane::gui {

namespace {

// Converts the UTF-8 source literals for captions and tab titles.
QString Q(const char* text) {
  return QString::fromUtf8(text);
}

// The longitudinal-rib arrangement figure, modal over this window.
constexpr const char* kRibFigureDialog = "frmInSectBGLRib";

}  // namespace

BoxGirderWindow::BoxGirderWindow(ShellContext& ctx, QWidget* parent)
    : StateFrameWindow(ctx, "frmInSectBG", BGOwnMeanings, parent) {
  grid_->setObjectName("SpreadInSectBG");
  // All per-flange grids and count boxes are created here through the base class, then moved into
  // their tab's widget further down. Each kind of grid gets its own meanings table.
  for (int f = 0; f < 2; ++f) {
    const auto fi = static_cast<std::size_t>(f);
    lribs_[fi] = addGrid(LRibOwnMeanings);
    lribs_[fi]->setObjectName(QStringLiteral("SpreadInSectBGLRib_%1").arg(f));
    tribs_[fi] = addGrid(TRibOwnMeanings);
    tribs_[fi]->setObjectName(QStringLiteral("SpreadInSectBGTRib_%1").arg(f));
    // No caption slot is requested, because each box gets a caption label beside it in its tab.
    lribCounts_[fi] = addCountBox(nullptr);
    lribCounts_[fi]->setObjectName(QStringLiteral("Text2_%1").arg(f));
    lribCounts_[fi]->setMaximumWidth(60);
    tribCounts_[fi] = addCountBox(nullptr);
    tribCounts_[fi]->setObjectName(QStringLiteral("Text3_%1").arg(f));
    tribCounts_[fi]->setMaximumWidth(60);
  }

  auto* top = new QHBoxLayout;
  top->addWidget(stateRow_);
  top->addWidget(fetch_);
  top->addStretch();

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTabInSectBG");

  // Tab 0: the main grid, its notes and the section sketches.
  auto* shape = new QWidget(tabs_);
  auto* shapeLayout = new QVBoxLayout(shape);
  grid_->setParent(shape);
  shapeLayout->addWidget(grid_, 1);
  const char* notes[] = {
      "①材質：1=SM400，2=SM490，3=SM490Y，4=SM570相当、5～8は1～4の-H仕様鋼材",
      "②手延機、連結構の場合は抵抗モーメント・せん断力・反力を入力することができる",
      "③有効幅EfuおよびEflは空白または０の時は全幅有効とする",
      "④腹板高空白の場合は桁高一定で入力された桁高で計算する",
      "⑤腹板高でHwrを空白または０の場合はHwlと同じとする（注意：現状は入力できない。左右腹板高は同"
      "じ）",
      "⑥ボルト穴を考慮した応力度の計算は行わない"};
  auto* noteBox = new QVBoxLayout;
  noteBox->setSpacing(0);
  AddNotes(shape, *noteBox, notes);
  // If a note label named Label2_1 exists, it is hidden but keeps its size, so the notes after it
  // do not move up. If no such label exists, nothing happens.
  if (auto* second = shape->findChild<QLabel*>(QStringLiteral("Label2_1"))) {
    QSizePolicy keepPlace = second->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    second->setSizePolicy(keepPlace);
    second->setVisible(false);
  }
  shapeLayout->addLayout(noteBox);
  auto* sketchRow = new QHBoxLayout;
  // Sketch 0 is for equal webs and sketch 1 for unequal webs. prepare shows one of them according
  // to WebHeightMode.
  for (int k = 0; k < 2; ++k) {
    auto* sketch = new BoxSectionSketch(k == 0, shape);
    sketch->setObjectName(QStringLiteral("Picture1_%1").arg(k));
    sketches_[static_cast<std::size_t>(k)] = sketch;
    sketchRow->addWidget(sketch);
  }
  sketchRow->addStretch();
  shapeLayout->addLayout(sketchRow);
  tabs_->addTab(shape, Q("断面形状"));

  // Tab 1: the runs of longitudinal ribs.
  auto* runs = new QWidget(tabs_);
  auto* runsLayout = new QVBoxLayout(runs);
  auto* runGrids = new QHBoxLayout;
  const char* lribCaptions[] = {"上側縦リブ配置登録数：", "下側縦リブ配置登録数："};
  for (int f = 0; f < 2; ++f) {
    const auto fi = static_cast<std::size_t>(f);
    auto* column = new QVBoxLayout;
    auto* caption = new QHBoxLayout;
    caption->addWidget(new QLabel(Q(lribCaptions[f]), runs));
    lribCounts_[fi]->setParent(runs);
    lribCounts_[fi]->setLabel(CountBoxLabel(lribCaptions[f]));
    caption->addWidget(lribCounts_[fi]);
    caption->addStretch();
    column->addLayout(caption);
    lribs_[fi]->setParent(runs);
    column->addWidget(lribs_[fi], 1);
    runGrids->addLayout(column);
  }
  runsLayout->addLayout(runGrids, 1);
  auto* example = new RibRunExampleSketch(runs);
  example->setObjectName("Picture2");
  // The button is a child of the example sketch, not of the layout. It sits 90 px from the
  // sketch's right edge and 40 px from its bottom, which depends on the sketch's size being fixed
  // when it was constructed.
  figure_ = new QPushButton(Q("確認図"), example);
  figure_->setObjectName("Command2");
  figure_->move(example->width() - 90, example->height() - 40);
  runsLayout->addWidget(example, 0, Qt::AlignLeft);
  tabs_->addTab(runs, Q("縦リブ数、配置"));

  // Tab 2: transverse ribs, not checked.
  auto* trans = new QWidget(tabs_);
  auto* transLayout = new QVBoxLayout(trans);
  auto* warning =
      new QLabel(Q("※現状バージョンでは横リブについて照査しないので、下記入力しなくてよい"), trans);
  warning->setObjectName("Label3");
  // The warning says transverse ribs are not checked, and the style sheet makes it red and
  // underlined.
  warning->setStyleSheet(QStringLiteral("QLabel { color: red; text-decoration: underline; }"));
  transLayout->addWidget(warning);
  const char* tribCaptions[] = {"上側横リブ配置登録数：", "下側横リブ配置登録数："};
  for (int f = 0; f < 2; ++f) {
    const auto fi = static_cast<std::size_t>(f);
    auto* caption = new QHBoxLayout;
    caption->addWidget(new QLabel(Q(tribCaptions[f]), trans));
    tribCounts_[fi]->setParent(trans);
    tribCounts_[fi]->setLabel(CountBoxLabel(tribCaptions[f]));
    caption->addWidget(tribCounts_[fi]);
    caption->addStretch();
    transLayout->addLayout(caption);
    tribs_[fi]->setParent(trans);
    transLayout->addWidget(tribs_[fi], 1);
  }
  auto* transSketch = new TransverseRibSketch(trans);
  transSketch->setObjectName("Picture3");
  transLayout->addWidget(transSketch, 0, Qt::AlignLeft);
  tabs_->addTab(trans, Q("横リブ寸法、配置(不要)"));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(tabs_, 1);

  // BGMainCellChanged may change other cells of the sheet, so the whole grid is refreshed after
  // each edit.
  connect(grid_, &SheetWidget::cellChanged, this, [this](int col, int row) {
    BGMainCellChanged(context().ds, grid_->sheet(), col, row);
    grid_->refresh();
  });
  for (int f = 0; f < 2; ++f) {
    const auto fi = static_cast<std::size_t>(f);
    // A transverse-rib edit is passed to BGDivisionsChanged for that flange's sheet only.
    connect(tribs_[fi], &SheetWidget::cellChanged, this, [this, fi](int col, int row) {
      BGDivisionsChanged(tribs_[fi]->sheet(), col, row);
      tribs_[fi]->refresh();
    });
    // f is captured as an int for the app calls and fi as a size_t for array indexing. The count
    // text goes into counts_ before SetLRibCount resizes the sheet, and the new rows are then
    // shown as the store would write them.
    connect(lribCounts_[fi], &CountBox::countChanged, this, [this, f, fi](int count) {
      counts_.lribs[fi] = lribCounts_[fi]->text().toStdString();
      SetLRibCount(context().ds, lribs_[fi]->sheet(), f, shown_, count);
      showAllAsStored(lribs_[fi], ribStoreAndRead(f, false));
      lribs_[fi]->refresh();
    });
    connect(tribCounts_[fi], &CountBox::countChanged, this, [this, f, fi](int count) {
      counts_.tribs[fi] = tribCounts_[fi]->text().toStdString();
      SetTRibCount(context().ds, tribs_[fi]->sheet(), f, shown_, count);
      showAllAsStored(tribs_[fi], ribStoreAndRead(f, true));
      tribs_[fi]->refresh();
    });
  }
  showAsStoredOnChange(grid_, mainStoreAndRead());
  // A rib cell left empty shows what its meaning stores (a run's rib count
  // 1), new rows as soon as a count makes them.
  for (int f = 0; f < 2; ++f) {
    const auto fi = static_cast<std::size_t>(f);
    showAsStoredOnChange(lribs_[fi], ribStoreAndRead(f, false));
    showAsStoredOnChange(tribs_[fi], ribStoreAndRead(f, true));
  }
  // The figure dialog opens only if the shown grids store, so it draws what was just entered. A
  // refused main number is made current instead.
  connect(figure_, &QPushButton::clicked, this, [this] {
    if (storeShown()) context().host.runDialog(kRibFigureDialog);
  });
  resize(1000, 720);
}

// Borrows pointers to the five sheets, in the order main, then longitudinal flange 0 and 1, then
// transverse flange 0 and 1.
BoxGirderGrids BoxGirderWindow::grids() const {
  return {&grid_->sheet(),
          {&lribs_[0]->sheet(), &lribs_[1]->sheet()},
          {&tribs_[0]->sheet(), &tribs_[1]->sheet()}};
}

// The raw box texts are copied, not parsed counts, so an empty box reaches the write as an empty
// string.
void BoxGirderWindow::collectCounts() {
  for (std::size_t f = 0; f < 2; ++f) {
    counts_.lribs[f] = lribCounts_[f]->text().toStdString();
    counts_.tribs[f] = tribCounts_[f]->text().toStdString();
  }
}

// Puts counts_ back into the boxes after app code such as a state change or a fetch has changed
// it.
void BoxGirderWindow::showCounts() {
  for (std::size_t f = 0; f < 2; ++f) {
    lribCounts_[f]->setText(QString::fromStdString(counts_.lribs[f]));
    tribCounts_[f]->setText(QString::fromStdString(counts_.tribs[f]));
  }
}

void BoxGirderWindow::refreshGrids() {
  grid_->refresh();
  for (std::size_t f = 0; f < 2; ++f) {
    lribs_[f]->refresh();
    tribs_[f]->refresh();
  }
}

// Every path that stores, switches state or fetches calls this first, so a cell still being edited
// is in its sheet before anything reads it.
void BoxGirderWindow::commitEdits() {
  grid_->commitEdit();
  for (std::size_t f = 0; f < 2; ++f) {
    lribs_[f]->commitEdit();
    tribs_[f]->commitEdit();
  }
}

// The lambdas read shown_ when they are called, not when they are built, so they always use the
// state that is current then.
GridStoreAndRead BoxGirderWindow::mainStoreAndRead() {
  return {[this](DataSet& ds, const Sheet& sheet) { WriteInSectBGMain(ds, sheet, shown_); },
          [this](DataSet& ds, Sheet& sheet) { ReadInSectBGMain(ds, sheet, shown_); }};
}

// The write reads the flange's count box text at the time of the call, so the rows are written
// with the count the box currently shows.
GridStoreAndRead BoxGirderWindow::ribStoreAndRead(int flange, bool transverse) {
  const auto fi = static_cast<std::size_t>(flange);
  if (transverse)
    return {[this, flange, fi](DataSet& ds, const Sheet& sheet) {
              WriteInSectBGTRibGrid(ds, sheet, tribCounts_[fi]->text().toStdString(), flange,
                                    shown_);
            },
            [this, flange](DataSet& ds, Sheet& sheet) {
              ReadInSectBGTRibGrid(ds, sheet, flange, shown_);
            }};
  return {[this, flange, fi](DataSet& ds, const Sheet& sheet) {
            WriteInSectBGLRibGrid(ds, sheet, lribCounts_[fi]->text().toStdString(), flange, shown_);
          },
          [this, flange](DataSet& ds, Sheet& sheet) {
            ReadInSectBGLRibGrid(ds, sheet, flange, shown_);
          }};
}

// A true result from SectBGMainNumbersTaken means the numbers are acceptable and nothing is
// refused. Otherwise `at` holds the refused cell.
std::optional<CellPos> BoxGirderWindow::refusedMainNumber() {
  CellPos at;
  if (SectBGMainNumbersTaken(context().ds, grid_->sheet(), shown_, context().ui, at))
    return std::nullopt;
  return at;
}

// The checks read the sheets, so edits must be committed first. Counts are collected only after
// both checks pass, just before the single write.
bool BoxGirderWindow::storeShown(RefusedEntry* refused) {
  commitEdits();
  if (refusesUnreadCell()) return false;
  if (const std::optional<CellPos> at = refusedMainNumber()) {
    // The close path reports the cell through `refused`, while other callers have it made current
    // directly.
    if (refused != nullptr)
      *refused = RefusedCell(grid_->sheet(), at->col, at->row);
    else
      makeCellCurrent(grid_, at->col, at->row);
    return false;
  }
  collectCounts();
  return WriteInSectBG(context().ds, grids(), counts_, shown_);
}

void BoxGirderWindow::prepare() {
  // Any SectState other than 1 shows state 0.
  shown_ = context().app.SectState == 1 ? 1 : 0;
  const bool equalWebs = context().ds.WebHeightMode == 0;
  sketches_[0]->setVisible(equalWebs);
  sketches_[1]->setVisible(!equalWebs);
}

void BoxGirderWindow::layOut() {
  // The main sheet's layout comes from the DataSet first, then the rib sheets are reset for the
  // shown state, and only then are the widgets refreshed.
  SetSpreadInSectBG(context().ds, grid_->sheet());
  ResetSpreadInSectBGRib(context().ds, grids(), shown_);
  refreshGrids();
}

void BoxGirderWindow::read() {
  ShellContext& ctx = context();
  ReadInSectBG(ctx.ds, grids(), counts_, shown_);
  // Opening in "補強後" runs the state change once, as selecting it does.
  if (shown_ == 1) SectBGStateChosen(ctx.ds, ctx.app, grids(), counts_, shown_, 1);
  // A plate the store rewrites (a flange thinner than 9 mm) shows as stored.
  showAllAsStored(grid_, mainStoreAndRead());
  // The boxes show the counts as read without running the count rule;
  // without sections nothing was read and they stay empty.
  for (std::size_t f = 0; f < 2; ++f) {
    lribCounts_[f]->showText(QString::fromStdString(counts_.lribs[f]));
    tribCounts_[f]->showText(QString::fromStdString(counts_.tribs[f]));
  }
  refreshGrids();
  showState();
  // The cursor starts on the upper grade column of the first section row.
  grid_->setActiveCell(BGColGradeUpper, SectRowL(0));
}

RefusedEntry BoxGirderWindow::runEnd(const LRibFault& fault) const {
  // lribs_.at throws std::out_of_range if the fault's flange is not 0 or 1. fault.panel selects
  // the end-panel column instead of the end-node column, on the run's row.
  const SheetWidget* grid = lribs_.at(static_cast<std::size_t>(fault.flange));
  return RefusedCell(grid->sheet(), fault.panel ? LRibColEndPanel : LRibColEndNode,
                     LRibRow(static_cast<int>(fault.run)));
}

bool BoxGirderWindow::store(RefusedEntry& at) {
  if (!storeShown(&at)) return false;
  LRibFault fault;
  // The runs are checked only after the shown grids have been stored. The fault may belong to
  // either state, which is why that state is kept.
  if (CheckLRibInput(context().ds, context().ui, shown_, &fault)) return true;
  at = runEnd(fault);
  // Kept so showRefused can switch to the state the faulty run belongs to.
  refusedState_ = fault.state;
  return false;
}

void BoxGirderWindow::showRefused(const RefusedEntry& at) {
  // The state shown is checked first and has passed: the run is of the
  // other one, which is brought forward as its option brings it.
  if (at.sheet != nullptr && refusedState_ != shown_) stateChosen(refusedState_);
  StateFrameWindow::showRefused(at);
}

void BoxGirderWindow::stateChosen(int state) {
  commitEdits();
  // The state shown is stored before the other is shown.
  if (refusesUnreadCell()) {
    // On either refusal, showState runs before returning, as on every exit path from this method.
    showState();
    return;
  }
  if (const std::optional<CellPos> at = refusedMainNumber()) {
    makeCellCurrent(grid_, at->col, at->row);
    showState();
    return;
  }
  collectCounts();
  ShellContext& ctx = context();
  // Its rib runs checked as the close checks them, so that the other state
  // is never shown over a run that does not fit: refused, nothing is
  // stored and the run's end is current.
  StoredInput kept = KeepStoredInput(ctx.ds);
  WriteInSectBG(ctx.ds, grids(), counts_, shown_);
  // Only the state being left is checked, passed as a one-element array.
  const int left[] = {shown_};
  if (LRibFault fault; !DeriveLRibRuns(ctx.ds, ctx.ui, left, &fault)) {
    // On failure the DataSet gets back the input kept before the write, so the trial write leaves
    // nothing behind.
    PutBackStoredInput(ctx.ds, std::move(kept));
    showState();
    const RefusedEntry at = runEnd(fault);
    // This calls the base showRefused directly, because the override would switch states using
    // refusedState_, which this path never sets.
    StateFrameWindow::showRefused(at);
    return;
  }
  // SectBGStateChosen may rewrite counts_ and the sheets, so the boxes and grids are shown again
  // from them.
  SectBGStateChosen(ctx.ds, ctx.app, grids(), counts_, shown_, state);
  showCounts();
  refreshGrids();
  showState();
}

void BoxGirderWindow::fetchClicked() {
  commitEdits();
  collectCounts();
  // On refusal nothing is redrawn. Otherwise SectBGFetchBefore may have filled counts_ and the
  // sheets, which are then shown again.
  if (!SectBGFetchBefore(context().ds, grids(), counts_, shown_, context().ui)) return;
  showCounts();
  refreshGrids();
}

}  // namespace girvane::gui
