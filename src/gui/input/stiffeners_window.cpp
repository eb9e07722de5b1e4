/*
 * Builds the stiffener input window: one grid for each member's panel spacings and one for the
 * horizontal stiffener rows, each under a caption with an explanation button. prepare decides once
 * whether the members are confirmed. layOut, read, the shown-as-stored path and the close check
 * all depend on that flag, so a window opened without confirmed members fills nothing and closes
 * itself. Each edited record is queued and later shown as the store would keep it. The queue is
 * drained through one zero-delay timer and is held back while a cell editor of either grid has the
 * focus.
 */
#include "input/stiffeners_window.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "app/input/overflow_cells.h"
#include "app/input/stiffeners_input.h"
#include "input/stiffener_pictures.h"
#include "platform/sheet_widget.h"

namespace girvane::gui {

namespace {

// Lays out the caption, a 12-pixel gap and the button, with a trailing stretch that keeps both at
// the left; the caller adds the returned layout to its own layout, which takes it over.
QHBoxLayout* CaptionWithButton(QWidget* owner, const char* caption, QPushButton* button) {
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QString::fromUtf8(caption), owner));
  row->addSpacing(12);
  row->addWidget(button);
  row->addStretch();
  return row;
}

}  // namespace

StiffenersWindow::StiffenersWindow(ShellContext& ctx, QWidget* parent)
    : InputWindow(ctx, "frmInStiff", parent) {
  // Only the spacings grid gets StiffWidthsOverflowCell in addition to its own meanings; the rows
  // grid below gets meanings only.
  widths_ = addGrid(StiffWidthsOwnMeanings, StiffWidthsOverflowCell);
  widths_->setObjectName("SpreadInStiff1");
  rows_ = addGrid(StiffRowsOwnMeanings);
  rows_->setObjectName("SpreadInStiff2");
  explain1_ = new QPushButton(QStringLiteral("説明"), this);
  explain1_->setObjectName("Command1");
  explain2_ = new QPushButton(QStringLiteral("説明"), this);
  explain2_->setObjectName("Command2");
  for (QPushButton* b : {explain1_, explain2_}) {
    b->setMaximumWidth(60);
    // Both buttons open the same modal explanation, and the call blocks until it is closed.
    connect(b, &QPushButton::clicked, this, [this] { ShowStiffenerExplanation(this); });
  }

  // The grids share the free height one third to two thirds.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(CaptionWithButton(this, "①パネル数", explain1_));
  layout->addWidget(widths_, 1);
  layout->addSpacing(12);
  layout->addLayout(CaptionWithButton(this, "②水平補剛材段数", explain2_));
  layout->addWidget(rows_, 2);

  // A spacings edit goes through StiffWidthsCellChanged with both sheets, so both grids are
  // refreshed before the member's record is queued.
  connect(widths_, &SheetWidget::cellChanged, this, [this](int col, int row) {
    StiffWidthsCellChanged(widths_->sheet(), rows_->sheet(), col, row);
    widths_->refresh();
    rows_->refresh();
    // The cell now holds what the user typed rather than a shown share, so its key is taken out of
    // shares_ before the store is shown.
    shares_.erase({col, row});  // the user's entry now
    showAsStoredLater(StiffRecordOfWidthsRow(row));
  });
  // A rows edit only queues its record; nothing is refreshed until the queued show runs.
  connect(rows_, &SheetWidget::cellChanged, this,
          [this](int, int row) { showAsStoredLater(StiffRecordOfRowsRow(row)); });
  resize(900, 640);
}

void StiffenersWindow::prepare() {
  DataSet& ds = context().ds;
  // The answer is kept for the window's life. storesOnClose asks the data set again as well, so
  // members that stop being confirmed after opening also stop the store on close.
  confirmed_ = StiffMembersConfirmed(ds);
  if (confirmed_) {
    PrepareStiffArrays(ds);
    return;
  }
  ShowStiffMembersMissing(context().ui);
  // Goes away once the main window has placed it, storing nothing.
  QTimer::singleShot(0, this, [this] {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
      sub->close();
    else
      close();
  });
}

void StiffenersWindow::layOut() {
  // Without confirmed members the sheets stay as built.
  if (!confirmed_) return;
  SetSpreadInStiff(context().ds, widths_->sheet(), rows_->sheet());
  widths_->refresh();
  rows_->refresh();
}

void StiffenersWindow::read() {
  if (!confirmed_) return;
  ReadInStiff(context().ds, widths_->sheet(), rows_->sheet());
  widths_->refresh();
  rows_->refresh();
  // The cursor starts in the panels column of the first row below the heading rows.
  widths_->setActiveCell(Stiff1ColPanels, StiffHeadingRows + 1);
}

// Records may repeat in the queue; all of them are handed on together when the show runs.
void StiffenersWindow::showAsStoredLater(int record) {
  pendingRecords_.push_back(record);
  scheduleShowAsStored();
}

void StiffenersWindow::scheduleShowAsStored() {
  // A paste changes many cells at once: their members are shown together,
  // once no cell of either grid is being edited (showing them would end the
  // edit and lose what is typed in it); while one is, once the focus leaves
  // its editor.
  if (showScheduled_) return;
  // The flag keeps a burst of changes, such as a paste, to one timer; later calls before it fires
  // only add records to the queue.
  showScheduled_ = true;
  QTimer::singleShot(0, this, [this] {
    showScheduled_ = false;
    QWidget* focus = QApplication::focusWidget();
    for (SheetWidget* grid : {widths_, rows_}) {
      // A grid counts as busy only when the focus is inside it but not on the grid itself, as in a
      // cell editor. No focus at all, or focus elsewhere, lets the show go ahead.
      if (focus == nullptr || focus == grid || !grid->isAncestorOf(focus)) continue;
      // At most one focus-change connection waits at a time. It disconnects after its first signal
      // and reschedules, so the check repeats until no editor holds the focus.
      if (!waitingForFocus_) {
        waitingForFocus_ = true;
        connect(
            qApp, &QApplication::focusChanged, this,
            [this] {
              waitingForFocus_ = false;
              scheduleShowAsStored();
            },
            Qt::SingleShotConnection);
      }
      // The queue is kept while waiting, so no record is lost.
      return;
    }
    showPendingAsStored();
  });
}

void StiffenersWindow::showPendingAsStored() {
  // Taking the queue empties it before the early return, so records of a closed or unconfirmed
  // window are dropped rather than shown later.
  const std::vector<int> records = std::exchange(pendingRecords_, {});
  if (records.empty() || !isOpen() || !confirmed_) return;
  // The grids are refreshed only when ShowStiffAsStored reports true.
  if (ShowStiffAsStored(context().ds, widths_->sheet(), rows_->sheet(), records, shares_)) {
    widths_->refresh();
    rows_->refresh();
  }
}

bool StiffenersWindow::store(RefusedEntry& at) {
  // A change not shown yet (the close came straight from an edit): the
  // spacings showing shares take theirs first, as the window would show.
  showPendingAsStored();
  // WriteInStiff's result is the window's result; at receives the refused entry when it fails.
  return WriteInStiff(context().ds, widths_->sheet(), rows_->sheet(), context().ui, &at);
}

bool StiffenersWindow::storesOnClose() const {
  // Both the state at opening and the current state must be confirmed.
  return confirmed_ && StiffMembersConfirmed(context().ds);
}

QDialog* MakeStiffenerExplanation(QWidget* parent) {
  auto* dialog = new QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  dialog->setObjectName("frmInStiffExp");
  dialog->setWindowTitle(QStringLiteral("入力－７）補剛材の入力説明"));
  dialog->setModal(true);
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(new QLabel(QStringLiteral("①パネル数"), dialog));
  layout->addWidget(new PanelWidthsPicture(dialog));
  layout->addWidget(new QLabel(QStringLiteral("②水平補剛材"), dialog));
  layout->addWidget(new HorizontalStiffenerPicture(dialog));
  auto* third = new QLabel(QStringLiteral("③中間垂直補剛材"), dialog);
  third->setObjectName("Label3");
  // Label3 is built and named but stays hidden, so only the first two captions and their pictures
  // show.
  third->setVisible(false);
  layout->addWidget(third);
  // The fixed-size constraint gives the dialog its layout's size hint, two 520 by 170 pictures
  // plus captions, and stops resizing.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  return dialog;
}

void ShowStiffenerExplanation(QWidget* parent) {
  QDialog* dialog = MakeStiffenerExplanation(parent);
  dialog->exec();
  // The dialog is deleted as soon as exec returns, so each click builds a fresh one.
  delete dialog;
}

}  // namespace girvane::gui
