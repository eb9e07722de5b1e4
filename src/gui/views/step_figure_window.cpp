/*
 * Shows the step figure in a FigureWindow with back, next and batch-print buttons and two labels
 * for the range of steps on the current page. The paging state lives in AppState (StepFigFirst,
 * StepFigLast) and in the window's drawn flag; LoadStepFigure, TurnStepFigPage and
 * ReturnToFirstStepPage update it and draw on the window's canvas, after which showRange copies
 * the range into the labels and commandView enables the buttons. printAllPages prints each page
 * range on its own sheet, drawn into a separate canvas, and then brings the window back to the
 * first page.
 */
#include "views/step_figure_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <memory>

#include "app/step_figure_paging.h"
#include "figures/figure_page.h"
#include "figures/step_figure.h"
#include "figures/step_figure_pages.h"
#include "platform/canvas_view.h"
#include "platform/printer_paper.h"
#include "platform/twips.h"
#include "shell/main_window.h"
#include "ui/busy_pointer.h"
#include "views/figure_page_print.h"
#include "views/step_settings_dialog.h"

namespace girvane::gui {

namespace {

FigureFrameLayout StepLayout() {
  FigureFrameLayout layout;
  layout.settingsX = 150;
  layout.wholeX = 1250;
  layout.printX = 6850;
  layout.hint = false;
  return layout;
}

}  // namespace

StepFigureWindow::StepFigureWindow(MainWindow& main, ShellContext& ctx, QWidget* parent)
    : FigureWindow(main, ctx, QStringLiteral("ステップ図"), StepLayout(), parent) {
  setObjectName("frmOutFigStepContent");
  back_ = addBandButton(QStringLiteral("戻る"), 2350, 75, 700, 315);
  next_ = addBandButton(QStringLiteral("次へ"), 3150, 75, 700, 315);
  batch_ = addBandButton(QStringLiteral("一括印刷"), 7950, 75, 1000, 315);
  back_->setObjectName("Back");
  next_->setObjectName("Next");
  batch_->setObjectName("PrtFigStepCommand");

  auto* caption = new QLabel(QStringLiteral("表示ｽﾃｯﾌﾟ："), band());
  caption->move(TwipsToPixelsX(4000, this), TwipsToPixelsY(135, this));
  auto* tilde = new QLabel(QStringLiteral("～"), band());
  tilde->move(TwipsToPixelsX(5800, this), TwipsToPixelsY(135, this));
  // Each range label is a white, bordered box 600 by 255 twips with centred text, placed at the x
  // given; the two stand either side of the tilde.
  auto rangeLabel = [this](int xTwips, const char* name) {
    auto* label = new QLabel(band());
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    label->setStyleSheet("background: white; border: 1px solid gray;");
    label->setGeometry(TwipsToPixelsX(xTwips, this), TwipsToPixelsY(105, this),
                       TwipsToPixelsX(600, this), TwipsToPixelsY(255, this));
    return label;
  };
  first_ = rangeLabel(5150, "Label1_0");
  last_ = rangeLabel(6100, "Label1_1");

  connect(back_, &QPushButton::clicked, this, [this] { turnPage(-1); });
  connect(next_, &QPushButton::clicked, this, [this] { turnPage(+1); });
  connect(batch_, &QPushButton::clicked, this, &StepFigureWindow::printAllPages);
  // The buttons get their enabled state at construction, from the current AppState and data set,
  // before any load.
  commandView();
}

void StepFigureWindow::keyPressEvent(QKeyEvent* event) {
  // Esc is the whole-page button's key, wherever the focus is in the window.
  if (event->key() == Qt::Key_Escape) {
    // The event is accepted and not passed on, so the base class never sees Esc.
    showWholePage();
    event->accept();
    return;
  }
  FigureWindow::keyPressEvent(event);
}

void StepFigureWindow::commandView() {
  const StepPageButtons buttons = StepFigCommandView(context().app, context().ds);
  back_->setEnabled(buttons.back);
  next_->setEnabled(buttons.next);
}

void StepFigureWindow::showRange() {
  first_->setText(QString::number(context().app.StepFigFirst));
  last_->setText(QString::number(context().app.StepFigLast));
  // Called after the labels are set, so the buttons always match the range just shown.
  commandView();
}

void StepFigureWindow::loadRoutine() {
  // The window is placed on every load; the labels and buttons are updated only when
  // LoadStepFigure returns true.
  placeWindow();
  if (LoadStepFigure(context().ds, context().app, view()->canvas(), flag(), context().ui))
    showRange();
}

void StepFigureWindow::turnPage(int by) {
  TurnStepFigPage(context().ds, context().app, view()->canvas(), flag(), by, context().ui);
  // TurnStepFigPage draws on the canvas, and the refresh is what puts the new page on screen.
  showRange();
  view()->refresh();
}

void StepFigureWindow::showSettings() {
  StepSettingsDialog dialog(context().ds, context().ui, PrinterOffersA2(), this);
  dialog.exec();
}

void StepFigureWindow::printAllPages() {
  DataSet& ds = context().ds;
  std::unique_ptr<QPrinter> printer = CopyPrinter(main().printer());
  const PrtItemRecord& item = ds.PrtItems[ItemFigStep];
  // The paper size and orientation stored for the step figure are applied before the printer
  // dialog opens; a cancelled dialog returns without printing.
  ApplyPaper(*printer, item.PaperSize, item.Orientation);
  if (!askForPrinter(*printer)) return;
  const FigurePaper paper{item.PaperSize, item.Orientation, FigurePlacementMode(ItemFigStep)};
  const std::vector<StepPageRange> ranges = StepFigBatchRanges(ds);
  // An empty list of ranges means one page, so the canvas as shown is printed.
  if (ranges.empty()) {
    // Every step on one page: the sheet takes the drawing as shown.
    PrintFigurePage(view()->canvas(), *printer, paper);
    return;
  }
  // Each page is drawn apart from the window, at the window's control size,
  // so that its texts come out as they would on the screen.
  const Canvas& shown = view()->canvas();
  // The page canvas uses the window's own text metrics and copies the shown canvas's control size.
  Canvas page(metrics_);
  page.setControlSize(shown.controlWidth(), shown.controlHeight());
  {
    BusyPointer busy(context().ui);
    // The callback redraws the same canvas for each index and returns it, so each call overwrites
    // the page drawn before.
    PrintFigurePages(*printer, paper, static_cast<int>(ranges.size()), [&](int i) -> const Canvas& {
      const StepPageRange& range = ranges[static_cast<std::size_t>(i)];
      DrawStepFigure(page, ds, range.first, range.last);
      return page;
    });
  }
  // Reached only after a multi-page print: the window goes back to page 1 and its labels, buttons
  // and view are refreshed.
  ReturnToFirstStepPage(ds, context().app, view()->canvas(), flag(), context().ui);
  showRange();
  view()->refresh();
}

}  // namespace girvane::gui
