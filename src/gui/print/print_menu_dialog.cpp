/*
 * Builds the non-modal print menu over a PrintDialogModel that is loaded once, before any widget
 * is made. Six frames hold check boxes, paper labels and paper buttons, each stored in a map keyed
 * by (frame, index). After every click the change goes to the model, and showModel copies the
 * model's checked, enabled, text and visible state back onto every stored widget. Closing, through
 * the close box, "閉じる" or Escape, writes the print flags, and the dialog is then deleted.
 */
#include "print/print_menu_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/printer_paper.h"
#include "print/print_chapter_dialog.h"
#include "print/print_dialog_parts.h"
#include "print/print_paper_dialog.h"
#include "print/print_preview_window.h"
#include "print/print_title_dialog.h"
#include "shell/main_window.h"

namespace girvane::gui {

namespace {

// A line of a frame: one box with its paper label and button, or a row of
// sub-boxes under their parent.
struct FrameLine {
  // When true, the line is a row of sub-boxes indented under the line before it.
  bool parts = false;
  std::vector<int> boxes;  // indices within the line's frame
  // Line frame and box indices together form the PrintBoxId of each box.
  int frame = 0;           // the boxes' frame (frame 2 also holds Check1(1))
};

// The returned order is the display order, so box 5 of frame 2 is shown above box 4. Frame 6 is
// built separately in buildFrame, and frames outside 1 to 5 get no lines.
std::vector<FrameLine> FrameLines(int frame) {
  auto one = [](int f, int index) { return FrameLine{false, {index}, f}; };
  auto parts = [](int f, std::vector<int> indices) { return FrameLine{true, indices, f}; };
  switch (frame) {
    case 1: return {one(1, 0)};
    case 2:
      return {one(1, 1), one(2, 0),          one(2, 1), one(2, 2), one(2, 3),
              one(2, 5), one(2, 4),          one(2, 6), one(2, 7), parts(2, {21, 22, 23, 24}),
              one(2, 8), parts(2, {81, 82}), one(2, 10)};
    case 3:
      return {one(3, 0),
              one(3, 1),
              parts(3, {11, 12}),
              parts(3, {101, 102, 103, 104}),
              one(3, 2),
              parts(3, {21, 22}),
              parts(3, {201, 202, 203, 204}),
              one(3, 3),
              parts(3, {31, 32}),
              parts(3, {301, 302, 303, 304})};
    case 4: return {one(4, 0), one(4, 1), parts(4, {11, 12}), one(4, 2), parts(4, {21, 22})};
    case 5: return {one(5, 0)};
    default: return {};
  }
}

const char* FrameCaption(int frame) {
  switch (frame) {
    case 1: return "1)表題・入力";
    case 2: return "2)ステップ、断面力・反力";
    case 3: return "3)断面照査";
    case 4: return "4)腹板座屈照査";
    case 5: return "5)断面構成図";
    // Any frame other than 1 to 5, in practice frame 6, takes the last caption.
    default: return "6)その他";
  }
}

}  // namespace

PrintMenuDialog::PrintMenuDialog(ShellContext& ctx, MainWindow& main)
    : QDialog(&main), ctx_(ctx), main_(main), model_(ctx.ds) {
  setObjectName(PrintDialogWindowId);
  setWindowTitle(QStringLiteral("印刷メニュー"));
  // Closing deletes the dialog, but the deletion may come later than the close; the refresh
  // handler below relies on isVisible for that reason.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  SetFixedDialogLook(*this);

  // The model must be loaded before the frames are built, because box captions and paper labels
  // come from it.
  model_.load();

  auto* layout = new QGridLayout(this);
  layout->setSpacing(6);
  auto* left = new QVBoxLayout;
  left->addWidget(buildFrame(1));
  left->addWidget(buildFrame(2));
  left->addStretch(1);
  auto* middle = new QVBoxLayout;
  middle->addWidget(buildFrame(3));
  middle->addWidget(buildFrame(4));
  middle->addWidget(buildFrame(5));
  middle->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(buildButtons());
  right->addStretch(1);
  right->addWidget(buildFrame(6));
  layout->addLayout(left, 0, 0);
  layout->addLayout(middle, 0, 1);
  layout->addLayout(right, 0, 2);

  // This must come after every frame is built, since showModel looks up each widget with at().
  showModel();
  // Open across a calculation, the dialog offers what its end left available.
  // Once closed (its deletion may still wait) it has written its boxes and
  // must not write them into a project opened after it.
  connect(&main, &MainWindow::treeAndMenusRefreshed, this, [this] {
    if (!isVisible()) return;
    model_.statusChanged();
    showModel();
  });
  FitTwips(*this, 8700, 7290);
  CentreOn(*this, &main);
}

QWidget* PrintMenuDialog::buildFrame(int frame) {
  auto* group = new QGroupBox(QString::fromUtf8(FrameCaption(frame)), this);
  group->setObjectName(QStringLiteral("Frame%1").arg(frame));
  auto* grid = new QGridLayout(group);
  grid->setVerticalSpacing(1);
  grid->setContentsMargins(6, 4, 6, 4);
  // Each box the model lists has to be created through here, or the at() calls in showModel and
  // box() throw.
  auto makeBox = [&](PrintBoxId id) {
    auto* box = new QCheckBox(QString::fromStdString(model_.box(id).caption), group);
    box->setObjectName(QStringLiteral("Check%1_%2").arg(id.frame).arg(id.index));
    // clicked, unlike toggled, fires only on a user's click, so the setChecked calls in showModel
    // do not loop back into boxClicked.
    connect(box, &QCheckBox::clicked, this, [this, id](bool on) { boxClicked(id, on); });
    boxes_[{id.frame, id.index}] = box;
    return box;
  };
  if (frame == 6) {
    // Boxes k = 0 to 3 fill a two-by-two grid: k = 3 lands in row 1, column 1. The chapter button
    // sits below them in row 2.
    for (int k = 0; k < 4; ++k) grid->addWidget(makeBox({6, k}), k / 2, k % 2);
    chapter_ = new QPushButton(QStringLiteral("設定"), group);
    chapter_->setObjectName("Command4");
    connect(chapter_, &QPushButton::clicked, this, [this] {
      // The chapter dialog enables its rows by the boxes as they stand.
      model_.writePrint();
      // exec() blocks until the chapter dialog closes, and that dialog writes its boxes in done().
      PrintChapterDialog dialog(ctx_, this);
      dialog.exec();
    });
    grid->addWidget(chapter_, 2, 1, Qt::AlignRight);
    return group;
  }
  for (const FrameLine& line : FrameLines(frame)) {
    const int row = grid->rowCount();
    if (line.parts) {
      auto* parts = new QHBoxLayout;
      // The 18-pixel left margin indents the sub-boxes under their parent.
      parts->setContentsMargins(18, 0, 0, 0);
      for (int index : line.boxes) parts->addWidget(makeBox({line.frame, index}));
      parts->addStretch(1);
      grid->addLayout(parts, row, 0, 1, 3);
      continue;
    }
    // A single line holds exactly one index.
    const PrintBoxId id{line.frame, line.boxes.front()};
    grid->addWidget(makeBox(id), row, 0);
    for (const PaperLabel& paper : model_.labels()) {
      // Only the model's label whose frame and index match this box goes into column 1.
      if (paper.frame != id.frame || paper.index != id.index) continue;
      auto* label = new QLabel(group);
      label->setObjectName(QStringLiteral("Label%1_%2").arg(paper.frame).arg(paper.index));
      label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      label->setMinimumWidth(44);
      label->setAlignment(Qt::AlignCenter);
      labels_[{paper.frame, paper.index}] = label;
      grid->addWidget(label, row, 1);
    }
    for (const PaperButton& paper : model_.paperButtons()) {
      // The model's frame-3 paper buttons belong to the frame-2 boxes with the same index, and its
      // frame-5 button belongs to frame 5's line. Only the frame-3 buttons are connected here.
      const bool mine = (paper.frame == 3 && id.frame == 2 && paper.index == id.index) ||
                        (paper.frame == 5 && id.frame == 5);
      if (!mine) continue;
      auto* button = new QPushButton(QStringLiteral("用紙"), group);
      button->setObjectName(QStringLiteral("Command%1_%2").arg(paper.frame).arg(paper.index));
      button->setFixedWidth(44);
      const int k = paper.index;
      if (paper.frame == 3)
        connect(button, &QPushButton::clicked, this, [this, k] { paperClicked(k); });
      paperButtons_[{paper.frame, paper.index}] = button;
      grid->addWidget(button, row, 2);
    }
    // Frame 1 has a single line, so it gets exactly one cover button.
    if (frame == 1) {
      cover_ = new QPushButton(QStringLiteral("入力"), group);
      cover_->setObjectName("Command2");
      connect(cover_, &QPushButton::clicked, this, [this] {
        PrintTitleDialog dialog(ctx_, TodayLocal(), this);
        dialog.exec();
      });
      grid->addWidget(cover_, row, 2);
    }
  }
  grid->setColumnStretch(0, 1);
  return group;
}

QWidget* PrintMenuDialog::buildButtons() {
  auto* column = new QWidget(this);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 8, 0, 0);
  struct Command {
    int index;
    const char* caption;
  };
  // The display order differs from the indices. Object names and commands_ both use the index, so
  // command(k) finds the same button whatever the order.
  const Command order[] = {
      {0, "印　　刷　プレビュー"},     {4, "標準"}, {2, "全選択"}, {3, "全解除"}, {1, "閉じる"},
      {5, "印刷内容 をファイルに保存"}};
  for (const Command& c : order) {
    auto* button = new QPushButton(QString::fromUtf8(c.caption), column);
    button->setObjectName(QStringLiteral("Command1_%1").arg(c.index));
    // Preview (index 0) and save to file (index 5) are 44 pixels tall; the others are 28.
    button->setMinimumHeight(c.index == 0 || c.index == 5 ? 44 : 28);
    commands_[static_cast<std::size_t>(c.index)] = button;
    layout->addWidget(button);
    // The extra space after "全解除" sets "閉じる" apart from the selection buttons.
    if (c.index == 3) layout->addSpacing(12);
  }
  connect(command(0), &QPushButton::clicked, this, [this] { PrintPreview(ctx_, model_); });
  connect(command(5), &QPushButton::clicked, this, [this] { PrintPreviewWithRtf(ctx_, model_); });
  connect(command(4), &QPushButton::clicked, this, [this] {
    model_.standard();
    showModel();
  });
  connect(command(2), &QPushButton::clicked, this, [this] {
    model_.selectAll();
    showModel();
  });
  connect(command(3), &QPushButton::clicked, this, [this] {
    model_.clearAll();
    showModel();
  });
  // close() goes through closeEvent, which writes the flags.
  connect(command(1), &QPushButton::clicked, this, &QWidget::close);
  return column;
}

void PrintMenuDialog::boxClicked(PrintBoxId id, bool checked) {
  model_.setChecked(id, checked);
  showModel();
}

void PrintMenuDialog::showModel() {
  for (const PrintBox& box : model_.boxes()) {
    // at() throws std::out_of_range if the model lists a box that no frame created.
    QCheckBox* widget = boxes_.at({box.id.frame, box.id.index});
    widget->setChecked(box.checked);
    widget->setEnabled(box.enabled);
  }
  for (const PaperLabel& paper : model_.labels()) {
    QLabel* label = labels_.at({paper.frame, paper.index});
    label->setText(QString::fromStdString(paper.text));
    label->setEnabled(paper.enabled);
    label->setVisible(paper.visible);
  }
  for (const PaperButton& paper : model_.paperButtons())
    paperButtons_.at({paper.frame, paper.index})->setEnabled(paper.enabled);
}

void PrintMenuDialog::paperClicked(int k) {
  // The lambda is handed to the model, which may call it to show the paper dialog. Afterwards
  // showModel refreshes the labels and buttons the choice may have changed.
  model_.paperButton(k, ctx_.app, [this] {
    PrintPaperDialog dialog(ctx_.app, PrinterOffersA2(), this);
    dialog.exec();
  });
  showModel();
}

void PrintMenuDialog::closeEvent(QCloseEvent* event) {
  // The close box and "閉じる" alike; never refused.
  model_.writePrint();
  event->accept();
}

void PrintMenuDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The check below only acts when this dialog has just lost activation.
  if (event->type() != QEvent::ActivationChange || isActiveWindow()) return;
  // The check is deferred to a later pass of the event loop, so that activeWindow and
  // activeModalWidget reflect the window that took the focus. A null activeWindow means another
  // application took it.
  QTimer::singleShot(0, this, [this] {
    // Not above a dialog of its own that waits for an answer, nor above the
    // preview, which must show its pages whole.
    if (isVisible() && QApplication::activeWindow() != nullptr &&
        QApplication::activeModalWidget() == nullptr && !previewShown())
      raise();
  });
}

bool PrintMenuDialog::previewShown() const {
  // The main window finds the preview by its object id; it returns null when no preview is open.
  const QWidget* preview = main_.ownWindow(PrintPreviewWindowId);
  return preview != nullptr && preview->isVisible();
}

// The default reject() would only hide the dialog. Through close(), closeEvent writes the flags
// and WA_DeleteOnClose deletes the dialog.
void PrintMenuDialog::reject() {
  // Escape closes the dialog like its close box.
  close();
}

}  // namespace girvane::gui
