/*
 * Builds the shared frame of a figure window: a band of buttons on top and a CanvasView filling
 * the rest, laid out in resizeEvent from twips. The subclass's loadRoutine draws through the
 * shared FigureDrawnFlag. showEvent draws while the flag reads zero, and closeEvent and redraw
 * reset it. On each MDI activation the flag decides whether to run the load again. "印刷" asks for a
 * printer through chooser_, which defaults to the print dialog.
 */
#include "views/figure_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "platform/canvas_painter.h"
#include "platform/canvas_view.h"
#include "platform/twips.h"
#include "shell/edit_popup.h"
#include "shell/main_window.h"

namespace girvane::gui {

namespace {

bool AskForPrinter(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  // Cancelling the print dialog gives false, and nothing is printed.
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

FigureWindow::FigureWindow(MainWindow& main, ShellContext& ctx, const QString& caption,
                           const FigureFrameLayout& layout, QWidget* parent)
    : QWidget(parent), main_(main), ctx_(ctx), layout_(layout), chooser_(AskForPrinter) {
  setWindowTitle(caption);
  band_ = new QWidget(this);
  band_->setObjectName("Band");
  view_ = new CanvasView(this);
  view_->setObjectName("Drawing");
  settings_ = addBandButton(QStringLiteral("設定"), layout.settingsX, layout.buttonY,
                            layout.buttonWidth, layout.buttonHeight);
  print_ = addBandButton(QStringLiteral("印刷"), layout.printX, layout.buttonY, layout.buttonWidth,
                         layout.buttonHeight);
  whole_ = addBandButton(QStringLiteral("全画面表示"), layout.wholeX, layout.buttonY,
                         layout.buttonWidth, layout.buttonHeight);
  settings_->setObjectName("Settings");
  print_->setObjectName("Print");
  whole_->setObjectName("WholePage");
  if (layout.hint) {
    hint_ = new QLabel(QStringLiteral("（ﾀﾞﾌﾞﾙｸﾘｯｸで図は拡大します)"), band_);
    hint_->setObjectName("Hint");
    // The hint sits at a fixed place in twips inside the band, not beside the buttons.
    hint_->move(TwipsToPixelsX(3600, this), TwipsToPixelsY(150, this));
    hint_->adjustSize();
  }
  connect(settings_, &QPushButton::clicked, this, &FigureWindow::openSettings);
  connect(print_, &QPushButton::clicked, this, &FigureWindow::printDrawing);
  connect(whole_, &QPushButton::clicked, this, &FigureWindow::showWholePage);
  connect(view_, &CanvasView::rightClicked, this, &FigureWindow::rightClicked);
  // Every figure window sees every activation in the MDI area and sorts out its own in
  // subWindowActivated.
  connect(main.mdiArea(), &QMdiArea::subWindowActivated, this, &FigureWindow::subWindowActivated);
  resize(TwipsToPixelsX(12000, this), TwipsToPixelsY(9000, this));
}

FigureWindow::~FigureWindow() = default;

QPushButton* FigureWindow::addBandButton(const QString& text, int xTwips, int yTwips,
                                         int widthTwips, int heightTwips) {
  auto* button = new QPushButton(text, band_);
  button->setGeometry(TwipsToPixelsX(xTwips, this), TwipsToPixelsY(yTwips, this),
                      TwipsToPixelsX(widthTwips, this), TwipsToPixelsY(heightTwips, this));
  // The band buttons never take the keyboard focus.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QMdiSubWindow* FigureWindow::subWindow() const {
  return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void FigureWindow::placeWindow() {
  main_.setChildFormPos(this);
}

void FigureWindow::redraw() {
  // Asked for by the user (a closed settings dialog, an option): drawn
  // afresh whatever has changed.
  flag_.drawn = 0;
  flag_.forgetDrawing();
  loadRoutine();
  view_->refresh();
}

void FigureWindow::openSettings() {
  showSettings();
  // The redraw follows every settings dialog, whether or not a value changed.
  redraw();
}

void FigureWindow::printDrawing() {
  QPrinter& printer = main_.printer();
  // When the chooser gives false, the printer is left as chosen and nothing is printed.
  if (!chooser_(printer, this)) return;
  PrintCanvas(view_->canvas(), printer);
}

void FigureWindow::showWholePage() {
  view_->showWholePage();
}

void FigureWindow::subWindowActivated(QMdiSubWindow* window) {
  if (!redrawOnActivation_) return;
  // Unlike ChildActivation, a null window (the program losing the focus) counts here as another
  // window being activated.
  if (window == nullptr || window != subWindow()) {
    flag_.otherWindowActivated();
    return;
  }
  // The flag tells whether this activation follows another window's. Only then is the figure
  // loaded and the view refreshed.
  if (flag_.activated()) {
    loadRoutine();
    view_->refresh();
  }
}

void FigureWindow::rightClicked(const QPoint& globalPos) {
  if (popup_ == FigurePopup::None) return;
  // The copy entries are chosen by the popup mode; None has already returned.
  PopUpEditMenu(*this, globalPos,
                popup_ == FigurePopup::CopyKeepingSeparators ? CopyKeepingSeparatorsEditEntries
                                                             : CopyOnlyEditEntries);
}

void FigureWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only a show with the flag at zero draws, such as the first one or one after a close.
  if (flag_.drawn == 0) {
    loadRoutine();
    view_->refresh();
  }
}

void FigureWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // For a drawingTop of 450 twips, the band gets that height and the view the rest. The max keeps
  // the view's height at zero when the window is shorter than the band.
  int top = TwipsToPixelsY(layout_.drawingTop, this);
  band_->setGeometry(0, 0, width(), top);
  view_->setGeometry(0, top, std::max(0, width()), std::max(0, height() - top));
}

void FigureWindow::closeEvent(QCloseEvent* event) {
  // Clearing the drawn count makes the next show run the load routine again.
  flag_.drawn = 0;
  QWidget::closeEvent(event);
}

}  // namespace girvane::gui
