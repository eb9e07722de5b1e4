/*
 * Provides the manual step table and its input assist, each shown inside a ModalInputDialog. The
 * table window keeps a count box and a grid in step with the data set's step count, and reads and
 * writes the grid through the core's step-table functions. A right click on a cell with an assist
 * kind offers an extra menu entry. If StepAssistFlag is 1 once the menu closes, the table stores
 * its grid, opens the assist on the same data set, and reads the grid back afterwards, so the
 * assist's changes show in the table. MakeStepTableDialog builds and loads the table for the
 * step-control window.
 */
#include "input/step_table_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

#include "app/input/step_assist_input.h"
#include "app/input/step_table_input.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"
#include "shell/edit_popup.h"

namespace girvane::gui {

namespace {

// Dialog sizes in twips for the table and the assist, passed to ModalInputDialog.
constexpr long kTableWidthTwips = 12510;
constexpr long kTableHeightTwips = 6090;
constexpr long kAssistWidthTwips = 8160;
constexpr long kAssistHeightTwips = 5835;

// The notes below the table; the second and third stay hidden but keep
// their lines.
constexpr const char* kNotes[] = {
    "補足説明）",
    "①STEP1の送り量は必ず０ｍとします。",
    "②変更前　　：状態を変更する前のステップを作成する",
    "①追加・削除：(A：追加 or D：削除)1,2,･･･,i　（例：ブロックのグループ2～4追加→A2,3,4）",
    "　　　　　　：最初の状態はブロックと固定支点は全て「ある」となっている",
    "　　　　　　：　　〃　　は移動支点とウェイトは全て「なし」となっている",
    "　　　　　　：追加・削除は前ステップの状態を引き継ぐ",
    "②入力支援　：ブロック～ウェイトの項目は右クリック→ステップ入力支援で支援画面が表示される",
};

}  // namespace

StepTableWindow::StepTableWindow(ShellContext& ctx, ModalRunner runModal, QWidget* parent)
    : InputWindow(ctx, "frmInStepManual", parent), runModal_(std::move(runModal)) {
  QLabel* countCaption = nullptr;
  count_ = addCountBox(&countCaption);
  countCaption->setObjectName("Label1");
  count_->setMaximumWidth(80);
  grid_ = addGrid({}, {}, StepTableBlankNumbers);
  grid_->setObjectName("SpreadInStepManual");

  auto* top = new QHBoxLayout;
  top->addWidget(countCaption);
  top->addWidget(count_);
  top->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(grid_, 1);
  layout->setSpacing(2);
  int i = 0;
  for (const char* text : kNotes) {
    auto* note = new QLabel(QString::fromUtf8(text), this);
    note->setObjectName(QStringLiteral("Label2_%1").arg(i));
    // Notes 1 and 2 keep their space while hidden, so the lines below them stay where they would
    // be if all were shown.
    if (i == 1 || i == 2) {
      QSizePolicy keep = note->sizePolicy();
      keep.setRetainSizeWhenHidden(true);
      note->setSizePolicy(keep);
      note->setVisible(false);
    }
    layout->addWidget(note);
    ++i;
  }

  // The new count is written to the data set first, and the grid is then rebuilt from it.
  connect(count_, &CountBox::countChanged, this, [this](int count) {
    SetStepTableCount(context().ds, count);
    layOut();
  });
}

void StepTableWindow::layOut() {
  SetSpreadInStepManual(context().ds, grid_->sheet());
  grid_->refresh();
}

void StepTableWindow::read() {
  count_->setCount(context().ds.StepInCount);
  ReadInStepManual(context().ds, grid_->sheet());
  grid_->refresh();
  // The cursor starts in the feed column on the first row below the headings.
  grid_->setActiveCell(StepColFeed, StepTableHeadingRows + 1);
}

// The close is never refused here. The grid is refreshed so that it shows what was written.
bool StepTableWindow::store(RefusedEntry&) {
  WriteInStepManual(context().ds, grid_->sheet(), context().ui);
  grid_->refresh();
  return true;
}

void StepTableWindow::gridRightClicked(SheetWidget& grid, int col, int row,
                                       const QPoint& globalPos) {
  AppState& app = context().app;
  app.StepAssistKind = StepAssistKindAt(col, row);
  // The flag is cleared before the menu, so only a choice made in this menu can set it. It is
  // cleared again at the end so it does not carry over to the next click.
  app.StepAssistFlag = 0;
  const bool offered = app.StepAssistKind != 0;
  // A cell whose assist kind is 0 gets the plain edit menu; any other cell gets
  // StepGridEditEntries.
  PopUpEditMenu(grid, globalPos, offered ? StepGridEditEntries : GridEditEntries);
  if (!offered) return;
  if (app.StepAssistFlag == 1) runAssist();
  app.StepAssistFlag = 0;
}

void StepTableWindow::runAssist() {
  // The assist starts from what this grid shows.
  grid_->commitEdit();
  // When refusesUnreadCell reports true, nothing is written and no assist opens.
  if (refusesUnreadCell()) return;
  // The table is written first so that the assist reads the table's current contents from the data
  // set.
  WriteInStepManual(context().ds, grid_->sheet(), context().ui);
  grid_->refresh();
  auto* assist = new StepAssistWindow(context());
  assist->load();
  std::unique_ptr<ModalInputDialog> dialog(
      new ModalInputDialog(assist, kAssistWidthTwips, kAssistHeightTwips, this));
  // When the assist's read found nothing to fill, the dialog is never run, but the table is still
  // read back below.
  if (assist->ready()) runModal_(*dialog);
  dialog.reset();
  // The table is read back after the dialog is gone, picking up whatever the assist stored.
  ReadInStepManual(context().ds, grid_->sheet());
  grid_->refresh();
}

StepAssistWindow::StepAssistWindow(ShellContext& ctx, QWidget* parent)
    : InputWindow(ctx, "frmInStepManual2", parent) {
  grid_ = addGrid(StepAssistOwnMeanings);
  grid_->setObjectName("SpreadInStepManual2");
  connect(grid_, &SheetWidget::cellChanged, this, [this](int col, int row) {
    // Once the grid is ready, each edit is reshown as it will be stored. The grid is refreshed
    // only when ShowAssistStateAsStored reports a change.
    if (ready_ && ShowAssistStateAsStored(grid_->sheet(), col, row)) grid_->refresh();
  });
  auto* note = new QLabel(QStringLiteral("①ありの状態を１、なしの状態を０とする"), this);
  note->setObjectName("Label1_0");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_, 1);
  layout->addWidget(note);
}

void StepAssistWindow::read() {
  std::string caption;
  ready_ = ReadInStepManual2(context().ds, context().app.StepAssistKind, grid_->sheet(),
                             context().ui, caption);
  // An empty caption leaves the window title as it was.
  if (!caption.empty()) setWindowTitle(QString::fromStdString(caption));
  grid_->refresh();
  if (ready_) grid_->setActiveCell(StepAssistFirstItemColumn, StepAssistHeadingRows + 1);
}

bool StepAssistWindow::store(RefusedEntry&) {
  // Nothing is written when the grid was not filled, and the close is never refused.
  if (ready_) WriteInStepManual2(context().ds, context().app.StepAssistKind, grid_->sheet());
  return true;
}

ModalInputDialog* MakeStepTableDialog(ShellContext& ctx, const ModalRunner& runModal,
                                      QWidget* owner) {
  // The table gets no parent of its own. The dialog wraps it, and the caller owns the returned
  // dialog.
  auto* table = new StepTableWindow(ctx, runModal);
  table->load();
  return new ModalInputDialog(table, kTableWidthTwips, kTableHeightTwips, owner);
}

}  // namespace girvane::gui
