/*
 * Builds the fixed-supports input window: a count box, a box for the first support's position, the
 * support grid, four notes and four support sketches of which one is shown. A change of count
 * resizes the support data in the DataSet and lays the grid out again. The position box's text is
 * parsed into firstEntry_, and the grid's overflow check, the store and numberBoxes each parse it
 * again from the box before use. prepare picks the sketch and notes from the DataSet's flags, read
 * fills the widgets, and store writes the grid and position together.
 */
#include "input/fixed_supports_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/input/fixed_supports_input.h"
#include "app/input/overflow_cells.h"
#include "input/launch_pictures.h"
#include "input/named_controls.h"
#include "platform/count_box.h"
#include "platform/sheet_widget.h"
#include "platform/text_fit.h"

namespace girvane::gui {

FixedSupportsWindow::FixedSupportsWindow(ShellContext& ctx, QWidget* parent)
    : InputWindow(ctx, "frmInFix", parent) {
  QLabel* countCaption = nullptr;
  count_ = addCountBox(&countCaption);
  count_->setMaximumWidth(80);
  first_ = new QLineEdit(this);
  first_->setObjectName("Text2");
  first_->setMaximumWidth(110);
  first_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  WidenToText(*first_);
  grid_ = addGrid(
      {},
      [this](const Sheet& s) {
        // A copy of firstEntry_ is parsed, so checking overflow never changes the stored entry. An
        // empty or unparsable position falls back to the DataSet's FirstSupportPos.
        NumberEntry first = firstEntry_;
        TakeEntry(first, *first_);
        return SupportOverflowCell(context().ds, s,
                                   first.number().value_or(context().ds.FirstSupportPos));
      },
      FixBlankNumbers);
  grid_->setObjectName("SpreadInFix");

  auto* top = new QHBoxLayout;
  top->addWidget(countCaption);
  top->addWidget(count_);
  top->addSpacing(24);
  top->addWidget(new QLabel(QStringLiteral("基準点から１番目の支点の位置[m]："), this));
  top->addWidget(first_);
  top->addStretch();

  const char* texts[] = {
      "①支点名が空白の場合はNoとなる",
      "②基準を絶対高さを標準とする",
      "③高さは絶対高さで入力する。ただしステージにある場合は基準の選択",
      "　によりステージからの相対高さを入力することができる",
  };
  auto* notes = new QVBoxLayout;
  notes->setSpacing(0);
  for (std::size_t i = 0; i < notes_.size(); ++i) {
    notes_[i] = new QLabel(QString::fromUtf8(texts[i]), this);
    notes_[i]->setObjectName(QStringLiteral("Label3_%1").arg(i));
    notes->addWidget(notes_[i]);
  }
  auto* sketches = new QHBoxLayout;
  for (int direction = 0; direction < 2; ++direction)
    for (int heights = 0; heights < 2; ++heights) {
      auto* s = new SupportSketch(direction == 1, heights == 1, this);
      s->setObjectName(QStringLiteral("Picture1_%1").arg(direction * 2 + heights));
      s->setVisible(false);
      sketches_[static_cast<std::size_t>(direction * 2 + heights)] = s;
      sketches->addWidget(s);
    }
  sketches->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(grid_, 1);
  layout->addLayout(notes);
  layout->addLayout(sketches);

  // The box left shows what the close will store.
  connect(first_, &QLineEdit::editingFinished, this, [this] {
    // When ShowFixBoxAsStored returns true, the box is rewritten with the entry's text so it shows
    // the value the close will store.
    TakeEntry(firstEntry_, *first_);
    if (ShowFixBoxAsStored(context().ds, grid_->sheet(), firstEntry_))
      first_->setText(QString::fromStdString(firstEntry_.text));
  });
  connect(count_, &CountBox::countChanged, this, [this](int count) {
    // Setting the count changes the DataSet, and layOut then rebuilds the grid's rows for it.
    SetFixCount(context().ds, count);
    CountChanged(context());
    layOut();
  });
  resize(760, 600);
}

SupportSketch* FixedSupportsWindow::sketch(int direction, int heights) const {
  return sketches_.at(static_cast<std::size_t>(direction * 2 + heights));
}

void FixedSupportsWindow::prepare() {
  const DataSet& ds = context().ds;
  // Any value other than 1 counts as 0, so the sketch index is always 0 to 3. For example,
  // direction 1 with heights gives 1 * 2 + 1 = 3.
  const int direction = ds.LaunchDirection == 1 ? 1 : 0;
  const int heights = ds.ConsiderHeight == 1 ? 1 : 0;
  for (std::size_t i = 0; i < sketches_.size(); ++i)
    sketches_[i]->setVisible(static_cast<int>(i) == direction * 2 + heights);
  // Note 0 is always visible, while notes 1 to 3 are shown only when heights are considered.
  for (std::size_t i = 1; i < notes_.size(); ++i) notes_[i]->setVisible(heights == 1);
}

void FixedSupportsWindow::layOut() {
  SetSpreadInFix(context().ds, grid_->sheet());
  grid_->refresh();
}

void FixedSupportsWindow::read() {
  const DataSet& ds = context().ds;
  count_->setCount(ds.SupportCount);
  ReadInFix(ds, grid_->sheet(), firstEntry_);
  first_->setText(QString::fromStdString(firstEntry_.text));
  grid_->refresh();
  // The cursor starts on the name column of the first row after the heading rows.
  grid_->setActiveCell(FixColName, FixHeadingRows + 1);
}

bool FixedSupportsWindow::store(RefusedEntry&) {
  TakeEntry(firstEntry_, *first_);
  // The `at` argument is not used here, and refusal is left to WriteInFix through context().ui.
  return WriteInFix(context().ds, grid_->sheet(), firstEntry_, context().ui);
}

std::vector<NumberBoxField> FixedSupportsWindow::numberBoxes() {
  TakeEntry(firstEntry_, *first_);
  return FixedSupportBoxes(firstEntry_);
}

}  // namespace girvane::gui
