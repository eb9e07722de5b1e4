/*
 * Shows the web stiffener layout figure in a FigureWindow whose band holds a close button and two
 * pairs of radio options, one for the reinforcement state and one for the web. Clicks on the
 * options write state_ or web_ and redraw. loadRoutine sets both from AppState and the data set
 * only on the first load, and closeEvent clears loaded_ so that the next showing starts over.
 * RegisterSectStructWindow offers the window modeless, as a top-level window parented to the main
 * window, and modal inside a SectStructDialog, sending a modal request to the modeless window
 * while that one is visible.
 */
#include "views/sect_struct_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "figures/sect_struct_figure.h"
#include "model/webs_apart.h"
#include "platform/canvas_view.h"
#include "platform/printer_paper.h"
#include "platform/text_fit.h"
#include "platform/twips.h"
#include "shell/main_window.h"
#include "ui/busy_pointer.h"
#include "views/sect_struct_settings_dialog.h"

namespace girvane::gui {

namespace {

constexpr const char* Caption = "断面構成図（腹板補剛材配置のみ）";

FigureFrameLayout SectStructLayout() {
  FigureFrameLayout layout;
  layout.drawingTop = 525;
  layout.settingsX = 5450;
  layout.printX = 6550;
  layout.wholeX = 7650;
  return layout;
}

// Two options side by side in a framed box of the band.
QFrame* OptionFrame(QWidget* band, QButtonGroup* group, const QString& first, const QString& second,
                    const char* name, int xTwips) {
  auto* frame = new QFrame(band);
  frame->setObjectName(name);
  frame->setFrameShape(QFrame::StyledPanel);
  auto* row = new QHBoxLayout(frame);
  row->setContentsMargins(4, 0, 4, 0);
  // Ids run 0 and 1 in the order the captions are given, so the first caption is id 0; the click
  // handlers cast these ids straight into state_ and web_.
  int id = 0;
  for (const QString& text : {first, second}) {
    auto* option = new QRadioButton(text, frame);
    option->setFocusPolicy(Qt::NoFocus);
    group->addButton(option, id++);
    row->addWidget(option);
  }
  frame->setGeometry(TwipsToPixelsX(xTwips, band), TwipsToPixelsY(45, band),
                     TwipsToPixelsX(2100, band), TwipsToPixelsY(390, band));
  return frame;
}

}  // namespace

SectStructWindow::SectStructWindow(MainWindow& main, ShellContext& ctx, bool ownsOpenFlag,
                                   QWidget* parent)
    : FigureWindow(main, ctx, QString::fromUtf8(Caption), SectStructLayout(), parent),
      ownsOpenFlag_(ownsOpenFlag) {
  setObjectName("frmOutFigSectStructContent");
  setRedrawOnActivation(false);
  setPopup(FigurePopup::None);
  close_ = addBandButton(QStringLiteral("閉じる"), 150, 75, 800, 315);
  close_->setObjectName("Close");
  states_ = new QButtonGroup(this);
  QFrame* stateFrame = OptionFrame(band(), states_, QStringLiteral("補強なし"),
                                   QStringLiteral("補強後"), "Frame1", 1050);
  webs_ = new QButtonGroup(this);
  webFrame_ = OptionFrame(band(), webs_, QStringLiteral("腹板(左)"), QStringLiteral("(右)"),
                          "Frame2", 3250);
  // The frames as wide as their options need, the second after the first.
  FitRow({close_, stateFrame, webFrame_});
  // The hint label is looked up by name and moved only if the band has one; with no such label,
  // nothing happens.
  if (auto* hint = band()->findChild<QLabel*>("Hint"))
    hint->move(TwipsToPixelsX(8750, this), TwipsToPixelsY(150, this));

  connect(close_, &QPushButton::clicked, this, [this] { window()->close(); });
  // Ids 0 and 1 become state_ as they are; a click on the option already chosen also emits
  // idClicked and redraws.
  connect(states_, &QButtonGroup::idClicked, this, [this](int id) {
    state_ = static_cast<Byte>(id);
    draw();
  });
  connect(webs_, &QButtonGroup::idClicked, this, [this](int id) {
    web_ = static_cast<Byte>(id);
    draw();
  });
}

QRadioButton* SectStructWindow::stateOption(int index) const {
  return qobject_cast<QRadioButton*>(states_->button(index));
}

QRadioButton* SectStructWindow::webOption(int index) const {
  return qobject_cast<QRadioButton*>(webs_->button(index));
}

void SectStructWindow::loadRoutine() {
  // The load: size, place, state and web afresh; later calls only draw.
  if (!loaded_) {
    loaded_ = true;
    // Resizing acts on window(): for the modeless window, made a Qt::Window, that is the window
    // itself; inside SectStructDialog it is the dialog.
    QWidget* top = window();
    const QRect owner = main().frameGeometry();
    // For example, a main window of 1000 by 700 pixels gives 800 by 560, then moved so that its
    // centre sits on the centre of the main window's frame.
    top->resize(static_cast<int>(0.8 * main().width()), static_cast<int>(0.8 * main().height()));
    top->move(owner.center() - QPoint(top->width() / 2, top->height() / 2));
    const DataSet& ds = context().ds;
    // Any WebViewState other than 1 starts at state 0, so the index is always 0 or 1, matching the
    // option ids.
    state_ = context().app.WebViewState == 1 ? 1 : 0;
    web_ = 0;
    stateOption(state_)->setChecked(true);
    // When WebsApart is false, option 0 is checked and both web options and their frame are
    // disabled, so web_ stays 0 until a later first load finds the webs apart.
    const bool twoWebs = WebsApart(ds);
    if (!twoWebs)
      webOption(0)->setChecked(true);
    else
      webOption(web_)->setChecked(true);
    webFrame_->setEnabled(twoWebs);
    webOption(0)->setEnabled(twoWebs);
    webOption(1)->setEnabled(twoWebs);
  }
  // Runs on every load, the first one included.
  draw();
}

void SectStructWindow::draw() {
  // Every draw lays the figure out afresh, for seconds on a large bridge.
  BusyPointer busy(context().ui);
  DrawSectStruct(view()->canvas(), context().ds, state_, web_, context().app.FigModelNodeTwoRows);
  view()->refresh();
}

void SectStructWindow::showSettings() {
  // A new dialog on each call, so it reads the current values from the data set and application
  // state; exec blocks until it closes.
  SectStructSettingsDialog dialog(context().ds, context().app, context().ui, PrinterOffersA2(),
                                  this);
  dialog.exec();
}

void SectStructWindow::closeEvent(QCloseEvent* event) {
  // Only the window made with ownsOpenFlag true, the modeless one, clears SectStructFormOpen.
  if (ownsOpenFlag_) context().app.SectStructFormOpen = 0;
  // Shown again before it is deleted, it loads afresh.
  loaded_ = false;
  FigureWindow::closeEvent(event);
}

SectStructDialog::SectStructDialog(MainWindow& main, ShellContext& ctx, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QString::fromUtf8(Caption));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Passed false, so this wrapped window never touches the open flag; with zero margins the figure
  // fills the dialog.
  figure_ = new SectStructWindow(main, ctx, false, this);
  layout->addWidget(figure_);
}

void RegisterSectStructWindow(MainWindow& main) {
  // The window is parented to the main window but made a top-level Qt::Window, and
  // WA_DeleteOnClose deletes it once closed.
  main.registerOwnWindow(SectStructWindowId, [](ShellContext& ctx, MainWindow& owner) -> QWidget* {
    auto* window = new SectStructWindow(owner, ctx, true, &owner);
    window->setWindowFlag(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
  });
  // main is captured by reference, so it has to outlive this registered factory.
  main.registerDialog(SectStructWindowId, [&main](ShellContext& ctx, QWidget* parent) -> QDialog* {
    QWidget* open = main.ownWindow(SectStructWindowId);
    // A window that exists but is hidden does not count: a new modal dialog is made. Returning
    // nullptr means no dialog at all.
    if (open != nullptr && open->isVisible()) {
      open->show();
      open->raise();
      open->activateWindow();
      return nullptr;
    }
    return new SectStructDialog(main, ctx, parent);
  });
}

}  // namespace girvane::gui
