/*
 * Builds the modal longitudinal-rib figure dialog: a strip of controls placed in twips across the
 * top, and a CanvasView below it. Clicking a state button stores its id in shown_ and redraws; the
 * settings button runs the model settings dialog and then redraws; printing sends the canvas to
 * PrintCanvas once chooser_ has accepted a printer. The first draw waits for the first showEvent,
 * guarded by drawn_, and resizeEvent keeps the view filling the area below the strip.
 */
#include "input/lrib_figure_dialog.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "figures/lrib_figure.h"
#include "platform/canvas_painter.h"
#include "platform/canvas_view.h"
#include "platform/printer_paper.h"
#include "platform/twips.h"
#include "shell/edit_popup.h"
#include "shell/main_window.h"
#include "ui/busy_pointer.h"
#include "views/model_settings_dialog.h"

namespace girvane::gui {

namespace {

// The drawing's left edge and top, in twips.
constexpr int kDrawingLeft = 0;
// 600 twips puts the view just below the control frame, which is 540 twips high.
constexpr int kDrawingTop = 600;

// The default printer chooser shows the standard print dialog on the given printer and returns
// true only when it is accepted, so cancelling it prints nothing.
bool AskForPrinter(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

// chooser_ starts as AskForPrinter; setPrinterChooser can replace it, which printDrawing then
// uses.
LRibFigureDialog::LRibFigureDialog(ShellContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), chooser_(AskForPrinter) {
  setObjectName("frmInSectBGLRib");
  setWindowTitle(QStringLiteral("縦リブ配置図"));
  setModal(true);

  frame_ = new QWidget(this);
  frame_->setObjectName("Frame1");
  // The frame's 9165-twip width matches the fallback dialog width used when there is no owner
  // window.
  frame_->setGeometry(0, 0, TwipsToPixelsX(9165, this), TwipsToPixelsY(540, this));
  states_ = new QButtonGroup(this);
  const struct {
    const char* caption;
    int x, width;
  } options[] = {{"既設", 150, 690}, {"補強後", 975, 840}};
  // Group ids 0 and 1 are the state values that shown_ holds and DrawSectBGLRib receives.
  for (int k = 0; k < 2; ++k) {
    auto* option = new QRadioButton(QString::fromUtf8(options[k].caption), frame_);
    option->setObjectName(QStringLiteral("Option1_%1").arg(k));
    option->setGeometry(TwipsToPixelsX(options[k].x, this), TwipsToPixelsY(225, this),
                        TwipsToPixelsX(options[k].width, this), TwipsToPixelsY(240, this));
    states_->addButton(option, k);
  }
  settings_ = addButton("Command3", "設定", 2175, 150, 690, 315);
  print_ = addButton("Command2", "印刷", 3075, 150, 690, 315);
  whole_ = addButton("Command4", "全画面表示", 3975, 150, 1140, 315);
  hint_ = new QLabel(QStringLiteral("（ﾀﾞﾌﾞﾙｸﾘｯｸで図は拡大します)"), frame_);
  hint_->setObjectName("Label1");
  hint_->setGeometry(TwipsToPixelsX(5175, this), TwipsToPixelsY(225, this),
                     TwipsToPixelsX(2415, this), TwipsToPixelsY(240, this));
  close_ = addButton("Command1", "閉じる", 8250, 150, 765, 315);

  view_ = new CanvasView(this);
  view_->setObjectName("DrawFigSectBGLRib");

  // idClicked comes only from a user click, so the setChecked call at the end of the constructor
  // does not trigger a draw here.
  connect(states_, &QButtonGroup::idClicked, this, [this](int state) {
    shown_ = state;
    draw();
  });
  connect(settings_, &QPushButton::clicked, this, &LRibFigureDialog::openSettings);
  connect(print_, &QPushButton::clicked, this, &LRibFigureDialog::printDrawing);
  connect(whole_, &QPushButton::clicked, view_, &CanvasView::showWholePage);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  connect(view_, &CanvasView::rightClicked, this,
          [this](const QPoint& at) { PopUpEditMenu(*this, at, CopyOnlyEditEntries); });

  // 0.8 of the main window, centred on it.
  QWidget* owner = parent != nullptr ? parent->window() : nullptr;
  // For example, an owner window of 1000 × 800 pixels gives an 800 × 640 dialog, moved so its top
  // left is 400 and 320 pixels before the owner's centre.
  if (owner != nullptr) {
    const QSize size(owner->width() * 4 / 5, owner->height() * 4 / 5);
    resize(size);
    const QPoint centre = owner->geometry().center();
    move(centre.x() - size.width() / 2, centre.y() - size.height() / 2);
  } else {
    resize(TwipsToPixelsX(9165, this), TwipsToPixelsY(5200, this));
  }
  // Any SectState other than 1 opens the dialog on state 0.
  shown_ = ctx_.app.SectState == 1 ? 1 : 0;
  states_->button(shown_)->setChecked(true);
}

QPushButton* LRibFigureDialog::addButton(const char* name, const char* caption, int x, int y,
                                         int width, int height) {
  auto* button = new QPushButton(QString::fromUtf8(caption), frame_);
  button->setObjectName(name);
  button->setGeometry(TwipsToPixelsX(x, this), TwipsToPixelsY(y, this), TwipsToPixelsX(width, this),
                      TwipsToPixelsY(height, this));
  // Not auto-default and never focused, so the strip's buttons do not become the Enter default and
  // focus can stay on the view.
  button->setAutoDefault(false);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

// The busy pointer lasts for the whole layout and refresh, and is released when `busy` goes out of
// scope.
void LRibFigureDialog::draw() {
  // Every draw lays the figure out afresh, for seconds on a large bridge.
  BusyPointer busy(ctx_.ui);
  DrawSectBGLRib(view_->canvas(), ctx_.ds, ctx_.app.FigModelNodeTwoRows, shown_);
  view_->refresh();
}

void LRibFigureDialog::openSettings() {
  // The redraw follows whether or not the settings dialog was accepted.
  ModelSettingsDialog dialog(ctx_.ds, ctx_.app, ctx_.ui, PrinterOffersA2(), this);
  dialog.exec();
  draw();
}

void LRibFigureDialog::printDrawing() {
  // The printer that File > Printer setup set up, when there is one.
  auto* main = qobject_cast<MainWindow*>(parentWidget());
  // A local printer is made only when the parent is not the main window; it is destroyed when
  // printDrawing returns.
  std::unique_ptr<QPrinter> own;
  if (main == nullptr) own = std::make_unique<QPrinter>();
  QPrinter& printer = main != nullptr ? main->printer() : *own;
  if (!chooser_(printer, this)) return;
  PrintCanvas(view_->canvas(), printer);
}

void LRibFigureDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only the first show draws; showing the dialog again keeps the picture it already has.
  if (drawn_) return;
  drawn_ = true;
  draw();
  view_->setFocus();
}

void LRibFigureDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The drawing keeps its place and fills the rest; a window too small for it
  // leaves it as it was.
  const int left = TwipsToPixelsX(kDrawingLeft, this);
  const int top = TwipsToPixelsY(kDrawingTop, this);
  // The left margin is taken off both sides, and the bottom margin equals the left one. If 600
  // twips were 40 pixels, a 700 × 500 dialog would give a 700 × 460 view.
  const int width = this->width() - 2 * left;
  const int height = this->height() - top - left;
  if (width <= 0 || height <= 0) return;
  view_->setGeometry(left, top, width, height);
}

}  // namespace girvane::gui
